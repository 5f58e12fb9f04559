// The window and the key dialog while the keyring daemon does not answer: a
// real gnome-keyring-daemon (keyring_session.sh), stopped with SIGSTOP by its
// process ID and continued. The window answers meanwhile, Escape and Cancel
// stop the wait with a refusal and both boxes unchanged, the bound refuses
// with its own answer, and once the daemon goes on the next command works.
// A remembered key that the keyring lost refuses, and no other key is used.
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "awaited_commands.h"
#include "busy_feedback.h"
#include "cipher_letters.h"
#include "close_guard.h"
#include "event_wait.h"
#include "form1.h"
#include "key_dialog.h"
#include "key_dialog_model.h"
#include "key_dialog_texts.h"
#include "key_source.h"
#include "keyring_record.h"
#include "message_boxes.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_commands.h"

static const QByteArray kRememberedKey("waitkey01");

// The test's own waits are safety nets for a loaded machine, past the
// keyring's bound (which ends every wait of the program's first), never a
// bound the test checks.
static_assert(kEventWaitMs > 2 * kKeyringBound.count());

static QString TextOf(const QPlainTextEdit* box) { return box->document()->toRawText(); }

// Whether the process `pid` is stopped by a signal, as its state in /proc
// says ("T").
static bool ProcessStopped(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "PID (NAME) STATE ...": the name may hold anything but the last ")".
  const QByteArray line = stat.readAll();
  const qsizetype state = line.lastIndexOf(") ") + 2;
  return state >= 2 && state < line.size() && line.at(state) == 'T';
}

