/*
 * Counting over the text before an index turns it into a character number and a line; surrogate
 * tests read the code point there.
 */
#include "text_position.h"

#include <QChar>
#include <algorithm>

TextPosition PositionIn(QStringView text, qsizetype index) {
  const QStringView before = text.first(index);
  const auto pairs = std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); });
  const auto lineBreaks = std::count_if(before.begin(), before.end(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  });
  // Each pair before the index gives back one unit: in "a😀b" the b has index 3 and one low
  // surrogate before it, so 3 - 1 + 1 = 3.
  return {index - pairs + 1, lineBreaks + 1};
}

char32_t CodePointAt(QStringView text, qsizetype index, qsizetype& units) {
  units = 1;
  if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
    units = 2;
    return QChar::surrogateToUcs4(text[index], text[index + 1]);
  }
  return text[index].unicode();
}

char32_t CodePointAt(QStringView text, qsizetype index) {
  qsizetype units = 1;
  return CodePointAt(text, index, units);
}
