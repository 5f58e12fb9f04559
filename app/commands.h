// The two commands apart from the window: the text of the source box in, the
// new text of the other box out, or a message when something is unusable or
// too big. Each reads its key and the settings afresh (see key_source.h).
#pragma once

#include <QString>
#include <limits>
#include <optional>

struct CommandResult {
  QString text;   // the destination box's new text, when `error` is empty
  QString error;  // a message for the user; the boxes stay as they are
};

// What a command's result must fit into, found afresh at every click.
struct ResultRoom {
  // The most characters one paragraph of the destination box can show (see
  // paragraph_capacity.h).
  qint64 paragraphCharacters = std::numeric_limits<qint64>::max();
  // The memory the machine has for the command, in bytes; unknown when empty
  // (see memory_estimate.h).
  std::optional<qint64> availableMemory;
};

// "Crypt": the upper box's text, enciphered into letters a to p.
CommandResult CryptText(const QString& plainText, const ResultRoom& room = {});

// "Decrypt": the lower box's letters, deciphered into text.
CommandResult DecryptLetters(const QString& cipherText, const ResultRoom& room = {});
