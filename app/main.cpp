// Start-up: the command line, the application object, the user's language,
// the window from its form description, and the message loop until the
// window is closed.
#include <QApplication>
#include <QCoreApplication>

#include "application_identity.h"
#include "box_context_menu.h"
#include "close_guard.h"
#include "command_notices.h"
#include "command_line.h"
#include "form1.h"
#include "help_opener.h"
#include "key_dialog_opener.h"
#include "keyboard_commands.h"
#include "large_blocks.h"
#include "process_hardening.h"
#include "user_language.h"

int main(int argc, char* argv[]) {
  // First of all, before the key can be anywhere in memory.
  ForbidCoreDumps();
  // For the whole run, before any box holds text.
  MapLargeBlocksApart();
  // Before the application object, which needs a display.
  if (const std::optional<int> exitStatus = AnswerCommandLine(argc, argv)) return *exitStatus;
  QApplication application(argc, argv);
  // Titles the program's messages.
  QCoreApplication::setOrganizationName(QStringLiteral("nibblecrypt"));
  QCoreApplication::setApplicationName(QStringLiteral("nibblecrypt"));
  UseUserLanguage();
  UseApplicationIdentity();

  TForm1 form;
  // Owned by the window; the boxes' context menus show their entries in
  // this order.
  new KeyDialogOpener(form);
  new HelpOpener(form);
  new BoxContextMenu(form);
  new KeyboardCommands(form);
  new CommandNotices(form);
  new CloseGuard(form);
  ShowAtDesignedBounds(form);
  return QApplication::exec();
}
