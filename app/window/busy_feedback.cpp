/*
 * Holds a window busy from construction until Finish(), through an event filter on the whole
 * application that drops input which could start a second command. The constructor makes the boxes
 * read-only, sets the cursor and raises the count of running commands; Finish() undoes all of it
 * once, called directly or by the destructor. ShowWaiting() can add a line with a Cancel button in
 * between, which the filter exempts from its blocking.
 */
#include "busy_feedback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The BusyFeedback objects not finished yet: one per running command.
static int unfinished = 0;

bool BusyFeedback::CommandRunning() { return unfinished > 0; }

BusyFeedback::BusyFeedback(QWidget& window, std::function<void()> cancel)
    : QObject(&window), window_(window), cancel_(std::move(cancel)) {
  ++unfinished;
  // The arrow beside the busy sign: the window still answers.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    // A box that was read-only before is not noted, so Finish() does not make it editable.
    if (box->isReadOnly()) continue;
    box->setReadOnly(true);
    madeReadOnly_ << box;
  }
  qApp->installEventFilter(this);
}

BusyFeedback::~BusyFeedback() { Finish(); }

void BusyFeedback::Finish() {
  // The destructor comes here again after an explicit call; a second pass would restore the cursor
  // and lower the count twice.
  if (finished_) return;
  finished_ = true;
  qApp->removeEventFilter(this);
  for (const QPointer<QPlainTextEdit>& box : std::as_const(madeReadOnly_)) {
    // Null when the box was destroyed meanwhile.
    if (box) box->setReadOnly(false);
  }
  delete waitingLine_;
  QApplication::restoreOverrideCursor();
  --unfinished;
}

QString BusyFeedback::WaitingText() { return tr("Waiting for the desktop's keyring…"); }

void BusyFeedback::ShowWaiting() {
  if (finished_ || waitingLine_) return;
  auto* line = new QFrame(&window_);
  line->setObjectName(QStringLiteral("KeyringWaitingLine"));
  line->setFrameShape(QFrame::StyledPanel);
  line->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(line);
  auto* label = new QLabel(WaitingText(), line);
  label->setTextFormat(Qt::PlainText);
  auto* cancel = new QPushButton(tr("Cancel"), line);
  cancel->setObjectName(QStringLiteral("KeyringWaitingCancel"));
  cancel->setToolTip(tr("Stop waiting (Esc)"));
  layout->addWidget(label, 1);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (cancel_) cancel_();
  });
  waitingLine_ = line;
  PlaceWaitingLine();
  line->show();
  line->raise();
}

void BusyFeedback::PlaceWaitingLine() {
  if (!waitingLine_) return;
  const int height = waitingLine_->sizeHint().height();
  waitingLine_->setGeometry(0, window_.height() - height, window_.width(), height);
}

bool BusyFeedback::eventFilter(QObject* receiver, QEvent* event) {
  if (receiver == &window_ && event->type() == QEvent::Resize) PlaceWaitingLine();
  auto* widget = qobject_cast<QWidget*>(receiver);
  // isAncestorOf stops at window borders, so a dialog opened over this window counts as outside
  // and keeps its keys and buttons.
  const bool inWindow = widget && (widget == &window_ || window_.isAncestorOf(widget));
  const bool inWaitingLine = widget && waitingLine_ && (widget == waitingLine_ || waitingLine_->isAncestorOf(widget));
  switch (event->type()) {
    case QEvent::KeyPress:
      // Escape is taken wherever the focus is in the window, the waiting line included; other keys
      // go on to the button test below.
      if (inWindow && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (cancel_) cancel_();
        return true;
      }
      [[fallthrough]];
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // The boxes are read-only meanwhile and take these as usual
      // (selecting, scrolling); a button would start a command.
      return inWindow && !inWaitingLine && qobject_cast<QAbstractButton*>(receiver) != nullptr;
    case QEvent::ContextMenu:
      return inWindow && !inWaitingLine;
    case QEvent::Shortcut:
      // The window's shortcuts (the key dialog, Help) wait for the result.
      return true;
    default:
      return false;
  }
}
