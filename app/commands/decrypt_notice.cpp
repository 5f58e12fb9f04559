#include "decrypt_notice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "cipher/cipher.h"
#include "key_rules.h"
#include "keys_at_hand.h"
#include "secret_bytes.h"
#include "text_conversion.h"
#include "text_position.h"
#include "text_validity.h"

namespace {
// This file's messages, in the translators' context "DecryptNotice".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(DecryptNotice)
};
}  // namespace

static QString Number(qsizetype n) { return QLocale().toString(n); }

// The bytes each key at hand is tried on: the result of the cipher text's
// first twice as many letters, which the check keeps (a wrong key shows
// within a few bytes; more would only cost time).
static constexpr qsizetype kKeyTryBytes = 4096;

static bool IsLineBreak(char16_t code) {
  return code == u'\n' || code == QChar::ParagraphSeparator || code == QChar::LineSeparator;
}

// What makes a decrypted text look wrong: one sentence for each.
using Finding = TextValidity::Fault;

namespace {
// A result read in one code page as the upper box would show it, block by
// block, up to its first fault (text_validity.h).
class Reading : public TextValidity {
 public:
  explicit Reading(const QString& codePage) : TextValidity(codePage) {}
  // Of the first fault, or of the end of the text shown before a zero byte.
  DecryptPosition at() const { return {line(), column()}; }
};
}  // namespace

// Whether `bytes` are valid text in `codePage`. With `prefix`, the bytes are
// the start of a longer text, so a character whose bytes go on past the end
// is no fault.
static bool IsValidText(QByteArrayView bytes, const QString& codePage, bool prefix) {
  Reading reading(codePage);
  reading.Feed(bytes);
  if (!prefix) reading.Finish();
  return reading.valid();
}

// ---- The evidence a hint needs ----
//
// Under a wrong key the cipher gives bytes that are as good as random (each
// plain byte feeds the key, so the fault spreads from the first byte on). A
// hint's test is passed by a share of random byte strings that can be worked
// out from the test itself: the chance that `length` random bytes are valid
// text in a code page and hold at most as many bytes outside plain ASCII
// text as the tried result holds. A hint names a key or code page only when
// that chance, summed over every candidate tried, stays below this.
static constexpr double kFalseHintChance = 1e-4;
// The bytes a chance is worked out on: the start of the result, which is
// where a wrong key shows first. Passing on more bytes is rarer still, so
// the chance of the start bounds the chance of the whole.
static constexpr qsizetype kEvidenceBytes = 256;

// Plain ASCII text: the printable characters, tab and the line breaks.
static bool IsAsciiText(unsigned char byte) {
  return (byte >= 0x20 && byte < 0x7F) || byte == 9 || byte == 10 || byte == 13;
}

static qsizetype BytesBeyondAsciiText(QByteArrayView bytes) {
  return std::count_if(bytes.begin(), bytes.end(), [](char c) { return !IsAsciiText(static_cast<unsigned char>(c)); });
}

namespace {
// How random bytes fare in one code page's test of valid text.
struct CodePageModel {
  enum class Kind { kUtf8, kSingleByte, kOther };
  Kind kind = Kind::kOther;
  // kSingleByte: which byte values are valid text on their own.
  std::array<bool, 256> valid{};
};
}  // namespace

static CodePageModel ModelOf(const QString& codePage) {
  CodePageModel model;
  if (QStringConverter::encodingForName(codePage.toUtf8().constData()) == QStringConverter::Utf8) {
    model.kind = CodePageModel::Kind::kUtf8;
    return model;
  }
  // A single-byte code page decodes every byte to one character of its own;
  // one that joins bytes into characters gives fewer for all 256 in a row.
  QByteArray all(256, '\0');
  for (int byte = 0; byte < 256; ++byte) all[byte] = static_cast<char>(byte);
  QStringDecoder decoder(codePage.toUtf8().constData(), QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(all);
  if (!decoder.isValid() || text.size() != 256) return model;
  model.kind = CodePageModel::Kind::kSingleByte;
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t code = text[byte].unicode();
    model.valid[byte] = byte != 0 && !QChar::isSurrogate(code) && !IsInvalidTextCharacter(code);
  }
  return model;
}

