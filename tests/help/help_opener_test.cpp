// Help and About: F1 from every control opens one help beside the window,
// Escape closes it; About is modal and says the version, the licence, Qt's
// version and where the settings files are; both in plain text.
#include "help_opener.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "about_box.h"
#include "byte_paths.h"
#include "event_wait.h"
#include "form1.h"
#include "help_window.h"
#include "settings_chain.h"
#include "settings_sandbox.h"
#include "shown_window.h"

// Drives the main window's help and About box as a user does, by key clicks and a triggered
// action, and reads back the widgets that appear. The tests share form_, which init builds and
// cleanup destroys around each function, so a help or box left open by a failed check goes with
// it. Both are looked up as children of form_, and a null lookup is the sign that one has closed
// and been deleted. Escape goes to the focus widget, so the tests first wait until the help or the
// box is the active window.
class HelpOpenerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void f1OpensTheHelpFromEveryControl();
  void helpSaysWhatTheWindowDoes();
  void aboutSaysVersionLicenceQtAndSettings();

 private:
  // Looked up anew at each call, as the help is deleted once it is closed and a kept pointer would
  // dangle; null while none is open.
  HelpWindow* Help() const { return form_->findChild<HelpWindow*>(); }

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

// A failure here makes Qt Test skip the test function, so no check runs against a window that did
// not come up.
void HelpOpenerTest::init() { QVERIFY(ShowWindowWith<HelpOpener>(form_, ShownUntil::kActive)); }

void HelpOpenerTest::cleanup() { form_.reset(); }

void HelpOpenerTest::f1OpensTheHelpFromEveryControl() {
  // The casts give the braced list one element type, which the loop has to deduce.
  for (QWidget* control : {static_cast<QWidget*>(form_->Button1), static_cast<QWidget*>(form_->Memo1),
                           static_cast<QWidget*>(form_->Memo2), static_cast<QWidget*>(form_->Button2)}) {
    form_->activateWindow();  // offscreen, no window manager gives it back
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    // No wait is needed: keyClick delivers the key before it returns, so the help must be there
    // already.
    HelpWindow* help = Help();
    QVERIFY2(help && help->isVisible(), control->objectName().toLatin1());
    QVERIFY(!help->isModal());  // the window can be used beside it
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QCOMPARE(form_->findChildren<HelpWindow*>().size(), 1);  // brought forward, not opened twice
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == help, kEventWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Help(), kEventWaitMs);  // closed, and gone
  }
  // Neither F1 nor Escape left a character in the boxes, which still hold their first texts.
  QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("Memo1\n"));
  QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("Memo2\n"));
}

void HelpOpenerTest::helpSaysWhatTheWindowDoes() {
  QTest::keyClick(form_.get(), Qt::Key_F1);
  QVERIFY(Help());
  // Index i pairs a heading and a text with section i, so the sizes are compared before the loop
  // uses them.
  const QList<QLabel*> headings = Help()->findChildren<QLabel*>(QStringLiteral("HelpHeading"));
  const QList<QLabel*> texts = Help()->findChildren<QLabel*>(QStringLiteral("HelpText"));
  const QList<HelpWindow::Section> sections = HelpWindow::Sections();
  QCOMPARE(headings.size(), sections.size());
  QCOMPARE(texts.size(), sections.size());
  QString whole;
  for (qsizetype i = 0; i < sections.size(); ++i) {
    QCOMPARE(headings[i]->text(), sections[i].heading);
    QCOMPARE(texts[i]->text(), sections[i].text);
    // Plain text, the heading bold by its font alone.
    QCOMPARE(headings[i]->textFormat(), Qt::PlainText);
    QCOMPARE(texts[i]->textFormat(), Qt::PlainText);
    QVERIFY(headings[i]->font().bold());
    whole += texts[i]->text();
  }
  // The loop compares the labels with Sections(), and both would agree on a wrong heading; these
  // words are fixed here.
  QCOMPARE(QStringList({headings[0]->text(), headings[1]->text(), headings[2]->text(), headings[3]->text()}),
           QStringList({"Commands", "The key", "Settings", "Keys"}));
  const QList<QByteArray> files = SettingsFileChain();
  const QStringList chain = {ShownPath(files.constFirst()), ShownPath(files.constLast())};
  for (const QString& part :
       {QStringLiteral("Crypt"), QStringLiteral("Decrypt"), QStringLiteral("key dialog"), QStringLiteral("keyring"),
        QStringLiteral("CipherKey"), chain.constFirst(), chain.last(), QStringLiteral("Ctrl+Enter"),
        QStringLiteral("Ctrl+K"), QStringLiteral("F1"), QStringLiteral("Escape")}) {
    QVERIFY2(whole.contains(part), qPrintable(part));
  }
  // The keyboard scrolls the sections from the start.
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == Help()->Scroll(), kEventWaitMs);
  Help()->close();
}

void HelpOpenerTest::aboutSaysVersionLicenceQtAndSettings() {
  QAction* about = nullptr;
  for (QAction* action : form_->actions()) {
    // text() returns a copy, so taking out the & that marks the mnemonic leaves the action as it
    // is.
    if (action->text().remove(u'&') == QLatin1String("About nibblecrypt")) about = action;
  }
  QVERIFY(about);
  about->trigger();
  auto* box = form_->findChild<QMessageBox*>();
  QVERIFY(box);
  QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), kEventWaitMs);
  QVERIFY(box->isModal());
  QCOMPARE(box->textFormat(), Qt::PlainText);
  QCOMPARE(box->text(), QStringLiteral("nibblecrypt"));
  QCOMPARE(box->informativeText(), AboutText());
  // Covers the labels the message box makes for itself too; those without text, such as an icon's,
  // are passed over.
  for (const QLabel* label : box->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) QCOMPARE(label->textFormat(), Qt::PlainText);
  }
  const QList<QByteArray> files = SettingsFileChain();
  const QStringList chain = {ShownPath(files.constFirst()), ShownPath(files.constLast())};
  for (const QString& part :
       {QStringLiteral("Version " NIBBLECRYPT_VERSION), QStringLiteral("MIT"),
        QStringLiteral("nibblecrypt developers <developers@nibblecrypt.invalid>"),
        QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())), chain.constFirst(), chain.last()}) {
    QVERIFY2(box->informativeText().contains(part), qPrintable(part));
  }
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == box, kEventWaitMs);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The event loop has to turn before a closed box is deleted, hence a wait and not a plain check.
  QTRY_VERIFY_WITH_TIMEOUT(!form_->findChild<QMessageBox*>(), kEventWaitMs);
}

QTEST_MAIN(HelpOpenerTest)
#include "help_opener_test.moc"
