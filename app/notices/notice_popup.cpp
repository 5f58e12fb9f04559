#include "notice_popup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

// Space between the control and the notice, and the notice's least width, in
// pixels: the notice must hold a few words per line beside a narrow box.
static constexpr int kGap = 4;
static constexpr int kLeastWidth = 320;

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
  timer_.setInterval(kShownMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &NoticePopup::Dismiss);
}

void NoticePopup::Show(const QString& text, const QWidget& beside) {
  setText(text);
  setAccessibleName(text);
  const int width = std::max(beside.width(), kLeastWidth);
  QRect bounds(beside.mapToGlobal(QPoint(0, beside.height() + kGap)), QSize(width, heightForWidth(width)));
  if (const QScreen* screen = window_.screen()) {
    const QRect room = screen->availableGeometry();
    bounds.moveRight(std::min(bounds.right(), room.right()));
    bounds.moveLeft(std::max(bounds.left(), room.left()));
    if (bounds.bottom() > room.bottom()) bounds.moveBottom(beside.mapToGlobal(QPoint(0, -kGap)).y());
  }
  setGeometry(bounds);
  // The application's filter sees every event, the window's own among them.
  if (!isVisible()) qApp->installEventFilter(this);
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
  timer_.start();
}

void NoticePopup::Dismiss() {
  timer_.stop();
  qApp->removeEventFilter(this);
  hide();
}

bool NoticePopup::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Escape goes on to where it was sent: the notice only listens.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && QApplication::activeWindow() == &window_) {
        Dismiss();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      if (watched == &window_) Dismiss();
      break;
    case QEvent::WindowStateChange:
      if (watched == &window_ && window_.isMinimized()) Dismiss();
      break;
    default:
      break;
  }
  return false;
}
