#include "cipher_text_letters.h"

static bool IsCipherLetter(char16_t c) { return static_cast<char16_t>(c - u'a') < 16; }

// Whether `c` is white space between cipher letters: what QChar::isSpace
// takes (the Unicode spaces, tab, the line breaks '\n', '\r', U+0085, U+2028,
// U+2029). Zero-width characters and quote marks are not.
static bool IsCipherWhiteSpace(QChar c) { return c.isSpace(); }

CipherTextScan ScanCipherText(QStringView text) {
  // Cipher text as Crypt writes it is letters alone, which one branch-free
  // pass (it vectorises) tells: cipher text is long.
  bool beyondLetters = false;
  for (const char16_t* c = text.utf16(); c != text.utf16() + text.size(); ++c) beyondLetters |= !IsCipherLetter(*c);
  if (!beyondLetters) return {text.size(), 0, -1, text.size() - 1};

  CipherTextScan scan;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsCipherLetter(c.unicode())) {
      ++scan.letters;
      scan.lastLetter = i;
    } else if (IsCipherWhiteSpace(c)) {
      ++scan.whiteSpace;
    } else {
      scan.firstOther = i;
      break;
    }
  }
  return scan;
}

QString CipherInput(const QString& text, const CipherTextScan& scan) {
  if (!scan.lettersOnly() || scan.whiteSpace == 0) return text;
  QString letters;
  letters.reserve(scan.letters);
  for (const QChar c : text) {
    if (IsCipherLetter(c.unicode())) letters.append(c);
  }
  return letters;
}
