// Start-up: the command line, then either the filter on an application
// object without a display, or the application object, the user's language,
// the window from its form description, and the message loop until the
// window is closed. The command line decides which application object to
// make before one is made.
#include <QApplication>
#include <QCoreApplication>

#include "application_identity.h"
#include "box_context_menu.h"
#include "close_guard.h"
#include "command_line.h"
#include "command_notices.h"
#include "filter.h"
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
  // Before anything opens a descriptor that would take a closed one's place.
  HoldClosedStandardStreams();
  // For the whole run, before any box holds text.
  MapLargeBlocksApart();
  // Before the application object, which needs a display.
  const CommandLineAnswer answer = AnswerCommandLine(argc, argv);
  if (answer.exitStatus) return *answer.exitStatus;
  // Titles the program's messages, the window's and the filter's alike.
  QCoreApplication::setOrganizationName(QStringLiteral("nibblecrypt"));
  QCoreApplication::setApplicationName(QStringLiteral("nibblecrypt"));
  if (answer.filter) return RunFilter(argc, argv, *answer.filter);
  WatchForNoDisplay();
  QApplication application(argc, argv);
  EndDisplayWatch();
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
