/*
 * Builds, opens and prints paths as raw bytes. The environment lookups and JoinPath pass their
 * results through WithoutExtraSlashes, so such paths hold single slashes and no trailing one,
 * while "." and ".." stay. OpenFolderByLevels walks a path from "/" or "." with one descriptor per
 * level: FindLevel looks at the next part and may make it, EnterLevel opens it, and the first
 * failure ends the walk with its outcome and level in the FolderOpening. Utf8Sequence is the
 * shared UTF-8 test behind ShownPath, which escapes for reading, and ArgumentText, whose escapes
 * ArgumentBytes turns back.
 */
#include "byte_paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QChar>
#include <cerrno>
#include <climits>
#include <cstring>

// Doubled and trailing slashes mean nothing to the kernel; "." and ".." do,
// after a link, and stay.
static QByteArray WithoutExtraSlashes(QByteArrayView path) {
  QByteArray cleaned;
  cleaned.reserve(path.size());
  for (const char c : path) {
    if (c == '/' && cleaned.endsWith('/')) continue;
    cleaned.append(c);
  }
  // The size test keeps the root: "//" is cleaned to "/" and must not become empty.
  if (cleaned.size() > 1 && cleaned.endsWith('/')) cleaned.chop(1);
  return cleaned;
}

QByteArray HomeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (home.startsWith('/')) return WithoutExtraSlashes(home);
  // An unset, empty or relative HOME ends up here. The record belongs to the C library, so its
  // folder is copied out at once.
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
    return WithoutExtraSlashes(user->pw_dir);
  }
  return QByteArrayLiteral("/");
}

QByteArray XdgUserFolder(const char* variable, QByteArrayView underHome) {
  const QByteArray value = qgetenv(variable);
  if (value.startsWith('/')) return WithoutExtraSlashes(value);
  return JoinPath(HomeFolder(), underHome);
}

QList<QByteArray> XdgSystemFolders(const char* variable, QByteArrayView fallback) {
  const QByteArray value = qgetenv(variable);
  if (value.isEmpty()) return {fallback.toByteArray()};
  QList<QByteArray> folders;
  // A variable that is set but has only relative entries gives an empty list, not the fallback.
  for (const QByteArray& entry : value.split(':')) {
    if (entry.startsWith('/')) folders.append(WithoutExtraSlashes(entry));
  }
  return folders;
}

QByteArray JoinPath(QByteArrayView folder, QByteArrayView name) {
  QByteArray joined = folder.toByteArray();
  if (!joined.endsWith('/')) joined.append('/');
  // One leading slash is dropped here and further ones fall to the cleaning below. An empty name
  // gives the folder itself: "/a" becomes "/a/", then "/a".
  joined.append(name.startsWith('/') ? name.sliced(1) : name);
  return WithoutExtraSlashes(joined);
}

QByteArray FolderOf(QByteArrayView path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.first(slash).toByteArray();
}

// Without a slash lastIndexOf gives -1, so the slice starts at 0 and the whole path is the last
// part. A path ending in a slash gives an empty one.
QByteArray LastPartOf(QByteArrayView path) { return path.sliced(path.lastIndexOf('/') + 1).toByteArray(); }

// The code point of the valid UTF-8 sequence at the start of `bytes` and its
// length, or a length of 0 where the sequence is not valid (overlong, a
// surrogate, beyond U+10FFFF, cut short).
static qsizetype Utf8Sequence(QByteArrayView bytes, char32_t& codePoint) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  // Reads the first byte unchecked: callers must pass at least one byte.
  const unsigned char lead = byte(0);
  qsizetype length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (qsizetype i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
  // surrogate U+D800; F4 90 80 80 gives 0x110000.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

// `value` in upper-case hexadecimal digits, at least `digits` of them.
static QString Hex(uint value, int digits) {
  return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString ShownPath(QByteArrayView path) {
  QString shown;
  for (qsizetype i = 0; i < path.size();) {
    char32_t codePoint = 0;
    const qsizetype length = Utf8Sequence(path.sliced(i), codePoint);
    if (length == 0 || codePoint < 0x20 || codePoint == 0x7F) {
      shown += QStringLiteral("\\x") + Hex(static_cast<unsigned char>(path[i]), 2);
      // Moves on by one byte only, since the next may begin a valid sequence. A cut-short E2 82 at
      // the end is shown as \xE2\x82.
      i += 1;
      continue;
    }
    const QChar::Category category = QChar::category(codePoint);
    if (category == QChar::Other_Format || category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
      shown += QStringLiteral("\\u{") + Hex(codePoint, 4) + QLatin1Char('}');
    } else {
      shown += QString::fromUcs4(&codePoint, 1);
    }
    i += length;
  }
  return shown;
}

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Without this test, a self-assignment would close the descriptor and then keep its stale
  // number.
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.release();
  }
  return *this;
}

