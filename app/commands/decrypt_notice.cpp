#include "decrypt_notice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

#include "cipher/cipher.h"
#include "key_rules.h"
#include "keys_at_hand.h"
#include "secret_bytes.h"
#include "text_conversion.h"
#include "text_position.h"

namespace {
// This file's messages, in the translators' context "DecryptNotice".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(DecryptNotice)
};
}  // namespace

static QString Number(qsizetype n) { return QLocale().toString(n); }

// A text decrypted under a wrong key holds a character that is not valid
// text about once in eight bytes, so a key whose first this many bytes are
// valid text is the one the text was enciphered under: a later fault comes
// from the code page or from damage. Other keys are tried only when the
// first fault lies within that many bytes, and on the cipher text's first
// twice as many letters.
static constexpr qsizetype kKeyTryBytes = 4096;

static bool IsInvalidCharacter(char16_t code) {
  const bool control = code < 0x20 ? code != u'\t' && code != u'\n' && code != u'\r' : code - 0x7Fu <= 0x9Fu - 0x7Fu;
  return control || code == QChar::ReplacementCharacter;
}

static bool IsLineBreak(char16_t code) {
  return code == u'\n' || code == QChar::ParagraphSeparator || code == QChar::LineSeparator;
}

namespace {
// What makes a decrypted text look wrong: one sentence for each.
enum class Finding { kNone, kNotText, kControlCharacter, kZeroByte };

// A result read in one code page as the upper box would show it (up to the
// first zero byte, 13 10 as one line break), block by block, up to its
// first fault: valid text holds no U+FFFD (what a decoder puts for bytes the
// code page does not hold) and no control character but tab and the line
// breaks '\n' and '\r'.
class Reading {
 public:
  explicit Reading(const QString& codePage)
      : decoder_(codePage.toUtf8().constData(), QStringDecoder::Flag::ConvertInitialBom) {
    if (!decoder_.isValid()) found_ = Finding::kNotText;
  }

  void Feed(QByteArrayView bytes) {
    if (ended()) return;
    const qsizetype zero = bytes.indexOf('\0');
    Read(QString(decoder_.decode(zero < 0 ? bytes : bytes.first(zero))));
    if (zero >= 0) {
      Finish();
      if (found_ == Finding::kNone) {
        found_ = Finding::kZeroByte;
        faultByte_ = bytes_ + zero;
      }
    }
    bytes_ += bytes.size();
  }

  // The end of the text: a character whose bytes go on past it is a fault,
  // as a decoder that keeps no state between calls puts U+FFFD for it.
  void Finish() {
    if (ended()) return;
    finished_ = true;
    // Every usable code page writes 10 as one byte of its own (see
    // CodePageProblem): what comes before it is the cut character, if any.
    QString rest = decoder_.decode(QByteArrayView("\n", 1));
    rest.chop(1);
    Read(rest);
    if (carriageReturn_ && valid()) ++at_.column;
    carriageReturn_ = false;
  }

  bool ended() const { return finished_ || found_ != Finding::kNone; }
  bool valid() const { return found_ == Finding::kNone; }
  Finding found() const { return found_; }
  char32_t faultCharacter() const { return faultCharacter_; }
  // A lower bound of the first fault's byte index (no code page gives more
  // UTF-16 code units than bytes), -1 when none.
  qsizetype faultByte() const { return faultByte_; }
  // Of the first fault, or of the end of the text shown before a zero byte.
  DecryptPosition at() const { return at_; }

 private:
  void Read(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t code = text[i].unicode();
      if (carriageReturn_) {  // 13 10 is one line break; a lone 13 a character of its line
        carriageReturn_ = false;
        if (code != u'\n') ++at_.column;
      }
      if (IsInvalidCharacter(code)) {
        found_ = code == QChar::ReplacementCharacter ? Finding::kNotText : Finding::kControlCharacter;
        faultCharacter_ = code;
        faultByte_ = units_ + i;
        return;
      }
      if (code == u'\r') {
        carriageReturn_ = true;
      } else if (IsLineBreak(code)) {
        ++at_.line;
        at_.column = 1;
      } else if (!QChar::isLowSurrogate(code)) {
        ++at_.column;
      }
    }
    units_ += text.size();
  }

  QStringDecoder decoder_;
  Finding found_ = Finding::kNone;
  bool finished_ = false;
  char32_t faultCharacter_ = 0;
  qsizetype faultByte_ = -1;
  qsizetype bytes_ = 0;  // fed so far
  qsizetype units_ = 0;  // UTF-16 code units read so far
  DecryptPosition at_;
  bool carriageReturn_ = false;  // the last character read was '\r'
};
}  // namespace

// Whether `bytes` are valid text in `codePage`. With `prefix`, the bytes are
// the start of a longer text, so a character whose bytes go on past the end
// is no fault.
static bool IsValidText(QByteArrayView bytes, const QString& codePage, bool prefix = false) {
  Reading reading(codePage);
  reading.Feed(bytes);
  if (!prefix) reading.Finish();
  return reading.valid();
}

