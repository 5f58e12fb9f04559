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
//   - clears the text it holds when it is cleared or destroyed;
//   - while it masks its text, keeps its cursor and the ends of its
//     selection between whole characters (see KeepToCharacterBoundaries).
// What Qt keeps elsewhere (the undo steps, the laid-out line, an input
// method's buffer) is out of its reach.
//
// The mask shows one dot for each UTF-16 unit, not for each character: an
// emoji shows two dots, a letter with a combining accent two. Qt lays out
// the masked line itself, one mask character for each unit, with no call to
// change it; a field that drew its own masked line would have to redo the
// line edit's drawing, scrolling, cursor and mouse handling on the one field
// that holds the key, so the dots stay as Qt draws them.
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeBackPrimarySelection();
  void KeepToCharacterBoundaries(int before, int now);
};
