#include "plain_message.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "screen_fit.h"
#include "text_scroll.h"

// The labels of the texts, by the names Qt gives them.
static const QString kTextLabel = QStringLiteral("qt_msgbox_label");
static const QString kInformativeLabel = QStringLiteral("qt_msgbox_informativelabel");

PlainMessageBox::PlainMessageBox(Icon icon, const QString& title, const QString& text, const QString& informativeText,
                                 QWidget* parent)
    : QMessageBox(icon, title, QString(), NoButton, parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  if (!informativeText.isEmpty()) {
    setInformativeText(informativeText);
    if (auto* label = findChild<QLabel*>(kInformativeLabel)) label->setTextFormat(Qt::PlainText);
  }
  KeepInsideScreenWhilePlaced(*this);
}

void PlainMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // sizes the box to its texts, at a fixed size
  FitIntoScreen();
}

// QMessageBox sizes itself again at every layout request (the moving of its
// labels into the scroll area makes some), by labels it expects in its own
// layout: once the texts scroll, the box keeps the size found for them.
bool PlainMessageBox::event(QEvent* event) {
  if (scroll_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
  return QMessageBox::event(event);
}

// And at a change of font or style.
void PlainMessageBox::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  KeepFittedSize();
}

void PlainMessageBox::KeepFittedSize() {
  if (!scroll_ || !fittedSize_.isValid()) return;
  for (auto* label : scroll_->widget()->findChildren<QLabel*>()) {
    if (!label->wordWrap()) label->setWordWrap(true);
  }
  if (size() != fittedSize_) setFixedSize(fittedSize_);
}

void PlainMessageBox::FitIntoScreen() {
  const QSize largest = LargestClientSize(*this);
  if (!scroll_ && (width() > largest.width() || height() > largest.height())) {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    QLabel* text = findChild<QLabel*>(kTextLabel);
    QLabel* informative = findChild<QLabel*>(kInformativeLabel);
    if (informative && !informative->isVisibleTo(this)) informative = nullptr;
    if (grid && text && grid->indexOf(text) >= 0) {
      // The room the texts take now, and what the box holds besides them.
      const int textsHeight = informative ? informative->geometry().bottom() - text->geometry().top() : text->height();
      const int besidesHeight = height() - textsHeight;
      const int besidesWidth = width() - text->width();
      int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(grid->indexOf(text), &row, &column, &rowSpan, &columnSpan);

      auto* texts = new QWidget;
      auto* textsLayout = new QVBoxLayout(texts);
      textsLayout->setContentsMargins(0, 0, 0, 0);
      for (QLabel* label : {text, informative}) {
        if (!label) continue;
        grid->removeWidget(label);
        label->setWordWrap(true);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
        textsLayout->addWidget(label);
        label->show();  // hidden by the change of parent
      }
      textsLayout->addStretch();
      scroll_ = NewTextScroll(texts, this);
      scroll_->setObjectName(QStringLiteral("MessageScroll"));
      grid->addWidget(scroll_, row, column, informative ? rowSpan + 1 : rowSpan, columnSpan);
      scroll_->show();
      texts->layout()->activate();

      const int width = qMin(this->width(), largest.width());
      const int textsWidth = width - besidesWidth - scroll_->verticalScrollBar()->sizeHint().width();
      const int height = qMin(besidesHeight + texts->heightForWidth(textsWidth), largest.height());
      fittedSize_ = QSize(width, height);
      setFixedSize(fittedSize_);
      // Centred again over the parent, as the dialog was at its first size.
      if (const QWidget* parent = parentWidget()) {
        const QRect over = parent->window()->frameGeometry();
        move(over.center() - QPoint(width / 2, height / 2));
      }
    }
  }
  KeepInsideScreen(*this);
}

void ShowPlainWarning(QWidget* parent, const QString& title, const QString& text, const QString& informativeText) {
  PlainMessageBox box(QMessageBox::Warning, title, text, informativeText, parent);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}
