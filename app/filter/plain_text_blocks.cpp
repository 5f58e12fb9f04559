#include "plain_text_blocks.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "text_conversion.h"
#include "text_position.h"

PlainTextBlocks::PlainTextBlocks(const QString& codePage, bool refuseZero)
    : codePage_(codePage),
      shortcut_(ShortcutFromUtf8(codePage)),
      encoder_(codePage),
      keepsState_(KeepsStateAcrossBlocks(codePage)),
      refuseZero_(refuseZero) {}

// The number of characters in the valid UTF-8 from `from` to `to`: the bytes
// that begin one.
static qint64 CharactersIn(const unsigned char* from, const unsigned char* to) {
  qint64 count = 0;
  for (; from != to; ++from) count += (*from & 0xC0) != 0x80;  // branch-free, so that it vectorises
  return count;
}

// Whether any of the eight bytes in `word` needs more than a copy: a byte
// below 14 (LF, CR and U+0000 lie there), or 0xE2, which begins U+2028 and
// U+2029. Exact as a whole, whatever the other bytes hold.
static bool NeedsAttention(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  const std::uint64_t below14 = (word - kOnes * 14) & ~word;
  const std::uint64_t e2 = word ^ (kOnes * 0xE2);
  return (((e2 - kOnes) & ~e2) | below14) & kHighs;
}

bool PlainTextBlocks::EncodeAsItself(QByteArrayView utf8, QByteArray& bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = in + utf8.size();
  const qsizetype start = bytes.size();
  bytes.resize(start + 2 * utf8.size());  // a lone CR or LF, the most a byte can become
  auto* const outStart = reinterpret_cast<unsigned char*>(bytes.data()) + start;
  auto* out = outStart;
  // The line and the column of `lineStart`; the columns after it are
  // counted once, where they are needed.
  qint64 line = line_;
  qint64 column = column_;
  const unsigned char* lineStart = in;
  auto lineBreak = [&](qsizetype length) {
    *out++ = '\r';
    *out++ = '\n';
    in += length;
    ++line;
    column = 1;
    lineStart = in;
  };
  while (in != end) {
    // Eight bytes at a time while they are their own bytes.
    while (end - in >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, in, 8);
      if (NeedsAttention(word)) break;
      std::memcpy(out, in, 8);
      in += 8;
      out += 8;
    }
    if (in == end) break;
    // One byte, then the next eight again.
    const unsigned char byte = *in;
    if (byte == '\n') {
      lineBreak(1);
    } else if (byte == '\r') {
      // A CR at the very end is held back by Encode, so a CR LF is whole.
      lineBreak(end - in >= 2 && in[1] == '\n' ? 2 : 1);
    } else if (byte == 0xE2 && end - in >= 3 && in[1] == 0x80 && (in[2] == 0xA8 || in[2] == 0xA9)) {
      lineBreak(3);
    } else if (byte == 0 && refuseZero_) {
      fault_ = Fault::kZeroCharacter;
      faultLine_ = line;
      faultColumn_ = column + CharactersIn(lineStart, in);
      bytes.resize(start);
      return false;
    } else {
      *out++ = byte;
      ++in;
    }
  }
  line_ = line;
  column_ = column + CharactersIn(lineStart, end);
  bytes.resize(start + (out - outStart));
  return true;
}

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
  // Text in the code page UTF-8, or text of ASCII alone in a code page that
  // writes ASCII as itself: the usual cases for scripts, with no QString on
  // the way.
  if (shortcut_ == Utf8Shortcut::kUtf8) return EncodeAsItself(utf8, bytes);
  if (shortcut_ == Utf8Shortcut::kAscii) {
    unsigned char beyondAscii = 0;  // branch-free, so that it vectorises
    for (const char c : utf8) beyondAscii |= static_cast<unsigned char>(c) & 0x80;
    if (beyondAscii == 0) return EncodeAsItself(utf8, bytes);
  }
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
  const QString text = FromUtf8(utf8);
  // The first fault in the text, whichever it is: the text before a zero
  // character is converted first.
  qsizetype faultAt = refuseZero_ ? text.indexOf(QChar(0)) : -1;
  const EncodedText encoded = encoder_.Encode(faultAt >= 0 ? text.left(faultAt) : text);
  if (!encoded.error.isEmpty()) {
    fault_ = encoded.zeroByte ? Fault::kZeroByteInCodePage : Fault::kNotInCodePage;
    codePageMessage_ = encoded.error;
    if (encoded.errorAt >= 0) faultCharacter_ = CodePointAt(text, encoded.errorAt);
    faultAt = std::max<qsizetype>(encoded.errorAt, 0);
  } else if (faultAt >= 0) {
    fault_ = Fault::kZeroCharacter;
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
  QByteArrayView data = block;
  if (!held_.isEmpty()) {
    joined_.resize(0);
    joined_.append(held_);
    joined_.append(block);
    data = joined_;
  }
  bool unfinished = false;
  qsizetype valid = ValidUtf8Length(data, unfinished);
  if (valid < data.size() && !unfinished) {
    fault_ = Fault::kNotUtf8;
    faultOffset_ = offset_ + valid;
    utf8Fault_ = Utf8FaultAt(data.sliced(valid));
    return false;
  }
  // A CR at the end may be the start of a CR LF.
  if (valid > 0 && data[valid - 1] == '\r') --valid;
  // An encoder that keeps a state gives the bytes of the whole only where
  // the pieces end at a place fit for it, sought among the last 64 KB: no
  // more is held back.
  constexpr qsizetype kMostHeld = 64 << 10;
  if (keepsState_ && valid > 0) {
    const QByteArrayView tail = data.first(valid).last(std::min(valid, kMostHeld));
    if (const qsizetype end = LastPieceEnd(tail); end > 0) {
      valid -= tail.size() - end;
    } else if (valid <= kMostHeld) {
      valid = 0;
    }
  }
  const bool encoded = EncodeValid(data.first(valid), bytes);
  offset_ += valid;
  held_ = data.sliced(valid).toByteArray();
  return encoded;
}

bool PlainTextBlocks::Finish(QByteArray& bytes) {
  if (fault_ != Fault::kNone) return false;
  if (!held_.isEmpty()) {
    bool unfinished = false;
    if (const qsizetype valid = ValidUtf8Length(held_, unfinished); valid < held_.size()) {
      fault_ = Fault::kNotUtf8;
      faultOffset_ = offset_ + valid;
      utf8Fault_ = Utf8FaultAt(QByteArrayView(held_).sliced(valid));
      return false;
    }
    const QByteArray last = std::exchange(held_, QByteArray());
    if (!EncodeValid(last, bytes)) return false;
  }
  const EncodedText end = encoder_.Finish();
  if (!end.error.isEmpty()) {
    fault_ = Fault::kNotInCodePage;
    codePageMessage_ = end.error;
    faultLine_ = line_;
    faultColumn_ = column_;
    return false;
  }
  bytes.append(end.bytes);
  return true;
}
