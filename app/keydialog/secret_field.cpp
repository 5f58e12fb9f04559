#include "secret_field.h"

#include <string.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>

QChar SecretField::MaskCharacter() { return QChar(0x2022); }  // •, as on screen

static QString Masked(qsizetype length) { return QString(length, SecretField::MaskCharacter()); }

namespace {

// The field as the accessibility bus sees it: a password text whose
// characters are all mask characters. Everything else (name, geometry,
// focus, cursor and selection offsets) is the widget's own.
class MaskedFieldInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit MaskedFieldInterface(SecretField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.passwordEdit = true;
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Masked(field()->text().size());
    return QAccessibleWidget::text(kind);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && field()->hasSelectedText()) {
      *start = field()->selectionStart();
      *end = field()->selectionEnd();
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { field()->deselect(); }
  void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    const int count = characterCount();
    start = qBound(0, start, count);
    end = end < 0 ? count : qBound(start, end, count);
    return Masked(end - start);
  }
  int characterCount() const override { return int(field()->text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  SecretField* field() const { return static_cast<SecretField*>(widget()); }
};

QAccessibleInterface* MaskedFieldFactory(const QString&, QObject* object) {
  if (auto* field = qobject_cast<SecretField*>(object)) return new MaskedFieldInterface(field);
  return nullptr;
}

QAccessible::UpdateHandler platformHandler = nullptr;

void Forward(QAccessibleEvent* event);

// Text events of a secret field leave with mask characters in place of the
// inserted and removed text; all other events pass unchanged. Qt calls this
// in place of the platform's own update (see Forward).
void MaskSecretFieldEvents(QAccessibleEvent* event) {
  if (!qobject_cast<SecretField*>(event->object())) return Forward(event);
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent masked(event->object(), inserted->changePosition(),
                                        Masked(inserted->textInserted().size()));
      return Forward(&masked);
    }
    case QAccessible::TextRemoved: {
      const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent masked(event->object(), removed->changePosition(),
                                        Masked(removed->textRemoved().size()));
      return Forward(&masked);
    }
    case QAccessible::TextUpdated: {
      const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent masked(event->object(), updated->changePosition(),
                                        Masked(updated->textRemoved().size()), Masked(updated->textInserted().size()));
      return Forward(&masked);
    }
    default:
      return Forward(event);
  }
}

// Hands an event on to whoever would have had it. Qt has no public call for
// the platform's own update: with no handler installed, updateAccessibility
// makes it, so the handler steps aside for that one call (the platform's
// update sends the event to the bus and changes no text meanwhile).
void Forward(QAccessibleEvent* event) {
  if (platformHandler) return platformHandler(event);
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&MaskSecretFieldEvents);
}

void InstallMasking() {
  static const bool installed = [] {
    QAccessible::installFactory(&MaskedFieldFactory);
    platformHandler = QAccessible::installUpdateHandler(&MaskSecretFieldEvents);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace

SecretField::SecretField(QWidget* parent) : QLineEdit(parent) {
  InstallMasking();
  connect(QApplication::clipboard(), &QClipboard::selectionChanged, this, &SecretField::TakeBackPrimarySelection);
  connect(this, &QLineEdit::cursorPositionChanged, this, &SecretField::KeepToCharacterBoundaries);
}

SecretField::~SecretField() { Wipe(); }

void SecretField::Wipe() {
  const QSignalBlocker blocker(this);
  // text() shares the field's own buffer: overwriting it in place clears the
  // field's copy, which a wipe of a copy would only release. A text set from
  // a literal (no capacity) is in read-only memory and no secret.
  const QString held = text();
  if (held.capacity() > 0) explicit_bzero(const_cast<QChar*>(held.constData()), size_t(held.size()) * sizeof(QChar));
  setText(QString());
}

// Called for every change of the primary selection: when this field just
// gave it its selected text (QLineEdit does so in the clear whenever a
// selection is made with the mouse or the keyboard), the selection is
// released before any other program can ask for it, since that only
// happens once the event loop runs again.
void SecretField::TakeBackPrimarySelection() {
  QClipboard* clipboard = QApplication::clipboard();
  if (hasSelectedText() && echoMode() == QLineEdit::Normal && clipboard->ownsSelection()) {
    clipboard->clear(QClipboard::Selection);
  }
}

// Masked, the line that Qt lays out is one mask character for each UTF-16
// unit, and the cursor moves over those: it would stop inside a character of
// more than one unit (an emoji, a letter and its combining accent), where
// what is typed next, or Delete, breaks the character apart unseen. So
// whenever the cursor (which is also the moving end of a selection) comes
// to rest inside a character, it goes on to that character's end in the
// direction it moved, keeping the selection.
void SecretField::KeepToCharacterBoundaries(int before, int now) {
  if (echoMode() == QLineEdit::Normal) return;  // Qt moves over the characters shown
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
  characters.setPosition(now);
  if (characters.isAtBoundary()) return;
  const qsizetype boundary = now < before ? characters.toPreviousBoundary() : characters.toNextBoundary();
  if (boundary < 0) return;
  // One step is one unit here; the move comes back here at a boundary.
  if (boundary > now) {
    cursorForward(hasSelectedText(), int(boundary - now));
  } else {
    cursorBackward(hasSelectedText(), int(now - boundary));
  }
}

// Delete takes one mask character, one unit, while masked: the whole
// character after the cursor is selected first, so that it goes whole.
void SecretField::keyPressEvent(QKeyEvent* event) {
  if (echoMode() != QLineEdit::Normal && event->matches(QKeySequence::Delete) && !hasSelectedText()) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    characters.setPosition(cursorPosition());
    const qsizetype end = characters.toNextBoundary();
    if (end > cursorPosition() + 1) setSelection(cursorPosition(), int(end - cursorPosition()));
  }
  QLineEdit::keyPressEvent(event);
}
