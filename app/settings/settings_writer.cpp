#include "settings_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "byte_paths.h"
#include "secret_bytes.h"
#include "settings_chain.h"

namespace {
// This file's messages, in the translators' context "SettingsWriter".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};
}  // namespace

// Puts `contents` in place of the file `name` in `folder` atomically: written
// in full to a new file beside it first, then renamed over it, so that a
// crash or a full disk leaves the old file or the new one, never a mix. The
// new file has `mode` before it holds anything. Returns 0 or an errno value.
static int ReplaceFile(int folder, const QByteArray& name, QByteArrayView contents, mode_t mode) {
  QByteArray temporary;
  Descriptor written;
  for (int attempt = 0; attempt < 100 && !written.isOpen(); ++attempt) {
    temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    written = Descriptor(
        openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0600));
    if (!written.isOpen() && errno != EEXIST) return errno;
  }
  if (!written.isOpen()) return EEXIST;
  int error = fchmod(written.get(), mode) == 0 ? 0 : errno;
  for (qsizetype done = 0; error == 0 && done < contents.size();) {
    const ssize_t count =
        write(written.get(), contents.constData() + done, static_cast<size_t>(contents.size() - done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) error = count < 0 ? errno : EIO;
    if (count > 0) done += count;
  }
  if (error == 0 && fsync(written.get()) != 0) error = errno;
  if (error == 0 && close(written.release()) != 0) error = errno;
  if (error == 0 && renameat(folder, temporary.constData(), folder, name.constData()) != 0) error = errno;
  if (error != 0) unlinkat(folder, temporary.constData(), 0);
  return error;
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

// The contents of the file `parsed` with the setting `name` set to
// `newLine`, or its line removed when there is none; empty when there is
// nothing to remove. Every other byte stays as it was.
static std::optional<SecretBytes> EditedContents(const ParsedSettings& parsed, const QString& name,
                                                 const std::optional<SecretBytes>& newLine) {
  const QList<SettingsLine>& lines = parsed.lines;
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
  if (!newLine && existing < 0) return std::nullopt;
  const bool added = newLine && existing < 0;
  const qsizetype place = added ? PlaceForNewSetting(lines) : -1;

  qsizetype size = parsed.byteOrderMark.size() + (newLine ? newLine->size() + 2 * lineBreak.size() : 0);
  for (const SettingsLine& line : lines) size += line.text.size() + line.ending.size();
  SecretBytes contents(size);
  const auto addLine = [&contents, &lineBreak](QByteArrayView text) {
    contents.Append(text);
    contents.Append(lineBreak);
  };
  contents.Append(parsed.byteOrderMark);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == place) addLine(newLine->view());
    if (i == existing) {
      if (newLine) {
        contents.Append(newLine->view());
        contents.Append(lines[i].ending);
      }
      continue;
    }
    contents.Append(lines[i].text);
    // A last line without a line break gets one when a line follows it.
    contents.Append(added && i == place - 1 && lines[i].ending.isEmpty() ? lineBreak : lines[i].ending);
  }
  if (added && place == lines.size()) addLine(newLine->view());
  return contents;
}

// Puts `contents` in place of the settings file at `path` atomically, in
// the folder of the file that a link there points to; `exists` says whether
// the file was there when it was read, `file` names it in messages.
static QString SaveSettingsFile(const QByteArray& path, bool exists, QByteArrayView contents, const QString& file) {
  // A link to the settings file is written through, into the folder of the
  // file it points to, as the kernel resolves it.
  QByteArray target = path;
  if (char real[PATH_MAX]; exists && realpath(path.constData(), real) != nullptr) target = real;
  const FolderOpening folder = OpenFolderByLevels(FolderOf(target), MissingFolders::kMake);
  if (folder.outcome != FolderOpening::Outcome::kOpened) {
    if (folder.outcome == FolderOpening::Outcome::kCannotMake) {
      return Text::tr("The folder %1 cannot be made (%2).").arg(ShownPath(folder.level), ErrnoText(folder.error));
    }
    return Text::tr("The settings file %1 could not be written: the folder %2 cannot be used. Check that folder; the "
              "file was left as it was.")
        .arg(file, ShownPath(folder.level));
  }
  const QByteArray fileName = LastPartOf(target);
  // An existing file keeps its mode; a new one is its owner's alone.
  struct stat present {};
  const mode_t mode =
      fstatat(folder.folder.get(), fileName.constData(), &present, 0) == 0 ? present.st_mode & 07777 : mode_t{0600};
  if (const int error = ReplaceFile(folder.folder.get(), fileName, contents, mode); error != 0) {
    return Text::tr("The settings file %1 could not be written (%2); it was left as it was.").arg(file, ErrnoText(error));
  }
  return {};
}

QString WriteUserSetting(const QString& name, const std::optional<QString>& value) {
  const QByteArray path = UserSettingsFile();
  const QString file = ShownPath(path);
  std::optional<SecretBytes> newLine;
  if (value) {
    std::optional<QByteArray> formatted = FormatSetting(name, *value);
    if (!formatted) {
      return Text::tr("The setting %1 cannot be written to %2: its value holds a line break or another control character, "
                "or starts with @.")
          .arg(name, file);
    }
    newLine = SecretBytes::TakeOver(*formatted);  // the line may hold the key
  }

  const SettingsFileReading reading = ReadSettingsFile(path);
  if (!reading.error().isEmpty()) {
    return Text::tr("%1 was not changed, so that nothing in it is lost. %2").arg(file, reading.error());
  }
  const std::optional<SecretBytes> contents = EditedContents(reading.parsed, name, newLine);
  if (!contents) return {};  // nothing to remove
  return SaveSettingsFile(path, reading.exists, contents->view(), file);
}
