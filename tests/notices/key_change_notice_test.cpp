// Two instances of the program: this one runs the window, and a second
// process (this test run again as the other instance) changes the key the
// way another window of the program does, through the same calls (the
// keyring with a real Secret Service, the user's settings file). The next
// command of this window says that its key is another one, naming the
// source, and shows neither key.
#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "awaited_keyring.h"
#include "cipher_letters.h"
#include "command_notices.h"
#include "form1.h"
#include "key_change.h"
#include "key_source.h"
#include "keyring.h"
#include "notice_popup.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"
#include "settings_writer.h"
#include "window_commands.h"
#include "window_controls.h"

static constexpr char kOtherInstance[] = "--as-the-other-instance";

// What the other instance does.
static int RunAsTheOtherInstance(const QString& what, const QString& key) {
  if (what == QLatin1String("remember")) return RememberKey(key.toUtf8()).outcome == Remembered::kYes ? 0 : 1;
  if (what == QLatin1String("forget")) return ForgetRememberedKey().isEmpty() ? 0 : 1;
  if (what == QLatin1String("file")) {
    return WriteUserSetting(QStringLiteral("CipherKey"), key.isEmpty() ? std::nullopt : std::optional(key)) ? 1 : 0;
  }
  return 2;
}

class KeyChangeNoticeTest : public QObject {
  Q_OBJECT

 public:
  explicit KeyChangeNoticeTest(bool withKeyring) : withKeyring_(withKeyring) {}

 private slots:
  void init();
  void cleanup();
  void otherInstanceChangesAreToldAtTheNextCommand();

 private:
  // Has the other instance do `what`, and waits for it to end.
  static void OtherInstance(const QString& what, const QString& key = {}) {
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOtherInstance), what, key});
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
  }
  // A Decrypt of letters made under `key`: what its notice told of the key,
  // "none" when it showed none, never a key.
  QString DecryptUnder(const char* key) {
    form_->Memo2->setPlainText(CipherLetters("Hello", key));
    form_->Button2Click();
    WaitForCommand();
    if (form_->Memo1->toPlainText() != QLatin1String("Hello")) return QStringLiteral("(not decrypted)");
    const CommandNotice shown = notices_->shown();
    const QString text = notices_->popup().isVisible() ? notices_->popup().text() : QString();
    notices_->popup().Dismiss();
    for (const char* any : {"keyring01", "keyring02", "userfile01", "userfile02", kDeliveredKey}) {
      if (text.contains(QLatin1String(any))) return QStringLiteral("(a key shown)");
    }
    return Told(shown.keyChange, shown.keySource, shown.keyFile);
  }
  // What a notice told of the key, in a line.
  static QString Told(KeyChange change, KeySource source = KeySource::kNone, const QString& file = {}) {
    if (change == KeyChange::kNone) return QStringLiteral("none");
    return QStringLiteral("change %1, source %2, file %3").arg(int(change)).arg(int(source)).arg(file);
  }

  bool withKeyring_;
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
  CommandNotices* notices_ = nullptr;
};

void KeyChangeNoticeTest::init() {
  if (withKeyring_ && !SecretServiceOnBus()) StartKeyringDaemon();
  sandbox_.RemoveUserFile();
  ClearSessionKey();
  KeyChangedByTheUser();
  if (withKeyring_) QCOMPARE(ForgetRememberedKey(), QString());
  form_ = std::make_unique<TForm1>();
  notices_ = new CommandNotices(*form_);
  ShowAtDesignedBounds(*form_);
}

void KeyChangeNoticeTest::cleanup() { form_.reset(); }

void KeyChangeNoticeTest::otherInstanceChangesAreToldAtTheNextCommand() {
  const QString userFile = QDir::toNativeSeparators(sandbox_.UserFile());
  sandbox_.WriteUserFile("CipherKey=userfile01\n");
  if (withKeyring_) {
    QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
    QCOMPARE(DecryptUnder("keyring01"), Told(KeyChange::kNone));  // the first command: nothing to compare with
    QCOMPARE(DecryptUnder("keyring01"), Told(KeyChange::kNone));

    OtherInstance(QStringLiteral("remember"), QStringLiteral("keyring02"));
    QCOMPARE(DecryptUnder("keyring02"), Told(KeyChange::kOtherKey, KeySource::kKeyring));
    QCOMPARE(DecryptUnder("keyring02"), Told(KeyChange::kNone));

    OtherInstance(QStringLiteral("forget"));
    QCOMPARE(DecryptUnder("userfile01"), Told(KeyChange::kOtherSource, KeySource::kUserFile, userFile));
  } else {
    QCOMPARE(DecryptUnder("userfile01"), Told(KeyChange::kNone));
  }

  OtherInstance(QStringLiteral("file"), QStringLiteral("userfile02"));
  QCOMPARE(DecryptUnder("userfile02"), Told(KeyChange::kOtherKey, KeySource::kUserFile, userFile));

  OtherInstance(QStringLiteral("file"));  // the key line removed: the delivered key
  const QString defaults =
      QDir::toNativeSeparators(QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR "/nibblecrypt/nibblecrypt.conf"));
  QCOMPARE(DecryptUnder(kDeliveredKey), Told(KeyChange::kOtherSource, KeySource::kDefaults, defaults));
}

int main(int argc, char* argv[]) {
  if (argc == 4 && qstrcmp(argv[1], kOtherInstance) == 0) {
    QCoreApplication application(argc, argv);
    return RunAsTheOtherInstance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  QApplication application(argc, argv);
  QTEST_SET_MAIN_SOURCE_PATH
  KeyChangeNoticeTest test(SecretServiceRuns());
  return QTest::qExec(&test, argc, argv);
}

#include "key_change_notice_test.moc"
