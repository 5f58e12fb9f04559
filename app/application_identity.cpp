/*
 * Names the program's desktop file and takes the window icon from the theme under that same id,
 * with built-in PNGs as fallback.
 */
#include "application_identity.h"

#include <QApplication>
#include <QIcon>

void UseApplicationIdentity() {
  const QString id = QString::fromLatin1(kDesktopId);
  QGuiApplication::setDesktopFileName(id);
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    builtIn.addFile(QStringLiteral(":/icons/%1-%2.png").arg(id).arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));
}
