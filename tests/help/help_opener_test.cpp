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
#include <QTest>
#include <memory>

#include "about_box.h"
#include "byte_paths.h"
#include "form1.h"
#include "help_window.h"
#include "settings_chain.h"
#include "settings_sandbox.h"

class HelpOpenerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void f1OpensTheHelpFromEveryControl();
  void helpSaysWhatTheWindowDoes();
  void aboutSaysVersionLicenceQtAndSettings();

 private:
  HelpWindow* Help() const { return form_->findChild<HelpWindow*>(); }

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void HelpOpenerTest::init() {
  form_ = std::make_unique<TForm1>();
  new HelpOpener(*form_);
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void HelpOpenerTest::cleanup() { form_.reset(); }

void HelpOpenerTest::f1OpensTheHelpFromEveryControl() {
  for (QWidget* control : {static_cast<QWidget*>(form_->Button1), static_cast<QWidget*>(form_->Memo1),
                           static_cast<QWidget*>(form_->Memo2), static_cast<QWidget*>(form_->Button2)}) {
    form_->activateWindow();  // offscreen, no window manager gives it back
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    HelpWindow* help = Help();
    QVERIFY2(help && help->isVisible(), control->objectName().toLatin1());
    QVERIFY(!help->isModal());  // the window can be used beside it
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QCOMPARE(form_->findChildren<HelpWindow*>().size(), 1);  // brought forward, not opened twice
    QTRY_VERIFY(QApplication::activeWindow() == help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Help());  // closed, and gone
  }
  QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("Memo1\n"));
  QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("Memo2\n"));
}

void HelpOpenerTest::helpSaysWhatTheWindowDoes() {
  QTest::keyClick(form_.get(), Qt::Key_F1);
  QVERIFY(Help());
  auto* text = Help()->findChild<QLabel*>(QStringLiteral("HelpText"));
  QVERIFY(text);
  QCOMPARE(text->textFormat(), Qt::PlainText);
  QCOMPARE(text->text(), HelpWindow::HelpText());
  const QList<QByteArray> files = SettingsFileChain();
  const QStringList chain = {ShownPath(files.constFirst()), ShownPath(files.constLast())};
  for (const QString& part :
       {QStringLiteral("Crypt"), QStringLiteral("Decrypt"), QStringLiteral("key dialog"), QStringLiteral("keyring"),
        QStringLiteral("CipherKey"), chain.constFirst(), chain.last(), QStringLiteral("Ctrl+Enter"),
        QStringLiteral("Ctrl+K"), QStringLiteral("F1"), QStringLiteral("Escape")}) {
    QVERIFY2(text->text().contains(part), qPrintable(part));
  }
  // Fits the screen in the designed font.
  Help()->adjustSize();
  QVERIFY(Help()->height() < 600);
  Help()->close();
}

void HelpOpenerTest::aboutSaysVersionLicenceQtAndSettings() {
  QAction* about = nullptr;
  for (QAction* action : form_->actions()) {
    if (action->text() == QLatin1String("About nibblecrypt")) about = action;
  }
  QVERIFY(about);
  about->trigger();
  auto* box = form_->findChild<QMessageBox*>();
  QVERIFY(box);
  QTRY_VERIFY(box->isVisible());
  QVERIFY(box->isModal());
  QCOMPARE(box->textFormat(), Qt::PlainText);
  QCOMPARE(box->text(), AboutText());
  const QList<QByteArray> files = SettingsFileChain();
  const QStringList chain = {ShownPath(files.constFirst()), ShownPath(files.constLast())};
  for (const QString& part :
       {QStringLiteral("nibblecrypt " NIBBLECRYPT_VERSION), QStringLiteral("MIT"),
        QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())), chain.constFirst(), chain.last()}) {
    QVERIFY2(box->text().contains(part), qPrintable(part));
  }
  QTRY_VERIFY(QApplication::activeWindow() == box);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!form_->findChild<QMessageBox*>());
}

QTEST_MAIN(HelpOpenerTest)
#include "help_opener_test.moc"
