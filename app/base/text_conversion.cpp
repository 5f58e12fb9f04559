#include "text_conversion.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "byte_runs.h"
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

// The two converters of one text in a code page that keeps a state, and the
// check that the decoder gives back what the encoder took: the decoder sees
// every byte, in order, and a character comes back only once its bytes are
// complete (the last bits of a UTF-7 base64 run come with the next one).
class StreamEncoding {
 public:
  explicit StreamEncoding(const QString& codePage)
      : encoder_(codePage.toUtf8().constData()),
        decoder_(codePage.toUtf8().constData(), QStringDecoder::Flag::ConvertInitialBom) {}

  // Appends the bytes of `lines` (its line breaks 13 10 already) to `bytes`;
  // false when they do not decode to `lines`, after what came before. With
  // `zeroAt`, and a zero byte among the new bytes: the index in `lines` of
  // the character whose bytes hold the first one (0 for one still pending
  // from before), else -1.
  bool Take(QStringView lines, QByteArray& bytes, qsizetype* zeroAt) {
    const qsizetype start = bytes.size();
    bytes += QByteArray(encoder_.encode(lines));
    if (encoder_.hasError()) return false;
    const QByteArrayView written = QByteArrayView(bytes).sliced(start);
    const qsizetype zero = zeroAt ? written.indexOf('\0') : -1;
    QString back;
    if (zeroAt) *zeroAt = -1;
    if (zero >= 0) {
      // The characters decoded before the zero byte are those written
      // wholly before it.
      back = decoder_.decode(written.first(zero));
      *zeroAt = std::max<qsizetype>(back.size() - pending_.size(), 0);
      back += decoder_.decode(written.sliced(zero));
    } else {
      back = decoder_.decode(written);
    }
    if (decoder_.hasError()) return false;
    if (pending_.isEmpty()) {
      if (!lines.startsWith(back)) return false;
      pending_ = lines.sliced(back.size()).toString();
      return true;
    }
    pending_ += lines;
    if (!QStringView(pending_).startsWith(back)) return false;
    pending_.remove(0, back.size());
    return true;
  }

  // Appends the bytes that give back the characters still pending; false
  // when they do not. Qt never flushes its encoder, so what the state keeps
  // open is drawn out with a sentinel: two '-', each a byte of its own once
  // the state is closed, of which the bytes of the second are taken off the
  // end of the first's. Nothing when nothing is pending: a text that ends
  // in a shift (ISO-2022) decodes whole without its return to ASCII, and
  // ends without it as one encoding of the whole always did.
  bool Close(QByteArray& bytes) {
    if (pending_.isEmpty()) return true;
    const QByteArray closing = encoder_.encode(u"-");
    const QByteArray sentinel = encoder_.encode(u"-");
    if (encoder_.hasError() || !closing.endsWith(sentinel)) return false;
    const QByteArrayView end = QByteArrayView(closing).chopped(sentinel.size());
    const QString back = decoder_.decode(end);
    if (decoder_.hasError() || back != pending_) return false;
    bytes += end;
    pending_.clear();
    return true;
  }

 private:
  QStringEncoder encoder_;  // stateful: no Flag::Stateless
  QStringDecoder decoder_;
  QString pending_;  // the characters taken that the decoder has not given back yet
};

// What a code page allows, found once per name: opening a converter costs
// far more than converting a short text.
struct CodePageTraits {
  CodePageFault fault = CodePageFault::kNone;
  QString problem;             // empty when the code page is usable
  bool asciiIsItself = false;  // every ASCII character is the byte of its code
  bool exactEncoder = false;   // the encoder reports every character it lacks
  bool utf8 = false;           // Qt's own UTF-8
};

