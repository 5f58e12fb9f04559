// Start-up: the command line, the application object, the user's language,
// the window from its form description, and the message loop until the
// window is closed.
#include <QApplication>

#include "application_identity.h"
#include "box_context_menu.h"
#include "close_guard.h"
#include "cipher_settings.h"
#include "command_notices.h"
#include "command_line.h"
#include "form1.h"
#include "help_opener.h"
#include "key_dialog_opener.h"
#include "keyboard_commands.h"
#include "process_hardening.h"
#include "user_language.h"

int main(int argc, char* argv[]) {
  // First of all, before the key can be anywhere in memory.
  ForbidCoreDumps();
  // Before the application object, which needs a display.
  if (const std::optional<int> exitStatus = AnswerCommandLine(argc, argv)) return *exitStatus;
  QApplication application(argc, argv);
  UseUserLanguage();
  UseNibblecryptSettings();
  UseApplicationIdentity();

  TForm1 form;
  Form1 = &form;
  // Owned by the window; the boxes' context menus show their entries in
  // this order.
  new KeyDialogOpener(form);
  new HelpOpener(form);
  new BoxContextMenu(form);
  new KeyboardCommands(form);
  new CommandNotices(form);
  new CloseGuard(form);
  ShowAtDesignedBounds(form);
  const int exitCode = QApplication::exec();
  Form1 = nullptr;
  return exitCode;
}
