// The notice on the X11 platform under a window manager (openbox, see
// window_manager_session.sh), where the X server and the window manager
// decide where a click goes and where a window stands: a click on the notice
// reaches the window below it and closes the notice; the notice stays for
// its reading time, and longer while the pointer rests on it; it follows the
// window the window manager moves or resizes, and goes when it minimises the
// window; the shared key's notice counts as had only once read or closed by
// the user. Pointer, moves and sizes come from xdotool, through the X server
// and the window manager, not from inside Qt.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "command_notices.h"
#include "event_wait.h"
#include "form1.h"
#include "key_source.h"
#include "notice_popup.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_commands.h"

// Counts the mouse presses that reach a window.
class PressCounter : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Runs xdotool with `arguments`; true when it succeeded.
static bool Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  return xdotool.waitForFinished(kEventWaitMs) && xdotool.exitStatus() == QProcess::NormalExit &&
         xdotool.exitCode() == 0;
}

// A step of the X server or the window manager (a move, a click, a
// window's state) is waited for up to kEventWaitMs: a safety net, not a
// bound the test checks. Where a notice could also go by itself once its
// reading time is over, the test checks how it went.

static bool MovePointer(QPoint to) {
  return Xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

class NoticeWindowX11Test : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void clickOnTheNoticeReachesWhatIsBelowAndClosesIt();
  void noticeStaysItsReadingTimeAndWhileThePointerRests();
  void noticeFollowsTheWindow();
  void sharedKeyComesBackUntilHad();
  void emptyCryptTellsNothing();

 private:
  NoticePopup& Popup() const { return notices_->popup(); }
  QString WindowId() const { return QString::number(form_->winId()); }
  // Crypt of "Hi" under the delivered key: the shared key's notice, if not had.
  void Crypt() {
    form_->Memo1->setPlainText(QStringLiteral("Hi"));
    form_->Button1Click();
    WaitForCommand();
  }
  bool SharedKeyNoticeShown() const { return Popup().isVisible() && notices_->shown().sharedKey; }
  // Whether the last notice to go went as `how` says.
  bool LastClosedAs(NoticePopup::Closing how) const { return !closings_.isEmpty() && closings_.constLast() == how; }

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
  CommandNotices* notices_ = nullptr;
  QList<NoticePopup::Closing> closings_;  // how each notice went, first first
};

void NoticeWindowX11Test::init() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  ClearSessionKey();
  QVERIFY(ShowWindowWith<CommandNotices>(form_, ShownUntil::kActive));
  notices_ = form_->findChild<CommandNotices*>();
  closings_.clear();
  connect(&Popup(), &NoticePopup::Closed, form_.get(), [this](NoticePopup::Closing how) { closings_.append(how); });
  QVERIFY(MovePointer({1, 1}));  // away from everything
}

void NoticeWindowX11Test::cleanup() { form_.reset(); }

void NoticeWindowX11Test::clickOnTheNoticeReachesWhatIsBelowAndClosesIt() {
  form_->Button2Click();  // "Memo2" is no cipher text: a notice
  WaitForCommand();
  NoticePopup& popup = Popup();
  QVERIFY(popup.isVisible());

  // A window of this program where the notice stands; the window manager
  // activates it, which takes the notice away, so the notice comes anew
  // once the form is active again. The window manager activates a new
  // window some time after it is exposed: only once it is active can the
  // form be made active again for good, else the late activation of the
  // new window takes the second notice away too.
  PressCounter below;
  below.setWindowFlag(Qt::WindowStaysOnTopHint);  // above the form once that is active again
  below.setGeometry(popup.geometry());
  below.show();
  below.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&below, kEventWaitMs));
  QTRY_VERIFY_WITH_TIMEOUT(!popup.isVisible(), kEventWaitMs);
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  form_->Button2Click();
  WaitForCommand();
  QVERIFY(popup.isVisible());
  popup.raise();  // the notice on top of it, as over the window it stands beside
  QTest::qWait(200);
  QVERIFY(popup.isVisible());
  QVERIFY(below.geometry().contains(popup.geometry().center()));

  const QPoint centre = popup.geometry().center();
  QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                   QStringLiteral("click"), QStringLiteral("1")}));
  QTRY_COMPARE_WITH_TIMEOUT(below.presses, 1, kEventWaitMs);
  QTRY_VERIFY_WITH_TIMEOUT(!popup.isVisible(), kEventWaitMs);
  // By the click (or the window below, which the window manager activates
  // for it), not at the end of its reading time.
  QVERIFY(!LastClosedAs(NoticePopup::Closing::kRead));
}

