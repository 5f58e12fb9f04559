#include "cipher_text_blocks.h"

#include <QChar>
#include <algorithm>
#include <optional>

CipherTextBlocks::CipherTextBlocks(const QString& codePage) : codePage_(codePage), plain_(codePage, false) {}

static bool IsLetter(unsigned char byte) { return static_cast<unsigned char>(byte - 'a') < 16; }

// Cipher text as Crypt writes it: letters alone, which one branch-free pass
// tells; then `data` is taken whole.
bool CipherTextBlocks::TakeLettersOnly(QByteArrayView data, QByteArray& characters) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(data.data());
  unsigned char beyondLetters = 0;
  for (qsizetype i = 0; i < data.size(); ++i) beyondLetters |= static_cast<unsigned char>(begin[i] - 'a') & 0xF0;
  if (beyondLetters != 0) return false;
  characters.append(data);
  if (!data.isEmpty()) {
    scan_.letters += data.size();
    column_ += data.size();
    scan_.lastLetterColumn = column_ - 1;
    scan_.lastLetterLine = line_;
    afterCr_ = false;
  }
  offset_ += data.size();
  return true;
}

// The character other than a letter that begins `data`: its code point, its
// length in bytes and whether it is white space. Bytes that begin no
// character read as U+FFFD, which the text's own reading then refuses.
// nullopt when the character is cut off at the block's end and more follows.
std::optional<CipherTextBlocks::Character> CipherTextBlocks::ReadCharacter(QByteArrayView data, bool end) {
  const auto byte = static_cast<unsigned char>(data.front());
  Character read{byte, 1, byte == ' ' || (byte >= '\t' && byte <= '\r')};
  if (byte < 0x80) return read;
  bool unfinished = false;
  const qsizetype valid = ValidUtf8Length(data.first(std::min<qsizetype>(4, data.size())), unfinished);
  if (valid == 0 && unfinished && !end) return std::nullopt;
  if (valid == 0) return Character{0xFFFD, 1, false};
  read.length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
  // Decoded here: QString::fromUtf8 would drop a U+FEFF (a byte-order mark)
  // and give nothing to read.
  read.codePoint = byte & (0x7F >> read.length);
  for (qsizetype k = 1; k < read.length; ++k) {
    read.codePoint = (read.codePoint << 6) | (static_cast<unsigned char>(data[k]) & 0x3F);
  }
  read.space = read.codePoint <= 0xFFFF && QChar::isSpace(read.codePoint);
  return read;
}

// The first character that is neither a letter nor white space, at `i` of
// `data`: after white space the text must be read again as written; with
// none before it, the letters so far are the text as it is, and the rest of
// the input is read as written from here on.
CipherTextBlocks::Step CipherTextBlocks::MeetOther(QByteArrayView data, qsizetype i, char32_t codePoint,
                                                   QByteArray& characters) {
  if (scanning_) {
    scan_.lettersOnly = false;
    scan_.firstOther = codePoint;
    scan_.firstOtherColumn = column_;
    scan_.firstOtherLine = line_;
    scanning_ = false;
  }
  if (scan_.whiteSpace > 0) return Step::kRestart;
  asWritten_ = true;
  plain_.StartAt(offset_ + i, line_, column_);
  offset_ += data.size();
  return plain_.Encode(data.sliced(i), characters) ? Step::kGoOn : Step::kFault;
}

// The letters-only reading of `data`, up to its first other character.
CipherTextBlocks::Step CipherTextBlocks::ReadLetters(QByteArrayView data, bool end, QByteArray& characters) {
  if (TakeLettersOnly(data, characters)) return Step::kGoOn;
  const auto* const begin = reinterpret_cast<const unsigned char*>(data.data());
  qsizetype i = 0;
  while (i < data.size()) {
    const unsigned char byte = begin[i];
    if (IsLetter(byte)) {
      characters.append(static_cast<char>(byte));
      ++scan_.letters;
      scan_.lastLetterColumn = column_++;
      scan_.lastLetterLine = line_;
      afterCr_ = false;
      ++i;
      continue;
    }
    const std::optional<Character> read = ReadCharacter(data.sliced(i), end);
    if (!read) break;  // the rest comes with the next block
    if (!read->space) return MeetOther(data, i, read->codePoint, characters);
    ++scan_.whiteSpace;
    const bool lineBreak = byte == '\n' || byte == '\r' || read->codePoint == 0x2028 || read->codePoint == 0x2029;
    if (lineBreak && !(byte == '\n' && afterCr_)) {
      ++line_;
      column_ = 1;
    } else if (!lineBreak) {
      ++column_;
    }
    afterCr_ = byte == '\r';
    i += read->length;
  }
  held_ = data.sliced(i).toByteArray();
  offset_ += i;
  return Step::kGoOn;
}

CipherTextBlocks::Step CipherTextBlocks::Read(QByteArrayView block, QByteArray& characters) {
  if (asWritten_) return plain_.Encode(block, characters) ? Step::kGoOn : Step::kFault;
  if (held_.isEmpty()) return ReadLetters(block, false, characters);
  const QByteArray joined = std::exchange(held_, QByteArray()) + block.toByteArray();
  return ReadLetters(joined, false, characters);
}

CipherTextBlocks::Step CipherTextBlocks::Finish(QByteArray& characters) {
  if (!asWritten_ && !held_.isEmpty()) {
    const QByteArray last = std::exchange(held_, QByteArray());
    if (const Step step = ReadLetters(last, true, characters); step != Step::kGoOn) return step;
  }
  if (asWritten_) return plain_.Finish(characters) ? Step::kGoOn : Step::kFault;
  return Step::kGoOn;
}

void CipherTextBlocks::RestartAsWritten() {
  asWritten_ = true;
  scanning_ = false;
  plain_ = PlainTextBlocks(codePage_, false);
  held_.clear();
}
