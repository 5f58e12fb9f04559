#include "text_conversion.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "text_position.h"

namespace {
// This file's messages, in the translators' context "TextConversion".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(TextConversion)
};
}  // namespace

// A fresh decoder per conversion: the converters keep their error flag.
// ConvertInitialBom keeps a leading byte-order mark as a character, so that a
// decrypted text shows every byte it holds.
static QStringDecoder MakeDecoder(const QString& codePage) {
  return QStringDecoder(codePage.toUtf8().constData(),
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

static QStringEncoder MakeEncoder(const QString& codePage) {
  return QStringEncoder(codePage.toUtf8().constData(), QStringEncoder::Flag::Stateless);
}

// Encodes and decodes back; the bytes are returned only when the trip kept
// `text` exactly (some converters map a character they lack to a look-alike
// without reporting an error).
static bool EncodeExactly(const QString& text, const QString& codePage, QByteArray& bytes) {
  QStringEncoder encoder = MakeEncoder(codePage);
  bytes = encoder.encode(text);
  if (encoder.hasError()) return false;
  QStringDecoder decoder = MakeDecoder(codePage);
  const QString back = decoder.decode(bytes);
  return !decoder.hasError() && back == text;
}

namespace {

// What a code page allows, found once per name: opening a converter costs
// far more than converting a short text.
struct CodePageTraits {
  QString problem;             // empty when the code page is usable
  bool asciiIsItself = false;  // every ASCII character is the byte of its code
  bool exactEncoder = false;   // the encoder reports every character it lacks
};

// Locked, since the filter converts on several threads at once; a map, whose
// entries stay where they are while others are added, so that a reference
// handed out stays valid.
const CodePageTraits& TraitsOf(const QString& codePage) {
  static std::mutex mutex;
  static std::map<QString, CodePageTraits> known;
  const std::lock_guard lock(mutex);
  if (const auto found = known.find(codePage); found != known.end()) return found->second;

  CodePageTraits traits;
  QByteArray bytes;
  const QString letters = QStringLiteral("abcdefghijklmnop\r\n");
  QString ascii;
  for (char16_t c = 1; c < 0x80; ++c) ascii.append(QChar(c));
  if (!MakeEncoder(codePage).isValid() || !MakeDecoder(codePage).isValid()) {
    traits.problem =
        Text::tr("“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.")
            .arg(codePage);
  } else if (!EncodeExactly(letters, codePage, bytes) || bytes != letters.toLatin1()) {
    traits.problem = Text::tr(
                         "The code page “%1” does not write the letters a to p as single ASCII bytes, so cipher "
                         "text cannot pass through it. Use UTF-8, or a code page such as windows-1252.")
                         .arg(codePage);
  } else {
    traits.asciiIsItself = EncodeExactly(ascii, codePage, bytes) && bytes == ascii.toLatin1();
    // Qt's own UTF-8 encoder flags the one thing it cannot write, a lone
    // surrogate; other converters may substitute a look-alike silently.
    traits.exactEncoder = QStringConverter::encodingForName(codePage.toUtf8().constData()) == QStringConverter::Utf8;
  }
  return known.emplace(codePage, std::move(traits)).first->second;
}

bool IsLineBreak(char16_t code) {
  return code == u'\n' || code == QChar::ParagraphSeparator || code == QChar::LineSeparator;
}

// The bytes of an all-ASCII text with its line breaks as 13 10, written
// straight into place; false (and `bytes` unfinished) when a character lies
// beyond ASCII.
bool EncodeAscii(QStringView text, QByteArray& bytes) {
  // Branch-free passes over raw code units, which the compiler vectorises:
  // cipher text is long.
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  char16_t beyondAscii = 0;
  qsizetype lineBreaks = 0;
  for (const char16_t* in = begin; in != end; ++in) {
    const bool lineBreak = IsLineBreak(*in);
    lineBreaks += lineBreak;
    beyondAscii |= lineBreak ? 0 : *in & 0xFF80;
  }
  if (beyondAscii != 0) return false;
  bytes.resize(text.size() + lineBreaks);
  char* out = bytes.data();
  if (lineBreaks == 0) {
    for (const char16_t* in = begin; in != end; ++in) *out++ = static_cast<char>(*in);
    return true;
  }
  for (const char16_t* in = begin; in != end; ++in) {
    if (IsLineBreak(*in)) {
      *out++ = '\r';
      *out++ = '\n';
    } else {
      *out++ = static_cast<char>(*in);
    }
  }
  return true;
}

// The text of all-ASCII bytes with 13 10 as '\n', written straight into
// place; false when a byte lies beyond ASCII.
bool DecodeAscii(QByteArrayView bytes, QString& text) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  unsigned char beyondAscii = 0;  // branch-free, so that it vectorises
  for (const char* in = begin; in != end; ++in) beyondAscii |= static_cast<unsigned char>(*in) & 0x80;
  if (beyondAscii != 0) return false;
  if (!bytes.contains('\r')) {  // cipher text: no line breaks to turn
    text = QString::fromLatin1(bytes);
    return true;
  }
  text.resize(bytes.size());
  QChar* out = text.data();
  for (const char* in = begin; in != end; ++in) {
    if (*in == '\r' && in + 1 != end && in[1] == '\n') continue;  // the '\n' follows
    *out++ = QLatin1Char(*in);
  }
  text.truncate(out - text.constData());
  return true;
}

}  // namespace

QString CodePageProblem(const QString& codePage) { return TraitsOf(codePage).problem; }

QString DescribeCharacter(char32_t codePoint) {
  const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
  const bool printable = QChar::isPrint(codePoint) && !QChar::isSpace(codePoint) && !QChar::isSurrogate(codePoint);
  return printable ? QStringLiteral("“%1” (%2)").arg(QString::fromUcs4(&codePoint, 1), code) : code;
}

// The message for a text that does not survive `codePage`, naming the first
// character that does not survive it on its own, and that character's index.
// Characters are taken whole (a surrogate pair as one), and a lone surrogate
// as itself; line breaks always survive a usable code page.
static EncodedText UnencodableText(const QString& text, const QString& codePage) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype length = 1;
    const char32_t codePoint = CodePointAt(text, i, length);
    const QString character = text.mid(i, length);
    QByteArray ignored;
    if (!IsLineBreak(text[i].unicode()) && !EncodeExactly(character, codePage, ignored)) {
      return {{},
              Text::tr("The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. "
                       "Remove the character, or set CodePage to a code page that holds it, such as UTF-8.")
                  .arg(DescribeCharacter(codePoint), codePage),
              i};
    }
    i += length - 1;
  }
  return {{}, Text::tr("The text cannot be written exactly in the code page %1. Nothing was changed.").arg(codePage)};
}