// The keyring daemon of the session, stopped while this lives (SIGSTOP:
// it keeps its bus name and takes calls, and answers none). A signal is
// delivered after kill() returns: the daemon counts as stopped once its
// state says so, and as going on once it no longer does.
class StoppedDaemon {
 public:
  StoppedDaemon() {
    const pid_t daemon = SecretServicePid();
    if (daemon > 0 && ::kill(daemon, SIGSTOP) == 0 && PollUntil([daemon] { return ProcessStopped(daemon); })) {
      pid_ = daemon;
    }
  }
  StoppedDaemon(const StoppedDaemon&) = delete;
  StoppedDaemon& operator=(const StoppedDaemon&) = delete;
  ~StoppedDaemon() { Continue(); }
  // Stopped, and still the owner of the Secret Service's name.
  bool Stopped() const { return pid_ > 0 && SecretServicePid() == pid_; }
  void Continue() {
    if (pid_ > 0 && ::kill(pid_, SIGCONT) == 0) PollUntil([daemon = pid_] { return !ProcessStopped(daemon); });
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class KeyringWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void windowAnswersAndEscapeRefuses_data();
  void windowAnswersAndEscapeRefuses();
  void noAnswerWithinTheBoundRefuses();
  void closeAsksWhileCryptWaits_data();
  void closeAsksWhileCryptWaits();
  void keyDialogWaitsAndStops();
  void rememberThatGetsNoAnswer_data();
  void rememberThatGetsNoAnswer();
  void lostEntryRefusesAndNoOtherKeyIsUsed_data();
  void lostEntryRefusesAndNoOtherKeyIsUsed();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void KeyringWaitTest::init() {
  if (!SecretServiceOnBus()) StartKeyringDaemon();
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  ClearSessionKey();
  QCOMPARE(RememberKey(kRememberedKey).outcome, Remembered::kYes);
  QVERIFY(ShowWindowWith<>(form_, ShownUntil::kExposed));
}

void KeyringWaitTest::cleanup() {
  form_.reset();
  QCOMPARE(ForgetRememberedKey(), QString());
}

void KeyringWaitTest::windowAnswersAndEscapeRefuses_data() {
  QTest::addColumn<bool>("crypt");
  QTest::addColumn<bool>("byButton");  // the waiting line's Cancel, else Escape
  QTest::newRow("Crypt, Escape") << true << false;
  QTest::newRow("Crypt, Cancel") << true << true;
  QTest::newRow("Decrypt, Escape") << false << false;
}

// While the keyring does not answer, the window repaints, its timers run,
// and it says that it waits, all before the keyring's bound ends the wait;
// stopping the wait refuses the command then and there, long before the
// bound, and leaves both boxes as they were. After the daemon goes on, the
// next command uses the remembered key. With the daemon stopped only the
// bound or the user can end the wait, so each of these is an order of
// events on the program's own clock; the tests' waits are only safety nets,
// as long as a loaded machine may need.
void KeyringWaitTest::windowAnswersAndEscapeRefuses() {
  QFETCH(bool, crypt);
  QFETCH(bool, byButton);
  const QString upper = QStringLiteral("plain text");
  const QString lower = CipherLetters("other", "zebrafinch");
  form_->Memo1->setPlainText(upper);
  form_->Memo2->setPlainText(lower);
  QPushButton* const button = crypt ? form_->Button1 : form_->Button2;

  StoppedDaemon daemon;
  QVERIFY(daemon.Stopped());
  PaintCounter paints(*form_->Memo1->viewport());
  QElapsedTimer sinceStart;
  sinceStart.start();
  button->click();
  QVERIFY(BusyFeedback::CommandRunning());
  form_->Memo1->viewport()->update();
  QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, kEventWaitMs);
  QVERIFY(BusyFeedback::CommandRunning());  // painted while it waits
  QWidget* line = nullptr;
  QTRY_VERIFY_WITH_TIMEOUT(
      (line = form_->findChild<QWidget*>(QStringLiteral("KeyringWaitingLine"))) && line->isVisible(), kEventWaitMs);
  QVERIFY(BusyFeedback::CommandRunning());  // said so before the bound
  QCOMPARE(line->findChild<QLabel*>()->text(), BusyFeedback::WaitingText());

  QString message;
  AnswerMessageBoxes(
      [&message](QMessageBox& box) {
        message = box.text();
        box.accept();
      },
      [&] {
        if (byButton) {
          line->findChild<QPushButton*>(QStringLiteral("KeyringWaitingCancel"))->click();
        } else {
          QTest::keyClick(form_->Memo1, Qt::Key_Escape);
        }
        QVERIFY(WaitForCommand());
      });
  // Ended by the user, not by the bound: sooner than the bound from the start.
  QVERIFY2(sinceStart.elapsed() < kKeyringBound.count(), qPrintable(QString::number(sinceStart.elapsed())));
  QVERIFY(!message.isEmpty());
  QCOMPARE(TextOf(form_->Memo1), upper);
  QCOMPARE(TextOf(form_->Memo2), lower);
  QVERIFY(!form_->findChild<QWidget*>(QStringLiteral("KeyringWaitingLine")));

  daemon.Continue();
  form_->Memo2->setPlainText(CipherLetters("back", kRememberedKey));
  ClickAndWait(button);
  if (crypt) {
    QCOMPARE(TextOf(form_->Memo2), CipherLetters(upper.toUtf8(), kRememberedKey));
  } else {
    QCOMPARE(TextOf(form_->Memo1), QStringLiteral("back"));
  }
}

void KeyringWaitTest::closeAsksWhileCryptWaits_data() {
  QTest::addColumn<bool>("typed");
  QTest::newRow("typed text, not enciphered yet") << true;
  QTest::newRow("the start-up text") << false;
}

// Closed while Crypt waits for the keyring, the window asks when the typed
// text is not enciphered yet; Cancel keeps it waiting, and once the result
// is shown, closing asks no more.
void KeyringWaitTest::closeAsksWhileCryptWaits() {
  QFETCH(bool, typed);
  auto* guard = new CloseGuard(*form_);
  if (typed) {
    form_->Memo1->setFocus();
    QTest::keyClicks(form_->Memo1, QStringLiteral("typed "));
  }
  StoppedDaemon daemon;
  QVERIFY(daemon.Stopped());
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(BusyFeedback::CommandRunning());
  QCOMPARE(guard->WouldLoseTypedText(), typed);
  int questions = 0;
  AnswerMessageBoxes(
      [&questions](QMessageBox& box) {
        ++questions;
        QVERIFY(ClickButton(box, QStringLiteral("Cancel")));
      },
      [&] { QVERIFY(!form_->close() || !typed); });
  QCOMPARE(questions, typed ? 1 : 0);
  if (!typed) return;  // closed without a question
  QVERIFY(form_->isVisible());
  QVERIFY(BusyFeedback::CommandRunning());  // still waiting

  daemon.Continue();
  QVERIFY(WaitForCommand());
  QVERIFY(TextOf(form_->Memo2) != QStringLiteral("Memo2\u2029"));  // the result is shown
  QVERIFY(!guard->WouldLoseTypedText());
  QVERIFY(form_->close());
}

// Without a stop, the keyring's silence ends at the bound, with an answer
// that says so; the window shows the refusal and both boxes stay.
void KeyringWaitTest::noAnswerWithinTheBoundRefuses() {
  StoppedDaemon daemon;
  QVERIFY(daemon.Stopped());
  CommandKeyReading reading;
  QVERIFY(AwaitFinished(reading));
  QCOMPARE(reading.remembered().answer, KeyringAnswer::kNoAnswer);
  QCOMPARE(reading.remembered().problem.service.fault, ServiceFault::kTimedOut);
  QVERIFY(reading.key().key.isEmpty());
  QVERIFY(!reading.key().error.isEmpty());

  const QString upper = TextOf(form_->Memo1);
  const QString lower = TextOf(form_->Memo2);
  QString message;
  AnswerMessageBoxes(
      [&message](QMessageBox& box) {
        message = box.text();
        box.accept();
      },
      [&] { ClickAndWait(form_->Button1); });
  QCOMPARE(message, reading.key().error);
  QCOMPARE(TextOf(form_->Memo1), upper);
  QCOMPARE(TextOf(form_->Memo2), lower);
}

// The key dialog reads the keyring as it opens: it says that it waits
// before the bound, and Escape stops the wait without closing it, long
// before the bound; the line "Key in use" then says why it does not know
// the key.
void KeyringWaitTest::keyDialogWaitsAndStops() {
  StoppedDaemon daemon;
  QVERIFY(daemon.Stopped());
  QElapsedTimer sinceOpen;
  sinceOpen.start();
  KeyDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog, kEventWaitMs));
  QVERIFY(dialog.WaitsForKeyring());
  auto* waiting = dialog.findChild<QWidget*>(QStringLiteral("KeyringWaiting"));
  QTRY_VERIFY_WITH_TIMEOUT(waiting->isVisible(), kEventWaitMs);
  QVERIFY(dialog.WaitsForKeyring());  // said so before the bound
  QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"))->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.WaitsForKeyring(), kEventWaitMs);
  // Ended by Escape, not by the bound: sooner than the bound from the start.
  QVERIFY2(sinceOpen.elapsed() < kKeyringBound.count(), qPrintable(QString::number(sinceOpen.elapsed())));
  QVERIFY(dialog.isVisible());
  QVERIFY(!waiting->isVisible());
  QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"))->isEnabled());
  // Why it does not know the key, in the key dialog's own words.
  const RememberedKey& stopped = dialog.findChild<KeyDialogModel*>()->Keyring();
  QCOMPARE(stopped.answer, KeyringAnswer::kStopped);
  QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("KeySource"))->text(),
           KeyInUseText(ReadCommandKey(stopped, Audience::kKeyDialog)));

  daemon.Continue();
  KeyDialog again;
  QTRY_VERIFY_WITH_TIMEOUT(!again.WaitsForKeyring(), kEventWaitMs);
  QCOMPARE(again.findChild<KeyDialogModel*>()->Keyring().answer, KeyringAnswer::kKey);
  CommandKey remembered;
  remembered.source = KeySource::kKeyring;
  QCOMPARE(again.findChild<QLabel*>(QStringLiteral("KeySource"))->text(), KeyInUseText(remembered));
}

