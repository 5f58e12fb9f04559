#include "key_dialog_opener.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include "form1.h"
#include "key_dialog.h"

static const QKeySequence kOpenShortcut(Qt::CTRL | Qt::Key_K);

KeyDialogOpener::KeyDialogOpener(TForm1& form) : QObject(&form), form_(form) {
  open_ = new QAction(tr("Key and Code Page…"), this);
  open_->setShortcut(kOpenShortcut);
  open_->setShortcutContext(Qt::WindowShortcut);
  connect(open_, &QAction::triggered, this, &KeyDialogOpener::Open);
  form.addAction(open_);
  // A right click reaches a box's viewport, the menu key the box itself.
  for (QPlainTextEdit* box : {form.Memo1, form.Memo2}) {
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }
}

void KeyDialogOpener::Open() {
  auto* dialog = new KeyDialog(&form_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

bool KeyDialogOpener::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Left unaccepted, the key goes on to the window's shortcut.
    if (static_cast<QKeyEvent*>(event)->keyCombination() == kOpenShortcut[0]) return true;
    return false;
  }
  if (event->type() != QEvent::ContextMenu) return false;
  QPlainTextEdit* box = nullptr;
  for (QPlainTextEdit* candidate : {form_.Memo1, form_.Memo2}) {
    if (watched == candidate || watched == candidate->viewport()) box = candidate;
  }
  if (!box) return false;
  auto* contextEvent = static_cast<QContextMenuEvent*>(event);
  // The box's own menu, as it would show it, with the entry on top.
  const QPoint position = watched == box ? contextEvent->pos() - box->viewport()->pos() : contextEvent->pos();
  QMenu* menu = box->createStandardContextMenu(position);
  QAction* first = menu->actions().value(0);
  menu->insertAction(first, open_);
  menu->insertSeparator(first);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(contextEvent->globalPos());
  return true;
}
