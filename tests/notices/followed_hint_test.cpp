// A hint followed the whole way, as a user would in the window: Decrypt
// gives a notice naming the code page under which the text is valid, the
// key dialog sets that code page (asking first where that changes a settings
// file's key), and the next Decrypt gives the text that was enciphered, with
// no notice. Whatever the key's source, the hint is worked out as the
// dialog applies a code page. Offscreen.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "cipher_letters.h"
#include "command_notices.h"
#include "event_wait.h"
#include "form1.h"
#include "key_dialog.h"
#include "key_dialog_opener.h"
#include "key_source.h"
#include "message_boxes.h"
#include "notice_popup.h"
#include "settings_sandbox.h"
#include "window_commands.h"

class FollowedHintTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void codePageHintGivesTheText_data();
  void codePageHintGivesTheText();

 private:
  SettingsSandbox sandbox_;
};

void FollowedHintTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  ClearSessionKey();
}

void FollowedHintTest::cleanup() { ClearSessionKey(); }

void FollowedHintTest::codePageHintGivesTheText_data() {
  QTest::addColumn<QByteArray>("settings");    // the user's file, if any
  QTest::addColumn<QByteArray>("sessionKey");  // if any, its bytes
  QTest::addColumn<QByteArray>("letterKey");   // the bytes the text was enciphered under
  QTest::addColumn<QString>("answer");         // to the dialog's question, if it asks
  QTest::newRow("the delivered key") << QByteArray() << QByteArray() << QByteArray("zebrafinch") << QString();
  QTest::newRow("a session key beyond ASCII keeps its bytes")
      << QByteArray() << QByteArray("cl\xc3\xa9") << QByteArray("cl\xc3\xa9") << QString();
  QTest::newRow("a settings file's key beyond ASCII, read anew in the code page")
      << QByteArray("CipherKey=fincé\n") << QByteArray() << QByteArray("finc\xe9") << u"Change the Code Page"_qs;
}

void FollowedHintTest::codePageHintGivesTheText() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QByteArray, letterKey);
  QFETCH(QString, answer);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  const QString text = u"Grüße aus Köln, München und Zürich, à bientôt!"_qs;
  TForm1 form;
  auto* notices = new CommandNotices(form);
  auto* opener = new KeyDialogOpener(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form, kEventWaitMs));

  form.Memo2->setPlainText(CipherLetters(text.toLatin1(), letterKey.constData()));  // windows-1252 bytes
  form.Button2Click();
  WaitForCommand();
  QVERIFY(notices->popup().isVisible());
  const CommandNotice told = notices->shown();
  QCOMPARE(told.finding.cause, DecryptFinding::Cause::kOtherCodePage);
  QCOMPARE(told.finding.hint, DecryptFinding::Hint::kSetCodePage);
  QCOMPARE(told.finding.otherCodePage, QStringLiteral("windows-1252"));
  QCOMPARE(notices->popup().text(), CommandNoticeText(told));

  opener->Open();
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() != nullptr, kEventWaitMs);
  auto* dialog = qobject_cast<KeyDialog*>(QApplication::activeModalWidget());
  QVERIFY(dialog);
  QTRY_VERIFY_WITH_TIMEOUT(!dialog->WaitsForKeyring(), kEventWaitMs);  // its first read of the keyring
  dialog->findChild<QComboBox*>(QStringLiteral("CodePage"))->setEditText(QStringLiteral("windows-1252"));
  QString asked;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        asked = WholeText(box);
        QVERIFY(ClickButton(box, answer));
      },
      [&] { QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("KeyField")), Qt::Key_Return); });
  QCOMPARE(asked.isEmpty(), answer.isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kEventWaitMs);

  form.Button2Click();

  WaitForCommand();
  QCOMPARE(form.Memo1->toPlainText(), text);
  QVERIFY2(!notices->popup().isVisible(), qPrintable(notices->popup().text()));
}

QTEST_MAIN(FollowedHintTest)
#include "followed_hint_test.moc"