// ln C(n, j)
static double LogChoose(qsizetype n, qsizetype j) {
  return std::lgamma(double(n) + 1) - std::lgamma(double(j) + 1) - std::lgamma(double(n - j) + 1);
}

// The chance that `n` random bytes, each in ASCII text with the chance
// `ascii` and otherwise passing with the chance `beyond`, pass with at most
// `most` beyond ASCII text.
static double BinomialChance(qsizetype n, qsizetype most, double ascii, double beyond) {
  double sum = 0;
  for (qsizetype j = 0; j <= std::min(most, n); ++j) {
    if (beyond == 0 && j > 0) break;
    sum += std::exp(LogChoose(n, j) + double(n - j) * std::log(ascii) + (j > 0 ? double(j) * std::log(beyond) : 0.0));
  }
  return std::min(sum, 1.0);
}

// The chance that `n` random bytes are the start of valid UTF-8 text, each
// byte also passing `alsoValid` where given, with at most `most` bytes
// beyond ASCII. Worked out exactly over the states of a UTF-8 reader.
static double Utf8Chance(qsizetype n, qsizetype most, const std::array<bool, 256>* alsoValid) {
  // The states: at a character's start, or the continuation bytes still due
  // and the range the next one must lie in.
  enum State { kStart, kAfterC2, kOne, kTwo, kTwoE0, kTwoED, kThree, kThreeF0, kThreeF4, kStates };
  struct Step {
    State from;
    int low, high;  // the byte values, inclusive
    State to;
  };
  static constexpr Step kSteps[] = {
      {kStart, 0x00, 0x7F, kStart},   {kStart, 0xC2, 0xC2, kAfterC2}, {kStart, 0xC3, 0xDF, kOne},
      {kStart, 0xE0, 0xE0, kTwoE0},   {kStart, 0xE1, 0xEC, kTwo},     {kStart, 0xED, 0xED, kTwoED},
      {kStart, 0xEE, 0xEF, kTwo},     {kStart, 0xF0, 0xF0, kThreeF0}, {kStart, 0xF1, 0xF3, kThree},
      {kStart, 0xF4, 0xF4, kThreeF4}, {kAfterC2, 0xA0, 0xBF, kStart},  // U+0080..U+009F are control characters
      {kOne, 0x80, 0xBF, kStart},     {kTwo, 0x80, 0xBF, kOne},       {kTwoE0, 0xA0, 0xBF, kOne},
      {kTwoED, 0x80, 0x9F, kOne},     {kThree, 0x80, 0xBF, kTwo},     {kThreeF0, 0x90, 0xBF, kTwo},
      {kThreeF4, 0x80, 0x8F, kTwo},
  };
  // The share of byte values that each step takes, apart for ASCII text.
  struct Share {
    double ascii = 0, beyond = 0;
  };
  std::array<Share, std::size(kSteps)> shares{};
  for (std::size_t s = 0; s < std::size(kSteps); ++s) {
    for (int byte = kSteps[s].low; byte <= kSteps[s].high; ++byte) {
      if (alsoValid && !(*alsoValid)[byte]) continue;
      if (IsAsciiText(static_cast<unsigned char>(byte))) {
        shares[s].ascii += 1.0 / 256;
      } else if (byte >= 0x80) {
        shares[s].beyond += 1.0 / 256;
      }  // control characters and the zero byte fail
    }
  }
  const qsizetype columns = std::min(most, n) + 1;
  // chance[state * columns + j]: j bytes beyond ASCII so far.
  std::vector<double> chance(kStates * columns, 0.0), next(kStates * columns);
  chance[kStart * columns] = 1.0;
  for (qsizetype i = 0; i < n; ++i) {
    std::fill(next.begin(), next.end(), 0.0);
    for (std::size_t s = 0; s < std::size(kSteps); ++s) {
      const double* from = &chance[kSteps[s].from * columns];
      double* to = &next[kSteps[s].to * columns];
      for (qsizetype j = 0; j < columns; ++j) {
        to[j] += from[j] * shares[s].ascii;
        if (j + 1 < columns) to[j + 1] += from[j] * shares[s].beyond;
      }
    }
    chance.swap(next);
  }
  return std::min(std::accumulate(chance.begin(), chance.end(), 0.0), 1.0);
}

