// How many characters one paragraph of a text box can show.
//
// The toolkit places the lines of a paragraph at positions in 26.6 fixed
// point in 32 bits, so a paragraph taller than kTallestParagraph pixels
// overflows them: the whole box then shows nothing, although it holds the
// text (and copying it out works).
#pragma once

#include <QStringView>
#include <QtGlobal>

class QPlainTextEdit;

// Found by experiment: the lower box at its designed size (11-pixel font, 13
// pixels a line, about 49 letters a line) turned blank between 31 and 32
// million letters with a 44-pixel font and at about 126 million with the
// designed one, each time where its last line would start past 2^25 pixels,
// the largest position the fixed point above holds.
inline constexpr qint64 kTallestParagraph = qint64(1) << 25;

// The most characters one paragraph of `box`, as it is now laid out (width,
// font, wrapping), is sure to show when every character comes from
// `alphabet`, or from anywhere when `alphabet` is empty: as many lines as fit
// below kTallestParagraph, each holding as many of the widest character as
// fit in the box's width, or half as many where the box wraps by words (a
// line can end early to keep a word whole).
qint64 ParagraphCapacity(const QPlainTextEdit& box, QStringView alphabet = {});
