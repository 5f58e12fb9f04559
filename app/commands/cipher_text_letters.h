// The lower box's text seen as cipher text: the letters a to p, the white
// space that mail clients and editors put in when they wrap or quote a line
// (spaces, tabs, no-break spaces, line breaks of every kind), and anything
// else. Cipher text as Crypt writes it is one unbroken run of letters.
#pragma once

#include <QString>
#include <QStringView>

struct CipherTextScan {
  qsizetype letters = 0;      // letters a to p, up to the first other character
  qsizetype whiteSpace = 0;   // white space characters, up to the first other character
  qsizetype firstOther = -1;  // index of the first character that is neither, or -1
  qsizetype lastLetter = -1;  // index of the last letter before that, or -1
  bool lettersOnly() const { return firstOther < 0; }
};

CipherTextScan ScanCipherText(QStringView text);

// What Decrypt hands the cipher: the letters alone when the text holds
// nothing but letters and white space; otherwise the text exactly as it is,
// so that such input decrypts as it always has.
QString CipherInput(const QString& text, const CipherTextScan& scan);
