// The notice on the X11 platform, where a window manager-less X server
// decides where a click goes: a click on the notice reaches the window
// below it, as if the notice were not there. The click comes from xdotool,
// through the X server, not from inside Qt.
#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include "command_notices.h"
#include "form1.h"
#include "notice_popup.h"
#include "settings_sandbox.h"
#include "window_commands.h"

// Counts the mouse presses that reach a window.
class PressCounter : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class NoticeWindowX11Test : public QObject {
  Q_OBJECT

 private slots:
  void clickOnTheNoticeReachesWhatIsBelow();

 private:
  SettingsSandbox sandbox_;
};

void NoticeWindowX11Test::clickOnTheNoticeReachesWhatIsBelow() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  sandbox_.RemoveUserFile();
  TForm1 form;
  auto* notices = new CommandNotices(form);
  ShowAtDesignedBounds(form);
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Button2Click();  // "Memo2" is no cipher text: a notice
  WaitForCommand();
  NoticePopup& popup = notices->popup();
  QVERIFY(popup.isVisible());

  PressCounter below;
  below.setGeometry(popup.geometry());
  below.show();
  QVERIFY(QTest::qWaitForWindowExposed(&below));
  popup.raise();  // the notice on top of it, as over the window it stands beside
  QTest::qWait(200);

  const QPoint centre = popup.geometry().center();
  QProcess click;
  click.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()),
                                          QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
  QVERIFY(click.waitForFinished());
  QCOMPARE(click.exitCode(), 0);
  QTRY_COMPARE(below.presses, 1);
  QVERIFY(popup.isVisible());
}

QTEST_MAIN(NoticeWindowX11Test)
#include "notice_window_x11_test.moc"
