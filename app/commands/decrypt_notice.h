// What Decrypt says beside its result when the result looks wrong. The
// cipher text carries no check value, so this judges what it can see: the
// lower box's characters, the number of letters, and whether the bytes are
// valid text in the code page. Where the bytes are not, it tries in memory
// the current key under the other code page that cipher text most often
// comes from, and each other key the user has at hand (keys_at_hand.h), and
// names the one that gives valid text when exactly one does. No key is ever
// shown.
//
// Two ways in, one logic: DecryptNotice for a whole text held in memory (the
// window), DecryptCheck for a result that passes block by block (a filter
// in constant memory); both give the same notice for the same cipher text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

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

// The notices on the cipher text itself, for a reader that found the fault
// on its own: `found`, the first character that is neither a letter a to p
// nor white space, at `at` of the text; or `letters`, an odd number, the
// last of them at `at`.
struct DecryptPosition {
  qsizetype line = 1;    // counted from 1
  qsizetype column = 1;  // the character's number within its line, from 1
};
QString NotCipherTextNotice(char32_t found, const DecryptPosition& at);
QString OddLetterCountNotice(qsizetype letters, const DecryptPosition& at);

// The test of a result fed block by block, for cipher text of letters a to p
// alone (the two notices above come first). Feed takes each block of the
// cipher's result in order, with the letters that gave it (two per byte);
// Notice, once every block is in, gives what DecryptNotice gives for the
// whole. It keeps the first letters and result bytes for the key search,
// and of the rest no more than the first fault's position.
class DecryptCheck {
 public:
  // `key`, the key used, must outlive the check.
  explicit DecryptCheck(const CommandKey& key);
  ~DecryptCheck();
  DecryptCheck(const DecryptCheck&) = delete;
  DecryptCheck& operator=(const DecryptCheck&) = delete;

  void Feed(QByteArrayView letters, QByteArrayView resultBytes);

  // The notice, or an empty string when the result is valid text. Call once,
  // after the last Feed. May run the cipher again (see DecryptNotice); the
  // caller wipes the key material.
  QString Notice();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
