#include "box_context_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include "form1.h"

BoxContextMenu::BoxContextMenu(TForm1& form) : QObject(&form), form_(form) {
  // A right click reaches a box's viewport, the menu key the box itself.
  for (QPlainTextEdit* box : {form.Memo1, form.Memo2}) {
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }
}

bool BoxContextMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  QPlainTextEdit* box = nullptr;
  for (QPlainTextEdit* candidate : {form_.Memo1, form_.Memo2}) {
    if (watched == candidate || watched == candidate->viewport()) box = candidate;
  }
  if (!box) return false;
  auto* contextEvent = static_cast<QContextMenuEvent*>(event);
  // The box's own menu, as it would show it, with the window's entries on top.
  const QPoint position = watched == box ? contextEvent->pos() - box->viewport()->pos() : contextEvent->pos();
  QMenu* menu = box->createStandardContextMenu(position);
  QAction* first = menu->actions().value(0);
  const QList<QAction*> entries = form_.actions();
  if (!entries.isEmpty()) {
    menu->insertActions(first, entries);
    menu->insertSeparator(first);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(contextEvent->globalPos());
  return true;
}
