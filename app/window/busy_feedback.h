// What the window shows while a command runs: the wait cursor from the click
// until the result is shown, and no second run from clicks made meanwhile.
//
// A command runs to completion inside its click, so input that arrives while
// it runs waits in the queue and would be delivered once it returns: a second
// click on a button would run a command again, on a result the user has not
// seen. Finish() delivers that waiting input at once, with the result on the
// screen, and drops what it holds for the window's buttons; input made after
// that reaches the window as usual. Nothing waiting is delivered before the
// command is done.
#pragma once

#include <QObject>

class QWidget;

class BusyFeedback : public QObject {
  Q_OBJECT

 public:
  // Shows the wait cursor over every window of the program.
  explicit BusyFeedback(QWidget& window);
  // Finishes, when Finish() has not run yet.
  ~BusyFeedback() override;

  // Whether a command runs: from the construction of a BusyFeedback until
  // its Finish() has delivered the input made meanwhile. Input that would run
  // a command and does not reach a button is dropped while this holds.
  static bool CommandRunning();

  // Paints `window` with the command's result, delivers the input that
  // arrived meanwhile except presses of its buttons (by mouse or key), and
  // takes the wait cursor away.
  void Finish();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QWidget& window_;
  bool finished_ = false;
};