// The chance that random bytes pass as `bytes` did: valid text in `model`'s
// code page (and in `alsoValid`'s, a single-byte one, where given), with at
// most as many bytes beyond ASCII text as `bytes` hold.
static double ChanceOfPassing(const CodePageModel& model, QByteArrayView bytes,
                              const CodePageModel* alsoValid = nullptr) {
  bytes = bytes.first(std::min(bytes.size(), kEvidenceBytes));
  const qsizetype most = BytesBeyondAsciiText(bytes);
  const std::array<bool, 256>* mask =
      alsoValid && alsoValid->kind == CodePageModel::Kind::kSingleByte ? &alsoValid->valid : nullptr;
  if (model.kind == CodePageModel::Kind::kUtf8) return Utf8Chance(bytes.size(), most, mask);
  int ascii = 0, beyond = 0;
  for (int byte = 0; byte < 256; ++byte) {
    // Of a code page that joins bytes, nothing is known but that text is
    // mostly ASCII: every byte beyond ASCII text counts as passing.
    const bool valid =
        (model.kind != CodePageModel::Kind::kSingleByte || model.valid[byte]) && (!mask || (*mask)[byte]);
    if (!valid) continue;
    ++(IsAsciiText(static_cast<unsigned char>(byte)) ? ascii : beyond);
  }
  return BinomialChance(bytes.size(), most, ascii / 256.0, beyond / 256.0);
}

// ---- The tries ----

// Whether `codePage` names UTF-8.
static bool IsUtf8(const QString& codePage) {
  return QStringConverter::encodingForName(codePage.toUtf8().constData()) == QStringConverter::Utf8;
}

// The code page that cipher text most often comes from when it is not
// `codePage`: UTF-8, a Linux desktop's, or windows-1252 when that is `codePage`.
static QString OtherCodePage(const QString& codePage) {
  return IsUtf8(codePage) ? QStringLiteral("windows-1252") : QString::fromLatin1(kDefaultCodePage);
}

// The start of what `letters`, the cipher text's first letters, decrypt to
// under `key`. The context is the caller's alone, so the cipher's shared
// state and ResultText stay as the command left them.
static QByteArray DecryptStart(const SecretBytes& key, QByteArrayView letters) {
  cipher::DecryptContext context;
  cipher::StartDecrypt(context, key.c_str());
  QByteArray bytes(letters.size() / 2 + 1, '\0');
  bytes.resize(qsizetype(cipher::DecryptBlock(context, letters.data(), std::size_t(letters.size()), bytes.data())));
  cipher::WipeContext(context);
  return bytes;
}

