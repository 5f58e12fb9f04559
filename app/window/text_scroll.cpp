/*
 * Wraps a widget of texts in a scroll area and attaches an event filter that turns Home and End
 * into jumps of the vertical bar. The scroll area becomes the owner of both, so deleting it frees
 * the texts and the filter.
 */
#include "text_scroll.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Home and End, which a scroll area leaves to its content, go to the texts'
// start and end.
class HomeAndEnd : public QObject {
 public:
  explicit HomeAndEnd(QScrollArea& scroll) : QObject(&scroll), scroll_(scroll) { scroll.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &scroll_ || event->type() != QEvent::KeyPress) return false;
    QScrollBar* bar = scroll_.verticalScrollBar();
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Home:
        bar->setValue(bar->minimum());
        return true;
      case Qt::Key_End:
        bar->setValue(bar->maximum());
        return true;
      default:
        return false;
    }
  }

 private:
  QScrollArea& scroll_;
};
}  // namespace

QScrollArea* NewTextScroll(QWidget* texts, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  // Without this the texts would keep their own size, and with the horizontal bar off nothing
  // would show what lies past the right edge.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::StrongFocus);
  scroll->setWidget(texts);
  new HomeAndEnd(*scroll);
  return scroll;
}
