// Letters that the command, key, window and notice tests share: those the
// cipher gives for a text, and the reference letters of the known-answer
// file. Qt Core alone, for the tests below the widgets.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

#include "cipher/cipher.h"

// The key of the delivered defaults.
inline constexpr char kDeliveredKey[] = "zebrafinch";

// The letters of `plain` under `key`, from the cipher itself: for the tests
// of what lies around the cipher, whose own tests hold it to the reference
// vectors (tests/cipher/data/cipher_vectors.txt).
inline QString CipherLetters(const QByteArray& plain, const char* key = kDeliveredKey) {
  cipher::EncryptText(key, plain.constData(), static_cast<std::int32_t>(plain.size()));
  return QString::fromLatin1(cipher::ResultText);
}

// A text that the key tests encipher to tell which key a command used, and
// its letters under `key`.
inline const QString kFixedText = QStringLiteral("a fixed text");
inline QString LettersUnder(const QByteArray& key) { return CipherLetters(kFixedText.toUtf8(), key.constData()); }

// The letters that the known-answer file gives for `plain` under `key`
// (worked out by hand, not by the code), or an empty string when it holds
// no such line.
inline QString ReferenceLetters(const QByteArray& plain, const QByteArray& key) {
  QFile vectors(QStringLiteral(NIBBLECRYPT_TEST_DATA_DIR "/cipher_vectors.txt"));
  if (!vectors.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QByteArray keyField = key.isEmpty() ? QByteArray("-") : key.toHex();
  const QByteArray plainField = plain.isEmpty() ? QByteArray("-") : plain.toHex();
  while (!vectors.atEnd()) {
    const QList<QByteArray> fields = vectors.readLine().simplified().split(' ');
    if (fields.size() == 4 && fields[0] == "E" && fields[1] == keyField && fields[2] == plainField) {
      return QString::fromLatin1(fields[3] == "-" ? QByteArray() : fields[3]);
    }
  }
  return {};
}
