// The desktop file name and the window icon the program gives itself.
#include "application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

// Calls UseApplicationIdentity and checks what it leaves in Qt's application-wide state: the
// desktop file name, spelled out here in full, and a window icon that yields a pixmap at 16, 48
// and 256 pixels.
class ApplicationIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void namesItsDesktopEntryAndHasAnIcon();
};

void ApplicationIdentityTest::namesItsDesktopEntryAndHasAnIcon() {
  UseApplicationIdentity();
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.nibblecrypt.Nibblecrypt"));
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(!icon.isNull());
  for (const int size : {16, 48, 256}) QVERIFY2(!icon.pixmap(size).isNull(), qPrintable(QString::number(size)));
}

QTEST_MAIN(ApplicationIdentityTest)
#include "application_identity_test.moc"
