// The filter's key from the desktop's keyring, ahead of the settings files
// and refusing exactly where the window's commands refuse; run with a real
// Secret Service and on a bus without one (see keyring_session.sh).
#include <fcntl.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include "awaited_keyring.h"
#include "cipher_letters.h"
#include "key_source_text.h"
#include "keyring.h"
#include "keyring_record.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"

namespace {
struct Run {
  int status = -1;
  QByteArray output;
  QString error;
};

// The filter's --crypt of kFixedText, with no display; `keyFd` gives it a
// key on descriptor 3 too.
Run CryptWithFilter(const QByteArray& keyFd = {}) {
  QTemporaryFile keyFile;
  QStringList arguments{QStringLiteral("--crypt"), QStringLiteral("--quiet")};
  QProcess process;
  if (!keyFd.isEmpty()) {
    if (!keyFile.open()) return {};
    keyFile.write(keyFd);
    keyFile.flush();
    const QByteArray path = QFile::encodeName(keyFile.fileName());
    process.setChildProcessModifier([path] { dup2(open(path.constData(), O_RDONLY), 3); });
    arguments << QStringLiteral("--key-fd") << QStringLiteral("3");
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), arguments);
  process.write(kFixedText.toUtf8());
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) return {};
  return {process.exitCode(), process.readAllStandardOutput(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray Letters(const QByteArray& key) { return LettersUnder(key).toLatin1() + '\n'; }

// The refusal that the keyring's answer gives now, in the command line's
// words, as the filter says it.
QString CommandLineRefusal() {
  return QStringLiteral("nibblecrypt: %1\n").arg(KeyRefusalText(ReadKeyRefusal(), Audience::kCommandLine));
}

const QByteArray kKeyringKey("keyring02");
const QByteArray kUserFileKey("userfile03");
}  // namespace

class FilterKeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void rememberedKeyComesFirst();
  void recordedKeyWithoutKeyring_data();
  void recordedKeyWithoutKeyring();
  // Last: the keyring stays locked.
  void lockedKeyringRefuses();

 private:
  SettingsSandbox sandbox_;
};

void FilterKeyringTest::init() {
  sandbox_.UseDeliveredDefaults(false);
  sandbox_.WriteUserFile("CipherKey=" + kUserFileKey + "\n");
  if (SecretServiceRuns()) QCOMPARE(ForgetRememberedKey(), QString());
  QVERIFY(!RecordKeyRemembered(false));
}

void FilterKeyringTest::rememberedKeyComesFirst() {
  if (!SecretServiceRuns()) QSKIP("needs a Secret Service");
  QCOMPARE(CryptWithFilter().output, Letters(kUserFileKey));
  StoreWithSecretTool(kKeyringKey, QStringLiteral("plaintext"));
  QCOMPARE(CryptWithFilter().output, Letters(kKeyringKey));
  // A key for the run comes before it.
  QCOMPARE(CryptWithFilter("forthisrun").output, Letters("forthisrun"));
}

// A locked keyring that holds our entry: refused, never the file's key, and
// with the command line's way on.
void FilterKeyringTest::lockedKeyringRefuses() {
  if (!SecretServiceRuns()) QSKIP("needs a Secret Service");
  StoreWithSecretTool(kKeyringKey, QStringLiteral("plaintext"));
  LockCollection();
  const Run run = CryptWithFilter();
  QCOMPARE(run.status, 2);
  QCOMPARE(run.output, QByteArray());
  QCOMPARE(run.error, CommandLineRefusal());
}

void FilterKeyringTest::recordedKeyWithoutKeyring_data() {
  QTest::addColumn<bool>("recorded");
  QTest::newRow("a key recorded") << true;
  QTest::newRow("none recorded") << false;
}

void FilterKeyringTest::recordedKeyWithoutKeyring() {
  if (SecretServiceRuns()) QSKIP("needs a bus without a Secret Service");
  QFETCH(bool, recorded);
  QVERIFY(!RecordKeyRemembered(recorded));
  const Run run = CryptWithFilter();
  QCOMPARE(run.status, recorded ? 2 : 0);
  QCOMPARE(run.output, recorded ? QByteArray() : Letters(kUserFileKey));
  if (recorded) QCOMPARE(run.error, CommandLineRefusal());
}

QTEST_GUILESS_MAIN(FilterKeyringTest)
#include "filter_keyring_test.moc"