void KeyringWaitTest::rememberThatGetsNoAnswer_data() {
  QTest::addColumn<bool>("cancelled");  // else the bound ends it
  QTest::newRow("stopped by the user") << true;
  QTest::newRow("at the bound") << false;
}

// Remember on a silent keyring stores nothing and says why; the record and
// the key remembered before stay, and are used once the daemon goes on.
void KeyringWaitTest::rememberThatGetsNoAnswer() {
  QFETCH(bool, cancelled);
  StoppedDaemon daemon;
  QVERIFY(daemon.Stopped());
  KeyRemembering remembering("another02");
  if (cancelled) {
    connect(&remembering, &KeyringJob::longWait, &remembering, &KeyringJob::Cancel);
  }
  QVERIFY(AwaitFinished(remembering));
  QCOMPARE(remembering.result().outcome, Remembered::kNo);
  QCOMPARE(remembering.result().problem.kind, RememberProblem::Kind::kNotPrepared);
  QCOMPARE(remembering.result().problem.service.fault, cancelled ? ServiceFault::kCancelled : ServiceFault::kTimedOut);
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kRemembered);

  daemon.Continue();
  QCOMPARE(ReadRememberedKey().key, kRememberedKey);
}

void KeyringWaitTest::lostEntryRefusesAndNoOtherKeyIsUsed_data() {
  QTest::addColumn<bool>("restarted");
  QTest::newRow("removed from outside") << false;
  QTest::newRow("removed, and the daemon started anew") << true;
}

