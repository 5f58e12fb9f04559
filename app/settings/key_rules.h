// What makes a text usable as the cipher key, for the key in a settings file
// and the key typed into the window alike: one to ten bytes in the code page,
// none of them zero, every character held exactly by the code page.
//
// Nothing here ever puts the key's characters into a message: it is a secret.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "audience.h"
#include "secret_bytes.h"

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
  SecretBytes bytes;        // the key in the code page; empty unless problem is kNone
  qsizetype byteCount = 0;  // its length in the code page, where that is known
};

// Checks `key` in `codePage`, which must be a usable code page (see
// CodePageProblem in text_conversion.h); an unusable one counts as
// kNotInCodePage.
KeyCheck CheckKey(const QString& key, const QString& codePage);

// Checks a key that is bytes already, as the keyring keeps it: the same rules
// but the code page's, which the bytes passed when they were made, with the
// control characters as bytes (below 0x20 but tab, and 0x7F).
KeyCheck CheckKeyBytes(QByteArrayView key);

// Which key a message about a key's problem is about: its subject.
enum class KeySubject {
  kSetting,     // CipherKey in a settings file, at a file and line
  kTyped,       // the key typed into the key dialog
  kRemembered,  // the key remembered in the desktop's keyring
  kDescriptor,  // the key for one run read from a file descriptor (--key-fd), up to its first LF
};

// Where the key stands, for the messages that name it.
struct KeyPlace {
  QString file;   // kSetting: the file, as shown to the user
  int line = 0;   // kSetting: the line, counted from 1
  QString entry;  // kRemembered: where the keyring keeps it, as a sentence
                  // such as "The entry /org/... is in the collection “Login”."
  int fd = -1;    // kDescriptor: the file descriptor's number
};

// Why a key with `check.problem` cannot serve, as a whole message about
// `subject` with what to do about it: "The key is 11 bytes long in the code
// page UTF-8, but a key has at most 10. Choose a shorter key." Each subject
// has its own sentences, so that translators see them whole; the key from a
// file descriptor names it, since it was never typed. The way on from
// a remembered key differs for each `audience` (the window's menu entry, the
// dialog's own button, the command line's options); the other subjects' do
// not. Empty for kNone.
QString KeyProblemText(const KeyCheck& check, const QString& codePage, KeySubject subject, const KeyPlace& place = {},
                       Audience audience = Audience::kWindow);
