// The window on a Wayland desktop, natively through Qt's Wayland plugin
// under a real compositor (weston, see support/wayland_session.sh): it
// starts, Crypt and Decrypt carry a text there and back, the key dialog
// opens and closes, a notice shows beside the window as a popup of it, and
// the window names its desktop entry as its application id.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "application_identity.h"
#include "close_guard.h"
#include "command_notices.h"
#include "event_wait.h"
#include "form1.h"
#include "key_dialog.h"
#include "key_dialog_opener.h"
#include "notice_popup.h"
#include "settings_sandbox.h"
#include "window_commands.h"

class WaylandWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowWorksUnderACompositor();

 private:
  SettingsSandbox sandbox_;
};

void WaylandWindowTest::windowWorksUnderACompositor() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
  UseApplicationIdentity();
  QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(kDesktopId));
  TForm1 form;
  auto* keyDialog = new KeyDialogOpener(form);
  auto* notices = new CommandNotices(form);
  new CloseGuard(form);
  ShowAtDesignedBounds(form);
  QVERIFY(QTest::qWaitForWindowExposed(&form, kEventWaitMs));

  const QString text = QStringLiteral("Grüße aus Wayland");
  form.Memo1->setPlainText(text);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(WaitForCommand());
  const QString letters = form.Memo2->toPlainText();
  QVERIFY2(!letters.isEmpty() && letters != QStringLiteral("Memo2\n"), qPrintable(letters));
  // The first Crypt under the delivered key said so, beside the window: a
  // popup of the window's surface, below the box it speaks of.
  NoticePopup& popup = notices->popup();
  QVERIFY(popup.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&popup, kEventWaitMs));
  QCOMPARE(popup.windowHandle()->transientParent(), form.windowHandle());
  const QRect box(form.Memo2->mapToGlobal(QPoint()), form.Memo2->size());
  QVERIFY(popup.geometry().top() >= box.bottom());
  QVERIFY(popup.geometry().left() <= box.right() && popup.geometry().right() >= box.left());
  popup.Dismiss();
  form.Memo1->clear();
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  QVERIFY(WaitForCommand());
  QCOMPARE(form.Memo1->toPlainText(), text);

  keyDialog->Open();
  QDialog* dialog = nullptr;
  QTRY_VERIFY_WITH_TIMEOUT((dialog = form.findChild<QDialog*>()), kEventWaitMs);
  QVERIFY(QTest::qWaitForWindowExposed(dialog, kEventWaitMs));
  QVERIFY(dialog->isModal());
  // Cancel would stop the wait first.
  QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<KeyDialog*>(dialog)->WaitsForKeyring(), kEventWaitMs);
  dialog->reject();
  QTRY_VERIFY_WITH_TIMEOUT(!form.findChild<QDialog*>(), kEventWaitMs);
  QCOMPARE(form.Memo1->toPlainText(), text);
}

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
