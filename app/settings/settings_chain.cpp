#include "settings_chain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

#include "byte_paths.h"
#include "secret_bytes.h"

namespace {
// This file's messages, in the translators' context "SettingsChain".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(SettingsChain)
};
}  // namespace

static constexpr char kSettingsFolder[] = "nibblecrypt";
static constexpr char kSettingsFileName[] = "nibblecrypt.conf";

// How long an empty file is watched for a truncation still under way: as
// long as any change counts as recent. A writer held up inside its
// truncation (a loaded machine) shows the empty file with its old change
// time for that long; a shorter look let such a file pass as settled.
static constexpr int kEmptyFileRecheckMs = kSettleWindowMs;

QByteArray UserSettingsFile() { return SettingsFileChain().constFirst(); }

QList<QByteArray> SettingsFileChain() {
  QList<QByteArray> folders{XdgUserFolder("XDG_CONFIG_HOME", ".config")};
  folders += XdgSystemFolders("XDG_CONFIG_DIRS", "/etc/xdg");
  QList<QByteArray> files;
  for (const QByteArray& folder : folders) files.append(JoinPath(JoinPath(folder, kSettingsFolder), kSettingsFileName));
  return files;
}

using Refusal = SettingsFileRefusal;

static SettingsFileReading Refused(Refusal refusal) {
  SettingsFileReading reading;
  reading.exists = true;
  reading.refusal = std::move(refusal);
  return reading;
}

static Refusal RefusalOf(Refusal::Kind kind, const QString& path) {
  Refusal refusal;
  refusal.kind = kind;
  refusal.path = path;
  return refusal;
}

static Refusal Unreadable(const QString& file, int error, const QString& cause = {}) {
  Refusal refusal = RefusalOf(Refusal::Kind::kUnreadable, file);
  refusal.error = error;
  refusal.cause = cause;
  return refusal;
}

static FoundThing ThingOf(mode_t mode) {
  if (S_ISREG(mode)) return FoundThing::kFile;
  if (S_ISDIR(mode)) return FoundThing::kFolder;
  if (S_ISFIFO(mode)) return FoundThing::kNamedPipe;
  if (S_ISSOCK(mode)) return FoundThing::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FoundThing::kDevice;
  return FoundThing::kOther;
}

static Refusal NotRegular(const QString& file, mode_t mode) {
  Refusal refusal = RefusalOf(Refusal::Kind::kNotRegular, file);
  refusal.found = ThingOf(mode);
  return refusal;
}

// Why the folder that `opening` stopped at hides the settings, or nothing
// where it is open or simply missing.
static std::optional<Refusal> FolderRefusal(const FolderOpening& opening) {
  using Outcome = FolderOpening::Outcome;
  Refusal refusal = RefusalOf(Refusal::Kind::kCannotEnter, ShownPath(opening.level));
  switch (opening.outcome) {
    case Outcome::kOpened:
    case Outcome::kMissing:
    case Outcome::kCannotMake:  // never asked for here
      return std::nullopt;
    case Outcome::kLinkToNothing:
      refusal.kind = Refusal::Kind::kFolderLinkToNothing;
      refusal.linkTarget = ShownPath(opening.linkTarget);
      break;
    case Outcome::kFileOnTheWay:
      refusal.kind = Refusal::Kind::kFileOnTheWay;
      break;
    case Outcome::kNotAFolder:
      refusal.kind = Refusal::Kind::kNotAFolder;
      refusal.found = ThingOf(opening.mode);
      break;
    case Outcome::kCannotEnter:
      if (opening.error == ELOOP) {
        refusal.kind = Refusal::Kind::kLinkLoop;
      } else {
        refusal.error = opening.error;
      }
      break;
    case Outcome::kCannotList:
      refusal.kind = Refusal::Kind::kCannotList;
      refusal.error = opening.error;
      break;
  }
  return refusal;
}

// ---- The messages ----

