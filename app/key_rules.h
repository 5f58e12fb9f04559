// What makes a text usable as the cipher key, for the key in a settings file
// and the key typed into the window alike: one to ten bytes in the code page,
// none of them zero, every character held exactly by the code page.
//
// Nothing here ever puts the key's characters into a message: it is a secret.
#pragma once

#include <QByteArray>
#include <QString>

enum class KeyProblem {
  kNone,           // the key can serve
  kEmpty,          // no characters at all
  kNotInCodePage,  // a character the code page cannot hold exactly
  kZeroCharacter,  // a zero character, which would end the key early
  kLineBreak,      // a line break or another control character but tab, which
                   // a text box or the conversion would not keep as typed
  kTooLong,        // more than ten bytes in the code page
};

struct KeyCheck {
  KeyProblem problem = KeyProblem::kNone;
  QByteArray bytes;         // the key in the code page; empty unless problem is kNone
  qsizetype byteCount = 0;  // its length in the code page, where that is known
};

// Checks `key` in `codePage`, which must be a usable code page (see
// CodePageProblem in text_conversion.h); an unusable one counts as
// kNotInCodePage.
KeyCheck CheckKey(const QString& key, const QString& codePage);

// Checks a key that is bytes already, as the keyring keeps it: the same rules
// but the code page's, which the bytes passed when they were made.
KeyCheck CheckKeyBytes(const QByteArray& key);

// Why a key with `check.problem` cannot serve, as the end of a sentence whose
// subject names the key ("The setting CipherKey in FILE" or "The key"):
// "is empty", "is 11 bytes long in the code page UTF-8, but a key has at most
// 10", ... with what to do about it. Empty for kNone.
QString KeyProblemText(const KeyCheck& check, const QString& codePage);
