// The text boxes' context menus: each box's standard menu, with the window's
// own entries on top (those added to the window with QWidget::addAction, such
// as "Key and Code Page…", "Help" and "About nibblecrypt", in the order they
// were added) and a separator after them. Attached from outside the window,
// which keeps exactly its own controls and handlers.
#pragma once

#include <QObject>

class TForm1;

class BoxContextMenu : public QObject {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns it from then on.
  explicit BoxContextMenu(TForm1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& form_;
};