// `file`, which is not a regular file, in the settings file's place. Each
// message names the kind of thing in a sentence of its own, for translators.
static QString NotRegularText(const QString& file, FoundThing found) {
  switch (found) {
    case FoundThing::kFolder:
      return Text::tr("%1 is a folder, but the settings must be a file of that name. Move the folder away.").arg(file);
    case FoundThing::kNamedPipe:
      return Text::tr("%1 is a named pipe, but the settings must be a regular file of that name. Move it away.")
          .arg(file);
    case FoundThing::kSocket:
      return Text::tr("%1 is a socket, but the settings must be a regular file of that name. Move it away.").arg(file);
    case FoundThing::kDevice:
      return Text::tr("%1 is a device, but the settings must be a regular file of that name. Move it away.").arg(file);
    case FoundThing::kFile:  // not met: a regular file is read
    case FoundThing::kOther:
      break;
  }
  return Text::tr("%1 is not a regular file, but the settings must be a regular file of that name. Move it away.")
      .arg(file);
}

// `folder`, which is not a folder, in the settings folder's place.
static QString NotAFolderText(const QString& folder, FoundThing found) {
  switch (found) {
    case FoundThing::kFile:
      return Text::tr("%1 is a file, but the settings belong in a folder of that name. Move it away.").arg(folder);
    case FoundThing::kNamedPipe:
      return Text::tr("%1 is a named pipe, but the settings belong in a folder of that name. Move it away.")
          .arg(folder);
    case FoundThing::kSocket:
      return Text::tr("%1 is a socket, but the settings belong in a folder of that name. Move it away.").arg(folder);
    case FoundThing::kDevice:
      return Text::tr("%1 is a device, but the settings belong in a folder of that name. Move it away.").arg(folder);
    case FoundThing::kFolder:  // not met: a folder is opened
    case FoundThing::kOther:
      break;
  }
  return Text::tr("%1 is not a regular file, but the settings belong in a folder of that name. Move it away.")
      .arg(folder);
}

// The messages about a folder on the way to the file.
static QString FolderRefusalText(const Refusal& refusal) {
  const QString& folder = refusal.path;
  switch (refusal.kind) {
    case Refusal::Kind::kFolderLinkToNothing:
      return Text::tr(
                 "The folder %1 is a link to %2, which does not exist, so the settings there cannot be read. "
                 "Make the link point to your settings folder again, or remove it.")
          .arg(folder, refusal.linkTarget);
    case Refusal::Kind::kFileOnTheWay:
      return Text::tr(
                 "A part of the path %1 is a file where a folder belongs, so the settings there cannot be read. "
                 "Move that file away.")
          .arg(folder);
    case Refusal::Kind::kNotAFolder:
      return NotAFolderText(folder, refusal.found);
    case Refusal::Kind::kCannotEnter:
      return Text::tr(
                 "The folder %1 cannot be looked into (%2), so the settings in it cannot be checked. Make it "
                 "readable for yourself (chmod u+rx), or move it away.")
          .arg(folder, ErrnoText(refusal.error));
    case Refusal::Kind::kCannotList:
      return Text::tr(
                 "The folder %1 cannot be read (%2), so the settings in it cannot be checked. Make it readable for "
                 "yourself (chmod u+rx), or move it away.")
          .arg(folder, ErrnoText(refusal.error));
    default:
      return {};
  }
}

QString SettingsFileRefusalText(const Refusal& refusal) {
  const QString& file = refusal.path;
  switch (refusal.kind) {
    case Refusal::Kind::kUnreadable:
      return Text::tr("The settings file %1 cannot be read (%2). Check that it is a file you may read.")
          .arg(file, refusal.error != 0 ? ErrnoText(refusal.error) : refusal.cause);
    case Refusal::Kind::kNotRegular:
      return NotRegularText(file, refusal.found);
    case Refusal::Kind::kTooLarge:
      return Text::tr(
                 "The settings file %1 is larger than %2 KB, which no settings file of nibblecrypt needs. Remove "
                 "what does not belong in it.")
          .arg(file, QString::number(kMaxSettingsFileBytes / 1024));
    case Refusal::Kind::kDanglingLink:
      return Text::tr(
                 "The settings file %1 is a link to %2, which does not exist. Remove the link, or make it point to "
                 "your settings file.")
          .arg(file, refusal.linkTarget);
    case Refusal::Kind::kBeingChanged:
      return Text::tr(
                 "The settings file %1 is being changed: it changed again each time it was read during a second. "
                 "Try again once the program that writes it has finished.")
          .arg(file);
    case Refusal::Kind::kLinkLoop:
      return Text::tr(
                 "%1 is a link that leads round in a loop of links to no file or folder, so the settings there "
                 "cannot be read. Make the link point to your settings, or remove it.")
          .arg(file);
    case Refusal::Kind::kFormat:
      return SettingsProblemText(refusal.format, file);
    default:
      return FolderRefusalText(refusal);
  }
}

