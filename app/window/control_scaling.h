// Scaling of the window's controls to the height of the window's font.
//
// The layout is designed for a font whose text "0" is 13 pixels high. With
// another font each edge of a control (left, top, right, bottom) is scaled by
// (height / 13) and rounded to the nearest pixel, so that neighbouring
// controls keep meeting where they met.
#pragma once

#include <QFont>
#include <QRect>

// Height of the text "0" in the layout's design font.
inline constexpr int kDesignedTextHeight = 13;

// Height of the text "0" in `font`, in pixels.
int TextHeightOf(const QFont& font);

// `designed` with every edge scaled by textHeight / 13, rounded half away from
// zero. Positions and sizes are whole, non-negative pixels.
QRect ScaleToTextHeight(const QRect& designed, int textHeight);
