// Opens the help and the About box from the window, attached from outside it
// so that the window keeps exactly its own controls and handlers: F1 anywhere
// in the window opens the help, and "Help" and "About nibblecrypt" are window
// entries that the text boxes' context menus show (box_context_menu.h).
#pragma once

#include <QObject>
#include <QPointer>

class HelpWindow;
class TForm1;

class HelpOpener : public QObject {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns the opener from then on.
  explicit HelpOpener(TForm1& form);

  // Shows the help beside the window, or brings it to the front when it is
  // open already.
  void OpenHelp();
  // Shows the About box, modal to the window.
  void OpenAbout();

 private:
  TForm1& form_;
  QPointer<HelpWindow> help_;
};
