#include "notice_popup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

// Space between the control and the notice, and the notice's least width, in
// pixels: the notice must hold a few words per line beside a narrow box.
static constexpr int kGap = 4;
static constexpr int kLeastWidth = 320;

// The reading time: a fixed part and one per word, in milliseconds.
static constexpr int kReadingBase = 10'000;
static constexpr int kReadingPerWord = 300;
// How often a notice whose time is over looks again whether the pointer
// still rests on it, in milliseconds.
static constexpr int kPointerRecheck = 500;

int NoticePopup::ReadingTime(const QString& text) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  return kReadingBase + kReadingPerWord * int(text.split(space, Qt::SkipEmptyParts).size());
}

// The notice's accessible face: an alert, which screen readers announce when
// it shows, where a label would be read only when visited.
static QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("NoticePopup") && object && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  }
  return nullptr;
}

NoticePopup::NoticePopup(QWidget& window)
    : QLabel(nullptr,
             Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      window_(window) {
  static const bool factoryInstalled = (QAccessible::installFactory(&NoticeAccessible), true);
  Q_UNUSED(factoryInstalled);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setMargin(6);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFont(window.font());
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse one may end 5 % early
  connect(&timer_, &QTimer::timeout, this, &NoticePopup::ReadingTimeOver);
}

void NoticePopup::Show(const QString& text, const QWidget& beside) {
  if (isVisible()) Close(Closing::kOther);
  setText(text);
  setAccessibleName(text);
  beside_ = &beside;
  Place();
  // The application's filter sees every event, the window's own among them.
  qApp->installEventFilter(this);
  // A popup of the window's surface on Wayland, placed beside it: without a
  // parent it would be a window of its own wherever the compositor puts it.
  if (!windowHandle()) create();
  windowHandle()->setTransientParent(window_.windowHandle());
  show();
  raise();
  // The X11 platform makes the shown window anew and takes
  // WindowTransparentForInput only from flags that change once it exists:
  // without this, the notice would catch the clicks on what lies below it.
  if (QWindow* shown = windowHandle()) {
    const Qt::WindowFlags flags = shown->flags();
    shown->setFlags(flags & ~Qt::WindowTransparentForInput);
    shown->setFlags(flags);
  }
  // Qt keeps a tooltip window's showing from screen readers (some would read
  // a tooltip twice), so the notice tells them itself.
  QAccessibleEvent showing(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&showing);
  timer_.start(ReadingTime(text));
}

// Just below `beside_`, as wide as it, kept on the screen.
void NoticePopup::Place() {
  if (!beside_) return;
  const QWidget& beside = *beside_;
  const int width = std::max(beside.width(), kLeastWidth);
  QRect bounds(beside.mapToGlobal(QPoint(0, beside.height() + kGap)), QSize(width, heightForWidth(width)));
  if (const QScreen* screen = window_.screen()) {
    const QRect room = screen->availableGeometry();
    bounds.moveRight(std::min(bounds.right(), room.right()));
    bounds.moveLeft(std::max(bounds.left(), room.left()));
    if (bounds.bottom() > room.bottom()) bounds.moveBottom(beside.mapToGlobal(QPoint(0, -kGap)).y());
  }
  setGeometry(bounds);
}

void NoticePopup::ReadingTimeOver() {
  if (geometry().contains(QCursor::pos())) {
    timer_.start(kPointerRecheck);
  } else {
    Close(Closing::kRead);
  }
}

void NoticePopup::Dismiss() { Close(Closing::kOther); }

void NoticePopup::Close(Closing how) {
  timer_.stop();
  qApp->removeEventFilter(this);
  if (!isVisible()) return;
  hide();
  emit Closed(how);
}

bool NoticePopup::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Escape goes on to where it was sent: the notice only listens.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && QApplication::activeWindow() == &window_) {
        Close(Closing::kUser);
      }
      break;
    case QEvent::MouseButtonPress:
      // The click goes on to what lies below the notice, and closes it.
      if (geometry().contains(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())) Close(Closing::kUser);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      // Once the window's layout has placed the control anew.
      if (watched == &window_ || watched == beside_) {
        QMetaObject::invokeMethod(this, &NoticePopup::Place, Qt::QueuedConnection);
      }
      break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      if (watched == &window_) Close(Closing::kOther);
      break;
    case QEvent::WindowStateChange:
      if (watched == &window_ && window_.isMinimized()) Close(Closing::kOther);
      break;
    default:
      break;
  }
  return false;
}
