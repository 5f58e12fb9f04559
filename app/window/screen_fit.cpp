#include "screen_fit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect AvailableAreaFor(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen && window.parentWidget()) screen = window.parentWidget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The frame of a shown top-level widget: what its frame geometry adds to
// its geometry on each side.
static QMargins OwnFrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QMargins FrameOf(const QWidget& window) {
  if (window.isVisible()) {
    if (const QMargins own = OwnFrameOf(window); !own.isNull()) return own;
  }
  if (const QWidget* parent = window.parentWidget(); parent && parent->window()->isVisible()) {
    return OwnFrameOf(*parent->window());
  }
  return {};
}

QSize LargestClientSize(const QWidget& window) {
  const QMargins frame = FrameOf(window);
  const QSize available = AvailableAreaFor(window).size();
  return available.shrunkBy(frame).expandedTo(QSize(1, 1));
}

void KeepInsideScreen(QWidget& window) {
  const QRect area = AvailableAreaFor(window);
  const QMargins frame = FrameOf(window);
  const QRect outer = window.geometry().marginsAdded(frame);
  QPoint topLeft = outer.topLeft();
  // The right and bottom edges first, so that the left and top edges win
  // where the window is larger than the area.
  topLeft.setX(qMin(topLeft.x(), area.right() + 1 - outer.width()));
  topLeft.setY(qMin(topLeft.y(), area.bottom() + 1 - outer.height()));
  topLeft.setX(qMax(topLeft.x(), area.left()));
  topLeft.setY(qMax(topLeft.y(), area.top()));
  if (topLeft != outer.topLeft()) window.move(topLeft);  // move() places the frame's corner
}

namespace {
// How long after its showing a window is kept inside the screen: the window
// manager frames and places it in that time, by steps whose order varies;
// after it, a move is the user's. On a loaded machine the steps may come
// later: the window is kept inside once more when it is first exposed,
// framed and placed by then, whenever that is.
constexpr qint64 kPlacingMilliseconds = 1000;

// Watches one window while the window manager places it.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == surface_ && event->type() == QEvent::Expose) {
      // After the event, once Qt has taken in what the window manager did.
      if (awaitingExposure_ && surface_->isExposed()) {
        awaitingExposure_ = false;
        QMetaObject::invokeMethod(this, &ScreenKeeper::KeepInsideOnceFramed, Qt::QueuedConnection);
      }
      return false;
    }
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        // Placed by its own showEvent, which follows: a dialog's centres it
        // over its parent, unless it has been moved before.
        shown_.start();
        awaitingExposure_ = true;
        if (QWindow* surface = window_.windowHandle(); surface && surface != surface_) {
          surface_ = surface;
          surface->installEventFilter(this);
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // Only once framed: while the window manager frames a window, Qt
        // reports passing positions (the client's place inside the new
        // frame) that are not the window's.
        if (window_.isVisible() && shown_.isValid() && shown_.elapsed() < kPlacingMilliseconds &&
            !OwnFrameOf(window_).isNull()) {
          KeepInsideScreen(window_);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void KeepInsideOnceFramed() {
    if (window_.isVisible() && !OwnFrameOf(window_).isNull()) KeepInsideScreen(window_);
  }

  QWidget& window_;
  QElapsedTimer shown_;
  QPointer<QWindow> surface_;      // the window's own, watched for its exposure
  bool awaitingExposure_ = false;  // shown, and not exposed since
};
}  // namespace

void KeepInsideScreenWhilePlaced(QWidget& window) { new ScreenKeeper(window); }
