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
// twice as many letters; a key that passes there is then tried on the whole.
static constexpr qsizetype kKeyTryBytes = 4096;

static bool IsInvalidCharacter(char16_t code) {
  const bool control = code < 0x20 ? code != u'\t' && code != u'\n' && code != u'\r' : code - 0x7Fu <= 0x9Fu - 0x7Fu;
  return control || code == QChar::ReplacementCharacter;
}

// The index of the first character of `text` that is not valid text: U+FFFD
// (what a decoder puts for bytes the code page does not hold) or a control
// character other than tab and the line breaks '\n' and '\r'. -1 when none.
static qsizetype FirstInvalidCharacter(QStringView text) {
  // A branch-free pass first (it vectorises): valid text is the normal case.
  bool invalid = false;
  for (const char16_t* c = text.utf16(); c != text.utf16() + text.size(); ++c) invalid |= IsInvalidCharacter(*c);
  if (!invalid) return -1;
  return std::find_if(text.begin(), text.end(), [](QChar c) { return IsInvalidCharacter(c.unicode()); }) - text.begin();
}

// Whether `bytes` are valid text in `codePage`: no zero byte, and decoded
// without U+FFFD or a control character but tab and line breaks. With
// `prefix`, the bytes are the start of a longer text, so a character whose
// bytes go on past the end is no fault.
static bool IsValidText(QByteArrayView bytes, const QString& codePage, bool prefix = false) {
  if (bytes.contains('\0')) return false;
  // A decoder that keeps state holds back the bytes of a character cut at the end.
  const QStringDecoder::Flags flags = prefix
                                          ? QStringDecoder::Flag::ConvertInitialBom
                                          : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
  QStringDecoder decoder(codePage.toUtf8().constData(), flags);
  if (!decoder.isValid()) return false;
  const QString text = decoder.decode(bytes);
  return FirstInvalidCharacter(text) < 0;
}

// The code page that cipher text most often comes from when it is not
// `codePage`: windows-1252, or UTF-8 when that is `codePage`.
static QString OtherCodePage(const QString& codePage) {
  const bool windows1252 = codePage.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0 ||
                           codePage.compare(QLatin1String("cp1252"), Qt::CaseInsensitive) == 0;
  return windows1252 ? QString::fromLatin1(kDefaultCodePage) : QStringLiteral("windows-1252");
}