static qint64 Nanoseconds(const timespec& time) {
  return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool Unchanged(const struct stat& before, const struct stat& after) {
  return before.st_dev == after.st_dev && before.st_ino == after.st_ino && before.st_size == after.st_size &&
         Nanoseconds(before.st_mtim) == Nanoseconds(after.st_mtim) &&
         Nanoseconds(before.st_ctim) == Nanoseconds(after.st_ctim);
}

// Whether an empty file seen as `seen` is settled: not being truncated right
// now. A truncation shows the new size before it sets the change time, at its
// very end (ext4 frees the blocks in between), so an empty file with an old
// change time may be one being truncated right now: it is looked at once more
// a moment later, when the blocks it still frees are gone too. Only an empty
// file waits for this, and only once in each state: a later read that finds
// the file at `path` just as that look left it (the same file, change time
// and blocks; the change time was long past then, so nothing has touched the
// file since) needs no second look. Its contents are still read afresh.
static bool EmptyFileSettled(const QByteArray& path, int descriptor, const struct stat& seen) {
  static std::mutex mutex;
  static QHash<QByteArray, struct stat> settled;  // guarded by `mutex`
  const auto same = [](const struct stat& x, const struct stat& y) {
    return Unchanged(x, y) && x.st_blocks == y.st_blocks;
  };
  {
    const std::lock_guard lock(mutex);
    if (const auto known = settled.constFind(path); known != settled.cend() && same(*known, seen)) return true;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kEmptyFileRecheckMs));
  struct stat later {};
  const bool unchanged = fstat(descriptor, &later) == 0 && same(seen, later);
  const std::lock_guard lock(mutex);
  if (unchanged) {
    settled.insert(path, later);
  } else {
    settled.remove(path);
  }
  return unchanged;
}

namespace {
// One read of the file, and whether it may be taken as it is. `settleInMs`:
// how long until a file that changed a moment ago counts as settled.
struct OneReading {
  SettingsFileReading reading;
  bool settled = true;
  qint64 settleInNs = 0;
};
}  // namespace

// What a look at `name` in the open folder `folder` answers before the file
// is opened: nothing there, a link to nothing, a file that cannot be looked
// at, anything but a regular file, or a file too large. Nothing where the
// file is to be opened and read.
static std::optional<SettingsFileReading> AnswerBeforeOpening(int folder, const QByteArray& name, const QString& file) {
  struct stat status {};
  if (fstatat(folder, name.constData(), &status, 0) != 0) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && fstatat(folder, name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0) {
      Refusal refusal = RefusalOf(Refusal::Kind::kDanglingLink, file);
      refusal.linkTarget = ShownPath(LinkTargetAt(folder, name.constData()));
      return Refused(std::move(refusal));
    }
    if (error == ELOOP) return Refused(RefusalOf(Refusal::Kind::kLinkLoop, file));
    if (error != ENOENT) return Refused(Unreadable(file, error));
    return SettingsFileReading{};  // nothing there, which is fine
  }
  // Checked before opening: opening a pipe would wait for a writer, and a
  // device may act on being opened.
  if (!S_ISREG(status.st_mode)) return Refused(NotRegular(file, status.st_mode));
  if (status.st_size > kMaxSettingsFileBytes) return Refused(RefusalOf(Refusal::Kind::kTooLarge, file));
  return std::nullopt;
}

// Reads the open file `descriptor` into `bytes`, up to their capacity;
// unbuffered and into room reserved first, so that no buffer or reallocation
// on the way leaves a copy of the key behind. Returns the reader's error, or
// an empty string.
static QString ReadAll(int descriptor, SecretBytes& bytes) {
  qsizetype size = 0;
  QFile reader;
  if (reader.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
    for (qint64 got = 0; size < bytes.capacity(); size += got) {
      got = reader.read(bytes.data() + size, bytes.capacity() - size);
      if (got <= 0) break;
    }
  }
  bytes.Resize(size);
  return reader.error() != QFileDevice::NoError ? reader.errorString() : QString();
}

