// Message boxes that show every text as it is: a message may name a path or
// quote a file's line, and QMessageBox's automatic format would render
// markup in them ("<font size=1>" hides the rest of a message). Its main text
// follows setTextFormat; its informative text has a label of its own that
// does not, so this sets both.
#pragma once

#include <QMessageBox>

class PlainMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  PlainMessageBox(Icon icon, const QString& title, const QString& text, const QString& informativeText = {},
                  QWidget* parent = nullptr);
};

// Shows a warning with an OK button, modal to `parent`, and waits for it.
void ShowPlainWarning(QWidget* parent, const QString& title, const QString& text, const QString& informativeText = {});
