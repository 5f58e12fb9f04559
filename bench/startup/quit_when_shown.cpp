// Linked into a start-up probe: ends the program's message loop once its
// window has been painted, so that a benchmark can time a whole run from exec
// to a window on the screen. The first paint event starts a pass that paints
// every visible widget; the quit, queued, runs after that pass.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitWhenShown : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched) != nullptr && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool quitting_ = false;
};

void InstallQuitWhenShown() { QCoreApplication::instance()->installEventFilter(new QuitWhenShown); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitWhenShown)