// Whether the cipher text decrypts under `key` to valid text in `codePage`:
// first on its start alone, then, if that passes, on the whole.
static bool DecryptsToValidText(const SecretBytes& key, QByteArrayView cipherInput, const QString& codePage) {
  const qsizetype whole = std::min<qsizetype>(cipherInput.size(), std::numeric_limits<std::int32_t>::max());
  const qsizetype start = std::min(whole, 2 * kKeyTryBytes);
  for (const qsizetype length : {start, whole}) {
    cipher::DecryptText(key.c_str(), cipherInput.data(), static_cast<std::int32_t>(length));
    if (!IsValidText(cipher::ResultText, codePage, length < whole)) return false;
    if (length == whole) break;
  }
  return true;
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

namespace {
// What makes a decrypted text look wrong: one sentence for each.
enum class Finding { kNotText, kControlCharacter, kZeroByte };
}  // namespace

// The notice's first sentence: what was found at `fault` of `text`, and where.
static QString FindingSentence(Finding found, QStringView text, qsizetype fault, const TextPosition& at,
                               const QString& codePage) {
  switch (found) {
    case Finding::kNotText:
      return Text::tr("The decrypted text looks wrong: it holds bytes that are not text in the code page %1 (shown as "
                      "U+FFFD) at character %2 on line %3.")
          .arg(codePage, Number(at.character), Number(at.line));
    case Finding::kControlCharacter:
      return Text::tr("The decrypted text looks wrong: it holds the control character %1 at character %2 on line %3.")
          .arg(DescribeCharacter(CodePointAt(text, fault)), Number(at.character), Number(at.line));
    case Finding::kZeroByte:
      break;
  }
  return Text::tr("The decrypted text looks wrong: it holds a zero byte (where the text shown ends) at character %1 "
                  "on line %2.")
      .arg(Number(at.character), Number(at.line));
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

QString DecryptNotice(const DecryptOutcome& outcome) {
  const CipherTextScan& scan = outcome.scan;
  if (!scan.lettersOnly()) {
    const TextPosition at = PositionIn(outcome.boxText, scan.firstOther);
    //: "Crypt" is the caption of a button, which stays in English in every language.
    return Text::tr("The lower box holds %1 at character %2 on line %3, which is neither a letter a to p nor white "
              "space: this is not cipher text as Crypt writes it, or it was changed on the way (quote marks, a "
              "signature, added text), so the text above is likely not the text that was enciphered.")
        .arg(DescribeCharacter(CodePointAt(outcome.boxText, scan.firstOther)), Number(at.character), Number(at.line));
  }
  if (scan.letters % 2 != 0) {
    const TextPosition at = PositionIn(outcome.boxText, scan.lastLetter);
    return Text::tr("The lower box holds %1 letters, an odd number, while cipher text has two for every byte: a letter "
              "was lost or added on the way, and the last one, character %2 on line %3, was left out. From the "
              "place of the fault on, the text above is likely wrong.")
        .arg(Number(scan.letters), Number(at.character), Number(at.line));
  }

  // The normal path ends here: one pass over the text.
  const QStringView text = outcome.resultText;
  const QString& codePage = outcome.key.codePage;
  qsizetype fault = FirstInvalidCharacter(text);
  qsizetype faultByte = fault;  // a lower bound: no code page gives more characters than bytes
  Finding found = Finding::kNotText;
  if (fault >= 0) {
    found = text[fault] == QChar::ReplacementCharacter ? Finding::kNotText : Finding::kControlCharacter;
  } else if (const qsizetype zero = outcome.resultBytes.indexOf('\0'); zero >= 0) {
    fault = text.size();
    faultByte = zero;
    found = Finding::kZeroByte;
  } else {
    return {};
  }

  // The tries, each in memory. resultBytes is read before the cipher runs again.
  int validTries = 0;
  const KeyAtHand* validUnder = nullptr;  // null: the other code page
  const bool keyMayBeWrong = faultByte < kKeyTryBytes;
  const QString otherCodePage = OtherCodePage(codePage);
  if (const SecretBytes otherKey = KeyInCodePage(outcome.key.key, codePage, otherCodePage); !otherKey.isEmpty()) {
    const bool valid = otherKey == outcome.key.key
                           ? IsValidText(outcome.resultBytes, otherCodePage)
                           : keyMayBeWrong && DecryptsToValidText(otherKey, outcome.cipherInput, otherCodePage);
    if (valid) ++validTries;
  }
  std::optional<KeysAtHand> keys;
  if (keyMayBeWrong) {
    keys.emplace(outcome.key);
    for (const KeyAtHand& other : keys->keys()) {
      if (DecryptsToValidText(other.key, outcome.cipherInput, codePage)) {
        ++validTries;
        validUnder = &other;
      }
    }
  }

  const TextPosition at = PositionIn(text, fault);
  // Whole sentences, each translated on its own.
  QStringList notice{FindingSentence(found, text, fault, at, codePage), DoubtSentence(outcome.key)};
  if (validTries == 1 && validUnder == nullptr) {
    //: "Ctrl+K" opens the key dialog, where the code page is set.
    notice << Text::tr("Under the code page %1 this is valid text: set it with Ctrl+K.").arg(otherCodePage);
  } else if (validTries == 1) {
    notice << OtherKeySentence(*validUnder);
  }
  notice.removeAll(QString());
  return notice.join(QLatin1Char(' '));
}
