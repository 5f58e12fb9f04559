// Message boxes that show every text as it is, and all of it.
//
// A message may name a path or quote a file's line, and QMessageBox's
// automatic format would render markup in them ("<font size=1>" hides the
// rest of a message). Its main text follows setTextFormat; its informative
// text has a label of its own that does not, so this sets both.
//
// QMessageBox grows with its text past the screen's bottom edge (at a large
// scale factor or font, on a small screen), where nothing scrolls it into
// view. Once shown, a box that would pass the screen's available area holds
// its texts in a scroll area instead, and the box itself stays inside it.
#pragma once

#include <QMessageBox>

class QScrollArea;

class PlainMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  PlainMessageBox(Icon icon, const QString& title, const QString& text, const QString& informativeText = {},
                  QWidget* parent = nullptr);

  // The scroll area that holds the texts, once the box was too large for the
  // screen; none before.
  QScrollArea* TextScroll() const { return scroll_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitIntoScreen();
  // Gives the box its fitted size again, after QMessageBox sized it anew.
  void KeepFittedSize();

  QScrollArea* scroll_ = nullptr;
  QSize fittedSize_;
};

// Shows a warning with an OK button, modal to `parent`, and waits for it.
void ShowPlainWarning(QWidget* parent, const QString& title, const QString& text, const QString& informativeText = {});
