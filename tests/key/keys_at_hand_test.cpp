// The keys a Decrypt's hint tries beside the one in use, against a real
// Secret Service (keyring_session.sh): the remembered key is tried where the
// keyring gives it without asking, and a locked keyring is never asked for
// it; without a Secret Service the files' keys are still tried.
#include "keys_at_hand.h"

#include <QProcess>
#include <QTest>

#include "commands.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"
#include "cipher_letters.h"


static const QString kKeyringHint = QStringLiteral("Under the key remembered in the desktop's keyring it is valid");

class KeysAtHandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rememberedKeyIsTriedUnderASessionKey();
  void keysAtHandAreEachOnceAndNeverTheUsedOne();
  // Last: the keyring cannot be unlocked again without a prompt.
  void lockedKeyringIsNeverAskedForAHint();

 private:
  SettingsSandbox sandbox_;
};

void KeysAtHandTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(true);
  ClearSessionKey();
  QCOMPARE(ForgetRememberedKey(), QString());
}

void KeysAtHandTest::cleanup() { ClearSessionKey(); }

void KeysAtHandTest::rememberedKeyIsTriedUnderASessionKey() {
  QCOMPARE(RememberKey("keyringkey").problem, QString());
  SetSessionKey("sesame");
  const CommandResult result = DecryptLetters(CipherLetters("Hello, world.", "keyringkey"));
  QVERIFY2(result.notice.contains(kKeyringHint), qPrintable(result.notice));
  QVERIFY(!result.notice.contains(QLatin1String("keyringkey")));
}

void KeysAtHandTest::keysAtHandAreEachOnceAndNeverTheUsedOne() {
  QCOMPARE(RememberKey("zebrafinch").problem, QString());  // the same bytes as the delivered key
  sandbox_.WriteUserFile("CipherKey=sesame\n");    // and as the session key
  SetSessionKey("sesame");
  const CommandKey used = ReadCommandKey();
  const KeysAtHand keys(used);
  QCOMPARE(keys.keys().size(), 1);
  QCOMPARE(keys.keys().front().source, KeySource::kKeyring);
  QCOMPARE(keys.keys().front().key, QByteArray("zebrafinch"));
}

// A locked entry gives no hint, and no unlock is asked for: the keyring
// sees no Unlock call and makes no prompt, which a read would.
void KeysAtHandTest::lockedKeyringIsNeverAskedForAHint() {
  QCOMPARE(RememberKey("keyringkey").problem, QString());
  LockCollection();
  if (QTest::currentTestFailed()) return;

  QProcess monitor;
  monitor.start(QStringLiteral("dbus-monitor"),
                {QStringLiteral("--session"), QStringLiteral("type='method_call',member='Unlock'"),
                 QStringLiteral("type='method_call',interface='org.freedesktop.Secret.Prompt'")});
  QVERIFY(monitor.waitForStarted());
  QTest::qWait(300);  // until it watches
  SetSessionKey("sesame");
  const CommandResult result = DecryptLetters(CipherLetters("Hello, world.", "keyringkey"));
  QVERIFY2(!result.notice.isEmpty() && !result.notice.contains(kKeyringHint), qPrintable(result.notice));
  QTest::qWait(300);
  const QByteArray duringTheHint = monitor.readAllStandardOutput();
  // A read of the locked entry, for comparison, asks for the unlock.
  ReadRememberedKey();
  QByteArray duringTheRead;
  QTRY_VERIFY_WITH_TIMEOUT((duringTheRead += monitor.readAllStandardOutput()).contains("member=Unlock"), 3000);
  monitor.kill();
  monitor.waitForFinished();
  QVERIFY2(!duringTheHint.contains("member=Unlock") && !duringTheHint.contains("Secret.Prompt"),
           duringTheHint.constData());
}

class KeysAtHandWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void filesKeysAreTriedUnderASessionKey();

 private:
  SettingsSandbox sandbox_;
};

void KeysAtHandWithoutServiceTest::filesKeysAreTriedUnderASessionKey() {
  sandbox_.RemoveUserFile();
  SetSessionKey("sesame");
  const CommandResult result = DecryptLetters(CipherLetters("Hello, world.", "zebrafinch"));
  ClearSessionKey();
  QVERIFY2(result.notice.contains(QLatin1String("Under the shared key of the delivered defaults file")),
           qPrintable(result.notice));
}

KEYRING_SESSION_TEST_MAIN(KeysAtHandTest, KeysAtHandWithoutServiceTest)
#include "keys_at_hand_test.moc"