// Whether a read of `size` bytes between the looks `before` and `after` at
// the open file `descriptor` (`after` null where the second look failed) saw
// the file settled, into `once`: not changed during the read, nor a moment
// before it (then `once.settleInNs` says how long until it counts as
// settled). `now`: the clock just before the look `after`.
static void JudgeSettled(const QByteArray& path, int descriptor, const struct stat& before, const struct stat* after,
                         const timespec& now, qsizetype size, OneReading& once) {
  // A file that grew past the limit is refused as too large, not waited for.
  if (after == nullptr || !Unchanged(before, *after) || (size <= kMaxSettingsFileBytes && size != after->st_size)) {
    once.settled = false;
    return;
  }
  // A change time ahead of the clock by more than the window (another
  // machine's clock, on a network file system) cannot be waited out, and
  // tells nothing; the before and after looks still do.
  const qint64 age = Nanoseconds(now) - Nanoseconds(after->st_ctim);
  const qint64 window = qint64{kSettleWindowMs} * 1'000'000;
  if (age < window && age > -window) {
    once.settled = false;
    once.settleInNs = window - age;
    return;
  }
  // An empty file that still holds blocks is inside a truncation that has
  // not freed them yet (a writer held up there, on a loaded machine, for
  // longer than any look): its old change time says nothing yet. Read as
  // empty, it would let the next file's key stand in for the user's.
  once.settled = size != 0 || (after->st_blocks == 0 && EmptyFileSettled(path, descriptor, *after));
}

static OneReading ReadOnce(const QByteArray& path, const QString& file) {
  OneReading once;
  const FolderOpening opening = OpenFolderByLevels(FolderOf(path), MissingFolders::kLeave, 2);
  if (std::optional<Refusal> refusal = FolderRefusal(opening)) {
    once.reading = Refused(std::move(*refusal));
    return once;
  }
  if (opening.outcome != FolderOpening::Outcome::kOpened) return once;  // no folder, no file
  const int folder = opening.folder.get();
  const QByteArray name = LastPartOf(path);
  if (std::optional<SettingsFileReading> answer = AnswerBeforeOpening(folder, name, file)) {
    once.reading = std::move(*answer);
    return once;
  }

  // O_NONBLOCK: should a pipe have taken the file's place since the check,
  // the open does not wait; the second check below then refuses it.
  const Descriptor opened(openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.isOpen()) {
    once.reading = Refused(Unreadable(file, errno));
    return once;
  }
  struct stat before {};
  if (fstat(opened.get(), &before) != 0 || !S_ISREG(before.st_mode)) {
    once.reading = Refused(NotRegular(file, before.st_mode));
    return once;
  }
  // One byte more than allowed, to tell a file that grew since the check.
  SecretBytes bytes(kMaxSettingsFileBytes + 1);  // may hold the key: its owner clears it
  const QString readError = ReadAll(opened.get(), bytes);
  // The clock before the second look: a reader held up between the two
  // then sees the change time as younger than it is, never as older.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  struct stat after {};
  const bool lookedAfter = fstat(opened.get(), &after) == 0;
  JudgeSettled(path, opened.get(), before, lookedAfter ? &after : nullptr, now, bytes.size(), once);
  if (!once.settled) return once;

  if (!readError.isEmpty()) {
    once.reading = Refused(Unreadable(file, 0, readError));
  } else if (bytes.size() > kMaxSettingsFileBytes) {
    once.reading = Refused(RefusalOf(Refusal::Kind::kTooLarge, file));
  } else {
    once.reading.exists = true;
    once.reading.parsed = ParseSettings(bytes.view(), file);
    if (once.reading.parsed.problem) {
      Refusal refusal = RefusalOf(Refusal::Kind::kFormat, file);
      refusal.format = *once.reading.parsed.problem;
      once.reading.refusal = std::move(refusal);
    }
  }
  return once;
}

SettingsFileReading ReadSettingsFile(const QByteArray& path) {
  using Clock = std::chrono::steady_clock;
  const QString file = ShownPath(path);
  const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(kSettleLimitMs);
  for (;;) {
    OneReading once = ReadOnce(path, file);
    if (once.settled) return std::move(once.reading);
    const Clock::time_point now = Clock::now();
    if (now >= limit) {
      return Refused(RefusalOf(Refusal::Kind::kBeingChanged, file));
    }
    // Changed during the read: look again soon. Changed a moment ago: look
    // again once that moment is over.
    const auto wait =
        std::max<Clock::duration>(std::chrono::nanoseconds(once.settleInNs), std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::min<Clock::duration>(wait, limit - now));
  }
}
