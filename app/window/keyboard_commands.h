// The commands from the keyboard in the window, attached from outside it so
// that the window keeps exactly its own controls and handlers:
// - Enter on a button that has the focus presses it (as Space does);
// - Ctrl+Enter in a box runs the command whose source it is, Crypt in the
//   upper box and Decrypt in the lower one, and on a button presses it.
// Plain Enter in a box still starts a new line. A Ctrl+Enter typed while a
// command runs is dropped, as a click meanwhile is (busy_feedback.h); keys
// held down do not repeat a command. Dialogs keep their own Enter, the
// default button.
#pragma once

#include <QObject>

class QAbstractButton;
class TForm1;

class KeyboardCommands : public QObject {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns it from then on.
  explicit KeyboardCommands(TForm1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The button that Enter (`withControl` false) or Ctrl+Enter pressed on
  // `watched` presses, or null.
  QAbstractButton* ButtonFor(QObject* watched, bool withControl) const;

  TForm1& form_;
};
