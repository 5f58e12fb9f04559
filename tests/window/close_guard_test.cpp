// The question before the window closes: asked exactly when text typed or
// pasted into the upper box would be lost, with the window closed by the
// window manager as a desktop closes it (wmctrl -c under openbox, see
// CMakeLists.txt); Cancel, the default and Escape's answer, keeps the window
// and its text. The session's end asks only where the session manager lets
// the program interact.
#include "close_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "form1.h"
#include "message_boxes.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_commands.h"

// What the user does to the window before closing it.
enum class Before { kNothing, kType, kPaste, kTypeThenCrypt, kCryptThenType, kTypeThenDecrypt, kEmpty, kTypeAndUndo };
// Makes Before a type that a test data column can hold, so a row names its steps and QFETCH gives
// them back.
Q_DECLARE_METATYPE(Before)

class CloseGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void asksExactlyWhenTypedTextWouldBeLost_data();
  void asksExactlyWhenTypedTextWouldBeLost();
  void escapeAndTheDefaultCancel_data();
  void escapeAndTheDefaultCancel();
  void sessionEndAsksOnlyWhenItMayInteract_data();
  void sessionEndAsksOnlyWhenItMayInteract();

 private:
  void Prepare(Before before);
  // Closes the window as the desktop does: the window manager asks it to.
  void CloseByWindowManager();

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
  // Owned by the window as its child, so it points to nothing once cleanup has destroyed the
  // window, until init looks up the next one.
  CloseGuard* guard_ = nullptr;
};

void CloseGuardTest::init() {
  QVERIFY(ShowWindowWith<CloseGuard>(form_, ShownUntil::kExposed));
  guard_ = form_->findChild<CloseGuard*>();
}

void CloseGuardTest::cleanup() { form_.reset(); }

void CloseGuardTest::Prepare(Before before) {
  QPlainTextEdit& upper = *form_->Memo1;
  upper.setFocus();
  // Typing and pasting then add to the start-up text, after its end.
  upper.moveCursor(QTextCursor::End);
  const auto type = [&] { QTest::keyClicks(&upper, QStringLiteral("A letter to keep.")); };
  switch (before) {
    case Before::kNothing:
      break;
    case Before::kType:
      type();
      break;
    case Before::kPaste:
      QGuiApplication::clipboard()->setText(QStringLiteral("Pasted lines\nof text"));
      QTest::keySequence(&upper, QKeySequence::Paste);
      break;
    case Before::kTypeThenCrypt:
      type();
      // The lower box then holds the typed text enciphered, so closing loses nothing that cannot
      // be had back.
      QTest::mouseClick(form_->Button1, Qt::LeftButton);
      QVERIFY(WaitForCommand());
      break;
    case Before::kCryptThenType:
      // Crypt comes first, so what is typed after it is not in the cipher text: an earlier Crypt
      // must not answer for later typing.
      QTest::mouseClick(form_->Button1, Qt::LeftButton);
      QVERIFY(WaitForCommand());
      type();
      break;
    case Before::kTypeThenDecrypt:
      // This Crypt gives the lower box real cipher letters for the Decrypt below, whose result
      // then replaces the typed text in the upper box.
      QTest::mouseClick(form_->Button1, Qt::LeftButton);
      QVERIFY(WaitForCommand());
      type();
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
      QVERIFY(WaitForCommand());
      break;
    case Before::kEmpty:
      type();
      upper.selectAll();
      QTest::keyClick(&upper, Qt::Key_Delete);
      break;
    case Before::kTypeAndUndo:
      // Undo runs until nothing is left to take back, since one step need not cover all the typed
      // keys; the box is then back at its start-up text.
      type();
      while (upper.document()->isUndoAvailable()) upper.undo();
      break;
  }
}

