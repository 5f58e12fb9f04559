#include "about_box.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "byte_paths.h"
#include "settings_chain.h"

namespace {
// The box's texts, in the translators' context "AboutBox".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)
};
}  // namespace

// The size of the program's icon in the box, in device-independent pixels.
static constexpr int kIconSize = 64;

QString AboutText() {
  QStringList chain;
  for (const QByteArray& file : SettingsFileChain()) chain.append(ShownPath(file));
  return Text::tr(
             "nibblecrypt %1\n\n"
             "Enciphers text into the letters a to p and back.\n\n"
             "Free software under the MIT licence.\n"
             "Running on Qt %2.\n\n"
             "Your settings file: %3\n"
             "System-wide settings: %4")
      .arg(QStringLiteral(NIBBLECRYPT_VERSION), QString::fromLatin1(qVersion()), chain.value(0),
           chain.mid(1).join(QStringLiteral(", ")));
}

void ShowAbout(QWidget& window) {
  auto* box = new QMessageBox(&window);
  box->setWindowTitle(Text::tr("About nibblecrypt"));
  box->setTextFormat(Qt::PlainText);
  box->setText(AboutText());
  box->setIconPixmap(QApplication::windowIcon().pixmap(kIconSize));
  box->setStandardButtons(QMessageBox::Close);
  box->setEscapeButton(QMessageBox::Close);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