int Descriptor::release() {
  const int descriptor = descriptor_;
  // The caller now has to close it; -1 keeps the destructor from doing so too.
  descriptor_ = -1;
  return descriptor;
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray LinkTargetAt(int folder, const char* name) {
  // On the stack, where the size is known, so that the fortified call checks it.
  char target[PATH_MAX];
  const ssize_t length = readlinkat(folder, name, target, sizeof target);
  if (length < 0) return {};
  // readlinkat writes no terminating zero, so the length has to be passed on.
  return QByteArray(target, length);
}

// Looks at the level `part` of the open folder `at`, made first where it is
// missing and `missing` says so, into `status`. Where nothing stands there to
// enter, sets `opening`'s outcome and returns false; `above` is the path of
// the level above, at fault where `at` cannot be searched.
static bool FindLevel(int at, const QByteArray& part, MissingFolders missing, const QByteArray& above,
                      FolderOpening& opening, struct stat& status) {
  // Flags of 0 follow a link, so `status` describes its target.
  int found = fstatat(at, part.constData(), &status, 0);
  int error = found == 0 ? 0 : errno;
  struct stat link {};
  // ENOENT also comes from a link whose target is missing. Looking at the link itself tells the
  // two apart, and keeps kMake from trying to make a folder where a link stands.
  const bool linkToNothing = error == ENOENT && fstatat(at, part.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0;
  if (error == ENOENT && !linkToNothing && missing == MissingFolders::kMake) {
    // EEXIST means something appeared here since the first look; the second look below decides
    // what it is.
    if (mkdirat(at, part.constData(), 0700) != 0 && errno != EEXIST) {
      opening.outcome = FolderOpening::Outcome::kCannotMake;
      opening.error = errno;
      return false;
    }
    found = fstatat(at, part.constData(), &status, 0);
    error = found == 0 ? 0 : errno;
  }
  if (found == 0) return true;
  if (linkToNothing) {
    opening.outcome = FolderOpening::Outcome::kLinkToNothing;
    opening.linkTarget = LinkTargetAt(at, part.constData());
  } else if (error == ENOENT) {
    opening.outcome = FolderOpening::Outcome::kMissing;
  } else if (error == ENOTDIR) {
    opening.outcome = FolderOpening::Outcome::kFileOnTheWay;
  } else {
    opening.outcome = FolderOpening::Outcome::kCannotEnter;
    opening.error = error;
    if (error == EACCES) opening.level = above;
  }
  return false;
}

// Opens the level `part` of the open folder `at`, which `status` shows, and
// which must also be readable by the real user where `listed`. Where it
// cannot, sets `opening`'s outcome and returns no descriptor.
static Descriptor EnterLevel(int at, const QByteArray& part, const struct stat& status, bool listed,
                             FolderOpening& opening) {
  if (!S_ISDIR(status.st_mode)) {
    opening.outcome = FolderOpening::Outcome::kNotAFolder;
    opening.mode = status.st_mode;
    return {};
  }
  // The O_PATH open below does not ask for read permission, so listing is tested apart. With flags
  // of 0, faccessat checks the real user, not the effective one.
  if (listed && faccessat(at, part.constData(), R_OK | X_OK, 0) != 0) {
    opening.outcome = FolderOpening::Outcome::kCannotList;
    opening.error = errno;
    return {};
  }
  Descriptor next(openat(at, part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!next.isOpen()) {
    opening.outcome = FolderOpening::Outcome::kCannotEnter;
    opening.error = errno;
  }
  return next;
}

FolderOpening OpenFolderByLevels(QByteArrayView path, MissingFolders missing, int listedLevels) {
  FolderOpening opening;
  const bool absolute = path.startsWith('/');
  opening.level = absolute ? QByteArrayLiteral("/") : QByteArrayLiteral(".");
  // O_PATH: a level above may be searchable without being readable (0711).
  Descriptor current(open(opening.level.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!current.isOpen()) {
    opening.outcome = FolderOpening::Outcome::kCannotEnter;
    opening.error = errno;
    return opening;
  }
  QList<QByteArray> parts = path.toByteArray().split('/');
  // The empty parts come from leading, doubled and trailing slashes. A path with no parts left
  // opens the starting folder itself.
  parts.removeAll(QByteArray());
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QByteArray& part = parts[i];
    const QByteArray above = opening.level;
    // The first part of a relative path replaces the "." so that messages show the path as
    // written: "a/b" gives "a", then "a/b".
    opening.level = absolute || i > 0 ? JoinPath(opening.level, part) : part;
    struct stat status {};
    if (!FindLevel(current.get(), part, missing, above, opening, status)) return opening;
    // With three parts and listedLevels of 1, only i = 2 must be listable; a count beyond the
    // number of parts covers them all.
    Descriptor next = EnterLevel(current.get(), part, status, i >= parts.size() - listedLevels, opening);
    if (!next.isOpen()) return opening;
    // The move closes the level above, which is no longer needed once the next one is open.
    current = std::move(next);
  }
  opening.outcome = FolderOpening::Outcome::kOpened;
  opening.folder = std::move(current);
  return opening;
}

QString ArgumentText(QByteArrayView argument) {
  QString text;
  for (qsizetype i = 0; i < argument.size();) {
    char32_t codePoint = 0;
    qsizetype length = Utf8Sequence(argument.sliced(i), codePoint);
    // A byte that fails here is at least 0x80, so the escapes lie in U+DC80 to U+DCFF, the range
    // ArgumentBytes looks for: 0xFF becomes U+DCFF.
    if (length == 0) codePoint = 0xDC00 + static_cast<unsigned char>(argument[i]), length = 1;
    text += QString::fromUcs4(&codePoint, 1);
    i += length;
  }
  return text;
}

QByteArray ArgumentBytes(const QString& text) {
  QByteArray bytes;
  qsizetype from = 0;
  // Runs one step past the end so that the text after the last escape is written too.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    // A low surrogate after a high one is half of a real character, not an escape: U+10080 is D800
    // DC80 in UTF-16.
    const bool escaped = i < text.size() && text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()) &&
                         text[i].unicode() >= 0xDC80 && text[i].unicode() <= 0xDCFF;
    if (i < text.size() && !escaped) continue;
    bytes += QStringView(text).sliced(from, i - from).toUtf8();
    if (escaped) bytes += static_cast<char>(text[i].unicode() - 0xDC00);
    from = i + 1;
  }
  return bytes;
}
