#include "busy_feedback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

// How long Finish() may go on delivering waiting input, in milliseconds: far
// more than the queue of a few seconds' input takes, and short enough that a
// stream of new input cannot hold the command open.
static constexpr int kWaitingInputDeadline = 200;

// The BusyFeedback objects not finished yet: one per running command.
static int unfinished = 0;

bool BusyFeedback::CommandRunning() { return unfinished > 0; }

BusyFeedback::BusyFeedback(QWidget& window) : window_(window) {
  ++unfinished;
  QApplication::setOverrideCursor(Qt::WaitCursor);  // the platform shows it at once
}

BusyFeedback::~BusyFeedback() { Finish(); }

void BusyFeedback::Finish() {
  if (finished_) return;
  finished_ = true;
  // The result first, so that what is delivered next was made before the
  // user could see it.
  window_.repaint();
  qApp->installEventFilter(this);
  QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitingInputDeadline);
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  --unfinished;
}

bool BusyFeedback::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* button = qobject_cast<QAbstractButton*>(receiver);
      return button && window_.isAncestorOf(button);
    }
    default:
      return false;
  }
}