// Whether `codePage` decodes each byte to one character of its own, whatever
// comes before it: every byte alone in a row of all 256, and every pair of
// bytes, give the same characters. Fills `characters`.
bool ReadSingleByteCharacters(const QString& codePage, std::array<char16_t, 256>& characters) {
  QByteArray all(256, Qt::Uninitialized);
  for (int byte = 0; byte < 256; ++byte) all[byte] = static_cast<char>(byte);
  const QString row = MakeDecoder(codePage).decode(all);
  if (row.size() != 256) return false;
  for (int byte = 0; byte < 256; ++byte) {
    characters[byte] = row[byte].unicode();
    if (QChar::isSurrogate(characters[byte])) return false;
  }
  QByteArray pairs(2 * 256 * 256, Qt::Uninitialized);
  for (int pair = 0; pair < 256 * 256; ++pair) {
    pairs[2 * pair] = static_cast<char>(pair >> 8);
    pairs[2 * pair + 1] = static_cast<char>(pair);
  }
  const QString decodedPairs = MakeDecoder(codePage).decode(pairs);
  if (decodedPairs.size() != pairs.size()) return false;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    if (decodedPairs[i].unicode() != characters[static_cast<unsigned char>(pairs[i])]) return false;
  }
  return true;
}

const CodePageTraits& TraitsOf(const QString& codePage) {
  // The filter converts on threads of its own. Each entry is made once and
  // stays where it is.
  static std::mutex mutex;
  static QHash<QString, std::shared_ptr<const CodePageTraits>> known;
  const std::lock_guard lock(mutex);
  if (const auto found = known.constFind(codePage); found != known.constEnd()) return **found;

  auto made = std::make_shared<CodePageTraits>();
  CodePageTraits& traits = *made;
  QByteArray bytes;
  const QString letters = QStringLiteral("abcdefghijklmnop\r\n");
  QString ascii;
  for (char16_t c = 1; c < 0x80; ++c) ascii.append(QChar(c));
  if (!MakeEncoder(codePage).isValid() || !MakeDecoder(codePage).isValid()) {
    traits.fault = CodePageFault::kUnknown;
    traits.problem =
        Text::tr("“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.")
            .arg(codePage);
  } else if (!EncodeExactly(letters, codePage, bytes) || bytes != letters.toLatin1()) {
    traits.fault = CodePageFault::kLettersNotAscii;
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
  traits.utf8 = QStringConverter::encodingForName(codePage.toUtf8().constData()) == QStringConverter::Utf8;
  return **known.insert(codePage, std::move(made));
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

// Widens `length` ASCII bytes to UTF-16 code units.
void WidenAscii(const char* in, qsizetype length, QChar* out) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; length >= 16; length -= 16, in += 16, out += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
  }
#endif
  for (; length > 0; --length) *out++ = QLatin1Char(*in++);
}

// The text of all-ASCII bytes with 13 10 as '\n', written straight into
// place; false when a byte lies beyond ASCII.
bool DecodeAscii(QByteArrayView bytes, QString& text) {
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
  if (AsciiEnd(in, end) != end) return false;
  if (!bytes.contains('\r')) {  // cipher text: no line breaks to turn
    text = QString::fromLatin1(bytes);
    return true;
  }
  text.resize(bytes.size());
  QChar* out = text.data();
  while (in != end) {
    const auto* const carriageReturn = static_cast<const char*>(std::memchr(in, '\r', static_cast<size_t>(end - in)));
    const char* const until = carriageReturn ? carriageReturn : end;
    WidenAscii(in, until - in, out);
    out += until - in;
    if (!carriageReturn) break;
    if (carriageReturn + 1 == end || carriageReturn[1] != '\n') *out++ = QLatin1Char('\r');  // else the '\n' follows
    in = carriageReturn + 1;
  }
  text.truncate(out - text.constData());
  return true;
}

// The text of bytes in a code page of one byte per character, each
// character from `characters`, 13 10 as '\n'.
void DecodeSingleBytes(QByteArrayView bytes, const std::array<char16_t, 256>& characters, QString& text) {
  text.resize(bytes.size());
  QChar* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
  for (; in != end; ++in) {
    const char16_t code = characters[*in];
    if (code == u'\r' && in + 1 != end && characters[in[1]] == u'\n') continue;  // the '\n' follows
    *out++ = QChar(code);
  }
  text.truncate(out - text.constData());
}

