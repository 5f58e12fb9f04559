#include "keyring_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <optional>

#include "byte_paths.h"

namespace {
// This file's messages, in the translators' context "KeyringRecord".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(KeyringRecord)
};
}  // namespace

static constexpr char kKeyRemembered[] = "key-remembered";
static constexpr char kRememberUnticked[] = "remember-unticked";

// The record's folder as bytes, under the XDG state folder (HOME and the
// variable may hold names that are not UTF-8).
static QByteArray RecordFolder() { return JoinPath(XdgUserFolder("XDG_STATE_HOME", ".local/state"), "nibblecrypt"); }

QString KeyRecordFolderForDisplay() { return ShownPath(RecordFolder()); }

namespace {
enum class Marker { kAbsent, kPresent, kUnknown };
}

// Whether the marker `name` is there; kUnknown with `error` set when the
// system cannot say (a folder on the way that cannot be searched, a file in
// a folder's place, no home folder).
static Marker ReadMarker(const char* name, int& error) {
  const QByteArray folder = RecordFolder();
  struct stat status {};
  if (stat((folder + '/' + name).constData(), &status) == 0) return Marker::kPresent;
  error = errno;
  return error == ENOENT ? Marker::kAbsent : Marker::kUnknown;
}

// Makes every missing folder of `folder`, readable by the user alone, as
// the base directory rules ask for the state folder.
static bool MakeFolders(const QByteArray& folder) {
  for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
    const QByteArray level = slash == -1 ? folder : folder.left(slash);
    if (mkdir(level.constData(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == -1) break;
  }
  struct stat status {};
  if (stat(folder.constData(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

static constexpr char kMarkerText[] =
    "Written by nibblecrypt: a record of the desktop's keyring. This file holds no secret.\n";

// Puts the marker `name` in place or removes it; the system's reason when
// that fails, else an empty string.
static QString SetMarker(const char* name, bool present) {
  const QByteArray folder = RecordFolder();
  const QByteArray path = folder + '/' + name;
  if (!present) {
    if (unlink(path.constData()) != 0 && errno != ENOENT) return qt_error_string(errno);
    return {};
  }
  if (!MakeFolders(folder)) return qt_error_string(errno);
  const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return qt_error_string(errno);
  const ssize_t written = write(file, kMarkerText, sizeof kMarkerText - 1);
  const int writeError = errno;
  close(file);
  if (written != static_cast<ssize_t>(sizeof kMarkerText - 1))
    return qt_error_string(written < 0 ? writeError : ENOSPC);
  return {};
}

KeyRecordReading ReadKeyRecord() {
  int error = 0;
  switch (ReadMarker(kKeyRemembered, error)) {
    case Marker::kAbsent:
      return {RecordedKey::kNone, {}};
    case Marker::kPresent:
      return {RecordedKey::kRemembered, {}};
    case Marker::kUnknown:
      break;
  }
  return {RecordedKey::kUnreadable, Text::tr("The record in %1 of whether a key is remembered cannot be read (%2).")
                                        .arg(KeyRecordFolderForDisplay(), qt_error_string(error))};
}

QString RecordKeyRemembered(bool remembered) {
  const QString problem = SetMarker(kKeyRemembered, remembered);
  if (problem.isEmpty()) return {};
  return remembered ? Text::tr("The record in %1 that a key is remembered could not be written (%2).")
                          .arg(KeyRecordFolderForDisplay(), problem)
                    : Text::tr("The record in %1 that a key is remembered could not be removed (%2).")
                          .arg(KeyRecordFolderForDisplay(), problem);
}

// The choice made in this session, which wins over the record (whose write
// may have failed).
static std::optional<bool> sessionRememberChoice;

bool RememberChoice() {
  if (sessionRememberChoice) return *sessionRememberChoice;
  int error = 0;
  return ReadMarker(kRememberUnticked, error) != Marker::kPresent;
}

void SetRememberChoice(bool remember) {
  sessionRememberChoice = remember;
  // A failed write costs only the choice at the next start, which then
  // shows the box ticked, as at the first start.
  SetMarker(kRememberUnticked, !remember);
}
