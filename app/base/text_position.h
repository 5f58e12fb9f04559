// Where a character stands in a text, as messages name it for the user: its
// character number counted from 1, each line break and each character outside
// the Basic Multilingual Plane counting as one, and its line counted from 1.
// Line breaks are '\n', U+2028 and U+2029 (a text box's raw text ends its
// lines in U+2029).
#pragma once

#include <QStringView>

struct TextPosition {
  qsizetype character = 1;
  qsizetype line = 1;
};

// The position of the UTF-16 code unit at `index` of `text`; an index at the
// end gives the position just after the last character.
TextPosition PositionIn(QStringView text, qsizetype index);

// The code point that starts at the UTF-16 code unit `index` of `text`: a
// surrogate pair taken whole, a lone surrogate as itself. `units` gets the
// number of code units it takes (1 or 2).
char32_t CodePointAt(QStringView text, qsizetype index, qsizetype& units);
char32_t CodePointAt(QStringView text, qsizetype index);
