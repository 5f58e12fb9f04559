#include "help_opener.h"

#include <QAction>

#include "about_box.h"
#include "form1.h"
#include "help_window.h"

HelpOpener::HelpOpener(TForm1& form) : QObject(&form), form_(form) {
  //: The letter after "&" is the entry's access key in the text boxes' context menu: it must differ from the
  //: access keys of the boxes' own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog's entry and About.
  auto* help = new QAction(tr("&Help"), this);
  help->setShortcut(QKeySequence::HelpContents);
  help->setShortcutContext(Qt::WindowShortcut);
  connect(help, &QAction::triggered, this, &HelpOpener::OpenHelp);
  form.addAction(help);

  //: The letter after "&" is the entry's access key in the text boxes' context menu: it must differ from the
  //: access keys of the boxes' own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog's entry and Help.
  auto* about = new QAction(tr("&About nibblecrypt"), this);
  connect(about, &QAction::triggered, this, &HelpOpener::OpenAbout);
  form.addAction(about);
}

void HelpOpener::OpenHelp() {
  if (!help_) {
    help_ = new HelpWindow(&form_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void HelpOpener::OpenAbout() { ShowAbout(form_); }
