// The two commands apart from the window: the text of the source box in, the
// new text of the other box out, or a message when something is unusable or
// too big. Each reads its key and the settings afresh (see key_source.h).
#pragma once

#include <QString>
#include <functional>
#include <limits>
#include <optional>

#include "key_change.h"
#include "key_source.h"

struct CommandResult {
  CommandResult(QString text = {}, QString error = {}) : text(std::move(text)), error(std::move(error)) {}

  QString text;   // the destination box's new text, when `error` is empty
  QString error;  // a message for the user; the boxes stay as they are
  // When `error` is empty: a remark on the result, for a notice beside the
  // window (command_notices.h); the destination box takes `text` all the same.
  QString notice;
  KeySource keySource = KeySource::kNone;  // when `error` is empty: where the key came from
  QString keyFile;                         // for kUserFile and kDefaults: the key's file
  KeyChange keyChange = KeyChange::kNone;  // when `error` is empty: the key against the last command's
};

enum class Command { kCrypt, kDecrypt };

// Told of each command as it starts and once it has its result, before the
// window shows it: the notices beside the window listen here.
class CommandListener {
 public:
  virtual ~CommandListener() = default;
  virtual void CommandStarting(Command command) = 0;
  virtual void CommandFinished(Command command, const CommandResult& result) = 0;
};

// The one listener, or none with null; the caller keeps it alive meanwhile.
void SetCommandListener(CommandListener* listener);

// What a command's result must fit into, found afresh at every click.
struct ResultRoom {
  // The most characters one paragraph of the destination box can show (see
  // paragraph_capacity.h).
  qint64 paragraphCharacters = std::numeric_limits<qint64>::max();
  // The memory the machine has for the command, in bytes; unknown when empty
  // (see memory_estimate.h).
  std::optional<qint64> availableMemory;
  // The memory that the boxes hold for undo beyond their texts, in bytes,
  // and what gives it back. It counts as free: when the free memory alone is
  // too little, it is given back before the command runs, not refused.
  qint64 historyMemory = 0;
  std::function<void()> releaseHistory = {};
};

// "Crypt": the upper box's text, enciphered into letters a to p.
CommandResult CryptText(const QString& plainText, const ResultRoom& room = {});

// "Decrypt": the lower box's letters, deciphered into text. When the box holds
// nothing but letters a to p and white space, the cipher gets the letters
// alone (cipher_text_letters.h); `notice` says when the result looks wrong
// (decrypt_notice.h).
CommandResult DecryptLetters(const QString& cipherText, const ResultRoom& room = {});
