#include "about_box.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

#include "byte_paths.h"
#include "plain_message.h"
#include "settings_chain.h"

namespace {
// The box's texts, in the translators' context "AboutBox".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)
};
}  // namespace

// The size of the program's icon in the box, in device-independent pixels.
static constexpr int kIconSize = 64;
// The heading's size, to the box's text.
static constexpr double kHeadingScale = 1.5;

QString AboutHeading() { return QStringLiteral("nibblecrypt"); }

QString AboutText() {
  QStringList chain;
  for (const QByteArray& file : SettingsFileChain()) chain.append(ShownPath(file));
  return Text::tr(
             "Version %1\n\n"
             "Enciphers text into the letters a to p and back.\n\n"
             "Free software under the MIT licence.\n"
             "Maintained by %2.\n"
             "Running on Qt %3.\n\n"
             "Your settings file: %4\n"
             "System-wide settings: %5")
      .arg(QStringLiteral(NIBBLECRYPT_VERSION), QStringLiteral(NIBBLECRYPT_MAINTAINER), QString::fromLatin1(qVersion()),
           chain.value(0), chain.mid(1).join(QStringLiteral(", ")));
}

void ShowAbout(QWidget& window) {
  auto* box =
      new PlainMessageBox(QMessageBox::NoIcon, Text::tr("About nibblecrypt"), AboutHeading(), AboutText(), &window);
  // The heading in bold by its font: the box's texts stay plain text.
  if (auto* heading = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    QFont font = heading->font();
    font.setBold(true);
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * kHeadingScale);
    } else {
      font.setPixelSize(qRound(font.pixelSize() * kHeadingScale));
    }
    heading->setFont(font);
  }
  box->setIconPixmap(QApplication::windowIcon().pixmap(kIconSize));
  box->setStandardButtons(QMessageBox::Close);
  box->setEscapeButton(QMessageBox::Close);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
