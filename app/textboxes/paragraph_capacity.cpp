/*
 * Multiplies the lines that fit by the characters a line holds, rounding both down so that the
 * result errs towards too few.
 */
#include "paragraph_capacity.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

qint64 ParagraphCapacity(const QPlainTextEdit& box, QStringView alphabet) {
  const QFontMetricsF metrics(box.font());
  qreal widest = 0;
  if (alphabet.isEmpty()) {
    widest = metrics.maxWidth();
  } else {
    for (QChar character : alphabet) widest = std::max(widest, metrics.horizontalAdvance(character));
  }
  const qreal width = box.contentsRect().width() - 2 * box.document()->documentMargin();
  // At least one, even where the margins leave no width or the font reports none.
  qint64 perLine = widest > 0 ? std::max(qint64(1), qint64(width / widest)) : 1;
  if (box.wordWrapMode() != QTextOption::WrapAnywhere) perLine = std::max(qint64(1), perLine / 2);
  const qint64 lineHeight = std::max(1, qCeil(metrics.lineSpacing()));
  // With 13-pixel lines, 33554432 / 13 - 1 gives 2581109 lines, about 126 million characters at 49
  // a line.
  const qint64 lines = kTallestParagraph / lineHeight - 1;
  return lines * perLine;
}