// The key `key` (bytes in `from`) as the key dialog applies it when only the
// code page changes to `to`: a settings file's CipherKey is read again as the
// same characters in `to`; the session's and the keyring's key keep their
// bytes. Empty when the key cannot be had in `to`.
static SecretBytes KeyAfterCodePage(const CommandKey& key, const QString& to) {
  if (key.source != KeySource::kUserFile && key.source != KeySource::kDefaults)
    return SecretBytes::CopyOf(key.key.view());
  QStringDecoder decoder(key.codePage.toUtf8().constData(), QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(key.key.view());
  KeyCheck check;
  if (!decoder.hasError()) check = CheckKey(text, to);
  ClearSecretText(text);
  return check.problem == KeyProblem::kNone ? std::move(check.bytes) : SecretBytes();
}

// ---- The sentences ----

using Kind = DecryptFinding::Kind;
using Cause = DecryptFinding::Cause;
using Hint = DecryptFinding::Hint;

// "line 3, column 4": plain digits, as editors and the command line's
// messages write places, never grouped.
static QString PositionText(const DecryptPosition& at) {
  return Text::tr("line %1, column %2").arg(QString::number(at.line), QString::number(at.column));
}

// The notices on the cipher text itself, each whole, for `audience`.
static QString CipherTextText(const DecryptFinding& finding, Audience audience) {
  const bool window = audience != Audience::kCommandLine;
  const QString character = DescribeCharacter(finding.character);
  switch (finding.kind) {
    case Kind::kUpperCaseLetter:
      return (window ? Text::tr("The lower box holds the upper-case letter %1 at %2: cipher text is written in "
                                "lower-case letters a to p. The text above is likely not the text that was enciphered.")
                     : Text::tr("The cipher text holds the upper-case letter %1 at %2: cipher text is written in "
                                "lower-case letters a to p. The decrypted text is likely not the text that was "
                                "enciphered."))
          .arg(character, PositionText(finding.at));
    case Kind::kNotCipherText:
      //: "Crypt" is the caption of a button, which stays in English in every language.
      return (window ? Text::tr("The lower box holds %1 at %2, which is neither a letter a to p nor white space. This "
                                "is not cipher text as Crypt writes it, or it was changed on the way.")
                     : Text::tr("The cipher text holds %1 at %2, which is neither a letter a to p nor white space. "
                                "This is not cipher text as --crypt writes it, or it was changed on the way."))
          .arg(character, PositionText(finding.at));
    case Kind::kOddLetterCount:
      return (window ? Text::tr("The lower box holds an odd number of letters, %1, while cipher text has two for every "
                                "byte. A letter was lost or added on the way; the last one, at %2, was left out.")
                     : Text::tr("The cipher text holds an odd number of letters, %1, while cipher text has two for "
                                "every byte. A letter was lost or added on the way; the last one, at %2, was left "
                                "out."))
          .arg(Number(finding.letters), PositionText(finding.at));
    default:
      return {};
  }
}

// The notice on a valid result that looks like UTF-8 shown in a code page
// of one byte per character, whole, for `audience`.
static QString Utf8ShownText(const DecryptFinding& finding, Audience audience) {
  if (audience != Audience::kCommandLine) {
    //: "Ctrl+K" opens the key dialog, where the code page is set.
    return Text::tr(
               "The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with "
               "characters of several bytes. Set the code page UTF-8 with Ctrl+K.")
        .arg(finding.codePage);
  }
  //: "--code-page UTF-8" is an option of the command line, which stays as it is.
  return Text::tr(
             "The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with "
             "characters of several bytes. Give --code-page UTF-8 for this run.")
      .arg(finding.codePage);
}

// The first sentence on a result that is not valid text: what was found,
// and where.
static QString FaultSentence(const DecryptFinding& finding) {
  switch (finding.kind) {
    case Kind::kNotText:
      return Text::tr("The decrypted text looks wrong at %1: the bytes there are not text in the code page %2.")
          .arg(PositionText(finding.at), finding.codePage);
    case Kind::kControlCharacter:
      return Text::tr("The decrypted text looks wrong at %1: it holds the control character %2.")
          .arg(PositionText(finding.at), DescribeCharacter(finding.character));
    default:
      break;
  }
  return Text::tr("The decrypted text looks wrong at %1: a zero byte ends it there.").arg(PositionText(finding.at));
}

// The cause when nothing else tells: the key in use, named by where it comes
// from and never shown, or the code page.
static QString DoubtSentence(const DecryptFinding& finding, Audience audience) {
  switch (finding.keySource) {
    case KeySource::kSession:
      // The filter's key for one run (--key-fd, --ask-key) is its session's.
      if (audience == Audience::kCommandLine) {
        return Text::tr("The key given for this run may be the wrong one, or %1 the wrong code page.")
            .arg(finding.codePage);
      }
      return Text::tr("The key set for this session may be the wrong one, or %1 the wrong code page.")
          .arg(finding.codePage);
    case KeySource::kKeyring:
      return Text::tr("The key remembered in the desktop's keyring may be the wrong one, or %1 the wrong code page.")
          .arg(finding.codePage);
    case KeySource::kUserFile:
      return Text::tr("CipherKey in your settings file %1 may be the wrong key, or %2 the wrong code page.")
          .arg(finding.keyFile, finding.codePage);
    case KeySource::kDefaults:
      return Text::tr(
                 "The shared key of the delivered defaults file %1 may be the wrong one, or %2 the wrong code "
                 "page.")
          .arg(finding.keyFile, finding.codePage);
    case KeySource::kNone:
      break;
  }
  return Text::tr("The key may be the wrong one, or %1 the wrong code page.").arg(finding.codePage);
}

// The cause when another key at hand gives valid text with evidence: it
// names the key by where it comes from, never shows it.
static QString OtherKeySentence(const DecryptFinding& finding) {
  switch (finding.keySource) {
    case KeySource::kKeyring:
      return Text::tr("Under the key remembered in the desktop's keyring it is valid text.");
    case KeySource::kUserFile:
      return Text::tr("Under CipherKey in your settings file %1 it is valid text.").arg(finding.keyFile);
    case KeySource::kDefaults:
      return Text::tr("Under the shared key of the delivered defaults file %1 it is valid text.").arg(finding.keyFile);
    case KeySource::kSession:  // not a key at hand: the session's key, if any, is the one used
    case KeySource::kNone:
      break;
  }
  return {};
}

static QString CauseSentence(const DecryptFinding& finding, Audience audience) {
  switch (finding.cause) {
    case Cause::kOtherKey:
      return OtherKeySentence(finding);
    case Cause::kOtherCodePage:
      return Text::tr("Under the code page %1 it is valid text.").arg(finding.otherCodePage);
    case Cause::kDamage:
      return Text::tr(
          "The text before it is valid, and a wrong key would spoil it from the first byte: the cipher text was "
          "likely damaged on the way.");
    case Cause::kTooShort:
      return Text::tr("The text is too short to tell which key or code page it needs.");
    case Cause::kKeyInDoubt:
      return DoubtSentence(finding, audience);
    case Cause::kNone:
      break;
  }
  return {};
}

// What to do, in the window: its menu entry and shortcut.
static QString WindowHintSentence(const DecryptFinding& finding) {
  switch (finding.hint) {
    case Hint::kChooseKey:
      //: "Key and Code Page" names the menu entry that opens the key dialog.
      return Text::tr("Choose it in Key and Code Page (Ctrl+K).");
    case Hint::kSetCodePage:
      //: "Ctrl+K" opens the key dialog, where the code page is set.
      return Text::tr("Set that code page with Ctrl+K.");
    case Hint::kAskAgain:
      return Text::tr("Ask for the cipher text again.");
    case Hint::kCheckKeyAndCodePage:
      //: "Key and Code Page" names the menu entry that opens the key dialog.
      return Text::tr("Check both in Key and Code Page (Ctrl+K).");
    case Hint::kSetUtf8:
    case Hint::kNone:
      break;
  }
  return {};
}

// What to do, on the command line: the options of the run.
static QString CommandLineHintSentence(const DecryptFinding& finding) {
  switch (finding.hint) {
    case Hint::kChooseKey:
      //: "--key-fd" and "--ask-key" are options of the command line, which stay as they are.
      return Text::tr("Give that key for this run with --key-fd or --ask-key.");
    case Hint::kSetCodePage:
      //: "--code-page" is an option of the command line, which stays as it is.
      return Text::tr("Give that code page for this run with --code-page %1.").arg(finding.otherCodePage);
    case Hint::kAskAgain:
      return Text::tr("Ask for the cipher text again.");
    case Hint::kCheckKeyAndCodePage:
      //: "--key-fd", "--ask-key" and "--code-page" are options of the command line, which stay as they are.
      return Text::tr("Try others with --key-fd, --ask-key or --code-page NAME.");
    case Hint::kSetUtf8:
    case Hint::kNone:
      break;
  }
  return {};
}

QString DecryptFindingText(const DecryptFinding& finding, Audience audience) {
  switch (finding.kind) {
    case Kind::kNone:
      return {};
    case Kind::kNotCipherText:
    case Kind::kUpperCaseLetter:
    case Kind::kOddLetterCount:
      return CipherTextText(finding, audience);
    case Kind::kUtf8InOneByteCode:
      return Utf8ShownText(finding, audience);
    case Kind::kNotText:
    case Kind::kControlCharacter:
    case Kind::kZeroByte:
      break;
  }
  const QString hint =
      audience == Audience::kCommandLine ? CommandLineHintSentence(finding) : WindowHintSentence(finding);
  // Each part is one or more whole sentences of its own.
  return QStringList{FaultSentence(finding), CauseSentence(finding, audience), hint}.join(QLatin1Char(' '));
}

DecryptFinding NotCipherTextFinding(char32_t found, const DecryptPosition& at) {
  DecryptFinding finding;
  finding.kind = found >= U'A' && found <= U'P' ? Kind::kUpperCaseLetter : Kind::kNotCipherText;
  finding.character = found;
  finding.at = at;
  return finding;
}

DecryptFinding OddLetterCountFinding(qsizetype letters, const DecryptPosition& at) {
  DecryptFinding finding;
  finding.kind = Kind::kOddLetterCount;
  finding.letters = letters;
  finding.at = at;
  return finding;
}

struct DecryptCheck::State {
  explicit State(const CommandKey& key)
      : key(key), otherCodePage(OtherCodePage(key.codePage)), reading(key.codePage), otherReading(otherCodePage) {}

  const CommandKey& key;
  const QString otherCodePage;
  Reading reading;           // in the key's code page
  Reading otherReading;      // the same bytes in the other code page
  QByteArray firstLetters;   // the cipher text's first 2 * kKeyTryBytes letters, for the key search
  QByteArray firstBytes;     // the result's first kEvidenceBytes bytes, for the evidence
  qsizetype letters = 0;     // fed so far
  bool beyondAscii = false;  // a result byte beyond ASCII was fed
};

DecryptCheck::DecryptCheck(const CommandKey& key) : state_(std::make_unique<State>(key)) {}

DecryptCheck::~DecryptCheck() = default;

void DecryptCheck::Feed(QByteArrayView letters, QByteArrayView resultBytes) {
  State& s = *state_;
  if (const qsizetype room = 2 * kKeyTryBytes - s.firstLetters.size(); room > 0) {
    s.firstLetters.append(letters.first(std::min(room, letters.size())));
  }
  if (const qsizetype room = kEvidenceBytes - s.firstBytes.size(); room > 0) {
    s.firstBytes.append(resultBytes.first(std::min(room, resultBytes.size())));
  }
  s.letters += letters.size();
  s.reading.Feed(resultBytes);
  s.otherReading.Feed(resultBytes);
  if (!s.beyondAscii && !s.otherReading.ended()) {
    unsigned char high = 0;  // branch-free, so that it vectorises
    for (const char c : resultBytes) high |= static_cast<unsigned char>(c) & 0x80;
    s.beyondAscii = high != 0;
  }
}

namespace {
// The current key under the other code page, as the key dialog will apply
// it, tried on the result's start.
struct OtherCodePageTry {
  SecretBytes key;         // empty when the key cannot be had in the other code page
  bool sameBytes = false;  // the key's bytes are the same there: the result is too
  QByteArray start;        // the start of the result under it
  bool valid = false;      // valid text in the other code page
};

// A try that gave valid text: a key at hand, or the other code page.
struct ValidTry {
  const KeyAtHand* key;  // null: the other code page
  QByteArray start;
};
}  // namespace

static OtherCodePageTry TryOtherCodePage(const CommandKey& key, const QString& otherCodePage,
                                         const Reading& otherReading, const QByteArray& firstLetters,
                                         const QByteArray& firstBytes, bool prefix) {
  OtherCodePageTry other;
  other.key = KeyAfterCodePage(key, otherCodePage);
  other.sameBytes = !other.key.isEmpty() && other.key == key.key;
  other.start = firstBytes;
  other.valid = other.sameBytes && otherReading.valid();
  if (!other.key.isEmpty() && !other.sameBytes) {
    other.start = DecryptStart(other.key, firstLetters);
    other.valid = IsValidText(other.start, otherCodePage, prefix);
  }
  return other;
}

// Whether a valid result is UTF-8 shown in a code page of one byte per
// character: valid UTF-8 with characters of several bytes is what random
// bytes, and text in another code page, seldom are.
static bool LooksLikeUtf8Shown(const OtherCodePageTry& other, bool beyondAscii, const CodePageModel& model,
                               const CodePageModel& otherModel, const QString& codePage, const QString& otherCodePage) {
  if (!other.valid) return false;
  if (other.sameBytes ? !beyondAscii : BytesBeyondAsciiText(other.start) == 0) return false;
  // The same bytes shown alike in both code pages (CESU-8 and UTF-8 agree
  // on every character of the Basic Multilingual Plane): nothing tells that
  // the text is shown wrong.
  if (other.sameBytes && DecodeText(other.start, codePage).text == DecodeText(other.start, otherCodePage).text) {
    return false;
  }
  return ChanceOfPassing(otherModel, other.start, other.sameBytes ? &model : nullptr) < kFalseHintChance;
}

// The finding's kind, place and key from the reading of a result that is
// not valid text under `key`.
static DecryptFinding FaultOf(const Reading& reading, const CommandKey& key) {
  DecryptFinding finding;
  switch (reading.found()) {
    case Finding::kNotText:
      finding.kind = Kind::kNotText;
      break;
    case Finding::kControlCharacter:
      finding.kind = Kind::kControlCharacter;
      finding.character = reading.faultCharacter();
      break;
    case Finding::kZeroByte:
    case Finding::kNone:
      finding.kind = Kind::kZeroByte;
      break;
  }
  finding.at = reading.at();
  finding.codePage = key.codePage;
  finding.keySource = key.source;
  finding.keyFile = key.keyFile;
  return finding;
}

// `finding` with `cause` and `hint`.
static DecryptFinding With(DecryptFinding finding, Cause cause, Hint hint) {
  finding.cause = cause;
  finding.hint = hint;
  return finding;
}

// What the tries that gave valid text (`valid`, of `tries` in all) tell
// of `fault`: a key or code page that serves, with evidence; damage; a text
// too short to tell; or else the key in use in doubt.
static DecryptFinding CauseOf(const DecryptFinding& fault, const std::vector<ValidTry>& valid, int tries,
                              bool keyShownRight, qsizetype letters, const CodePageModel& model,
                              const CodePageModel& otherModel, const QString& otherCodePage) {
  // Each candidate's test passed by a wrong key with at most this chance,
  // so that the whole search stays within kFalseHintChance.
  const double eachChance = kFalseHintChance / std::max(tries, 1);
  if (valid.size() == 1) {
    const ValidTry& only = valid.front();
    if (ChanceOfPassing(only.key ? model : otherModel, only.start) < eachChance) {
      if (!only.key) {
        DecryptFinding finding = With(fault, Cause::kOtherCodePage, Hint::kSetCodePage);
        finding.otherCodePage = otherCodePage;
        return finding;
      }
      DecryptFinding finding = With(fault, Cause::kOtherKey, Hint::kChooseKey);
      finding.keySource = only.key->source;
      finding.keyFile = only.key->file;
      return finding;
    }
  }
  if (keyShownRight) return With(fault, Cause::kDamage, Hint::kAskAgain);
  // Too short also when even a perfect result could not have told.
  const QByteArray ascii(std::min(letters / 2, kEvidenceBytes), 'a');
  const bool tooShort =
      !valid.empty() || ChanceOfPassing(model, ascii) >= eachChance || ChanceOfPassing(otherModel, ascii) >= eachChance;
  return With(fault, tooShort ? Cause::kTooShort : Cause::kKeyInDoubt, Hint::kCheckKeyAndCodePage);
}

DecryptFinding DecryptCheck::Finding() {
  State& s = *state_;
  s.reading.Finish();
  s.otherReading.Finish();
  const QString& codePage = s.key.codePage;
  if (s.reading.valid() && IsUtf8(codePage)) return {};  // the normal case, at no further cost
  const CodePageModel model = ModelOf(codePage);
  const bool prefix = s.firstLetters.size() < s.letters;
  const OtherCodePageTry other =
      TryOtherCodePage(s.key, s.otherCodePage, s.otherReading, s.firstLetters, s.firstBytes, prefix);
  const CodePageModel otherModel = ModelOf(s.otherCodePage);

  if (s.reading.valid()) {
    if (!LooksLikeUtf8Shown(other, s.beyondAscii, model, otherModel, codePage, s.otherCodePage)) return {};
    DecryptFinding finding;
    finding.kind = Kind::kUtf8InOneByteCode;
    finding.hint = Hint::kSetUtf8;
    finding.codePage = codePage;
    return finding;
  }

  const DecryptFinding fault = FaultOf(s.reading, s.key);
  int tries = other.key.isEmpty() ? 0 : 1;
  // The valid text before the fault, when random bytes would seldom give as
  // much: the key and code page are right, for a wrong key spoils a text
  // from its first byte, so the fault is damage on the way.
  const qsizetype validBytes = std::min(s.reading.faultByte(), s.firstBytes.size());
  const bool keyShownRight = ChanceOfPassing(model, QByteArrayView(s.firstBytes).first(validBytes)) < kFalseHintChance;

  // The other keys at hand, only while the key may be wrong.
  std::vector<ValidTry> valid;
  if (other.valid) valid.push_back({nullptr, other.start});
  std::optional<KeysAtHand> keys;
  if (!keyShownRight) {
    keys.emplace(s.key);
    for (const KeyAtHand& key : keys->keys()) {
      ++tries;
      QByteArray start = DecryptStart(key.key, s.firstLetters);
      if (IsValidText(start, codePage, prefix)) valid.push_back({&key, std::move(start)});
    }
  }
  return CauseOf(fault, valid, tries, keyShownRight, s.letters, model, otherModel, s.otherCodePage);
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

DecryptFinding FindDecryptFault(const DecryptOutcome& outcome) {
  const CipherTextScan& scan = outcome.scan;
  if (!scan.lettersOnly()) {
    return NotCipherTextFinding(CodePointAt(outcome.boxText, scan.firstOther),
                                LineAndColumn(outcome.boxText, scan.firstOther));
  }
  if (scan.letters % 2 != 0) {
    return OddLetterCountFinding(scan.letters, LineAndColumn(outcome.boxText, scan.lastLetter));
  }
  DecryptCheck check(outcome.key);
  check.Feed(outcome.cipherInput, outcome.resultBytes);
  return check.Finding();
}
