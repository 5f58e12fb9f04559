// What the window shows and takes while a command runs, from its click until
// its result is shown, however long the keyring keeps it waiting: the busy
// cursor; the window's buttons and boxes take no input, so that no second
// command starts and neither box changes (the command keeps the text it
// took at the click); shortcuts and the boxes' menus are held back too. The
// window still repaints, moves, and closes at any time. Escape in the window
// stops the wait, as does the Cancel button of the line "Waiting for the
// desktop's keyring…", which ShowWaiting() puts at the window's foot.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QFrame;
class QPlainTextEdit;
class QWidget;

class BusyFeedback : public QObject {
  Q_OBJECT

 public:
  // Makes `window` busy; `cancel` is called for Escape or Cancel. Owned by
  // `window` until finished.
  BusyFeedback(QWidget& window, std::function<void()> cancel);
  // Finishes, when Finish() has not run yet.
  ~BusyFeedback() override;

  // Whether a command runs: from the construction of a BusyFeedback until
  // its Finish(). Input that would run a command is dropped while this holds.
  static bool CommandRunning();

  // Says, at the window's foot, that the command waits for the keyring
  // (WaitingText()), with a Cancel button.
  void ShowWaiting();
  static QString WaitingText();

  // Gives the window its input back and takes the busy cursor away.
  void Finish();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void PlaceWaitingLine();

  QWidget& window_;
  std::function<void()> cancel_;
  QList<QPointer<QPlainTextEdit>> madeReadOnly_;
  QPointer<QFrame> waitingLine_;
  bool finished_ = false;
};
