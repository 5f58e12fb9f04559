#include "keyring_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "byte_paths.h"

static constexpr char kKeyRemembered[] = "key-remembered";
static constexpr char kRememberTicked[] = "remember-ticked";
static constexpr char kRememberUntickedBefore[] = "remember-unticked";

// The record's folder as bytes, under the XDG state folder (HOME and the
// variable may hold names that are not UTF-8).
static QByteArray RecordFolder() { return JoinPath(XdgUserFolder("XDG_STATE_HOME", ".local/state"), "nibblecrypt"); }

QString KeyRecordFolderForDisplay() { return ShownPath(RecordFolder()); }

namespace {
enum class Marker { kAbsent, kPresent, kUnknown };

// What a look at a marker found: kUnknown with the reason, for a message.
struct MarkerLook {
  Marker marker = Marker::kAbsent;
  int error = 0;          // for kUnknown but a link to nothing or in a loop: the errno
  QByteArray link;        // for a link to nothing or in a loop: the link, as written
  QByteArray linkTarget;  // and, for a link to nothing, its target
  bool loop = false;      // whether `link` leads round in a loop
};

// What changing a marker found: the errno when it failed, and the link on
// the folder's way that leads round in a loop, where that is why.
struct MarkerChange {
  int error = 0;
  QByteArray loopingLink;
};
}  // namespace

// Whether the marker `name` is there, with the path reached one level at a
// time as the kernel reaches it (byte_paths.h). A folder missing on the way
// is a record never written (a first run); a link to nothing, at any level
// or in the marker's place, may stand for a record that is somewhere else,
// so it is kUnknown, as are a file where a folder belongs and a folder that
// cannot be searched.
static MarkerLook LookForMarker(const char* name) {
  MarkerLook look;
  const FolderOpening opening = OpenFolderByLevels(RecordFolder(), MissingFolders::kLeave);
  using Outcome = FolderOpening::Outcome;
  switch (opening.outcome) {
    case Outcome::kOpened:
      break;
    case Outcome::kMissing:
      return look;
    case Outcome::kLinkToNothing:
      look.marker = Marker::kUnknown;
      look.link = opening.level;
      look.linkTarget = opening.linkTarget;
      return look;
    case Outcome::kFileOnTheWay:
    case Outcome::kNotAFolder:
      look.marker = Marker::kUnknown;
      look.error = ENOTDIR;
      return look;
    case Outcome::kCannotEnter:
    case Outcome::kCannotList:
    case Outcome::kCannotMake:
      look.marker = Marker::kUnknown;
      look.error = opening.error;
      // ELOOP on entering: `level` itself is the link that loops.
      look.loop = opening.outcome == Outcome::kCannotEnter && opening.error == ELOOP;
      if (look.loop) look.link = opening.level;
      return look;
  }
  struct stat status {};
  if (fstatat(opening.folder.get(), name, &status, 0) == 0) {
    look.marker = Marker::kPresent;
    return look;
  }
  const int error = errno;
  if (error == ENOENT && fstatat(opening.folder.get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    look.marker = Marker::kUnknown;
    look.link = JoinPath(RecordFolder(), name);
    look.linkTarget = LinkTargetAt(opening.folder.get(), name);
    return look;
  }
  if (error == ENOENT) return look;
  look.marker = Marker::kUnknown;
  look.error = error;
  look.loop = error == ELOOP;
  if (look.loop) look.link = JoinPath(RecordFolder(), name);
  return look;
}

static constexpr char kMarkerText[] =
    "Written by nibblecrypt: a record of the desktop's keyring. This file holds no secret.\n";

// Puts the marker `name` in place or removes it, in the record's folder
// reached as the kernel reaches it; the folders on the way are made where
// missing (0700, as the base directory rules ask for the state folder).
// What failed, if anything.
static MarkerChange SetMarker(const char* name, bool present) {
  const FolderOpening opening =
      OpenFolderByLevels(RecordFolder(), present ? MissingFolders::kMake : MissingFolders::kLeave);
  using Outcome = FolderOpening::Outcome;
  switch (opening.outcome) {
    case Outcome::kOpened:
      break;
    case Outcome::kMissing:  // only when removing: nothing to remove
      return {};
    case Outcome::kLinkToNothing:
      return {ENOENT, {}};
    case Outcome::kFileOnTheWay:
    case Outcome::kNotAFolder:
      return {ENOTDIR, {}};
    case Outcome::kCannotEnter:
      if (opening.error == ELOOP) return {ELOOP, opening.level};
      return {opening.error, {}};
    case Outcome::kCannotList:
    case Outcome::kCannotMake:
      return {opening.error, {}};
  }
  const int folder = opening.folder.get();
  // O_PATH descriptors serve openat and unlinkat as folders.
  if (!present) {
    if (unlinkat(folder, name, 0) != 0 && errno != ENOENT) return {errno, {}};
    return {};
  }
  const Descriptor file(openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!file.isOpen()) return {errno, {}};
  const ssize_t written = write(file.get(), kMarkerText, sizeof kMarkerText - 1);
  if (written != static_cast<ssize_t>(sizeof kMarkerText - 1)) return {written < 0 ? errno : ENOSPC, {}};
  return {};
}

KeyRecordReading ReadKeyRecord() {
  const MarkerLook look = LookForMarker(kKeyRemembered);
  switch (look.marker) {
    case Marker::kAbsent:
      return {RecordedKey::kNone, {}};
    case Marker::kPresent:
      return {RecordedKey::kRemembered, {}};
    case Marker::kUnknown:
      break;
  }
  KeyRecordProblem problem;
  problem.folder = KeyRecordFolderForDisplay();
  if (look.loop) {
    problem.kind = KeyRecordProblem::Kind::kLinkLoop;
    problem.link = ShownPath(look.link);
    problem.error = look.error;
  } else if (!look.link.isEmpty()) {
    problem.kind = KeyRecordProblem::Kind::kLinkToNothing;
    problem.link = ShownPath(look.link);
    problem.linkTarget = ShownPath(look.linkTarget);
  } else {
    problem.kind = KeyRecordProblem::Kind::kUnreadable;
    problem.error = look.error;
  }
  return {RecordedKey::kUnreadable, problem};
}

KeyRecordProblem RecordKeyRemembered(bool remembered) {
  KeyRecordProblem problem;
  const MarkerChange change = SetMarker(kKeyRemembered, remembered);
  problem.error = change.error;
  if (problem.error == 0) return problem;
  problem.kind = remembered ? KeyRecordProblem::Kind::kNotWritten : KeyRecordProblem::Kind::kNotRemoved;
  if (!change.loopingLink.isEmpty()) {
    problem.kind = KeyRecordProblem::Kind::kLinkLoop;
    problem.link = ShownPath(change.loopingLink);
  }
  problem.folder = KeyRecordFolderForDisplay();
  return problem;
}

// The choice made in this session, which wins over the record (whose write
// may have failed).
static std::optional<bool> sessionRememberChoice;

bool RememberChoice() {
  if (sessionRememberChoice) return *sessionRememberChoice;
  return LookForMarker(kRememberTicked).marker == Marker::kPresent;
}

void SetRememberChoice(bool remember) {
  sessionRememberChoice = remember;
  // A failed write costs only the choice at the next start, which then
  // shows the box unticked, as at the first start.
  SetMarker(kRememberTicked, remember);
  // The marker of earlier versions, which recorded the opposite choice.
  SetMarker(kRememberUntickedBefore, false);
}
