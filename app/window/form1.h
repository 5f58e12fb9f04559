// The program's only window: two text boxes and the commands "Crypt" and
// "Decrypt" that carry text through the cipher between them.
#pragma once

#include <QFont>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from its form description in `font` (by default the
  // designed one, see DesignedFont), with the controls scaled to its height.
  explicit TForm1(QWidget* parent = nullptr, const QFont& font = DesignedFont());

  // "MS Sans Serif" at a pixel height of 11, with DejaVu Sans standing in
  // where that face is missing.
  static QFont DesignedFont();

  // The controls, owned by the window.
  QPushButton* Button1;   // "Crypt"
  QPlainTextEdit* Memo2;  // lower box: cipher text
  QPushButton* Button2;   // "Decrypt"
  QPlainTextEdit* Memo1;  // upper box: plain text

  // "Crypt": the upper box's text, enciphered, becomes the lower box's text.
  void Button1Click();
  // "Decrypt": the lower box's letters, deciphered, become the upper box's text.
  void Button2Click();
};

// Shows `form` with its outer bounds (frame included) at the designed place
// and size, 206, 109, 435 x 300.
void ShowAtDesignedBounds(TForm1& form);
