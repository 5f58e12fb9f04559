/*
 * Turns Enter and Ctrl+Enter on the form's buttons and boxes into button clicks: the filter
 * narrows events by type, key and modifiers, and ButtonFor picks the button. click() also emits
 * pressed, which CloseGuard relies on to note the text being enciphered.
 */
#include "keyboard_commands.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "busy_feedback.h"
#include "form1.h"

KeyboardCommands::KeyboardCommands(TForm1& form) : QObject(&form), form_(form) {
  for (QWidget* control : {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Memo1),
                           static_cast<QWidget*>(form.Memo2), static_cast<QWidget*>(form.Button2)}) {
    control->installEventFilter(this);
  }
}

QAbstractButton* KeyboardCommands::ButtonFor(QObject* watched, bool withControl) const {
  if (watched == form_.Button1 || watched == form_.Button2) return static_cast<QAbstractButton*>(watched);
  if (!withControl) return nullptr;
  if (watched == form_.Memo1) return form_.Button1;
  if (watched == form_.Memo2) return form_.Button2;
  return nullptr;
}

bool KeyboardCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // The Enter of the keypad comes with the keypad modifier.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  // With Shift, Alt or a further modifier beside Ctrl, the key stays with the control.
  if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return false;
  QAbstractButton* button = ButtonFor(watched, modifiers == Qt::ControlModifier);
  // Plain Enter in a box leaves here and reaches the box.
  if (!button) return false;
  // Typed while a command runs: dropped, as a click then is.
  if (!key->isAutoRepeat() && !BusyFeedback::CommandRunning()) button->click();
  // Taken even when no click follows, so a repeated or dropped key does not reach the control.
  return true;
}
