#include "text_box.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "paragraph_layout.h"

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  // Set up as the toolkit sets up its own document for the box.
  auto* document = new QTextDocument(this);
  auto* layout = new ParagraphLayout(document);
  document->setDocumentLayout(layout);
  document->setTextWidth(-1);  // no layout before the box is shown
  layout->setPaintDevice(viewport());
  document->setDefaultFont(font());
  setDocument(document);
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
  return data;
}
