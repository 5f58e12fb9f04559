#include "settings_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// The temporary files of ReplaceFile: "." + the file's name + "." + a
// random 64-bit number in base 36 (1 to 13 digits and small letters).
static QByteArray TemporaryName(const QByteArray& name) {
  return '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

static bool IsTemporaryNameOf(QByteArrayView candidate, const QByteArray& name) {
  const QByteArray prefix = '.' + name + '.';
  if (!candidate.startsWith(prefix)) return false;
  const QByteArrayView number = candidate.sliced(prefix.size());
  if (number.isEmpty() || number.size() > 13) return false;
  for (const char c : number) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// Removes the temporary files of ReplaceFile for `name` in `folder` that a
// crash or a kill between their write and their rename left behind: they
// may hold the key in clear text. A writer holds a lock on its temporary
// file from its creation to its rename, so a file that can be locked has
// no writer left (another window's write under way is left alone). Only
// regular files of this user by the exact name pattern go; anything else
// (a link, a folder, another program's file) stays. Best effort: a folder
// that cannot be listed is left as it is.
static void RemoveStaleTemporaryFiles(int folder, const QByteArray& name) {
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = fdopendir(listed);
  if (entries == nullptr) {
    close(listed);
    return;
  }
  QList<QByteArray> stale;
  while (const dirent* entry = readdir(entries)) {
    if (IsTemporaryNameOf(entry->d_name, name)) stale.append(entry->d_name);
  }
  closedir(entries);
  for (const QByteArray& candidate : stale) {
    const Descriptor file(openat(folder, candidate.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
      continue;
    }
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a write under way
    struct stat named {};
    if (fstatat(folder, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == status.st_dev &&
        named.st_ino == status.st_ino) {
      unlinkat(folder, candidate.constData(), 0);
    }
  }
}

// Puts `contents` in place of the file `name` in `folder` atomically: written
// in full to a new file beside it first, then renamed over it, so that a
// crash or a full disk leaves the old file or the new one, never a mix. The
// new file is its owner's alone (0600) as long as it has its temporary name,
// whatever `mode`, since it may hold the key; it takes `mode` once it is in
// place. Our own temporary files left by an earlier crash go first. Returns
// 0 or an errno value.
static int ReplaceFile(int folder, const QByteArray& name, QByteArrayView contents, mode_t mode) {
  RemoveStaleTemporaryFiles(folder, name);
  QByteArray temporary;
  Descriptor written;
  for (int attempt = 0; attempt < 100 && !written.isOpen(); ++attempt) {
    temporary = TemporaryName(name);
    written =
        Descriptor(openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!written.isOpen() && errno != EEXIST) return errno;
    if (!written.isOpen()) continue;
    // Locked until renamed, so that another window's clean-up leaves it
    // alone; one that took it between its creation and the lock removed it.
    struct stat opened {};
    struct stat named {};
    if (flock(written.get(), LOCK_EX) != 0 || fstat(written.get(), &opened) != 0 ||
        fstatat(folder, temporary.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != opened.st_ino ||
        named.st_dev != opened.st_dev) {
      written = Descriptor();
    }
  }
  if (!written.isOpen()) return EEXIST;
  int error = fchmod(written.get(), 0600) == 0 ? 0 : errno;  // whatever the umask left
  for (qsizetype done = 0; error == 0 && done < contents.size();) {
    const ssize_t count =
        write(written.get(), contents.constData() + done, static_cast<size_t>(contents.size() - done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) error = count < 0 ? errno : EIO;
    if (count > 0) done += count;
  }
  if (error == 0 && fsync(written.get()) != 0) error = errno;
  if (error == 0 && renameat(folder, temporary.constData(), folder, name.constData()) != 0) error = errno;
  if (error != 0) {
    unlinkat(folder, temporary.constData(), 0);
    return error;
  }
  // In place: the mode the file had before, which its owner (this process
  // made it) can always give it. A crash before this leaves the file
  // stricter than it was, never looser.
  if (mode != 0600) fchmod(written.get(), mode);
  return 0;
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
// the file was there when it was read, `file` names it in its problem.
static SettingWriteProblem SaveSettingsFile(const QByteArray& path, bool exists, QByteArrayView contents,
                                            const QString& file) {
  SettingWriteProblem problem;
  problem.file = file;
  // A link to the settings file is written through, into the folder of the
  // file it points to, as the kernel resolves it.
  QByteArray target = path;
  if (char real[PATH_MAX]; exists && realpath(path.constData(), real) != nullptr) target = real;
  const FolderOpening folder = OpenFolderByLevels(FolderOf(target), MissingFolders::kMake);
  if (folder.outcome != FolderOpening::Outcome::kOpened) {
    const bool cannotMake = folder.outcome == FolderOpening::Outcome::kCannotMake;
    problem.kind =
        cannotMake ? SettingWriteProblem::Kind::kCannotMakeFolder : SettingWriteProblem::Kind::kFolderUnusable;
    problem.folder = ShownPath(folder.level);
    if (cannotMake) problem.error = folder.error;
    return problem;
  }
  const QByteArray fileName = LastPartOf(target);
  // An existing file keeps its mode; a new one is its owner's alone.
  struct stat present {};
  const mode_t mode =
      fstatat(folder.folder.get(), fileName.constData(), &present, 0) == 0 ? present.st_mode & 07777 : mode_t{0600};
  if (const int error = ReplaceFile(folder.folder.get(), fileName, contents, mode); error != 0) {
    problem.kind = SettingWriteProblem::Kind::kNotWritten;
    problem.error = error;
  }
  return problem;
}

SettingWriteProblem WriteUserSetting(const QString& name, const std::optional<QString>& value) {
  const QByteArray path = UserSettingsFile();
  SettingWriteProblem problem;
  problem.file = ShownPath(path);
  std::optional<SecretBytes> newLine;
  if (value) {
    std::optional<QByteArray> formatted = FormatSetting(name, *value);
    if (!formatted) {
      problem.kind = SettingWriteProblem::Kind::kValueRefused;
      problem.setting = name;
      return problem;
    }
    newLine = SecretBytes::TakeOver(*formatted);  // the line may hold the key
  }

  const SettingsFileReading reading = ReadSettingsFile(path);
  if (reading.refusal) {
    problem.kind = SettingWriteProblem::Kind::kFileRefused;
    problem.refusal = reading.refusal;
    return problem;
  }
  const std::optional<SecretBytes> contents = EditedContents(reading.parsed, name, newLine);
  if (!contents) return problem;  // nothing to remove
  return SaveSettingsFile(path, reading.exists, contents->view(), problem.file);
}

QString SettingWriteProblemText(const SettingWriteProblem& problem) {
  switch (problem.kind) {
    case SettingWriteProblem::Kind::kNone:
      return {};
    case SettingWriteProblem::Kind::kValueRefused:
      return Text::tr(
                 "The setting %1 cannot be written to %2: its value holds a line break or another control character, "
                 "or starts with @.")
          .arg(problem.setting, problem.file);
    case SettingWriteProblem::Kind::kFileRefused:
      return Text::tr("%1 was not changed, so that nothing in it is lost. %2")
          .arg(problem.file, problem.refusal ? SettingsFileRefusalText(*problem.refusal) : QString());
    case SettingWriteProblem::Kind::kCannotMakeFolder:
      return Text::tr("The folder %1 cannot be made (%2).").arg(problem.folder, ErrnoText(problem.error));
    case SettingWriteProblem::Kind::kFolderUnusable:
      return Text::tr(
                 "The settings file %1 could not be written: the folder %2 cannot be used. Check that folder; the "
                 "file was left as it was.")
          .arg(problem.file, problem.folder);
    case SettingWriteProblem::Kind::kNotWritten:
      break;
  }
  return Text::tr("The settings file %1 could not be written (%2); it was left as it was.")
      .arg(problem.file, ErrnoText(problem.error));
}
