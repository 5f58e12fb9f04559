// Whether bytes are valid text in a code page, read as the upper box would
// show them (up to the first zero byte, 13 10 as one line break), block by
// block, up to their first fault: valid text holds no U+FFFD (what a decoder
// puts for bytes the code page does not hold) and no control character but
// tab and the line breaks '\n' and '\r'. Of the text before the fault it
// keeps only the counts that name the fault's place.
//
// Two paths give the same verdicts and positions: Qt's decoder of the code
// page with a look at each character it gives (every code page), and a
// reading of the bytes themselves for UTF-8 and for code pages of one byte
// per character, which passes over printable ASCII sixteen bytes at a time.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <array>

// Whether the character `code` makes a text invalid: a control character but
// tab, '\n' and '\r' (C0, DEL and C1), or U+FFFD.
bool IsInvalidTextCharacter(char16_t code);

class TextValidity {
 public:
  // What made the text invalid.
  enum class Fault { kNone, kNotText, kControlCharacter, kZeroByte };
  // kFastest: the bytes read directly where the code page allows it, Qt's
  // decoder otherwise. kDecoder: Qt's decoder always (the reference the
  // direct reading must equal).
  enum class Path { kFastest, kDecoder };

  explicit TextValidity(const QString& codePage, Path path = Path::kFastest);

  // The next bytes of the text; nothing once it ended.
  void Feed(QByteArrayView bytes);
  // The end of the text: a character whose bytes go on past it is a fault,
  // as a decoder that keeps no state between calls puts U+FFFD for it.
  void Finish();

  bool ended() const { return finished_ || found_ != Fault::kNone; }
  bool valid() const { return found_ == Fault::kNone; }
  Fault found() const { return found_; }
  // The character that made the text invalid (U+FFFD for kNotText).
  char32_t faultCharacter() const { return faultCharacter_; }
  // A lower bound of the first fault's byte index, -1 when none: the UTF-16
  // code units before the fault (no code page gives more of them than
  // bytes), and for a zero byte that byte's index.
  qsizetype faultByte() const { return faultByte_; }
  // Of the first fault, or of the end of the text shown before a zero byte:
  // the line from 1, and the character's number within it from 1 (a
  // character beyond the Basic Multilingual Plane counts as one, a lone
  // '\r' as a character of its line).
  qsizetype line() const { return line_; }
  qsizetype column() const { return column_; }

 private:
  enum class Reader { kDecoder, kUtf8, kSingleByte };

  void ReadDecoded(QStringView text);
  void ReadUtf8(const char* at, const char* end);
  void ReadSingleBytes(const char* at, const char* end);
  // Passes over a run of `length` characters of printable ASCII.
  void TakePlainRun(qsizetype length) {
    if (length == 0) return;
    if (carriageReturn_) {  // a lone '\r' before: a character of its line
      carriageReturn_ = false;
      ++column_;
    }
    column_ += length;
    units_ += length;
  }
  // Takes one character; false at a fault, which ends the text.
  bool TakeCharacter(char32_t code);

  Reader reader_;
  QStringDecoder decoder_;                         // kDecoder
  const std::array<char16_t, 256>* characters_{};  // kSingleByte: each byte's character
  bool asciiIsPlain_ = false;                      // kSingleByte: printable ASCII bytes are themselves
  // kUtf8: the character under way.
  int due_ = 0;  // continuation bytes still to come
  char32_t partial_ = 0;
  char32_t least_ = 0;  // the least code point of the character's length

  Fault found_ = Fault::kNone;
  bool finished_ = false;
  char32_t faultCharacter_ = 0;
  qsizetype faultByte_ = -1;
  qsizetype bytes_ = 0;  // fed so far
  qsizetype units_ = 0;  // UTF-16 code units read so far
  qsizetype line_ = 1;
  qsizetype column_ = 1;
  bool carriageReturn_ = false;  // the last character read was '\r'
};
