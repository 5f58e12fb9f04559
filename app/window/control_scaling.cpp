/*
 * Measures a font by its "0" and scales a control's rectangle edge by edge in proportion to that
 * height.
 */
#include "control_scaling.h"

#include <QFontMetrics>
#include <QString>

int TextHeightOf(const QFont& font) { return QFontMetrics(font).boundingRect(QStringLiteral("0")).height(); }

// value * numerator / denominator, rounded to the nearest whole number (halves
// away from zero), for non-negative value and numerator.
static int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  // Adds half before dividing, with both sides doubled to stay whole: 7 * 16 / 13 gives (224 + 13)
  // / 26 = 9.
  return static_cast<int>((2 * product + denominator) / (2LL * denominator));
}

QRect ScaleToTextHeight(const QRect& designed, int textHeight) {
  if (textHeight == kDesignedTextHeight) return designed;
  const int left = MulDivRounded(designed.x(), textHeight, kDesignedTextHeight);
  const int top = MulDivRounded(designed.y(), textHeight, kDesignedTextHeight);
  // The edge is x + width, as QRect::right() is one less. At height 16, x 1 and width 2 give edges
  // 1 and 4, so width 3.
  const int right = MulDivRounded(designed.x() + designed.width(), textHeight, kDesignedTextHeight);
  const int bottom = MulDivRounded(designed.y() + designed.height(), textHeight, kDesignedTextHeight);
  return QRect(left, top, right - left, bottom - top);
}
