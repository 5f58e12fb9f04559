// A settings file's bytes cut into lines, each with the line break that
// ends it, and how the file's lines end: what the format's reader needs to
// see a carriage return alone that other readers and editors take apart.
#pragma once

#include <QByteArrayView>

// How a file's lines end, as far as a carriage return alone is concerned.
enum class LineEnds {
  kNoLineFeed,  // no line feed at all: every line break is a CR alone
  kLineFeed,    // a line feed ends some lines without a CR before it
  kCrLf,        // every line feed has a CR before it
};

LineEnds LineEndsOf(QByteArrayView bytes);

// One line of the file's bytes and the line break that ends it.
struct RawLine {
  QByteArrayView text;
  QByteArrayView ending;  // "\n", "\r\n", "\r", or empty at the end of the file
};

// The line that starts at `start` of `bytes`; `start` moves on to the next
// one. LF, CR LF and CR each end a line; the last line has no ending.
RawLine NextLine(QByteArrayView bytes, qsizetype& start);
