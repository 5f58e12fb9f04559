#include "plain_message.h"

#include <QLabel>

PlainMessageBox::PlainMessageBox(Icon icon, const QString& title, const QString& text, const QString& informativeText,
                                 QWidget* parent)
    : QMessageBox(icon, title, QString(), NoButton, parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  if (!informativeText.isEmpty()) {
    setInformativeText(informativeText);
    // The label that setInformativeText makes, by the name Qt gives it.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
      label->setTextFormat(Qt::PlainText);
    }
  }
}

void ShowPlainWarning(QWidget* parent, const QString& title, const QString& text, const QString& informativeText) {
  PlainMessageBox box(QMessageBox::Warning, title, text, informativeText, parent);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}
