#include "plain_text_blocks.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "text_conversion.h"
#include "text_position.h"

qsizetype ValidUtf8Length(QByteArrayView bytes, bool& unfinished) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = begin + bytes.size();
  const auto* at = begin;
  unfinished = false;
  while (at != end) {
    // ASCII runs, eight bytes at a time where they can be.
    while (end - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, 8);
      if (word & 0x8080808080808080u) break;
      at += 8;
    }
    if (at == end) break;
    const unsigned char lead = *at;
    if (lead < 0x80) {
      ++at;
      continue;
    }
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
      const unsigned char next = at[i];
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

PlainTextBlocks::PlainTextBlocks(const QString& codePage, bool refuseZero)
    : codePage_(codePage), refuseZero_(refuseZero) {}

static bool IsBreak(QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// Moves `line` and `column` over `text` up to the index `to`, as text
// positions count: each line break and each character one (a surrogate
// pair, which valid UTF-8 gives whole, one). Branch-free counts first: the
// text is long.
void PlainTextBlocks::Advance(QStringView text, qsizetype to, qint64& line, qint64& column) const {
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + to;
  auto lowSurrogates = [](const char16_t* from, const char16_t* until) {
    qsizetype count = 0;
    for (; from != until; ++from) count += (*from & 0xFC00) == 0xDC00;
    return count;
  };
  qsizetype breaks = 0;
  for (const char16_t* c = begin; c != end; ++c) breaks += (*c == u'\n') | ((*c | 1) == 0x2029);
  if (breaks == 0) {
    column += (end - begin) - lowSurrogates(begin, end);
    return;
  }
  line += breaks;
  const char16_t* lineStart = end;
  while (lineStart != begin && !IsBreak(QChar(lineStart[-1]))) --lineStart;
  column = 1 + (end - lineStart) - lowSurrogates(lineStart, end);
}

// The characters of valid UTF-8, a byte-order mark among them where it
// stands (QString::fromUtf8 drops one at the start of every block).
static QString FromUtf8(QByteArrayView utf8) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(utf8);
}

// The valid UTF-8 `utf8`, its line breaks made the box's, into bytes.
bool PlainTextBlocks::EncodeValid(QByteArrayView utf8, QByteArray& bytes) {
  QByteArray lines;
  if (utf8.indexOf('\r') >= 0) {
    lines.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
      if (utf8[i] != '\r') {
        lines.append(utf8[i]);
      } else {
        lines.append('\n');
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      }
    }
    utf8 = lines;
  }
  // Text of ASCII alone, the usual case for scripts: no QString on the way.
  unsigned char beyondAscii = 0;
  for (const char c : utf8) beyondAscii |= static_cast<unsigned char>(c) & 0x80;
  if (beyondAscii == 0 && (!refuseZero_ || utf8.indexOf('\0') < 0) && AppendEncodedAscii(utf8, codePage_, bytes)) {
    const qsizetype breaks = std::count(utf8.begin(), utf8.end(), '\n');
    line_ += breaks;
    const qsizetype lastBreak = utf8.lastIndexOf('\n');
    column_ = breaks == 0 ? column_ + utf8.size() : utf8.size() - lastBreak;
    return true;
  }
  const QString text = FromUtf8(utf8);
  qsizetype faultAt = -1;
  if (refuseZero_) {
    faultAt = text.indexOf(QChar(0));
    if (faultAt >= 0) fault_ = Fault::kZeroCharacter;
  }
  EncodedText encoded;
  if (faultAt < 0) {
    encoded = EncodeText(text, codePage_);
    if (!encoded.error.isEmpty()) {
      fault_ = Fault::kNotInCodePage;
      codePageMessage_ = encoded.error;
      if (encoded.errorAt >= 0) faultCharacter_ = CodePointAt(text, encoded.errorAt);
      faultAt = std::max<qsizetype>(encoded.errorAt, 0);
    }
  }
  if (fault_ != Fault::kNone) {
    faultLine_ = line_;
    faultColumn_ = column_;
    Advance(text, faultAt, faultLine_, faultColumn_);
    return false;
  }
  bytes.append(encoded.bytes);
  Advance(text, text.size(), line_, column_);
  return true;
}

bool PlainTextBlocks::Encode(QByteArrayView block, QByteArray& bytes) {
  if (fault_ != Fault::kNone) return false;
  QByteArray joined;
  QByteArrayView data = block;
  if (!held_.isEmpty()) {
    joined = held_ + block.toByteArray();
    data = joined;
  }
  bool unfinished = false;
  qsizetype valid = ValidUtf8Length(data, unfinished);
  if (valid < data.size() && !unfinished) {
    fault_ = Fault::kNotUtf8;
    faultOffset_ = offset_ + valid;
    return false;
  }
  // A CR at the end may be the start of a CR LF.
  if (valid > 0 && data[valid - 1] == '\r') --valid;
  const bool encoded = EncodeValid(data.first(valid), bytes);
  offset_ += valid;
  held_ = data.sliced(valid).toByteArray();
  return encoded;
}

bool PlainTextBlocks::Finish(QByteArray& bytes) {
  if (fault_ != Fault::kNone) return false;
  if (held_.isEmpty()) return true;
  bool unfinished = false;
  if (ValidUtf8Length(held_, unfinished) < held_.size()) {
    fault_ = Fault::kNotUtf8;
    faultOffset_ = offset_ + ValidUtf8Length(held_, unfinished);
    return false;
  }
  const QByteArray last = std::exchange(held_, QByteArray());
  return EncodeValid(last, bytes);
}
