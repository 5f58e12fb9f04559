// The plain side of the filter's text mode, block after block: UTF-8 text
// with any line breaks in, the bytes in the code page out, exactly as the
// window's conversion (text_conversion.h) gives them for the same text in
// the upper box. Each line break (LF, CR LF, CR) is one line break of the
// box, which the conversion writes as 13 10; a CR LF or a UTF-8 character
// split across two blocks is held back until the next. In a code page that
// keeps a state (KeepsStateAcrossBlocks) the text goes through one
// TextBlockEncoder, and what follows the block's last LastPieceEnd is held
// back too, up to 64 KB (then it is cut anyway, between two characters).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "text_conversion.h"

class PlainTextBlocks {
 public:
  // What stopped the text; the position says where.
  enum class Fault { kNone, kNotUtf8, kZeroCharacter, kNotInCodePage, kZeroByteInCodePage };

  // `codePage` must be usable; `refuseZero` refuses U+0000, as Crypt does.
  PlainTextBlocks(const QString& codePage, bool refuseZero);
  // Counts the input from `offset` bytes on, at `line` and `column`: for a
  // text whose start went elsewhere.
  void StartAt(qint64 offset, qint64 line, qint64 column) {
    offset_ = offset;
    line_ = line;
    column_ = column;
  }

  // Appends to `bytes` the code page's bytes of what `block` completes;
  // false at a fault, which stops the text.
  bool Encode(QByteArrayView block, QByteArray& bytes);
  // The end of the text: what was held back; false at a fault.
  bool Finish(QByteArray& bytes);

  Fault fault() const { return fault_; }
  qint64 faultOffset() const { return faultOffset_; }                  // kNotUtf8: the character's first byte, from 0
  Utf8Fault utf8Fault() const { return utf8Fault_; }                   // kNotUtf8: why those bytes are not UTF-8
  qint64 faultLine() const { return faultLine_; }                      // the others: the character's line, from 1
  qint64 faultColumn() const { return faultColumn_; }                  // and its column, in characters from 1
  const QString& codePageMessage() const { return codePageMessage_; }  // kNotInCodePage: the window's message
  // kNotInCodePage: the character refused, or 0 where the conversion named
  // none (at Finish: the text's end, which its state could not close, at
  // the position after its last character).
  char32_t faultCharacter() const { return faultCharacter_; }

 private:
  bool EncodeValid(QByteArrayView utf8, QByteArray& bytes);
  // EncodeValid where every character but a line break is its own bytes.
  bool EncodeAsItself(QByteArrayView utf8, QByteArray& bytes);
  void Advance(QStringView text, qsizetype to, qint64& line, qint64& column) const;

  QString codePage_;
  Utf8Shortcut shortcut_;
  TextBlockEncoder encoder_;  // the conversion of what needs more than a copy
  bool keepsState_;           // encoder_ keeps a state from block to block
  bool refuseZero_;
  QByteArray held_;    // an unfinished UTF-8 character, or a CR that may start a CR LF
  QByteArray joined_;  // held_ and the next block, in a buffer kept from block to block
  qint64 offset_ = 0;  // input bytes before held_
  qint64 line_ = 1;
  qint64 column_ = 1;
  Fault fault_ = Fault::kNone;
  qint64 faultOffset_ = -1;
  Utf8Fault utf8Fault_ = Utf8Fault::kNeverInUtf8;
  qint64 faultLine_ = 0;
  qint64 faultColumn_ = 0;
  QString codePageMessage_;
  char32_t faultCharacter_ = 0;
};
