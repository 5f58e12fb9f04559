// How much memory a command needs, and how much the machine has for it, so
// that a command too big for the machine is refused with a message rather
// than the program being killed with the text of both boxes.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// Bytes that a command's run needs beyond what the window holds before it:
// the copies of the source on its way to the cipher, the result on its way
// back, and the destination box's text, undo record and laid-out paragraph.
// Measured through the window (peak resident size during a click, 1 to 16 MB
// of text): 87-89 bytes per plain byte for Crypt, whose result is one long
// paragraph of two letters per byte; 45 bytes per character for Decrypt into
// one paragraph, 9-11 into short lines. The figures here lie a little above.
qint64 CommandMemoryNeed(qint64 sourceCharacters, qint64 resultCharacters);

// The memory the machine can give without swapping, in bytes: MemAvailable of
// /proc/meminfo. Empty where it cannot be read.
std::optional<qint64> AvailableMemory();

// MemAvailable in the contents of a /proc/meminfo file, in bytes.
std::optional<qint64> MemAvailableIn(QByteArrayView meminfo);