// Appends `bytes` to `out` with each 13 10 as 10.
void AppendJoiningLineBreaks(QByteArrayView bytes, QByteArray& out) {
  const qsizetype start = out.size();
  out.resize(start + bytes.size());
  char* to = out.data() + start;
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
  while (in != end) {
    const auto* const carriageReturn = static_cast<const char*>(std::memchr(in, '\r', static_cast<size_t>(end - in)));
    const char* const until = carriageReturn ? carriageReturn : end;
    std::memcpy(to, in, static_cast<size_t>(until - in));
    to += until - in;
    if (!carriageReturn) break;
    if (carriageReturn + 1 == end || carriageReturn[1] != '\n') *to++ = '\r';
    in = carriageReturn + 1;
  }
  out.truncate(to - out.constData());
}

// Whether `bytes` are well-formed UTF-8, as Qt's decoder reads them whole.
bool IsValidUtf8(QByteArrayView bytes) {
  bool unfinished = false;
  return ValidUtf8Length(bytes, unfinished) == bytes.size();
}

// Appends the UTF-8 of bytes in a code page of one byte per character, each
// character from `characters` (none a surrogate), 13 10 as 10.
void AppendSingleBytesAsUtf8(QByteArrayView bytes, const std::array<char16_t, 256>& characters, QByteArray& utf8) {
  const qsizetype start = utf8.size();
  utf8.resize(start + 3 * bytes.size());
  auto* out = reinterpret_cast<unsigned char*>(utf8.data() + start);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
  for (; in != end; ++in) {
    const char16_t code = characters[*in];
    if (code < 0x80) {
      if (code == u'\r' && in + 1 != end && characters[in[1]] == u'\n') continue;  // the '\n' follows
      *out++ = static_cast<unsigned char>(code);
    } else if (code < 0x800) {
      *out++ = static_cast<unsigned char>(0xC0 | code >> 6);
      *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
    } else {
      *out++ = static_cast<unsigned char>(0xE0 | code >> 12);
      *out++ = static_cast<unsigned char>(0x80 | (code >> 6 & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
    }
  }
  utf8.truncate(reinterpret_cast<char*>(out) - utf8.constData());
}

}  // namespace

qsizetype ValidUtf8Length(QByteArrayView bytes, bool& unfinished) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* at = begin;
  unfinished = false;
  while ((at = AsciiEnd(at, end)) != end) {
    const auto lead = static_cast<unsigned char>(*at);
    // The length of the character and the range of its second byte, which
    // rules out overlong forms, surrogates and code points past U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      break;
    }
    int i = 1;
    for (; i < length && at + i != end; ++i) {
      const auto next = static_cast<unsigned char>(at[i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) break;
    }
    if (i < length) {
      unfinished = at + i == end;
      break;
    }
    at += length;
  }
  return at - begin;
}

Utf8Fault Utf8FaultAt(QByteArrayView rest) {
  const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(rest[i]); };
  const unsigned char lead = byteAt(0);
  if (lead >= 0x80 && lead <= 0xBF) return Utf8Fault::kContinuation;
  if (lead < 0xC2 || lead > 0xF4) return Utf8Fault::kNeverInUtf8;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (rest.size() > 1) {
    const unsigned char second = byteAt(1);
    if ((lead == 0xE0 && second >= 0x80 && second < 0xA0) || (lead == 0xF0 && second >= 0x80 && second < 0x90)) {
      return Utf8Fault::kOverlong;
    }
    if (lead == 0xED && second >= 0xA0 && second <= 0xBF) return Utf8Fault::kSurrogate;
    if (lead == 0xF4 && second >= 0x90 && second <= 0xBF) return Utf8Fault::kBeyondUnicode;
  }
  for (qsizetype i = 1; i < length; ++i) {
    if (i == rest.size()) return Utf8Fault::kCutOffAtEnd;
    if (byteAt(i) < 0x80 || byteAt(i) > 0xBF) return Utf8Fault::kCutShort;
  }
  return Utf8Fault::kCutShort;  // not reached for bytes that fail at their start
}

