#include "cipher_text_blocks.h"

#include <QChar>
#include <algorithm>

CipherTextBlocks::CipherTextBlocks(const QString& codePage) : codePage_(codePage), plain_(codePage, false) {}

static bool IsLetter(unsigned char byte) { return static_cast<unsigned char>(byte - 'a') < 16; }

// The letters-only reading of `data`, up to its first other character.
CipherTextBlocks::Step CipherTextBlocks::ReadLetters(QByteArrayView data, bool end, QByteArray& characters) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(data.data());
  const qsizetype size = data.size();
  // Cipher text as Crypt writes it: letters alone, which one branch-free
  // pass tells.
  unsigned char beyondLetters = 0;
  for (qsizetype i = 0; i < size; ++i) beyondLetters |= static_cast<unsigned char>(begin[i] - 'a') & 0xF0;
  if (beyondLetters == 0) {
    characters.append(data);
    if (size > 0) {
      scan_.letters += size;
      column_ += size;
      scan_.lastLetterColumn = column_ - 1;
      scan_.lastLetterLine = line_;
      afterCr_ = false;
    }
    offset_ += size;
    return Step::kGoOn;
  }
  qsizetype i = 0;
  while (i < size) {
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
    char32_t codePoint = byte;
    qsizetype length = 1;
    bool space = byte == ' ' || (byte >= '\t' && byte <= '\r');
    if (byte >= 0x80) {
      bool unfinished = false;
      const qsizetype valid = ValidUtf8Length(data.sliced(i, std::min<qsizetype>(4, size - i)), unfinished);
      if (valid == 0 && unfinished && !end) break;  // the rest comes with the next block
      if (valid > 0) {
        length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        const QString character = QString::fromUtf8(data.sliced(i, length));
        codePoint = character.size() == 1 ? character[0].unicode() : QChar::surrogateToUcs4(character[0], character[1]);
        space = codePoint <= 0xFFFF && QChar::isSpace(codePoint);
      } else {
        codePoint = 0xFFFD;  // bytes that begin no character: the text's own reading refuses them
      }
    }
    if (!space) {
      if (scanning_) {
        scan_.lettersOnly = false;
        scan_.firstOther = codePoint;
        scan_.firstOtherColumn = column_;
        scan_.firstOtherLine = line_;
        scanning_ = false;
      }
      if (scan_.whiteSpace > 0) return Step::kRestart;
      // No white space so far: the letters before are the text as it is.
      asWritten_ = true;
      plain_.StartAt(offset_ + i, line_, column_);
      offset_ += size;
      return plain_.Encode(data.sliced(i), characters) ? Step::kGoOn : Step::kFault;
    }
    ++scan_.whiteSpace;
    const bool lineBreak = byte == '\n' || byte == '\r' || codePoint == 0x2028 || codePoint == 0x2029;
    if (lineBreak && !(byte == '\n' && afterCr_)) {
      ++line_;
      column_ = 1;
    } else if (!lineBreak) {
      ++column_;
    }
    afterCr_ = byte == '\r';
    i += length;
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
