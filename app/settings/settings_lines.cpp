/*
 * Finds line breaks by looking at CR and LF bytes alone, which never occur inside a longer UTF-8
 * character.
 */
#include "settings_lines.h"

LineEnds LineEndsOf(QByteArrayView bytes) {
  if (!bytes.contains('\n')) return LineEnds::kNoLineFeed;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return LineEnds::kLineFeed;
  }
  return LineEnds::kCrLf;
}

RawLine NextLine(QByteArrayView bytes, qsizetype& start) {
  qsizetype end = start;
  while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
  qsizetype next = end;
  // CR LF is one ending: for "a\r\nb" end is 1 and next is 3.
  if (next < bytes.size()) next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
  const RawLine line{bytes.sliced(start, end - start), bytes.sliced(end, next - end)};
  start = next;
  return line;
}
