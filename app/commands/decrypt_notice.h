// What Decrypt says beside its result when the result looks wrong. The
// cipher text carries no check value, so this judges what it can see: the
// lower box's characters, the number of letters, and whether the bytes are
// valid text in the code page. Where the bytes are not, it tries in memory
// the current key under the other code page that cipher text most often
// comes from, and each other key the user has at hand (keys_at_hand.h), and
// names the one that gives valid text when exactly one does. No key is ever
// shown.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "cipher_text_letters.h"
#include "key_source.h"

// A text decrypted under a wrong key holds a character that is not valid
// text about once in eight bytes, so a key whose first this many bytes are
// valid text is the one the text was enciphered under: a later fault comes
// from the code page or from damage. Other keys are tried only when the
// first fault lies within that many bytes, and on the cipher text's first
// twice as many letters; a key that passes there is then tried on the whole.
inline constexpr qsizetype kKeyTryBytes = 4096;

struct DecryptOutcome {
  QStringView boxText;         // the lower box's text as the user left it
  const CipherTextScan& scan;  // of `boxText`
  QByteArrayView cipherInput;  // the bytes handed to the cipher
  QByteArrayView resultBytes;  // every byte of the cipher's result, zero bytes included
  QStringView resultText;      // the upper box's new text
  const CommandKey& key;       // the key used, its source and the code page
};

// The index of the first character of `text` that is not valid text: U+FFFD
// (what a decoder puts for bytes the code page does not hold) or a control
// character other than tab and the line breaks '\n' and '\r'. -1 when none.
qsizetype FirstInvalidCharacter(QStringView text);

// Whether `bytes` are valid text in `codePage`: no zero byte, and decoded
// without U+FFFD or a control character but tab and line breaks. With
// `prefix`, the bytes are the start of a longer text, so a character whose
// bytes go on past the end is no fault.
bool IsValidText(QByteArrayView bytes, const QString& codePage, bool prefix = false);

// The notice for `outcome`, or an empty string when the lower box held only
// letters and white space, an even number of letters, and the result is
// valid text. May run the cipher again: cipher::ResultText and the cipher's
// state then hold other values, and the caller wipes the key material.
QString DecryptNotice(const DecryptOutcome& outcome);

// The code page that cipher text most often comes from when it is not
// `codePage`: windows-1252, or UTF-8 when that is `codePage`.
QString OtherCodePage(const QString& codePage);
