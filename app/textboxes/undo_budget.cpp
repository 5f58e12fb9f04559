#include "undo_budget.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

UndoBudget::UndoBudget(QPlainTextEdit& box) : QObject(&box), box_(box) {
  held_ = TextCharacters();
  connect(box_.document(), &QTextDocument::contentsChange, this,
          [this](int, int, int charactersAdded) { Follow(charactersAdded); });
}

qint64 UndoBudget::BudgetFor(qint64 replacedCharacters, qint64 textCharacters) {
  return std::max(kBudgetFloorCharacters, kBudgetFactor * (replacedCharacters + textCharacters));
}

// Counted as the document's buffer counts them: every paragraph's end is a
// character there too, the last one included.
qint64 UndoBudget::TextCharacters() const { return box_.document()->characterCount(); }

qint64 UndoBudget::ReleasableBytes() const {
  return std::max<qint64>(0, held_ - TextCharacters()) * qint64(sizeof(QChar));
}

void UndoBudget::Follow(int charactersAdded) {
  const QTextDocument& document = *box_.document();
  // A change that leaves no step to undo or redo was made with undo off,
  // which the box's document is only inside setPlainText and clear: they
  // empty the buffer first, so it holds the text alone.
  if (!document.isUndoAvailable() && !document.isRedoAvailable()) {
    held_ = TextCharacters();
    commandBudget_ = 0;
  } else {
    held_ += charactersAdded;
  }
}

namespace {

// The end of a command's step, which undoes and redoes nothing: the toolkit
// would merge typing right at the end of the text that the step inserted
// into the step itself, and Undo would take back both at once.
class StepEnd : public QAbstractUndoItem {
 public:
  void undo() override {}
  void redo() override {}
};

}  // namespace

void UndoBudget::ReplaceText(const QString& text) {
  QTextDocument& document = *box_.document();
  const qint64 replaced = TextCharacters();
  const qint64 added = text.size();
  const qint64 budget = BudgetFor(replaced, added);
  const bool afresh = held_ + added > budget;
  const qint64 held = (afresh ? replaced : held_) + added;
  QString replacedText;
  if (afresh) {
    replacedText = document.toRawText();  // paragraphs end in U+2029, which insertText keeps
    document.clear();                     // every step, and the buffer with what they kept
  }
  QTextCursor replacement(&document);
  replacement.beginEditBlock();
  if (afresh) {
    // The replaced text enters the empty buffer outside the history, within
    // the edit that replaces it, so that the box lays out only the result,
    // as for any replacement.
    document.setUndoRedoEnabled(false);
    replacement.insertText(replacedText);
    document.setUndoRedoEnabled(true);
  }
  // The whole text, selected by position: select() would lay out a
  // paragraph not laid out yet, such as the replaced text just inserted.
  replacement.setPosition(0);
  replacement.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
  replacement.insertText(text);
  document.appendUndoItem(new StepEnd);
  replacement.endEditBlock();
  held_ = held;
  commandBudget_ = budget;
  emit TextReplaced();
}

void UndoBudget::Forget() {
  if (held_ <= TextCharacters()) return;
  QTextDocument& document = *box_.document();
  const QTextCursor cursor = box_.textCursor();
  const int anchor = cursor.anchor();
  const int position = cursor.position();
  const int scrolled = box_.verticalScrollBar()->value();
  // Empties the buffer and the steps, then inserts the text outside them.
  document.setPlainText(document.toRawText());
  QTextCursor restored(&document);
  restored.setPosition(anchor);
  restored.setPosition(position, QTextCursor::KeepAnchor);
  box_.setTextCursor(restored);
  box_.verticalScrollBar()->setValue(scrolled);
}

void UndoBudget::KeepWithinBudget() {
  if (held_ > commandBudget_ + BudgetFor(TextCharacters(), 0)) Forget();
}
