#include "settings_writer.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "secret_wipe.h"
#include "settings_chain.h"

static QString Tr(const char* text) { return QCoreApplication::translate("SettingsWriter", text); }

// Creates `folder` and the folders above it that are missing, each readable
// by its owner alone, as the XDG rules ask of the configuration folder.
static QString MakeFolders(const QString& folder) {
  if (QFileInfo(folder).isDir()) return {};
  if (const QString parent = QFileInfo(folder).path(); parent != folder) {
    if (const QString problem = MakeFolders(parent); !problem.isEmpty()) return problem;
  }
  if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
    return Tr("The folder %1 cannot be made (%2).")
        .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(errno)));
  }
  return {};
}

// Where a new setting line goes: after the last line of the top part (the
// lines before any group, and [General]), else before the first group.
static qsizetype PlaceForNewSetting(const QList<SettingsLine>& lines) {
  qsizetype place = -1;
  qsizetype firstGroup = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const SettingsLine& line = lines[i];
    if (line.kind == SettingsLine::Kind::kGroup && firstGroup < 0) firstGroup = i;
    const bool general = line.kind == SettingsLine::Kind::kGroup && line.topLevel;
    if ((line.kind == SettingsLine::Kind::kSetting && line.topLevel) || general) place = i + 1;
  }
  if (place >= 0) return place;
  return firstGroup >= 0 ? firstGroup : lines.size();
}

QString WriteUserSetting(const QString& name, const std::optional<QString>& value) {
  const QString path = UserSettingsFile();
  const QString file = QDir::toNativeSeparators(path);
  std::optional<QByteArray> newLine;
  if (value) {
    newLine = FormatSetting(name, *value);
    if (!newLine) {
      return Tr("The setting %1 cannot be written to %2: its value holds a line break or another control character, "
                "or starts with @.")
          .arg(name, file);
    }
  }

  SettingsFileReading reading = ReadSettingsFile(path);
  if (!reading.error().isEmpty()) {
    return Tr("%1 was not changed, so that nothing in it is lost: %2").arg(file, reading.error());
  }
  QList<SettingsLine>& lines = reading.parsed.lines;
  // The line break this file uses, for a line that is added.
  QByteArray lineBreak = "\n";
  for (const SettingsLine& line : lines) {
    if (!line.ending.isEmpty()) {
      lineBreak = line.ending;
      break;
    }
  }
  qsizetype existing = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == SettingsLine::Kind::kSetting && lines[i].topLevel && lines[i].name == name) existing = i;
  }
  if (existing >= 0) WipeSecret(lines[existing].text);  // the line may hold the key
  if (existing >= 0 && newLine) {
    lines[existing].text = *newLine;
  } else if (existing >= 0) {
    lines.removeAt(existing);
  } else if (newLine) {
    const qsizetype place = PlaceForNewSetting(lines);
    if (place > 0 && lines[place - 1].ending.isEmpty()) lines[place - 1].ending = lineBreak;
    SettingsLine added;
    added.kind = SettingsLine::Kind::kSetting;
    added.text = *newLine;
    added.ending = lineBreak;
    lines.insert(place, added);
  }

  const bool unchanged = !newLine && existing < 0;  // nothing to remove
  QByteArray contents = reading.parsed.byteOrderMark;
  if (!unchanged) {
    for (const SettingsLine& line : lines) contents += line.text + line.ending;
  }
  WipeSettings(reading.parsed);
  if (newLine) WipeSecret(*newLine);
  if (unchanged) return {};
  if (const QString problem = MakeFolders(QFileInfo(path).path()); !problem.isEmpty()) {
    WipeSecret(contents);
    return problem;
  }

  QSaveFile saved(path);
  // Unbuffered, so that write() reports a short write (a full disk, a size
  // limit): through its buffer, QSaveFile would commit the cut file as if
  // all had gone well.
  bool written = saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // QSaveFile gives a replacement the mode of the file it replaces; a new
  // file gets one that only its owner may read, before it holds anything.
  if (written && !reading.exists) written = saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  written = written && saved.write(contents) == contents.size();
  WipeSecret(contents);
  if (!written || !saved.commit()) {
    const QString reason = saved.errorString();
    saved.cancelWriting();
    return Tr("The settings file %1 could not be written (%2); it was left as it was.").arg(file, reason);
  }
  return {};
}