CodePageFault CodePageFaultOf(const QString& codePage) { return TraitsOf(codePage).fault; }

QString CodePageProblem(const QString& codePage) { return TraitsOf(codePage).problem; }

const std::array<char16_t, 256>* SingleByteCharacters(const QString& codePage) {
  // Apart from TraitsOf, and only when asked: the key dialog looks at every
  // common code page, and only one or two are ever decoded.
  static std::mutex mutex;
  static QHash<QString, std::shared_ptr<const std::array<char16_t, 256>>> known;
  const std::lock_guard lock(mutex);
  if (const auto found = known.constFind(codePage); found != known.constEnd()) return found->get();
  auto characters = std::make_shared<std::array<char16_t, 256>>();
  if (QStringConverter::encodingForName(codePage.toUtf8().constData()) == QStringConverter::Utf8 ||
      !MakeDecoder(codePage).isValid() || !ReadSingleByteCharacters(codePage, *characters)) {
    characters.reset();
  }
  return known.insert(codePage, std::move(characters))->get();
}

QString DescribeCharacter(char32_t codePoint) {
  const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
  const bool printable = QChar::isPrint(codePoint) && !QChar::isSpace(codePoint) && !QChar::isSurrogate(codePoint);
  if (!printable) return code;
  // Quoted as the user's language quotes, since it stands inside its sentences.
  //: A character (%1) and its code point (%2), as in: the character “Ω” (U+03A9).
  return Text::tr("“%1” (%2)").arg(QString::fromUcs4(&codePoint, 1), code);
}

// The refusal of a text that `codePage` does not write exactly, where no
// one character is to blame.
static EncodedText InexactText(const QString& codePage) {
  return {{}, Text::tr("The text cannot be written exactly in the code page %1. Nothing was changed.").arg(codePage)};
}

// Whether `character` (one, or a surrogate pair) is written exactly in
// `codePage` as a text of its own, with the end that its state needs.
static bool SurvivesAlone(const QString& character, const QString& codePage) {
  QByteArray bytes;
  if (!KeepsStateAcrossBlocks(codePage)) return EncodeExactly(character, codePage, bytes);
  StreamEncoding stream(codePage);
  return stream.Take(character, bytes, nullptr) && stream.Close(bytes);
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
    if (!IsLineBreak(text[i].unicode()) && !SurvivesAlone(character, codePage)) {
      return {{},
              Text::tr("The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. "
                       "Remove the character, or set CodePage to a code page that holds it, such as UTF-8.")
                  .arg(DescribeCharacter(codePoint), codePage),
              i};
    }
    i += length - 1;
  }
  return InexactText(codePage);
}

// The refusal of the character `codePoint`, at `at`, which `codePage`
// writes with a zero byte.
static EncodedText ZeroByteText(char32_t codePoint, const QString& codePage, qsizetype at) {
  return {{},
          Text::tr("The text holds the character %1, which the code page %2 writes with a zero byte, and a zero byte "
                   "ends the decrypted text. Nothing was changed. Remove the character, or set CodePage to a code "
                   "page without zero bytes in its characters, such as UTF-8.")
              .arg(DescribeCharacter(codePoint), codePage),
          at,
          true};
}

