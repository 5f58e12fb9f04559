// Start-up: the application object, the window from its form description,
// and the message loop until the window is closed.
#include <QApplication>

#include "application_identity.h"
#include "cipher_settings.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  UseNibblecryptSettings();
  UseApplicationIdentity();

  TForm1 form;
  Form1 = &form;
  ShowAtDesignedBounds(form);
  const int exitCode = QApplication::exec();
  Form1 = nullptr;
  return exitCode;
}
