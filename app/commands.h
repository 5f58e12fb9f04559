// The two commands apart from the window: the text of the source box in, the
// new text of the other box out, or a message when something is unusable.
// Each reads its key and the settings afresh (see key_source.h).
#pragma once

#include <QString>

struct CommandResult {
  QString text;   // the destination box's new text, when `error` is empty
  QString error;  // a message for the user; the boxes stay as they are
};

// "Crypt": the upper box's text, enciphered into letters a to p.
CommandResult CryptText(const QString& plainText);

// "Decrypt": the lower box's letters, deciphered into text.
CommandResult DecryptLetters(const QString& cipherText);
