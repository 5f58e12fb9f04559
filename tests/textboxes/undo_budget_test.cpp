// The boxes' undo history through the window: within its budget over a long
// session, and Ctrl+Z right after a command still bringing back what it
// replaced.
#include "undo_budget.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "event_wait.h"
#include "form1.h"
#include "settings_sandbox.h"
#include "text_box.h"
#include "window_commands.h"

static UndoBudget& HistoryOf(QPlainTextEdit* box) { return qobject_cast<TextBox*>(box)->History(); }

static QString TextOf(const QPlainTextEdit* box) {
  return box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// Prose of `size` characters in lines of about sixty.
static QString Prose(qsizetype size) {
  static const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and runs on ");
  QString text;
  while (text.size() < size) {
    text += words;
    if (text.size() % 64 < words.size()) text += QLatin1Char('\n');
  }
  text.truncate(size);
  return text;
}

// What a box's history shows when undone step by step: how many steps it
// has, and the characters it holds, that is the text shown now and the text
// that each step brings back. The steps are redone afterwards.
struct ShownHistory {
  int steps = 0;
  qint64 characters = 0;
};

static ShownHistory ShownHistoryOf(QPlainTextEdit* box) {
  QTextDocument* document = box->document();
  ShownHistory shown{0, document->characterCount()};
  const QMetaObject::Connection counting =
      QObject::connect(document, &QTextDocument::contentsChange,
                       [&shown](int, int, int charactersAdded) { shown.characters += charactersAdded; });
  while (document->isUndoAvailable()) {
    document->undo();
    ++shown.steps;
  }
  QObject::disconnect(counting);
  while (document->isRedoAvailable()) document->redo();
  return shown;
}

static void PressCtrl(QWidget* box, Qt::Key key) {
  box->setFocus();
  QTest::keyClick(box, key, Qt::ControlModifier);
}

class UndoBudgetTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void longSessionStaysWithinTheBudget_data();
  void longSessionStaysWithinTheBudget();
  void pastingIntoTheSourceStaysWithinTheBudget();
  void ctrlZAfterACommandBringsBackTheReplacedText_data();
  void ctrlZAfterACommandBringsBackTheReplacedText();
  void forgetKeepsTextCursorAndView();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void UndoBudgetTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  form_ = std::make_unique<TForm1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kEventWaitMs));
}

void UndoBudgetTest::cleanup() { form_.reset(); }

void UndoBudgetTest::longSessionStaysWithinTheBudget_data() {
  QTest::addColumn<int>("proseSize");
  QTest::addColumn<int>("pastedSize");  // pasted at the start of the upper box before each round; 0: "x" typed
  QTest::addColumn<int>("rounds");
  // The upper box's budget is its floor, the lower box's a multiple of its texts.
  QTest::newRow("same text, a letter typed per round") << (100 << 10) << 0 << 16;
  QTest::newRow("growing text, 20 KB pasted per round") << (100 << 10) << (20 << 10) << 12;
  QTest::newRow("short text, far within the floor") << 2000 << 0 << 30;
}

// Round after round of typing, Crypt and Decrypt: each box holds no more than
// its budget for the last command, what Undo shows included; and the last
// command can still be undone.
void UndoBudgetTest::longSessionStaysWithinTheBudget() {
  QFETCH(int, proseSize);
  QFETCH(int, pastedSize);
  QFETCH(int, rounds);
  form_->Memo1->setPlainText(Prose(proseSize));
  QApplication::clipboard()->setText(Prose(pastedSize));
  struct Box {
    QPlainTextEdit* box;
    QPushButton* command;  // the command that replaces its text
    qint64 budget = 0;     // for the last command
    qint64 inserted = 0;   // by all commands
  };
  Box boxes[] = {{form_->Memo2, form_->Button1}, {form_->Memo1, form_->Button2}};
  for (int round = 0; round < rounds; ++round) {
    form_->Memo1->moveCursor(QTextCursor::Start);
    if (pastedSize > 0) {
      PressCtrl(form_->Memo1, Qt::Key_V);
    } else {
      form_->Memo1->setFocus();
      QTest::keyClick(form_->Memo1, Qt::Key_X);
    }
    for (Box& box : boxes) {
      const QString replaced = TextOf(box.box);
      ClickAndWait(box.command);
      const qint64 text = box.box->document()->characterCount();
      box.budget = UndoBudget::BudgetFor(replaced.size() + 1, text);
      box.inserted += text;
      QVERIFY(HistoryOf(box.box).HeldCharacters() <= box.budget);
    }
  }
  const QString plain = TextOf(form_->Memo1);
  const QString letters = TextOf(form_->Memo2);
  for (const Box& box : boxes) {
    const ShownHistory shown = ShownHistoryOf(box.box);
    const qint64 held = HistoryOf(box.box).HeldCharacters();
    QVERIFY2(shown.characters <= held, qPrintable(QStringLiteral("%1 characters shown, %2 counted")
                                                      .arg(QString::number(shown.characters), QString::number(held))));
    QVERIFY(shown.characters <= box.budget);
    QVERIFY(shown.steps >= 1);
  }
  // Undo and redo left the boxes as they were.
  QCOMPARE(TextOf(form_->Memo1), plain);
  QCOMPARE(TextOf(form_->Memo2), letters);
  if (proseSize > 10000) {
    // The session went beyond the budget: the history began afresh.
    QVERIFY(boxes[0].inserted > boxes[0].budget);
  } else {
    // Far within the floor, nothing was dropped: every round's typing and
    // both commands are still there.
    QCOMPARE(ShownHistoryOf(form_->Memo1).steps, 2 * rounds);
  }
}

