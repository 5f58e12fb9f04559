#include "text_position.h"

#include <QChar>
#include <algorithm>

TextPosition PositionIn(QStringView text, qsizetype index) {
  const QStringView before = text.first(index);
  const auto pairs = std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); });
  const auto lineBreaks = std::count_if(before.begin(), before.end(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  });
  return {index - pairs + 1, lineBreaks + 1};
}
