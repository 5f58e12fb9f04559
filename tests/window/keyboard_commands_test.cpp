// The commands from the keyboard: Enter on a button, Ctrl+Enter in a box or
// on a button, keypad Enter alike; plain Enter in a box still a new line;
// a Ctrl+Enter typed while a command runs dropped as a click meanwhile is.
#include "keyboard_commands.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "form1.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_commands.h"

enum class Outcome { kCrypt, kDecrypt, kNewLine, kNothing };
Q_DECLARE_METATYPE(Outcome)

// The lower box after Crypt of the initial upper box, "Memo1" and a line
// break, under the delivered key.
static const QString kCryptOfMemo1 = QStringLiteral("jkcjmakadlopoe");

static QString TextOf(const QPlainTextEdit* box) { return box->toPlainText(); }

class KeyboardCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void keysRunTheCommands_data();
  void keysRunTheCommands();
  void ctrlEnterMeanwhileIsDropped_data();
  void ctrlEnterMeanwhileIsDropped();
  void heldKeysDoNotRepeatACommand();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void KeyboardCommandsTest::init() {
  sandbox_.RemoveUserFile();
  QVERIFY(ShowWindowWith<KeyboardCommands>(form_, ShownUntil::kActive));
}

void KeyboardCommandsTest::cleanup() { form_.reset(); }

void KeyboardCommandsTest::keysRunTheCommands_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<Outcome>("outcome");
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  QTest::newRow("Crypt, Enter") << "Button1" << Qt::Key_Return << none << Outcome::kCrypt;
  QTest::newRow("Crypt, keypad Enter") << "Button1" << Qt::Key_Enter << keypad << Outcome::kCrypt;
  QTest::newRow("Crypt, Ctrl+Enter") << "Button1" << Qt::Key_Return << ctrl << Outcome::kCrypt;
  QTest::newRow("Crypt, Shift+Enter") << "Button1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                      << Outcome::kNothing;
  QTest::newRow("Decrypt, Enter") << "Button2" << Qt::Key_Return << none << Outcome::kDecrypt;
  QTest::newRow("Decrypt, Ctrl+Enter") << "Button2" << Qt::Key_Return << ctrl << Outcome::kDecrypt;
  QTest::newRow("upper box, Ctrl+Enter") << "Memo1" << Qt::Key_Return << ctrl << Outcome::kCrypt;
  QTest::newRow("upper box, Ctrl+keypad Enter") << "Memo1" << Qt::Key_Enter << (ctrl | keypad) << Outcome::kCrypt;
  QTest::newRow("upper box, Enter") << "Memo1" << Qt::Key_Return << none << Outcome::kNewLine;
  QTest::newRow("lower box, Ctrl+Enter") << "Memo2" << Qt::Key_Return << ctrl << Outcome::kDecrypt;
  QTest::newRow("lower box, Enter") << "Memo2" << Qt::Key_Return << none << Outcome::kNewLine;
  QTest::newRow("lower box, Ctrl+Alt+Enter")
      << "Memo2" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << Outcome::kNothing;
}

void KeyboardCommandsTest::keysRunTheCommands() {
  QFETCH(QString, control);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(Outcome, outcome);
  auto* widget = form_->findChild<QWidget*>(control);
  QVERIFY(widget);
  widget->setFocus();
  if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->moveCursor(QTextCursor::End);
  QTest::keyClick(widget, key, modifiers);
  QVERIFY(WaitForCommand());

  const QString upper = TextOf(form_->Memo1);
  const QString lower = TextOf(form_->Memo2);
  switch (outcome) {
    case Outcome::kCrypt:
      QCOMPARE(lower, kCryptOfMemo1);
      QCOMPARE(upper, QStringLiteral("Memo1\n"));
      break;
    case Outcome::kDecrypt:
      QVERIFY(upper != QStringLiteral("Memo1\n"));
      QCOMPARE(lower, QStringLiteral("Memo2\n"));
      break;
    case Outcome::kNewLine:
      QCOMPARE(control == QLatin1String("Memo1") ? upper : lower, control + QStringLiteral("\n\n"));
      QCOMPARE(control == QLatin1String("Memo1") ? lower : upper,
               control == QLatin1String("Memo1") ? QStringLiteral("Memo2\n") : QStringLiteral("Memo1\n"));
      break;
    case Outcome::kNothing:
      QCOMPARE(upper.trimmed(), QStringLiteral("Memo1"));
      QCOMPARE(lower.trimmed(), QStringLiteral("Memo2"));
      break;
  }
  QCOMPARE(QApplication::focusWidget(), widget);  // the focus stays where the key was typed
}

void KeyboardCommandsTest::ctrlEnterMeanwhileIsDropped_data() {
  QTest::addColumn<QString>("typedIn");  // where the command starts and the second Ctrl+Enter goes
  QTest::newRow("upper box") << "Memo1";
  QTest::newRow("Crypt") << "Button1";
}

// A command runs on after its key press while it waits for its key: a
// Ctrl+Enter meanwhile must not run it again, on a text the user has not
// seen the result of, and typing meanwhile does not change the box it took
// its text from; a Ctrl+Enter once the result is shown runs as usual.
void KeyboardCommandsTest::ctrlEnterMeanwhileIsDropped() {
  QFETCH(QString, typedIn);
  auto* widget = form_->findChild<QWidget*>(typedIn);
  QVERIFY(widget);
  const auto cryptOf = [this](const QString& text) {
    form_->Memo1->setPlainText(text);
    ClickAndWait(form_->Button1);
    return TextOf(form_->Memo2);
  };
  const QString first = cryptOf(QStringLiteral("first"));
  const QString second = cryptOf(QStringLiteral("second"));
  form_->Memo1->setPlainText(QStringLiteral("first"));
  form_->Memo2->setPlainText(QString());

  widget->setFocus();
  QSignalSpy runs(form_->Button1, &QPushButton::clicked);
  QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(BusyFeedback::CommandRunning());
  QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(form_->Memo1, QStringLiteral("typed"));
  QVERIFY(WaitForCommand());
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("first"));  // nothing typed reached it
  QCOMPARE(runs.count(), 1);                                // and the Ctrl+Enter dropped
  QCOMPARE(TextOf(form_->Memo2), first);

  form_->Memo1->setPlainText(QStringLiteral("second"));
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(WaitForCommand());
  QCOMPARE(TextOf(form_->Memo2), second);
}

void KeyboardCommandsTest::heldKeysDoNotRepeatACommand() {
  form_->Memo1->setFocus();
  QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, QString(), true);
  QApplication::sendEvent(form_->Memo1, &repeated);
  QCOMPARE(TextOf(form_->Memo2), QStringLiteral("Memo2\n"));
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("Memo1\n"));  // nor does it make a line
}

QTEST_MAIN(KeyboardCommandsTest)
#include "keyboard_commands_test.moc"
