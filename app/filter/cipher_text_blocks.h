// The filter's reading of cipher text, block after block, as the lower box
// takes it (cipher_text_letters.h): text that holds nothing but letters a
// to p and white space gives the cipher the letters alone; any other text
// goes to the cipher as it is, converted into the code page as the window
// converts the box's text (plain_text_blocks.h). The input is UTF-8 text.
//
// Which of the two a text is shows only at its first character that is
// neither a letter nor white space. Up to there, with no white space before
// it, both give the cipher the same letters, and the rest simply goes on as
// the text is; after white space, the cipher must start again from the
// beginning on the text as it is, which the caller arranges (kRestart).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "plain_text_blocks.h"

class CipherTextBlocks {
 public:
  enum class Step { kGoOn, kFault, kRestart };

  // What the input showed of itself, as the decrypt notice needs it; kept
  // across a restart. Lines and columns (in characters) from 1, CR LF one
  // line break, as the lower box would show the text.
  struct Scan {
    qint64 letters = 0;  // letters a to p before the first other character
    qint64 whiteSpace = 0;
    bool lettersOnly = true;  // no other character at all
    char32_t firstOther = 0;  // the first other character
    qint64 firstOtherColumn = 0;
    qint64 firstOtherLine = 0;
    qint64 lastLetterColumn = 0;  // of the last letter before it
    qint64 lastLetterLine = 0;
  };

  explicit CipherTextBlocks(const QString& codePage);

  // Appends to `characters` what the cipher takes of `block`.
  Step Read(QByteArrayView block, QByteArray& characters);
  // The end of the input.
  Step Finish(QByteArray& characters);
  // After kRestart: the input from its beginning again, as it is.
  void RestartAsWritten();

  const Scan& scan() const { return scan_; }
  // At kFault: the text's fault.
  const PlainTextBlocks& plain() const { return plain_; }

 private:
  struct Character {
    char32_t codePoint;
    qsizetype length;  // in bytes
    bool space;
  };
  bool TakeLettersOnly(QByteArrayView data, QByteArray& characters);
  static std::optional<Character> ReadCharacter(QByteArrayView data, bool end);
  Step MeetOther(QByteArrayView data, qsizetype i, char32_t codePoint, QByteArray& characters);
  Step ReadLetters(QByteArrayView data, bool end, QByteArray& characters);

  QString codePage_;
  bool asWritten_ = false;
  bool scanning_ = true;  // until the first other character or a restart
  PlainTextBlocks plain_;
  Scan scan_;
  QByteArray held_;    // an unfinished UTF-8 character at the end of a block
  qint64 offset_ = 0;  // bytes before held_
  qint64 line_ = 1;    // of the next character
  qint64 column_ = 1;
  bool afterCr_ = false;
};