// The refusal of a text whose bytes in `codePage` (`bytes`) hold a zero
// byte, which would end the decrypted text there, naming the first
// character whose bytes hold one; none for a text whose zero is U+0000
// itself (Crypt refuses that character before it converts).
static std::optional<EncodedText> ZeroByteRefusal(const QString& text, const QString& codePage,
                                                  const QByteArray& bytes) {
  if (!bytes.contains('\0')) return std::nullopt;
  // The shortest start of the text whose bytes hold a zero: a code page may
  // write a character with a zero only after others (SCSU), so each start
  // is encoded whole. The start's bytes grow with it.
  qsizetype low = 0, high = text.size();  // high's start holds a zero, low's not
  while (high - low > 1) {
    const qsizetype middle = low + (high - low) / 2;
    QByteArray start;
    EncodeExactly(text.left(middle), codePage, start);
    (start.contains('\0') ? high : low) = middle;
  }
  qsizetype at = high - 1;
  if (at > 0 && QChar::isLowSurrogate(text[at].unicode()) && QChar::isHighSurrogate(text[at - 1].unicode())) --at;
  const char32_t codePoint = CodePointAt(text, at);
  if (codePoint == 0) return std::nullopt;
  return ZeroByteText(codePoint, codePage, at);
}

// `lines` (WithLineBreaks) with its line breaks one character each, as the
// box's text has them: the index there of the character at `at`. Each LF
// of `lines` is one of its line breaks, after the CR put before it.
static qsizetype IndexInText(QStringView lines, qsizetype at) {
  const char16_t* const begin = lines.utf16();
  return at - std::count(begin, begin + at, u'\n');
}

// The text of a box with each line break as 13 10, as the code page takes it.
static QString WithLineBreaks(const QString& text) {
  QString lines = text;
  lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
      .replace(QChar::LineSeparator, QLatin1Char('\n'))
      .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return lines;
}

EncodedText EncodeText(const QString& text, const QString& codePage) {
  const CodePageTraits& traits = TraitsOf(codePage);
  if (!traits.problem.isEmpty()) return {{}, traits.problem};
  EncodedText result;
  if (traits.asciiIsItself && EncodeAscii(text, result.bytes)) return result;
  if (KeepsStateAcrossBlocks(codePage)) {
    TextBlockEncoder encoder(codePage);
    result = encoder.Encode(text);
    if (!result.error.isEmpty()) return result;
    const EncodedText end = encoder.Finish();
    if (!end.error.isEmpty()) return UnencodableText(text, codePage);
    result.bytes += end.bytes;
    return result;
  }

  const QString withLineBreaks = WithLineBreaks(text);
  bool exact = false;
  if (traits.exactEncoder) {
    QStringEncoder encoder = MakeEncoder(codePage);
    result.bytes = encoder.encode(withLineBreaks);
    exact = !encoder.hasError();
  } else {
    exact = EncodeExactly(withLineBreaks, codePage, result.bytes);
  }
  if (!exact) return UnencodableText(text, codePage);
  if (std::optional<EncodedText> refusal = ZeroByteRefusal(withLineBreaks, codePage, result.bytes)) {
    refusal->errorAt = IndexInText(withLineBreaks, refusal->errorAt);
    return *refusal;
  }
  return result;
}

bool KeepsStateAcrossBlocks(const QString& codePage) {
  const CodePageTraits& traits = TraitsOf(codePage);
  return traits.problem.isEmpty() && !traits.utf8 && !SingleByteCharacters(codePage);
}

class TextBlockEncoder::Stream : public StreamEncoding {
 public:
  using StreamEncoding::StreamEncoding;
  // A zero byte met so far was U+0000 itself: EncodeText looks no further.
  bool zeroCharacterFirst = false;
  bool refused = false;
};

TextBlockEncoder::TextBlockEncoder(const QString& codePage) : codePage_(codePage) {
  if (KeepsStateAcrossBlocks(codePage)) stream_ = std::make_unique<Stream>(codePage);
}

TextBlockEncoder::~TextBlockEncoder() = default;
TextBlockEncoder::TextBlockEncoder(TextBlockEncoder&&) noexcept = default;
TextBlockEncoder& TextBlockEncoder::operator=(TextBlockEncoder&&) noexcept = default;

