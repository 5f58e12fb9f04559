// A short help for the window, in plain text: the boxes and buttons, the key
// dialog and where the key comes from, the settings files and the shortcuts.
// Not modal, so that the window can be used beside it; Escape closes it.
#pragma once

#include <QDialog>

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The help's text, in the current language.
  static QString HelpText();
};
