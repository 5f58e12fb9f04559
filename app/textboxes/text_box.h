// The window's multi-line text box: the toolkit's plain text box, editable
// and wrapping as usual, that stays quick with paragraphs of millions of
// characters (see paragraph_layout.h), that copies its selection as the
// plain characters it holds, whose undo history stays within a budget (see
// undo_budget.h). Its large blocks of text, layout and history give their
// memory back once freed where start-up maps such blocks apart (see
// large_blocks.h).
#pragma once

#include <QPlainTextEdit>

class UndoBudget;

class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  // What the box keeps for undo; a command replaces the box's text through it.
  UndoBudget& History() const { return *history_; }

 protected:
  // Plain text alone, every character as it stands (line breaks as '\n'):
  // the toolkit would copy the selection into a formatted document first,
  // for rich-text formats that a plain text box has no use for, and its plain
  // text turns no-break spaces into plain ones. Serves copying, the X11
  // selection and dragging alike.
  QMimeData* createMimeDataFromSelection() const override;
  // Nothing to insert from data without any format, as an empty clipboard
  // gives on X11 (nothing copied yet in the session, or the program that
  // copied has ended): Qt 6.4's box would crash on it, with the typed text.
  void insertFromMimeData(const QMimeData* source) override;

 private:
  UndoBudget* history_;  // a child of the box
};