EncodedText TextBlockEncoder::Encode(const QString& text) {
  if (!stream_) return EncodeText(text, codePage_);
  if (stream_->refused) return InexactText(codePage_);
  const QString lines = WithLineBreaks(text);
  EncodedText result;
  qsizetype zeroAt = -1;
  if (!stream_->Take(lines, result.bytes, stream_->zeroCharacterFirst ? nullptr : &zeroAt)) {
    stream_->refused = true;
    return UnencodableText(text, codePage_);
  }
  if (zeroAt >= 0) {
    const qsizetype at = IndexInText(lines, zeroAt);
    const char32_t codePoint = CodePointAt(text, at);
    if (codePoint != 0) {
      stream_->refused = true;
      return ZeroByteText(codePoint, codePage_, at);
    }
    stream_->zeroCharacterFirst = true;
  }
  return result;
}

EncodedText TextBlockEncoder::Finish() {
  EncodedText result;
  if (stream_ && (stream_->refused || !stream_->Close(result.bytes))) {
    stream_->refused = true;
    return InexactText(codePage_);
  }
  return result;
}

qsizetype LastPieceEnd(QByteArrayView utf8) {
  const auto* const bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const qsizetype size = utf8.size();
  // Not after a CR: the next block may begin with the LF of its CR LF.
  const auto asciiBefore = [](unsigned char byte) {
    return byte == '\t' || byte == '\n' || (byte >= 0x20 && byte < 0x7F);
  };
  const auto asciiAfter = [&](unsigned char byte) { return asciiBefore(byte) || byte == '\r'; };
  // A character of three bytes from U+3400 (E3 90 80) to U+D7FF (ED 9F BF)
  // starts at `at`.
  const auto ideographAt = [&](qsizetype at) {
    if (at < 0 || at + 3 > size) return false;
    const unsigned char lead = bytes[at];
    return (lead == 0xE3 && bytes[at + 1] >= 0x90) || (lead >= 0xE4 && lead <= 0xEC) ||
           (lead == 0xED && bytes[at + 1] <= 0x9F);
  };
  for (qsizetype at = size - 1; at > 0; --at) {
    if (asciiBefore(bytes[at - 1]) && asciiAfter(bytes[at])) return at;
    if (ideographAt(at - 3) && ideographAt(at)) return at;
  }
  return 0;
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
  if (const std::array<char16_t, 256>* characters = SingleByteCharacters(codePage)) {
    DecodeSingleBytes(bytes, *characters, result.text);
    return result;
  }

  QStringDecoder decoder = MakeDecoder(codePage);
  result.text = decoder.decode(bytes);
  result.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return result;
}

// The UTF-8 of DecodeText(bytes, codePage).text, appended to `utf8`.
static void AppendDecodedUtf8(QByteArrayView bytes, const QString& codePage, QByteArray& utf8) {
  const CodePageTraits& traits = TraitsOf(codePage);
  if (!traits.problem.isEmpty()) return;  // no text
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes = bytes.first(zero);
  const char* const end = bytes.data() + bytes.size();
  // Valid UTF-8 decodes to the characters that it writes again.
  if (traits.utf8 ? IsValidUtf8(bytes) : traits.asciiIsItself && AsciiEnd(bytes.data(), end) == end) {
    AppendJoiningLineBreaks(bytes, utf8);
  } else if (const std::array<char16_t, 256>* characters = SingleByteCharacters(codePage)) {
    AppendSingleBytesAsUtf8(bytes, *characters, utf8);
  } else {
    utf8 += DecodeText(bytes, codePage).text.toUtf8();
  }
}

TextBlockDecoder::TextBlockDecoder(const QString& codePage) : codePage_(codePage) {
  if (KeepsStateAcrossBlocks(codePage)) {
    // Without Flag::Stateless: the converter keeps an unfinished character
    // and its shift state for the next block. Qt never flushes a converter,
    // so the bytes that a whole call leaves unfinished at the end are lost
    // here too.
    stream_ = std::make_unique<QStringDecoder>(codePage.toUtf8().constData(), QStringDecoder::Flag::ConvertInitialBom);
    // The converter's recovery from a broken character differs where the
    // bytes are cut within it; GB18030 writes 0x30 to 0x39 inside its
    // characters of four bytes.
    cutBelow_ = 0x30;
  }
}