// The record says a key is remembered and the keyring holds none: every
// command refuses, with an answer of its own, and the record stays until
// the user chooses (Forget, or a key set anew).
void KeyringWaitTest::lostEntryRefusesAndNoOtherKeyIsUsed() {
  QFETCH(bool, restarted);
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"),
             {QStringLiteral("clear"), QStringLiteral("user"), QStringLiteral("CipherKey"), QStringLiteral("server"),
              QStringLiteral("nibblecrypt")});
  QVERIFY(tool.waitForFinished(kEventWaitMs));
  QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAllStandardError().constData());
  // Gone once the keyring says so, which may be after the tool has ended.
  QTRY_COMPARE_WITH_TIMEOUT(OurEntryPaths(), QStringList(), kEventWaitMs);
  if (restarted) StartKeyringDaemon();

  for (int click = 0; click < 2; ++click) {
    CommandKeyReading reading;
    QVERIFY(AwaitFinished(reading));
    QCOMPARE(reading.remembered().answer, KeyringAnswer::kKeyGone);
    QVERIFY(reading.key().key.isEmpty());
    const CommandResult result = CryptText(QStringLiteral("text"));
    QVERIFY(result.text.isEmpty());
    QCOMPARE(result.error, reading.key().error);
    QCOMPARE(ReadKeyRecord().state, RecordedKey::kRemembered);
  }
  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(CryptText(QStringLiteral("text")).text, CipherLetters("text", "zebrafinch"));
  QCOMPARE(RememberKey(kRememberedKey).outcome, Remembered::kYes);  // for cleanup
}

// Without a Secret Service nothing waits: the tests above need one.
class KeyringWaitWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void commandsDoNotWait();
};

void KeyringWaitWithoutServiceTest::commandsDoNotWait() {
  SettingsSandbox sandbox;
  sandbox.UseDeliveredDefaults(true);
  sandbox.RemoveUserFile();
  QVERIFY(!RecordKeyRemembered(false));
  CommandKeyReading reading;
  QSignalSpy waited(&reading, &CommandKeyReading::longWait);
  QVERIFY(AwaitFinished(reading));
  QCOMPARE(reading.remembered().answer, KeyringAnswer::kNoKeyring);
  QCOMPARE(reading.key().source, KeySource::kDefaults);
  QCOMPARE(waited.count(), 0);
}

KEYRING_SESSION_TEST_MAIN(KeyringWaitTest, KeyringWaitWithoutServiceTest)
#include "keyring_wait_test.moc"
