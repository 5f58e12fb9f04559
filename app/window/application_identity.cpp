#include "application_identity.h"

#include <QApplication>
#include <QIcon>

void UseApplicationIdentity() {
  const QString id = QString::fromLatin1(kDesktopId);
  QGuiApplication::setDesktopFileName(id);
  // The same renderings as the installed theme icon, built in: a theme
  // lookup would cost start-up time and find the same pictures.
  QIcon icon;
  for (const int size : {NIBBLECRYPT_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(id, QString::number(size)), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
}
