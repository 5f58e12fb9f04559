// The owner of a secret's bytes: its room never moves or grows, it ends in a
// zero byte, and it overwrites what it gives up.
#include "secret_bytes.h"

#include <QTest>

class SecretBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void roomIsReservedOnce();
  void endsInAZeroByte();
  void movingTakesTheRoomAlong();
  void overwritesWhatItGivesUp();
  void takesOverOnlyWhatIsItsOwn();
};

void SecretBytesTest::roomIsReservedOnce() {
  SecretBytes bytes(10);
  const char* room = bytes.data();
  QVERIFY(bytes.Append("zebra"));
  QVERIFY(bytes.Append("finch"));
  QCOMPARE(bytes, QByteArray("zebrafinch"));
  // Full: an append that does not fit changes nothing, and nothing moved.
  QVERIFY(!bytes.Append("x"));
  QCOMPARE(bytes, QByteArray("zebrafinch"));
  QCOMPARE(bytes.data(), room);
  QCOMPARE(bytes.capacity(), 10);
}

void SecretBytesTest::endsInAZeroByte() {
  QCOMPARE(SecretBytes().c_str(), "");
  const SecretBytes key = SecretBytes::CopyOf(QByteArrayView("ab\0c", 4));
  QCOMPARE(key.size(), 4);  // a zero byte inside is kept; the key rules judge it
  QCOMPARE(key.c_str()[4], '\0');
  SecretBytes grown(8);
  grown.Append("abc");
  QCOMPARE(grown.c_str(), "abc");
}

void SecretBytesTest::movingTakesTheRoomAlong() {
  SecretBytes from = SecretBytes::CopyOf("sesame");
  const char* room = from.c_str();
  SecretBytes to = std::move(from);
  QCOMPARE(to.c_str(), room);
  QCOMPARE(to, QByteArray("sesame"));
  QVERIFY(from.isEmpty());  // NOLINT(bugprone-use-after-move): what is left behind is checked
  QCOMPARE(from.capacity(), 0);
  to = SecretBytes::CopyOf("other");
  QCOMPARE(to, QByteArray("other"));
}

void SecretBytesTest::overwritesWhatItGivesUp() {
  SecretBytes bytes = SecretBytes::CopyOf("zebrafinch");
  bytes.Resize(3);
  QCOMPARE(bytes, QByteArray("zeb"));
  QCOMPARE(QByteArrayView(bytes.data(), bytes.capacity() + 1), QByteArray(3 + 8, '\0').replace(0, 3, "zeb"));
  bytes.Clear();
  QVERIFY(bytes.isEmpty());
  QCOMPARE(QByteArrayView(bytes.data(), bytes.capacity() + 1), QByteArray(11, '\0'));
  QCOMPARE(bytes.capacity(), 10);  // the room stays for reuse
}

void SecretBytesTest::takesOverOnlyWhatIsItsOwn() {
  QByteArray own("sesame");
  own.detach();
  const char* ownBuffer = own.constData();
  const SecretBytes taken = SecretBytes::TakeOver(own);
  QCOMPARE(taken, QByteArray("sesame"));
  QVERIFY(own.isEmpty());
  QVERIFY(taken.c_str() != ownBuffer);

  // A buffer shared with another copy belongs to that copy as well.
  QByteArray shared = QByteArray("shared").append('!');
  const QByteArray otherCopy = shared;
  const SecretBytes fromShared = SecretBytes::TakeOver(shared);
  QCOMPARE(fromShared, QByteArray("shared!"));
  QVERIFY(shared.isEmpty());
  QCOMPARE(otherCopy, QByteArray("shared!"));

  QString text = QStringLiteral("key text");
  text.detach();
  const QString sharedText = text;
  ClearSecretText(text);
  QVERIFY(text.isEmpty());
  QCOMPARE(sharedText, QStringLiteral("key text"));
}

QTEST_GUILESS_MAIN(SecretBytesTest)
#include "secret_bytes_test.moc"