// The shared key's notice with the pointer away: there for its reading
// time, then gone, and had. Then a Decrypt notice with the pointer on it:
// there past its reading time until the pointer leaves.
void NoticeWindowX11Test::noticeStaysItsReadingTimeAndWhileThePointerRests() {
  QElapsedTimer shown;
  shown.start();
  Crypt();
  QVERIFY(SharedKeyNoticeShown());
  const int readingTime = NoticePopup::ReadingTime(Popup().text());
  QVERIFY(readingTime > 10'000 + 300 * 20);  // the notice has more than 20 words
  QTest::qWait(readingTime - 1000 - int(shown.elapsed()));
  QVERIFY(Popup().isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!Popup().isVisible(), kEventWaitMs);
  QVERIFY(LastClosedAs(NoticePopup::Closing::kRead));
  QVERIFY2(shown.elapsed() >= readingTime,
           qPrintable(QStringLiteral("%1 ms of %2").arg(shown.elapsed()).arg(readingTime)));
  Crypt();
  QVERIFY(!Popup().isVisible());  // read: not told again

  form_->Memo2->setPlainText(QStringLiteral("Memo2"));
  form_->Button2Click();
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  const int decryptReadingTime = NoticePopup::ReadingTime(Popup().text());
  QVERIFY(MovePointer(Popup().geometry().center()));
  QTest::qWait(decryptReadingTime + 1500);
  QVERIFY(Popup().isVisible());
  QVERIFY(MovePointer({1, 1}));
  QTRY_VERIFY_WITH_TIMEOUT(!Popup().isVisible(), kEventWaitMs);
  QVERIFY(LastClosedAs(NoticePopup::Closing::kRead));
}

// Moved and resized by the window manager, the window takes the notice
// along just below the lower box; minimised, the notice goes.
void NoticeWindowX11Test::noticeFollowsTheWindow() {
  form_->Button2Click();
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  const auto belowTheBox = [this] {
    const QPoint boxBottomLeft = form_->Memo2->mapToGlobal(QPoint(0, form_->Memo2->height()));
    const QRect notice = Popup().geometry();
    return notice.left() == boxBottomLeft.x() && notice.top() > boxBottomLeft.y() &&
           notice.top() < boxBottomLeft.y() + 20;
  };
  QVERIFY(belowTheBox());
  const QPoint before = Popup().geometry().topLeft();
  const QPoint formBefore = form_->geometry().topLeft();
  QVERIFY(Xdotool({QStringLiteral("windowmove"), WindowId(), QString::number(formBefore.x() + 60),
                   QString::number(formBefore.y() + 40)}));
  QTRY_VERIFY_WITH_TIMEOUT(form_->geometry().topLeft() != formBefore, kEventWaitMs);
  QTRY_COMPARE_WITH_TIMEOUT(Popup().geometry().topLeft(), before + (form_->geometry().topLeft() - formBefore),
                            kEventWaitMs);
  QVERIFY(Popup().isVisible());
  QVERIFY(belowTheBox());

  const QSize sizeBefore = form_->size();
  QVERIFY(Xdotool({QStringLiteral("windowsize"), WindowId(), QString::number(sizeBefore.width() + 80),
                   QString::number(sizeBefore.height() + 60)}));
  QTRY_VERIFY_WITH_TIMEOUT(form_->size() != sizeBefore, kEventWaitMs);
  QTRY_VERIFY_WITH_TIMEOUT(belowTheBox(), kEventWaitMs);
  QVERIFY(Popup().isVisible());

  QVERIFY(Xdotool({QStringLiteral("windowminimize"), WindowId()}));
  QTRY_VERIFY_WITH_TIMEOUT(!Popup().isVisible(), kEventWaitMs);
  QVERIFY(LastClosedAs(NoticePopup::Closing::kOther));
}

// The shared key's notice taken away by a command within 2 s, or by the
// window manager minimising the window, comes back at the next Crypt; closed
// with Escape, it has been had.
void NoticeWindowX11Test::sharedKeyComesBackUntilHad() {
  Crypt();
  QVERIFY(SharedKeyNoticeShown());
  form_->Button2Click();
  WaitForCommand();
  Crypt();
  QVERIFY(SharedKeyNoticeShown());

  QVERIFY(Xdotool({QStringLiteral("windowminimize"), WindowId()}));
  QTRY_VERIFY_WITH_TIMEOUT(!Popup().isVisible(), kEventWaitMs);
  QVERIFY(LastClosedAs(NoticePopup::Closing::kOther));
  form_->showNormal();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  Crypt();
  QVERIFY(SharedKeyNoticeShown());

  QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("--window"), WindowId(), QStringLiteral("Escape")}));
  QTRY_VERIFY_WITH_TIMEOUT(!Popup().isVisible(), kEventWaitMs);
  QVERIFY(LastClosedAs(NoticePopup::Closing::kUser));
  Crypt();
  QVERIFY(!Popup().isVisible());
}

// Crypt of an empty upper box says nothing of the shared key, and keeps the
// notice for the first Crypt of some text.
void NoticeWindowX11Test::emptyCryptTellsNothing() {
  form_->Memo1->clear();
  form_->Button1Click();
  WaitForCommand();
  QTest::qWait(200);
  QVERIFY(!Popup().isVisible());
  Crypt();
  QVERIFY(SharedKeyNoticeShown());
}

QTEST_MAIN(NoticeWindowX11Test)
#include "notice_window_x11_test.moc"