EncodedText EncodeText(const QString& text, const QString& codePage) {
  const CodePageTraits& traits = TraitsOf(codePage);
  if (!traits.problem.isEmpty()) return {{}, traits.problem};
  EncodedText result;
  if (traits.asciiIsItself && EncodeAscii(text, result.bytes)) return result;

  QString withLineBreaks = text;
  withLineBreaks.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
      .replace(QChar::LineSeparator, QLatin1Char('\n'))
      .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  bool exact = false;
  if (traits.exactEncoder) {
    QStringEncoder encoder = MakeEncoder(codePage);
    result.bytes = encoder.encode(withLineBreaks);
    exact = !encoder.hasError();
  } else {
    exact = EncodeExactly(withLineBreaks, codePage, result.bytes);
  }
  if (!exact) return UnencodableText(text, codePage);
  return result;
}

Utf8Shortcut ShortcutFromUtf8(const QString& codePage) {
  const CodePageTraits& traits = TraitsOf(codePage);
  if (!traits.problem.isEmpty() || !traits.asciiIsItself) return Utf8Shortcut::kNone;
  // Qt's own UTF-8 converter, the one that is exact: valid UTF-8 decodes to
  // the characters it encodes back to, byte for byte.
  return traits.exactEncoder ? Utf8Shortcut::kUtf8 : Utf8Shortcut::kAscii;
}

DecodedText DecodeText(QByteArrayView bytes, const QString& codePage) {
  const CodePageTraits& traits = TraitsOf(codePage);
  if (!traits.problem.isEmpty()) return {{}, traits.problem};
  const qsizetype zero = bytes.indexOf('\0');
  if (zero >= 0) bytes = bytes.first(zero);
  DecodedText result;
  if (traits.asciiIsItself && DecodeAscii(bytes, result.text)) return result;

  QStringDecoder decoder = MakeDecoder(codePage);
  result.text = decoder.decode(bytes);
  result.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return result;
}

TextBlockDecoder::TextBlockDecoder(const QString& codePage) : codePage_(codePage) {}

// Where bytes may be cut for a decoder: between two bytes below `below`,
// each a character of its own whatever comes before or after (a converter
// may drop a lone lead byte at the end of its input, where the whole would
// give a substitute), not inside 13 10.
static bool MayCutBefore(QByteArrayView bytes, qsizetype at, unsigned char below) {
  const auto byte = static_cast<unsigned char>(bytes[at]);
  const auto before = static_cast<unsigned char>(bytes[at - 1]);
  return byte < below && before < below && !(byte == '\n' && before == '\r');
}

QString TextBlockDecoder::Decode(QByteArrayView block) {
  if (ended_) return {};
  if (const qsizetype zero = block.indexOf('\0'); zero >= 0) {
    held_.append(block.first(zero));
    ended_ = true;
    QString text = DecodeText(held_, codePage_).text;
    held_.clear();
    return text;
  }
  held_.append(block);
  constexpr qsizetype kMostHeld = 4 << 20;
  qsizetype cut = held_.size() - 1;
  while (cut > 0 && !MayCutBefore(held_, cut, 0x40)) --cut;
  if (cut <= 0 && held_.size() > kMostHeld) {
    for (cut = held_.size() - 1; cut > 0 && !MayCutBefore(held_, cut, 0x80);) --cut;
  }
  if (cut <= 0) return {};
  QString text = DecodeText(QByteArrayView(held_).first(cut), codePage_).text;
  held_.remove(0, cut);
  return text;
}

QString TextBlockDecoder::Finish() {
  if (ended_) return {};
  QString text = DecodeText(held_, codePage_).text;
  held_.clear();
  return text;
}
