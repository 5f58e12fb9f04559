#include "key_dialog_opener.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "form1.h"
#include "key_dialog.h"

static const QKeySequence kOpenShortcut(Qt::CTRL | Qt::Key_K);

KeyDialogOpener::KeyDialogOpener(TForm1& form) : QObject(&form), form_(form) {
  //: The letter after "&" is the entry's access key in the text boxes' context menu: it must differ from the
  //: access keys of the boxes' own entries (Undo, Redo, Cut, Copy, Paste) and of Help and About in this language.
  auto* open = new QAction(tr("&Key and Code Page…"), this);
  open->setShortcut(kOpenShortcut);
  open->setShortcutContext(Qt::WindowShortcut);
  connect(open, &QAction::triggered, this, &KeyDialogOpener::Open);
  form.addAction(open);
  for (QPlainTextEdit* box : {form.Memo1, form.Memo2}) box->installEventFilter(this);
}

void KeyDialogOpener::Open() {
  auto* dialog = new KeyDialog(&form_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

bool KeyDialogOpener::eventFilter(QObject*, QEvent* event) {
  // Left unaccepted, the key goes on to the window's shortcut.
  return event->type() == QEvent::ShortcutOverride &&
         static_cast<QKeyEvent*>(event)->keyCombination() == kOpenShortcut[0];
}
