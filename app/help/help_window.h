// A short help for the window, in plain text: the commands, the key, the
// settings files and the keys, each section under a short heading. The
// sections scroll (wheel, Page Up and Down, the arrow keys, Home and End) in
// a window that opens at the size that shows as much of them as the screen
// holds and never grows past the screen's available height. Not modal, so
// that the window can be used beside it; Escape closes it.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QScrollArea;

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // One section of the help: its heading and its text, in the current
  // language.
  struct Section {
    QString heading;
    QString text;
  };
  static QList<Section> Sections();

  // The scroll area that holds the sections.
  QScrollArea* Scroll() const { return scroll_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Sizes the window to show as much of the sections as fits the screen.
  void FitToScreen();

  QScrollArea* scroll_;
};
