#include "text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "paragraph_layout.h"
#include "undo_budget.h"

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  // Set up as the toolkit sets up its own document for the box.
  auto* document = new QTextDocument(this);
  auto* layout = new ParagraphLayout(document);
  document->setDocumentLayout(layout);
  document->setTextWidth(-1);  // no layout before the box is shown
  layout->setPaintDevice(viewport());
  document->setDefaultFont(font());
  setDocument(document);
  history_ = new UndoBudget(*this);
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  QString text = selection.selectedText();
  // Paragraphs are separated by U+2029 in it; within one there are none to
  // look for, which spares a pass over a long paragraph.
  const QTextDocument& content = *document();
  if (content.findBlock(selection.selectionStart()) != content.findBlock(selection.selectionEnd())) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || source->formats().isEmpty()) return;
  QPlainTextEdit::insertFromMimeData(source);
}