TextBlockDecoder::~TextBlockDecoder() = default;

QString TextBlockDecoder::DecodeStream(QByteArrayView bytes, bool last) {
  QString text = stream_->decode(bytes);
  if (std::exchange(heldCarriageReturn_, false)) text.prepend(QLatin1Char('\r'));
  if (!last && text.endsWith(QLatin1Char('\r'))) {
    heldCarriageReturn_ = true;
    text.chop(1);
  }
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// Where bytes may be cut for a decoder: between two bytes below `below`,
// each a character of its own whatever comes before or after (a converter
// may drop a lone lead byte at the end of its input, where the whole would
// give a substitute), not inside 13 10.
static bool MayCutBetween(unsigned char before, unsigned char byte, unsigned char below) {
  return byte < below && before < below && !(byte == '\n' && before == '\r');
}

static bool MayCutBefore(QByteArrayView bytes, qsizetype at, unsigned char below) {
  return MayCutBetween(static_cast<unsigned char>(bytes[at - 1]), static_cast<unsigned char>(bytes[at]), below);
}

template <typename Convert>
void TextBlockDecoder::Take(QByteArrayView block, Convert&& convert) {
  if (ended_) return;
  if (const qsizetype zero = block.indexOf('\0'); zero >= 0) {
    ended_ = true;
    if (held_.isEmpty()) {
      convert(block.first(zero));
    } else {
      held_.append(block.first(zero));
      convert(held_);
    }
    held_.clear();
    return;
  }
  // The held bytes hold no place to cut: the places are within `block`, or
  // where it joins them. The block itself is converted where it lies.
  const auto mayCutBefore = [&](qsizetype at) {  // block[at]
    const char before = at > 0 ? block[at - 1] : held_.back();
    return MayCutBetween(static_cast<unsigned char>(before), static_cast<unsigned char>(block[at]), cutBelow_);
  };
  const qsizetype first = held_.isEmpty() ? 1 : 0;
  qsizetype last = block.size() - 1;
  while (last >= first && !mayCutBefore(last)) --last;
  if (last < first) {
    held_.append(block);
    constexpr qsizetype kMostHeld = 64 << 10;
    if (held_.size() > kMostHeld) {
      qsizetype cut = held_.size() - 1;
      while (cut > 0 && !MayCutBefore(held_, cut, 0x80)) --cut;
      if (cut > 0) {
        convert(QByteArrayView(held_).first(cut));
        held_.remove(0, cut);
      }
    }
    return;
  }
  qsizetype start = 0;  // of the part of `block` not yet converted
  if (!held_.isEmpty()) {
    while (!mayCutBefore(start)) ++start;
    held_.append(block.first(start));
    convert(held_);
  }
  if (last > start) convert(block.sliced(start, last - start));
  held_.resize(0);
  held_.append(block.sliced(last));
}

QString TextBlockDecoder::Decode(QByteArrayView block) {
  QString text;
  Take(block, [&](QByteArrayView bytes) {
    text += stream_ ? DecodeStream(bytes, ended_) : DecodeText(bytes, codePage_).text;
  });
  return text;
}

void TextBlockDecoder::DecodeUtf8(QByteArrayView block, QByteArray& utf8) {
  Take(block, [&](QByteArrayView bytes) {
    if (stream_) {
      utf8 += DecodeStream(bytes, ended_).toUtf8();
    } else {
      AppendDecodedUtf8(bytes, codePage_, utf8);
    }
  });
}

QString TextBlockDecoder::Finish() {
  if (ended_) return {};
  QString text = stream_ ? DecodeStream(held_, true) : DecodeText(held_, codePage_).text;
  held_.clear();
  return text;
}

void TextBlockDecoder::FinishUtf8(QByteArray& utf8) {
  if (ended_) return;
  if (stream_) {
    utf8 += DecodeStream(held_, true).toUtf8();
  } else {
    AppendDecodedUtf8(held_, codePage_, utf8);
  }
  held_.clear();
}
