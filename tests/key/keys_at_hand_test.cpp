// The keys a Decrypt's hint tries beside the one in use, against a real
// Secret Service (keyring_session.sh): the hint never waits on the keyring,
// so the keyring is never asked for it, locked or not; the files' keys are
// tried with a Secret Service and without one.
#include "keys_at_hand.h"

#include <QProcess>
#include <QTest>

#include "awaited_commands.h"
#include "cipher_letters.h"
#include "commands.h"
#include "event_wait.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"

class KeysAtHandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void keysAtHandAreEachOnceAndNeverTheUsedOne();
  void keyringIsNeverAskedForAHint_data();
  void keyringIsNeverAskedForAHint();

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

void KeysAtHandTest::keysAtHandAreEachOnceAndNeverTheUsedOne() {
  QCOMPARE(RememberKey("keyringkey").outcome, Remembered::kYes);  // not tried: not at hand
  sandbox_.WriteUserFile("CipherKey=sesame\n");                   // the same bytes as the session key
  SetSessionKey("sesame");
  const CommandKey used = ReadCommandKey();
  const KeysAtHand keys(used);
  QCOMPARE(keys.keys().size(), 1);
  QCOMPARE(keys.keys().front().source, KeySource::kDefaults);
  QCOMPARE(keys.keys().front().key, QByteArray("zebrafinch"));
}

// The keyring sees no call while a Decrypt under a session key looks for a
// hint, whether its entry is unlocked or locked (a read would ask for the
// unlock and make a prompt).
void KeysAtHandTest::keyringIsNeverAskedForAHint_data() {
  QTest::addColumn<bool>("locked");
  QTest::newRow("unlocked") << false;
  QTest::newRow("locked") << true;
}

void KeysAtHandTest::keyringIsNeverAskedForAHint() {
  QFETCH(bool, locked);
  QCOMPARE(RememberKey("keyringkey").outcome, Remembered::kYes);
  if (locked) {
    LockCollection();
    if (QTest::currentTestFailed()) return;
  }

  QProcess monitor;
  monitor.start(
      QStringLiteral("dbus-monitor"),
      {QStringLiteral("--session"), QStringLiteral("type='method_call',destination='org.freedesktop.secrets'")});
  QVERIFY(monitor.waitForStarted(kEventWaitMs));
  // Until it watches: the bus takes its name away as it becomes a monitor.
  QByteArray watching;
  QTRY_VERIFY_WITH_TIMEOUT((watching += monitor.readAllStandardOutput()).contains("member=NameLost"), kEventWaitMs);
  SetSessionKey("sesame");
  const CommandResult result = DecryptLetters(CipherLetters("Hello, world.", "keyringkey"));
  QVERIFY(result.finding);
  QVERIFY(result.finding.cause != DecryptFinding::Cause::kOtherKey || result.finding.keySource != KeySource::kKeyring);
  QTest::qWait(300);
  const QByteArray duringTheHint = monitor.readAllStandardOutput();
  // A read, for comparison, is seen.
  ReadRememberedKey(UnlockPrompt::kNever);
  QByteArray duringTheRead;
  QTRY_VERIFY_WITH_TIMEOUT((duringTheRead += monitor.readAllStandardOutput()).contains("method call"), kEventWaitMs);
  monitor.kill();
  monitor.waitForFinished();
  QVERIFY2(!duringTheHint.contains("method call"), duringTheHint.constData());
  if (locked) StartKeyringDaemon();  // unlocks the login keyring again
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
  QCOMPARE(result.finding.cause, DecryptFinding::Cause::kOtherKey);
  QCOMPARE(result.finding.keySource, KeySource::kDefaults);
}

KEYRING_SESSION_TEST_MAIN(KeysAtHandTest, KeysAtHandWithoutServiceTest)
#include "keys_at_hand_test.moc"
