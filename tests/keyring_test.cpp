// The remembered key against a real Secret Service (GNOME Keyring in a
// session of its own, see keyring_session.sh), and on a bus without one.
#include "keyring.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTest>

#include "key_source.h"
#include "secret_service_session.h"

Q_DECLARE_METATYPE(KeyringAnswer)

// Bytes that no text conversion would keep: high bytes, a comma and a quote,
// which a text entry or an INI file would treat specially.
static const QByteArray kBinaryKey("\x01\xff,\"k\xe9y\x7f", 8);

class KeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void rememberReadBackForget();
  void changeFromOutsideIsReadAndReplaced_data();
  void changeFromOutsideIsReadAndReplaced();
  void rememberedKeyIsInNoFileInClearText();
  void entryItCannotReadRefusesUntilForgotten();
  // Last: the keyring cannot be unlocked again without a prompt.
  void lockedKeyringRefusesRatherThanFallingBack();
};

void KeyringTest::init() { QCOMPARE(ForgetRememberedKey(), QString()); }

void KeyringTest::rememberReadBackForget() {
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(RememberKey(kBinaryKey), QString());
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kKey);
  QCOMPARE(read.key, kBinaryKey);
  QCOMPARE(RememberKey("second"), QString());
  QCOMPARE(ReadRememberedKey().key, QByteArray("second"));

  QCOMPARE(ForgetRememberedKey(), QString());
  const RememberedKey forgotten = ReadRememberedKey();
  QCOMPARE(forgotten.answer, KeyringAnswer::kNoKey);
  QVERIFY(forgotten.key.isEmpty());
  QCOMPARE(ForgetRememberedKey(), QString());  // nothing left to forget is no failure
}

void KeyringTest::changeFromOutsideIsReadAndReplaced_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QByteArray>("read");
  QTest::newRow("binary, as remembered here") << "base64" << QByteArray("b3V0c2lkZQ==") << QByteArray("outside");
  QTest::newRow("text") << "plaintext" << QByteArray("as text") << QByteArray("as text");
}

void KeyringTest::changeFromOutsideIsReadAndReplaced() {
  QFETCH(QString, type);
  QFETCH(QByteArray, stored);
  QFETCH(QByteArray, read);
  QCOMPARE(RememberKey("before"), QString());
  StoreWithSecretTool(stored, type);
  QCOMPARE(ReadRememberedKey().key, read);
  // A key remembered afterwards wins over whatever the outside stored.
  QCOMPARE(RememberKey(kBinaryKey), QString());
  QCOMPARE(ReadRememberedKey().key, kBinaryKey);
}

void KeyringTest::rememberedKeyIsInNoFileInClearText() {
  const QByteArray key("clearno123");
  QCOMPARE(RememberKey(key), QString());
  QCOMPARE(ReadRememberedKey().key, key);
  QCOMPARE(FilesHoldingAnyOf({key, key.toBase64()}), QStringList());
}

void KeyringTest::entryItCannotReadRefusesUntilForgotten() {
  // As a person would store it by hand: without the "type" that QtKeychain
  // looks entries up by.
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"),
             {QStringLiteral("store"), QStringLiteral("--label=by hand"), QStringLiteral("user"),
              QStringLiteral("CipherKey"), QStringLiteral("server"), QStringLiteral("nibblecrypt")});
  QVERIFY(tool.waitForStarted());
  tool.write("byhand123");
  tool.closeWriteChannel();
  QVERIFY(tool.waitForFinished() && tool.exitCode() == 0);

  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kRefused);
  QVERIFY2(read.problem.contains(QStringLiteral("cannot read")), qPrintable(read.problem));
  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
}

void KeyringTest::lockedKeyringRefusesRatherThanFallingBack() {
  QCOMPARE(RememberKey("locked123"), QString());
  QDBusMessage lock = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
  lock << QVariant::fromValue(
      QList<QDBusObjectPath>{QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
  const QDBusMessage locked = QDBusConnection::sessionBus().call(lock);
  QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));

  // Without a display the unlock prompt cannot appear, as when it is dismissed.
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kRefused);
  QVERIFY(read.key.isEmpty());
  const CommandKey key = ReadCommandKey();
  QVERIFY(key.key.isEmpty());
  QVERIFY2(key.error.contains(QStringLiteral("locked")), qPrintable(key.error));
}

class KeyringWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCallSaysWhyAndStoresNothing();
};

void KeyringWithoutServiceTest::everyCallSaysWhyAndStoresNothing() {
  const QByteArray key("nowhere123");
  const QString remembered = RememberKey(key);
  QVERIFY(!remembered.isEmpty());
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kNoKeyring);
  QVERIFY(read.key.isEmpty());
  QVERIFY2(read.problem.contains(QStringLiteral("org.freedesktop.secrets")), qPrintable(read.problem));
  QVERIFY(!ForgetRememberedKey().isEmpty());
  QCOMPARE(FilesHoldingAnyOf({key, key.toBase64()}), QStringList());
}

KEYRING_SESSION_TEST_MAIN(KeyringTest, KeyringWithoutServiceTest)
#include "keyring_test.moc"
