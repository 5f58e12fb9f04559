// What Decrypt says beside its result when the result looks wrong. The
// cipher text carries no check value, so this judges what it can see: the
// lower box's characters, the number of letters, and whether the bytes are
// valid text in the code page. Where the bytes are not, it tries in memory
// the current key under the other code page that cipher text most often
// comes from (as the key dialog would apply that code page), and each other
// key the user has at hand (keys_at_hand.h). It names one only with
// evidence: when the chance that a wrong key's result passes as that one did
// stays below 1 in 10,000 over the whole search, worked out from the test
// and the text's length; a text too short for that is said to be so. It
// names damage on the way when the text before the fault is too much valid
// text for a wrong key, and UTF-8 shown in a code page of one byte per
// character when the bytes say so with the same evidence. No key is ever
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
  QStringView resultText;      // the upper box's new text (the check reads the bytes alone)
  const CommandKey& key;       // the key used, its source and the code page
};

// The notice for `outcome`, or an empty string when the lower box held only
// letters and white space, an even number of letters, and the result is
// valid text (and not UTF-8 shown in another code page). The keys it tries
// run on cipher contexts of its own, wiped before it returns: the cipher's
// shared state and ResultText stay as the command left them.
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

  // The notice, or an empty string when the result is valid text (see
  // DecryptNotice). Call once, after the last Feed.
  QString Notice();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
