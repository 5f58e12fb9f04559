#include "memory_estimate.h"

#include <QByteArray>
#include <QFile>
#include <limits>

// See CommandMemoryNeed: per character of the command's source and result.
static constexpr qint64 kBytesPerSourceCharacter = 4;
static constexpr qint64 kBytesPerResultCharacter = 48;

qint64 CommandMemoryNeed(qint64 sourceCharacters, qint64 resultCharacters) {
  return kBytesPerSourceCharacter * sourceCharacters + kBytesPerResultCharacter * resultCharacters;
}

std::optional<qint64> AvailableMemory() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  // A file of the kernel's: its size reads as 0, so read it as a stream.
  if (!meminfo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  return MemAvailableIn(meminfo.readAll());
}

std::optional<qint64> MemAvailableIn(QByteArrayView meminfo) {
  // A line such as "MemAvailable:   22846540 kB".
  static constexpr QByteArrayView kKey = "MemAvailable:";
  for (const QByteArray& line : meminfo.toByteArray().split('\n')) {
    if (!line.startsWith(kKey)) continue;
    const QList<QByteArray> fields = line.sliced(kKey.size()).simplified().split(' ');
    bool ok = false;
    const qint64 kilobytes = fields.value(0).toLongLong(&ok);
    if (!ok || kilobytes < 0 || kilobytes > std::numeric_limits<qint64>::max() / 1024 || fields.size() != 2 ||
        fields[1] != "kB") {
      return std::nullopt;
    }
    return kilobytes * 1024;
  }
  return std::nullopt;
}
