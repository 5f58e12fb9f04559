// Opens the key dialog from the window, attached from outside it so that the
// window keeps exactly its own controls and handlers: Ctrl+K anywhere in the
// window, and "Key and Code Page…", a window entry that the text boxes'
// context menus show (box_context_menu.h).
#pragma once

#include <QObject>

class TForm1;

class KeyDialogOpener : public QObject {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns the opener from then on.
  explicit KeyDialogOpener(TForm1& form);

  // Opens the dialog, modal to the window; it deletes itself when closed.
  void Open();

 protected:
  // Keeps the boxes from taking Ctrl+K as their own (delete to the end of
  // the line).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& form_;
};
