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
#include "window_controls.h"

static constexpr char kOtherInstance[] = "--as-the-other-instance";

// What the other instance does.
static int RunAsTheOtherInstance(const QString& what, const QString& key) {
  if (what == QLatin1String("remember")) return RememberKey(key.toUtf8()).outcome == Remembered::kYes ? 0 : 1;
  if (what == QLatin1String("forget")) return ForgetRememberedKey().isEmpty() ? 0 : 1;
  if (what == QLatin1String("file")) {
    return WriteUserSetting(QStringLiteral("CipherKey"), key.isEmpty() ? std::nullopt : std::optional(key)).isEmpty()
               ? 0
               : 1;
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
  // A Decrypt of letters made under `key`; the notice's text, or an empty
  // string when it shows none.
  QString DecryptUnder(const char* key) {
    form_->Memo2->setPlainText(CipherLetters("Hello", key));
    form_->Button2Click();
    if (form_->Memo1->toPlainText() != QLatin1String("Hello")) return QStringLiteral("(not decrypted)");
    const QString told = notices_->popup().isVisible() ? notices_->popup().text() : QString();
    notices_->popup().Dismiss();
    return told;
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
    QCOMPARE(DecryptUnder("keyring01"), QString());  // the first command: nothing to compare with
    QCOMPARE(DecryptUnder("keyring01"), QString());

    OtherInstance(QStringLiteral("remember"), QStringLiteral("keyring02"));
    const QString remembered = DecryptUnder("keyring02");
    QVERIFY2(remembered.contains(QLatin1String("keyring")) && remembered.contains(QLatin1String("changed")),
             qPrintable(remembered));
    QCOMPARE(DecryptUnder("keyring02"), QString());

    OtherInstance(QStringLiteral("forget"));
    const QString forgotten = DecryptUnder("userfile01");
    QVERIFY2(forgotten.contains(userFile) && !forgotten.contains(QLatin1String("changed")), qPrintable(forgotten));
  } else {
    QCOMPARE(DecryptUnder("userfile01"), QString());
  }

  OtherInstance(QStringLiteral("file"), QStringLiteral("userfile02"));
  const QString edited = DecryptUnder("userfile02");
  QVERIFY2(edited.contains(userFile) && edited.contains(QLatin1String("changed")), qPrintable(edited));

  OtherInstance(QStringLiteral("file"));  // the key line removed: the delivered key
  const QString removed = DecryptUnder(kDeliveredKey);
  QVERIFY2(removed.contains(QDir::toNativeSeparators(QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR))), qPrintable(removed));
  for (const QString& told : {edited, removed}) {
    for (const char* key : {"keyring01", "keyring02", "userfile01", "userfile02", kDeliveredKey}) {
      QVERIFY2(!told.contains(QLatin1String(key)), qPrintable(told));
    }
  }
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
