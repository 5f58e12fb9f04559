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

struct DecryptOutcome {
  QStringView boxText;         // the lower box's text as the user left it
  const CipherTextScan& scan;  // of `boxText`
  QByteArrayView cipherInput;  // the bytes handed to the cipher
  QByteArrayView resultBytes;  // every byte of the cipher's result, zero bytes included
  QStringView resultText;      // the upper box's new text
  const CommandKey& key;       // the key used, its source and the code page
};

// The notice for `outcome`, or an empty string when the lower box held only
// letters and white space, an even number of letters, and the result is
// valid text. May run the cipher again: cipher::ResultText and the cipher's
// state then hold other values, and the caller wipes the key material.
QString DecryptNotice(const DecryptOutcome& outcome);
