#include "key_dialog_drawing.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

// An eye, struck through for "hide", in `colour`: drawn here, since icon
// themes name it differently and a bare desktop has none. The field's text
// colour keeps it visible on light and dark palettes alike.
QIcon EyeIcon(bool struckThrough, const QColor& colour) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2.5));
  QPainterPath outline;
  outline.moveTo(3, 16);
  outline.quadTo(16, 3, 29, 16);
  outline.quadTo(16, 29, 3, 16);
  painter.drawPath(outline);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  if (struckThrough) painter.drawLine(QPointF(6, 27), QPointF(26, 5));
  painter.end();
  return QIcon(pixmap);
}

// A message box as wide as its texts need: the title whole beside the
// window manager's buttons, the question on one line where the screen
// allows, and the explanation in about three lines rather than a narrow
// column. QMessageBox sizes itself from its labels' minimum widths (and
// leaves too little room for a title), so both labels are given the width.
void SizeToTexts(QMessageBox& box) {
  const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
  const QFontMetrics text(box.font());
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  // Beside the labels: the icon's column and the margins.
  const int icon = box.iconPixmap().isNull() ? 0 : box.iconPixmap().deviceIndependentSize().toSize().width();
  const int beside = icon + 4 * text.height();
  const int most = screen->availableGeometry().width() * 9 / 10 - beside;
  // The title bar's icon and buttons take about eight lines' height.
  const int forTitle = title.horizontalAdvance(box.windowTitle()) + 8 * title.height() - beside;
  const int forText = text.horizontalAdvance(box.text()) + text.averageCharWidth();
  const int forInformative = text.horizontalAdvance(box.informativeText()) / 3 + 12 * text.averageCharWidth();
  const int width = std::min(most, std::max({forTitle, forText, forInformative}));
  for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
    if (auto* label = box.findChild<QLabel*>(QString::fromLatin1(name))) label->setMinimumWidth(width);
  }
}
