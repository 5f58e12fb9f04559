// A one-line field for the key: what it holds reaches no other program.
//
// QLineEdit masks the characters on screen only. Whatever its echo mode, it
// puts the real characters into the accessibility events of every insert and
// removal (which any process of the user can receive once it switches the
// accessibility bus on), and while it shows its text in the clear, a
// selection goes to the X primary selection, which every program can read.
// This field therefore
//   - answers the accessibility bus with mask characters, one for each
//     character, in its text and in its text events, shown or not;
//   - takes back the primary selection at once whenever its own selection
//     was put there;
//   - clears the text it holds when it is cleared or destroyed.
// What Qt keeps elsewhere (the undo steps, the laid-out line, an input
// method's buffer) is out of its reach.
#pragma once

#include <QLineEdit>

class SecretField : public QLineEdit {
  Q_OBJECT

 public:
  explicit SecretField(QWidget* parent = nullptr);
  ~SecretField() override;

  // Overwrites the characters held and empties the field, without a signal.
  void Wipe();

  // The character that stands for each of the field's characters on the
  // accessibility bus.
  static QChar MaskCharacter();

 private:
  void TakeBackPrimarySelection();
};