// Passes the window's id in hex, such as 0x400006 for 4194310, with -i so that wmctrl takes it as
// a number and not a title. wmctrl only passes the request on, so the window may still be open
// when this returns; callers wait for the outcome.
void CloseGuardTest::CloseByWindowManager() {
  QProcess close;
  close.start(QStringLiteral("wmctrl"),
              {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x%1").arg(form_->winId(), 0, 16)});
  QVERIFY(close.waitForFinished(kEventWaitMs));
  QCOMPARE(close.exitCode(), 0);
}

void CloseGuardTest::asksExactlyWhenTypedTextWouldBeLost_data() {
  QTest::addColumn<Before>("before");
  QTest::addColumn<bool>("asked");
  QTest::newRow("start-up text") << Before::kNothing << false;
  QTest::newRow("typed") << Before::kType << true;
  QTest::newRow("pasted") << Before::kPaste << true;
  QTest::newRow("typed, then Crypt") << Before::kTypeThenCrypt << false;
  QTest::newRow("Crypt, then typed") << Before::kCryptThenType << true;
  QTest::newRow("typed, then Decrypt") << Before::kTypeThenDecrypt << false;
  QTest::newRow("typed, then emptied") << Before::kEmpty << false;
  QTest::newRow("typed, then undone") << Before::kTypeAndUndo << false;
}

void CloseGuardTest::asksExactlyWhenTypedTextWouldBeLost() {
  QFETCH(Before, before);
  QFETCH(bool, asked);
  Prepare(before);
  const QString text = form_->Memo1->document()->toRawText();
  QCOMPARE(guard_->WouldLoseTypedText(), asked);

  // Counts over both rounds: where a question is due, Cancel makes it 1 and Close 2; elsewhere it
  // stays 0.
  int questions = 0;
  // First Cancel: the window and its text stay.
  if (asked) {
    AnswerMessageBoxes(
        [&](QMessageBox& box) {
          ++questions;
          QCOMPARE(box.text(), CloseGuard::QuestionText());
          QCOMPARE(box.informativeText(), CloseGuard::InformativeText());
          QCOMPARE(box.defaultButton(), box.button(QMessageBox::Cancel));
          QVERIFY(ClickButton(box, QStringLiteral("Cancel")));
        },
        [&] {
          CloseByWindowManager();
          QTRY_COMPARE_WITH_TIMEOUT(questions, 1, kEventWaitMs);
        });
    // Gives a window that would close in spite of Cancel the time to do so before the check.
    QTest::qWait(200);
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->Memo1->document()->toRawText(), text);
  }
  // Then Close (or no question at all): the window closes.
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        // Counted in rows without a question too, so that an unexpected one fails the total below.
        ++questions;
        QVERIFY(ClickButton(box, QStringLiteral("Close")));
      },
      [&] {
        CloseByWindowManager();
        QTRY_VERIFY_WITH_TIMEOUT(!form_->isVisible(), kEventWaitMs);
      });
  QCOMPARE(questions, asked ? 2 : 0);
}

void CloseGuardTest::escapeAndTheDefaultCancel_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Escape") << int(Qt::Key_Escape);
  QTest::newRow("Enter, on the default") << int(Qt::Key_Return);
}

void CloseGuardTest::escapeAndTheDefaultCancel() {
  QFETCH(int, key);
  Prepare(Before::kType);
  bool answered = false;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        // The key goes to the box once; later calls of this handler do nothing.
        if (answered) return;
        answered = true;
        QTest::keyClick(&box, Qt::Key(key));
      },
      [&] {
        CloseByWindowManager();
        QTRY_VERIFY_WITH_TIMEOUT(answered, kEventWaitMs);
      });
  QTest::qWait(200);
  QVERIFY(form_->isVisible());
  // Cancel settles nothing: the text still counts as one that closing would lose.
  QVERIFY(guard_->WouldLoseTypedText());
}

void CloseGuardTest::sessionEndAsksOnlyWhenItMayInteract_data() {
  QTest::addColumn<bool>("typed");
  QTest::addColumn<bool>("interactionAllowed");
  QTest::addColumn<bool>("answerClose");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("goesOn");
  QTest::newRow("nothing typed") << false << true << false << false << true;
  QTest::newRow("typed, may interact, Cancel") << true << true << false << true << false;
  QTest::newRow("typed, may interact, Close") << true << true << true << true << true;
  // With no leave to interact nobody can be asked, so the session goes on at the typed text's
  // expense; answerClose plays no part.
  QTest::newRow("typed, may not interact") << true << false << false << false << true;
}

void CloseGuardTest::sessionEndAsksOnlyWhenItMayInteract() {
  QFETCH(bool, typed);
  QFETCH(bool, interactionAllowed);
  QFETCH(bool, answerClose);
  QFETCH(bool, asked);
  QFETCH(bool, goesOn);
  if (typed) Prepare(Before::kType);
  int questions = 0;
  // Stands in for the message box: it counts the question and returns the row's answer, true for
  // Close, so the test needs neither a box nor a session manager.
  guard_->ask = [&] {
    ++questions;
    return answerClose;
  };
  QCOMPARE(guard_->AllowSessionEnd(interactionAllowed), goesOn);
  QCOMPARE(questions, asked ? 1 : 0);
  // Once the session goes on, the windows close without a question.
  QCOMPARE(guard_->WouldLoseTypedText(), !goesOn);
}

QTEST_MAIN(CloseGuardTest)
#include "close_guard_test.moc"
#include "event_wait.h"