// Letters pasted over the lower box's again and again, each time decrypted:
// no command replaces that box's text, and its history still stays within
// the budget for its text, dropped at a command once beyond it.
void UndoBudgetTest::pastingIntoTheSourceStaysWithinTheBudget() {
  form_->Memo1->setPlainText(Prose(100 << 10));
  const qint64 replaced = form_->Memo2->document()->characterCount();
  ClickAndWait(form_->Button1);
  const qint64 commandBudget = UndoBudget::BudgetFor(replaced, TextOf(form_->Memo2).size());
  QApplication::clipboard()->setText(TextOf(form_->Memo2));
  UndoBudget& history = HistoryOf(form_->Memo2);
  qint64 pasted = 0;
  for (int round = 0; round < 12; ++round) {
    PressCtrl(form_->Memo2, Qt::Key_A);
    PressCtrl(form_->Memo2, Qt::Key_V);
    pasted += form_->Memo2->document()->characterCount();
    ClickAndWait(form_->Button2);
    // The Crypt's step may stay, beside the pasting since.
    const qint64 text = form_->Memo2->document()->characterCount();
    QVERIFY(history.HeldCharacters() <= commandBudget + UndoBudget::BudgetFor(text, 0));
    QCOMPARE(TextOf(form_->Memo1), Prose(100 << 10));
  }
  QVERIFY(pasted > commandBudget + UndoBudget::BudgetFor(form_->Memo2->document()->characterCount(), 0));
  QVERIFY(ShownHistoryOf(form_->Memo2).characters <= history.HeldCharacters());
}

void UndoBudgetTest::ctrlZAfterACommandBringsBackTheReplacedText_data() {
  QTest::addColumn<bool>("crypt");
  QTest::addColumn<bool>("afresh");  // the command begins the history afresh
  QTest::newRow("Crypt, history within its budget") << true << false;
  QTest::newRow("Crypt, history begun afresh") << true << true;
  QTest::newRow("Decrypt, history within its budget") << false << false;
  QTest::newRow("Decrypt, history begun afresh") << false << true;
}

// Ctrl+Z in the box a command wrote into takes back what was typed after the
// command, then brings back the text that the command replaced; the other
// box stays as it was.
void UndoBudgetTest::ctrlZAfterACommandBringsBackTheReplacedText() {
  QFETCH(bool, crypt);
  QFETCH(bool, afresh);
  QPlainTextEdit* destination = crypt ? form_->Memo2 : form_->Memo1;
  QPlainTextEdit* source = crypt ? form_->Memo1 : form_->Memo2;
  QPushButton* command = crypt ? form_->Button1 : form_->Button2;
  form_->Memo1->setPlainText(Prose(afresh ? 200 << 10 : 3000));
  ClickAndWait(form_->Button1);
  // Typed into the destination, so that each command replaces another text.
  destination->setFocus();
  QTest::keyClick(destination, Qt::Key_Y);
  QString replaced = TextOf(destination);
  QString result;
  for (int run = 0;; ++run) {
    QVERIFY2(run < 10, "no command began the history afresh");
    const qint64 held = HistoryOf(destination).HeldCharacters();
    ClickAndWait(command);
    result = TextOf(destination);
    QVERIFY(result != replaced);
    // Begun afresh, it holds just the replaced text and the result.
    if ((HistoryOf(destination).HeldCharacters() < held) == afresh) break;
    QTest::keyClick(destination, Qt::Key_Y);
    replaced = TextOf(destination);
  }
  const QString sourceText = TextOf(source);
  destination->setFocus();
  QTest::keyClick(destination, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(destination, Qt::Key_X);
  QCOMPARE(TextOf(destination), result + 'x');
  PressCtrl(destination, Qt::Key_Z);
  QCOMPARE(TextOf(destination), result);
  PressCtrl(destination, Qt::Key_Z);
  QCOMPARE(TextOf(destination), replaced);
  QCOMPARE(TextOf(source), sourceText);
}

// Forget gives back what the history holds and nothing else: the text, the
// selection and the view stay.
void UndoBudgetTest::forgetKeepsTextCursorAndView() {
  QPlainTextEdit* box = form_->Memo1;
  UndoBudget& history = HistoryOf(box);
  box->setPlainText(Prose(20000));
  history.ReplaceText(Prose(30000) + QStringLiteral("\u00A0\u2028end"));
  history.ReplaceText(Prose(40000) + QStringLiteral("\u00A0\u2028end"));
  const QString text = TextOf(box);
  QTextCursor selection = box->textCursor();
  selection.setPosition(35000);
  selection.setPosition(30000, QTextCursor::KeepAnchor);
  box->setTextCursor(selection);
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
  const int scrolled = box->verticalScrollBar()->value();
  QVERIFY(history.ReleasableBytes() >= 2 * 50000);

  history.Forget();
  QCOMPARE(TextOf(box), text);
  QCOMPARE(box->textCursor().anchor(), 35000);
  QCOMPARE(box->textCursor().position(), 30000);
  QCOMPARE(box->verticalScrollBar()->value(), scrolled);
  QVERIFY(!box->document()->isUndoAvailable());
  QCOMPARE(history.HeldCharacters(), box->document()->characterCount());
  QCOMPARE(history.ReleasableBytes(), qint64(0));
}

QTEST_MAIN(UndoBudgetTest)
#include "undo_budget_test.moc"