// The code page that cipher text most often comes from when it is not
// `codePage`: windows-1252, or UTF-8 when that is `codePage`.
static QString OtherCodePage(const QString& codePage) {
  const bool windows1252 = codePage.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0 ||
                           codePage.compare(QLatin1String("cp1252"), Qt::CaseInsensitive) == 0;
  return windows1252 ? QString::fromLatin1(kDefaultCodePage) : QStringLiteral("windows-1252");
}

// Whether the cipher text whose first letters are `letters` (all of it, or
// `prefix` the start of a longer one) decrypts under `key` to valid text in
// `codePage`.
static bool DecryptsToValidText(const SecretBytes& key, QByteArrayView letters, bool prefix, const QString& codePage) {
  cipher::DecryptText(key.c_str(), letters.data(), static_cast<std::int32_t>(letters.size()));
  return IsValidText(cipher::ResultText, codePage, prefix);
}

// The key `key` (bytes in `from`) as the same characters in `to`, as the key
// dialog makes it when only the code page changes; empty when it cannot be.
static SecretBytes KeyInCodePage(const SecretBytes& key, const QString& from, const QString& to) {
  QStringDecoder decoder(from.toUtf8().constData(), QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(key.view());
  KeyCheck check;
  if (!decoder.hasError()) check = CheckKey(text, to);
  ClearSecretText(text);
  return check.problem == KeyProblem::kNone ? std::move(check.bytes) : SecretBytes();
}

// The notice's first sentence: what was found, and where.
static QString FindingSentence(Finding found, char32_t character, const DecryptPosition& at,
                               const QString& codePage) {
  switch (found) {
    case Finding::kNotText:
      return Text::tr("The decrypted text looks wrong: it holds bytes that are not text in the code page %1 (shown as "
                      "U+FFFD) at character %2 on line %3.")
          .arg(codePage, Number(at.column), Number(at.line));
    case Finding::kControlCharacter:
      return Text::tr("The decrypted text looks wrong: it holds the control character %1 at character %2 on line %3.")
          .arg(DescribeCharacter(character), Number(at.column), Number(at.line));
    case Finding::kZeroByte:
    case Finding::kNone:
      break;
  }
  return Text::tr("The decrypted text looks wrong: it holds a zero byte (where the text shown ends) at character %1 "
                  "on line %2.")
      .arg(Number(at.column), Number(at.line));
}

// The notice's second sentence: what may be wrong, with the key in use
// named by where it comes from, never shown.
static QString DoubtSentence(const CommandKey& key) {
  switch (key.source) {
    case KeySource::kSession:
      return Text::tr("The key set for this session may not be the one the text was enciphered under, the code page "
                      "%1 not the one it was written in, or the cipher text was damaged on the way.")
          .arg(key.codePage);
    case KeySource::kKeyring:
      return Text::tr("The key remembered in the desktop's keyring may not be the one the text was enciphered under, "
                      "the code page %1 not the one it was written in, or the cipher text was damaged on the way.")
          .arg(key.codePage);
    case KeySource::kUserFile:
      return Text::tr("CipherKey in your settings file %1 may not be the key the text was enciphered under, the code "
                      "page %2 not the one it was written in, or the cipher text was damaged on the way.")
          .arg(key.keyFile, key.codePage);
    case KeySource::kDefaults:
      return Text::tr("The shared key of the delivered defaults file %1 may not be the one the text was enciphered "
                      "under, the code page %2 not the one it was written in, or the cipher text was damaged on the "
                      "way.")
          .arg(key.keyFile, key.codePage);
    case KeySource::kNone:
      break;
  }
  return Text::tr("The key may not be the one the text was enciphered under, the code page %1 not the one it was "
                  "written in, or the cipher text was damaged on the way.")
      .arg(key.codePage);
}

// The notice's last sentence when `other`, a key at hand, gives valid text:
// it names the key by where it comes from, never shows it.
static QString OtherKeySentence(const KeyAtHand& other) {
  switch (other.source) {
    case KeySource::kKeyring:
      //: "Key and Code Page" names the menu entry that opens the key dialog.
      return Text::tr("Under the key remembered in the desktop's keyring this is valid text: Key and Code Page "
                      "(Ctrl+K) shows which key the commands use and sets another.");
    case KeySource::kUserFile:
      //: "Key and Code Page" names the menu entry that opens the key dialog.
      return Text::tr("Under CipherKey in your settings file %1 this is valid text: Key and Code Page (Ctrl+K) shows "
                      "which key the commands use and sets another.")
          .arg(other.file);
    case KeySource::kDefaults:
      //: "Key and Code Page" names the menu entry that opens the key dialog.
      return Text::tr("Under the shared key of the delivered defaults file %1 this is valid text: Key and Code Page "
                      "(Ctrl+K) shows which key the commands use and sets another.")
          .arg(other.file);
    case KeySource::kSession:  // not a key at hand: the session's key, if any, is the one used
    case KeySource::kNone:
      break;
  }
  return {};
}

QString NotCipherTextNotice(char32_t found, const DecryptPosition& at) {
  //: "Crypt" is the caption of a button, which stays in English in every language.
  return Text::tr("The lower box holds %1 at character %2 on line %3, which is neither a letter a to p nor white "
                  "space: this is not cipher text as Crypt writes it, or it was changed on the way (quote marks, a "
                  "signature, added text), so the text above is likely not the text that was enciphered.")
      .arg(DescribeCharacter(found), Number(at.column), Number(at.line));
}

QString OddLetterCountNotice(qsizetype letters, const DecryptPosition& at) {
  return Text::tr("The lower box holds %1 letters, an odd number, while cipher text has two for every byte: a letter "
                  "was lost or added on the way, and the last one, character %2 on line %3, was left out. From the "
                  "place of the fault on, the text above is likely wrong.")
      .arg(Number(letters), Number(at.column), Number(at.line));
}

struct DecryptCheck::State {
  explicit State(const CommandKey& key)
      : key(key), otherCodePage(OtherCodePage(key.codePage)), reading(key.codePage), otherReading(otherCodePage) {}

  const CommandKey& key;
  const QString otherCodePage;
  Reading reading;       // in the key's code page
  Reading otherReading;  // the same bytes in the other code page
  QByteArray firstLetters;  // the cipher text's first 2 * kKeyTryBytes letters, for the key search
  qsizetype letters = 0;    // fed so far
};

DecryptCheck::DecryptCheck(const CommandKey& key) : state_(std::make_unique<State>(key)) {}

DecryptCheck::~DecryptCheck() = default;

void DecryptCheck::Feed(QByteArrayView letters, QByteArrayView resultBytes) {
  State& s = *state_;
  if (const qsizetype room = 2 * kKeyTryBytes - s.firstLetters.size(); room > 0) {
    s.firstLetters.append(letters.first(std::min(room, letters.size())));
  }
  s.letters += letters.size();
  s.reading.Feed(resultBytes);
  s.otherReading.Feed(resultBytes);
}

QString DecryptCheck::Notice() {
  State& s = *state_;
  s.reading.Finish();
  s.otherReading.Finish();
  if (s.reading.valid()) return {};
  const QString& codePage = s.key.codePage;
  const qsizetype faultByte = s.reading.faultByte();

  // The tries, each in memory, on the cipher text's first letters.
  int validTries = 0;
  const KeyAtHand* validUnder = nullptr;  // null: the other code page
  const bool keyMayBeWrong = faultByte < kKeyTryBytes;
  const bool prefix = s.firstLetters.size() < s.letters;
  if (const SecretBytes otherKey = KeyInCodePage(s.key.key, codePage, s.otherCodePage); !otherKey.isEmpty()) {
    const bool valid = otherKey == s.key.key
                           ? s.otherReading.valid()
                           : keyMayBeWrong && DecryptsToValidText(otherKey, s.firstLetters, prefix, s.otherCodePage);
    if (valid) ++validTries;
  }
  std::optional<KeysAtHand> keys;
  if (keyMayBeWrong) {
    keys.emplace(s.key);
    for (const KeyAtHand& other : keys->keys()) {
      if (DecryptsToValidText(other.key, s.firstLetters, prefix, codePage)) {
        ++validTries;
        validUnder = &other;
      }
    }
  }

  // Whole sentences, each translated on its own.
  QStringList notice{FindingSentence(s.reading.found(), s.reading.faultCharacter(), s.reading.at(), codePage),
                     DoubtSentence(s.key)};
  if (validTries == 1 && validUnder == nullptr) {
    //: "Ctrl+K" opens the key dialog, where the code page is set.
    notice << Text::tr("Under the code page %1 this is valid text: set it with Ctrl+K.").arg(s.otherCodePage);
  } else if (validTries == 1) {
    notice << OtherKeySentence(*validUnder);
  }
  notice.removeAll(QString());
  return notice.join(QLatin1Char(' '));
}

// The position of the UTF-16 code unit at `index` of `text` as a user
// counts it.
static DecryptPosition LineAndColumn(QStringView text, qsizetype index) {
  const QStringView before = text.first(index);
  const auto lastBreak = std::find_if(before.rbegin(), before.rend(), [](QChar c) { return IsLineBreak(c.unicode()); });
  const QStringView line = before.last(lastBreak - before.rbegin());
  const auto pairs = std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLowSurrogate(); });
  return {PositionIn(text, index).line, line.size() - pairs + 1};
}

QString DecryptNotice(const DecryptOutcome& outcome) {
  const CipherTextScan& scan = outcome.scan;
  if (!scan.lettersOnly()) {
    return NotCipherTextNotice(CodePointAt(outcome.boxText, scan.firstOther),
                               LineAndColumn(outcome.boxText, scan.firstOther));
  }
  if (scan.letters % 2 != 0) return OddLetterCountNotice(scan.letters, LineAndColumn(outcome.boxText, scan.lastLetter));
  DecryptCheck check(outcome.key);
  check.Feed(outcome.cipherInput, outcome.resultBytes);
  return check.Notice();
}
