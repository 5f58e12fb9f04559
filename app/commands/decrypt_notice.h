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
// Two ways in, one logic: FindDecryptFault for a whole text held in memory
// (the window), DecryptCheck for a result that passes block by block (a
// filter in constant memory); both give the same finding for the same cipher
// text, and the window and the filter each make their own text from it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

#include "audience.h"
#include "cipher_text_letters.h"
#include "key_source.h"

// Where a finding is, as a user counts it.
struct DecryptPosition {
  qsizetype line = 1;    // counted from 1
  qsizetype column = 1;  // the character's number within its line, from 1
};

// What Decrypt found, as a value: what looks wrong and where, what else was
// found to give valid text, and what the user can do. The window's notice
// and the filter's message are each made from it (DecryptFindingText). It
// names a key by where it comes from, never by the key itself.
struct DecryptFinding {
  enum class Kind {
    kNone,               // nothing looks wrong
    kNotCipherText,      // the lower box holds `character` at `at`, neither a letter a to p nor white space
    kUpperCaseLetter,    // the same, where `character` is an upper-case letter A to P
    kOddLetterCount,     // `letters` letters, an odd number; the last, at `at`, was left out
    kNotText,            // the result's bytes at `at` are not text in `codePage`
    kControlCharacter,   // the result holds the control character `character` at `at`
    kZeroByte,           // a zero byte ends the result at `at`
    kUtf8InOneByteCode,  // the result is valid, yet looks like UTF-8 shown in `codePage`
  };
  // What else was found, for the kinds of a result that is not valid text.
  enum class Cause {
    kNone,           // nothing more (the other kinds)
    kOtherKey,       // under the key at hand `keySource` (`keyFile`) it is valid text
    kOtherCodePage,  // under the code page `otherCodePage` it is valid text
    kDamage,         // the text before it is valid: the cipher text was damaged on the way
    kTooShort,       // the text is too short to tell which key or code page it needs
    kKeyInDoubt,     // the key in use, `keySource` (`keyFile`), or `codePage` may be wrong
  };
  // What the user can do about it.
  enum class Hint {
    kNone,                 // kNotCipherText, kUpperCaseLetter, kOddLetterCount: nothing to set
    kChooseKey,            // choose the key of kOtherKey
    kSetCodePage,          // set `otherCodePage`
    kSetUtf8,              // set the code page UTF-8
    kAskAgain,             // ask for the cipher text again
    kCheckKeyAndCodePage,  // check both
  };
  Kind kind = Kind::kNone;
  Cause cause = Cause::kNone;
  Hint hint = Hint::kNone;
  DecryptPosition at;
  char32_t character = 0;                  // kNotCipherText, kUpperCaseLetter, kControlCharacter
  qsizetype letters = 0;                   // kOddLetterCount
  QString codePage;                        // the code page used
  QString otherCodePage;                   // kOtherCodePage
  KeySource keySource = KeySource::kNone;  // kOtherKey: the key found; kKeyInDoubt: the key used
  QString keyFile;                         // for kUserFile and kDefaults: its file, as shown

  explicit operator bool() const { return kind != Kind::kNone; }
};

// The notice for `finding` in the user's language, in whole sentences for
// `audience`: what was found and where, its cause and what to do, with the
// window's menu entry and Ctrl+K (the window, the key dialog) or the
// filter's options (the command line). Empty for no finding.
QString DecryptFindingText(const DecryptFinding& finding, Audience audience);

struct DecryptOutcome {
  QStringView boxText;         // the lower box's text as the user left it
  const CipherTextScan& scan;  // of `boxText`
  QByteArrayView cipherInput;  // the bytes handed to the cipher
  QByteArrayView resultBytes;  // every byte of the cipher's result, zero bytes included
  const CommandKey& key;       // the key used, its source and the code page
};

// The finding on `outcome`, none when the lower box held only letters and
// white space, an even number of letters, and the result is valid text (and
// not UTF-8 shown in another code page). The keys it tries run on cipher
// contexts of its own, wiped before it returns: the cipher's shared state
// and ResultText stay as the command left them.
DecryptFinding FindDecryptFault(const DecryptOutcome& outcome);

// The findings on the cipher text itself, for a reader that found the fault
// on its own: `found`, the first character that is neither a letter a to p
// nor white space, at `at` of the text; or `letters`, an odd number, the
// last of them at `at`.
DecryptFinding NotCipherTextFinding(char32_t found, const DecryptPosition& at);
DecryptFinding OddLetterCountFinding(qsizetype letters, const DecryptPosition& at);

// The test of a result fed block by block, for cipher text of letters a to p
// alone (the two notices above come first). Feed takes each block of the
// cipher's result in order, with the letters that gave it (two per byte);
// Finding, once every block is in, gives what FindDecryptFault gives for the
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

  // The finding, none when the result is valid text (see
  // FindDecryptFault). Call once, after the last Feed.
  DecryptFinding Finding();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
