// What a text box keeps for undo, held within a budget.
//
// While undo is on, the toolkit's text document appends every character ever
// inserted to one buffer and never gives any of it back: each undo step
// points into it, and clearing the steps leaves the buffer as it is. A box
// whose whole text a command replaces again and again would so keep every
// text it ever held. Nothing public drops only the oldest steps, so the
// history begins afresh at a command once it would hold more than its
// budget: the buffer is emptied and holds then only the replaced text (for
// the one step that brings it back) and the new one.
#pragma once

#include <QObject>

class QPlainTextEdit;
class QString;

class UndoBudget : public QObject {
  Q_OBJECT

 public:
  // Follows the edits of `box`'s document (set before, and kept); a child of
  // the box.
  explicit UndoBudget(QPlainTextEdit& box);

  // The most characters a box may hold, text and history together, right
  // after a command replaced `replacedCharacters` with `textCharacters`: a
  // few times what the history holds when it begins afresh there, and never
  // less than a floor that spares short texts' typing history.
  static qint64 BudgetFor(qint64 replacedCharacters, qint64 textCharacters);
  static constexpr qint64 kBudgetFactor = 3;
  static constexpr qint64 kBudgetFloorCharacters = qint64(1) << 20;

  // The characters that the document's buffer holds: its text and what the
  // undo and redo steps keep. An upper bound: an undo or a redo counts the
  // text it brings back, though the document points to what it holds.
  qint64 HeldCharacters() const { return held_; }

  // Bytes that Forget gives back: the characters held beyond the text.
  qint64 ReleasableBytes() const;

  // Replaces the whole text with `text` as one undoable step, as a command
  // does: Undo right after it brings back the text replaced. When the history would then hold more than BudgetFor
  // allows, it begins afresh with this step; every earlier step is gone.
  void ReplaceText(const QString& text);

  // Drops every undo and redo step and what they keep, leaving the text, the
  // cursor and the view as they are.
  void Forget();

  // For the box that a command read and left as it was, whose history typing
  // and pasting can grow between commands: drops it (Forget) once it holds
  // more than the budget of the last command that wrote into the box (whose
  // step stays undoable so far) plus BudgetFor its text alone.
  void KeepWithinBudget();

 signals:
  // ReplaceText has put a command's text into the box.
  void TextReplaced();

 private:
  void Follow(int charactersAdded);
  qint64 TextCharacters() const;

  QPlainTextEdit& box_;
  qint64 held_ = 0;
  // BudgetFor the command whose step the history holds; 0 when it holds none.
  qint64 commandBudget_ = 0;
};
