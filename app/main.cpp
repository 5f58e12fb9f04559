// Start-up: the application object, the window from its form description,
// and the message loop until the window is closed.
#include <QApplication>

#include "application_identity.h"
#include "cipher_settings.h"
#include "form1.h"
#include "key_dialog_opener.h"
#include "process_hardening.h"

int main(int argc, char* argv[]) {
  // First of all, before the key can be anywhere in memory.
  ForbidCoreDumps();
  QApplication application(argc, argv);
  UseNibblecryptSettings();
  UseApplicationIdentity();

  TForm1 form;
  Form1 = &form;
  new KeyDialogOpener(form);  // owned by the window
  ShowAtDesignedBounds(form);
  const int exitCode = QApplication::exec();
  Form1 = nullptr;
  return exitCode;
}
