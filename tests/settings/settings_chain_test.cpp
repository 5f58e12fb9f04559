// The chain of settings files on a real file system: which file's key a
// command uses, and every state of a file or folder that must refuse instead
// of passing on, unnoticed, to another file's key.
#include "settings_chain.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "byte_paths.h"
#include "cipher_settings.h"
#include "message_wording.h"
#include "scoped_environment.h"
#include "settings_sandbox.h"
#include "temporary_home.h"

// What stands in the user's settings folder, beyond the file contents.
enum class UserFileState {
  kMissing,
  kContents,            // a regular file with the row's contents
  kFolder,              // a folder in place of the file
  kNamedPipe,           // a FIFO, which would block a reader that opens it
  kLinkToDevice,        // a link to /dev/zero, which never ends
  kDanglingLink,        // a link to a file that does not exist
  kLinkToFile,          // a link to a regular file with the row's contents
  kUnreadableFile,      // the row's contents, mode 0200
  kUnreadableFolder,    // the nibblecrypt folder, mode 0300 (enter, not list)
  kUnenterableFolder,   // the nibblecrypt folder, mode 0600
  kFileForFolder,       // a file where the nibblecrypt folder belongs
  kDanglingFolderLink,  // the nibblecrypt folder a link to a folder that is gone
  kLinkLoop,            // the file a link to itself
  kFolderLinkLoop,      // the nibblecrypt folder a link to itself
};
Q_DECLARE_METATYPE(UserFileState)

// How the user's configuration folder is reached, from a fresh home folder.
enum class PathCase {
  kLinkThenDotDot,           // XDG_CONFIG_HOME=~/lnk/.., lnk a link into another folder
  kConfigHomeLinkToNothing,  // XDG_CONFIG_HOME a link to a folder that is gone (two levels up)
  kLinkToNothingThreeUp,     // XDG_CONFIG_HOME=~/gone/config, gone a link to nothing
  kLinkToNothingFourUp,      // XDG_CONFIG_HOME=~/gone/a/config
  kMissingThreeUp,           // XDG_CONFIG_HOME=~/absent/config: no folder, no file
  kFileThreeUp,              // XDG_CONFIG_HOME=~/file/a/config, file a regular file
  kUnsearchableThreeUp,      // XDG_CONFIG_HOME=~/locked/a/config, locked mode 0600
  kNonUtf8ConfigHome,        // XDG_CONFIG_HOME=~/conf\xFF, beside a ~/conf\uFFFD
  kNonUtf8Home,              // HOME=~/h\xFE, XDG_CONFIG_HOME unset
  kNonUtf8Refused,           // a broken file under ~/conf\xFF
};
Q_DECLARE_METATYPE(PathCase)

class SettingsChainTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void usesTheFirstFileOrRefuses_data();
  void usesTheFirstFileOrRefuses();
  void sameSizeSameTimeReplacementIsSeen();
  void pathsAreReachedAsTheKernelReachesThem_data();
  void pathsAreReachedAsTheKernelReachesThem();
  void fileRewrittenInPlaceIsNeverReadHalfWay();
  void fileThatKeepsChangingIsRefused();
  void emptyFileStillHoldingBlocksIsNotReadAsEmpty();
  void folderOfTheChainFollowsTheEnvironment_data();
  void folderOfTheChainFollowsTheEnvironment();
  void refusalsInEveryLanguage_data();
  void refusalsInEveryLanguage();

 private:
  SettingsSandbox sandbox_;
  QTemporaryDir extra_;  // a second folder of XDG_CONFIG_DIRS, and link targets
};

// Runs `readSettings` as the unprivileged user nobody in a child process, where the
// suite runs as root (for whom every file is readable), and returns what it
// returns; runs it here otherwise.
static QString AsUnprivilegedUser(const std::function<QString()>& readSettings) {
  if (geteuid() != 0) return readSettings();
  int channel[2];
  if (pipe(channel) != 0) return QStringLiteral("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const QByteArray result = readSettings().toUtf8();
    const bool written = write(channel[1], result.constData(), static_cast<size_t>(result.size())) == result.size();
    _exit(written ? 0 : 3);
  }
  close(channel[1]);
  QByteArray result;
  char buffer[4096];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("child failed");
  return QString::fromUtf8(result);
}

// A refusal's kind and details, in one line that passes through a pipe:
// what the tests compare, never the message's words.
static QString Described(const SettingsFileRefusal& refusal) {
  return QStringLiteral("refused: kind %1, found %2, errno %3, format %4 line %5, path %6, link %7")
      .arg(int(refusal.kind))
      .arg(int(refusal.found))
      .arg(refusal.error)
      .arg(refusal.kind == SettingsFileRefusal::Kind::kFormat ? int(refusal.format.kind) : -1)
      .arg(refusal.format.line)
      .arg(refusal.path, refusal.linkTarget);
}

// The refusal of `kind` at `path`, with the details the others leave as made.
static SettingsFileRefusal Expected(SettingsFileRefusal::Kind kind, const QString& path,
                                    FoundThing found = FoundThing::kOther, int error = 0,
                                    const QString& linkTarget = {}) {
  SettingsFileRefusal refusal;
  refusal.kind = kind;
  refusal.path = QDir::toNativeSeparators(path);
  refusal.found = found;
  refusal.error = error;
  refusal.linkTarget = linkTarget.isEmpty() ? QString() : QDir::toNativeSeparators(linkTarget);
  return refusal;
}

// The key a read of the settings gives, or its refusal described. A refusal
// has its message too, made from it.
static QString KeyOrRefusal() {
  const CommandKey settings = ReadCipherSettings();
  if (settings.error.isEmpty()) return QString::fromUtf8(settings.key.view());
  const std::optional<SettingsRefusal>& refusal = settings.settingsRefusal;
  if (!refusal || refusal->kind != SettingsRefusal::Kind::kFile) {
    return QStringLiteral("refused, not for a file: ") + settings.error;
  }
  if (settings.error != SettingsFileRefusalText(refusal->file)) return QStringLiteral("another text");
  return Described(refusal->file);
}

void SettingsChainTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(true);
}

void SettingsChainTest::cleanup() {
  const QString folder = QFileInfo(sandbox_.UserFile()).path();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::remove(sandbox_.UserFile());
  QDir(sandbox_.UserFile()).removeRecursively();
  QFile::remove(folder);  // a file in the folder's place
}

// Where a refusal is: the user's file, its folder, or the second system
// folder's file.
enum class AtFault { kNone, kUserFile, kUserFolder, kSecondFile };
Q_DECLARE_METATYPE(AtFault)
Q_DECLARE_METATYPE(SettingsFileRefusal::Kind)
Q_DECLARE_METATYPE(FoundThing)

void SettingsChainTest::usesTheFirstFileOrRefuses_data() {
  QTest::addColumn<UserFileState>("state");
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QByteArray>("secondFolderFile");  // null: the second folder has none
  QTest::addColumn<QString>("key");                  // the key used, where one is
  QTest::addColumn<AtFault>("atFault");              // else where the refusal is
  QTest::addColumn<SettingsFileRefusal::Kind>("kind");
  QTest::addColumn<FoundThing>("found");
  QTest::addColumn<int>("error");
  using S = UserFileState;
  using K = SettingsFileRefusal::Kind;
  const QByteArray none;
  const auto uses = [&](const char* name, S state, const QByteArray& contents, const QByteArray& second,
                        const char* key) {
    QTest::newRow(name) << state << contents << second << QString::fromUtf8(key) << AtFault::kNone << K::kUnreadable
                        << FoundThing::kOther << 0;
  };
  const auto refuses = [&](const char* name, S state, const QByteArray& contents, const QByteArray& second,
                           AtFault atFault, K kind, FoundThing found = FoundThing::kOther, int error = 0) {
    QTest::newRow(name) << state << contents << second << QString() << atFault << kind << found << error;
  };
  uses("missing: the delivered key", S::kMissing, none, none, "zebrafinch");
  uses("empty: the delivered key", S::kContents, "", none, "zebrafinch");
  uses("own key", S::kContents, "CipherKey=mine\n", none, "mine");
  uses("link to a file", S::kLinkToFile, "CipherKey=linked\n", none, "linked");
  refuses("folder", S::kFolder, none, none, AtFault::kUserFile, K::kNotRegular, FoundThing::kFolder);
  refuses("named pipe", S::kNamedPipe, none, none, AtFault::kUserFile, K::kNotRegular, FoundThing::kNamedPipe);
  refuses("link to a device", S::kLinkToDevice, none, none, AtFault::kUserFile, K::kNotRegular, FoundThing::kDevice);
  refuses("dangling link", S::kDanglingLink, none, none, AtFault::kUserFile, K::kDanglingLink);
  refuses("unreadable file", S::kUnreadableFile, "CipherKey=mine\n", none, AtFault::kUserFile, K::kUnreadable,
          FoundThing::kOther, EACCES);
  refuses("folder that cannot be listed", S::kUnreadableFolder, "CipherKey=mine\n", none, AtFault::kUserFolder,
          K::kCannotList, FoundThing::kOther, EACCES);
  // The file's own folder must be listable too, so one that cannot be
  // entered cannot be listed either.
  refuses("folder that cannot be entered", S::kUnenterableFolder, "CipherKey=mine\n", none, AtFault::kUserFolder,
          K::kCannotList, FoundThing::kOther, EACCES);
  refuses("file in the folder's place", S::kFileForFolder, none, none, AtFault::kUserFolder, K::kNotAFolder,
          FoundThing::kFile);
  refuses("folder a link to nothing", S::kDanglingFolderLink, none, none, AtFault::kUserFolder,
          K::kFolderLinkToNothing);
  refuses("link to itself", S::kLinkLoop, none, none, AtFault::kUserFile, K::kLinkLoop);
  refuses("folder a link to itself", S::kFolderLinkLoop, none, none, AtFault::kUserFolder, K::kLinkLoop);
  // The delivered defaults stand first in XDG_CONFIG_DIRS here; the second
  // folder comes after them.
  refuses("broken file in the second system folder", S::kContents, "CipherKey=mine\n", "CipherKey=a;b\n",
          AtFault::kSecondFile, K::kFormat);
  uses("second system folder is read after the first", S::kMissing, none, "CipherKey=second\n", "zebrafinch");
}

void SettingsChainTest::usesTheFirstFileOrRefuses() {
  QFETCH(UserFileState, state);
  QFETCH(QByteArray, contents);
  QFETCH(QByteArray, secondFolderFile);
  QFETCH(QString, key);
  QFETCH(AtFault, atFault);
  QFETCH(SettingsFileRefusal::Kind, kind);
  QFETCH(FoundThing, found);
  QFETCH(int, error);

  const QString file = sandbox_.UserFile();
  const QString folder = QFileInfo(file).path();
  const QByteArray fileName = QFile::encodeName(file);
  const QString target = extra_.filePath(QStringLiteral("target.conf"));
  const QString unmounted = extra_.filePath(QStringLiteral("unmounted"));
  QFile::remove(target);
  QVERIFY(QDir().mkpath(folder));
  bool unprivileged = false;
  switch (state) {
    case UserFileState::kMissing:
      break;
    case UserFileState::kContents:
      sandbox_.WriteUserFile(contents);
      break;
    case UserFileState::kFolder:
      QVERIFY(QDir().mkpath(file));
      break;
    case UserFileState::kNamedPipe:
      QCOMPARE(mkfifo(fileName.constData(), 0600), 0);
      break;
    case UserFileState::kLinkToDevice:
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
      break;
    case UserFileState::kDanglingLink:
      QVERIFY(QFile::link(target, file));
      break;
    case UserFileState::kLinkToFile:
      SettingsSandbox::Write(target, contents);
      QVERIFY(QFile::link(target, file));
      break;
    case UserFileState::kUnreadableFile:
      sandbox_.WriteUserFile(contents);
      QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
      unprivileged = true;
      break;
    case UserFileState::kUnreadableFolder:
    case UserFileState::kUnenterableFolder:
      sandbox_.WriteUserFile(contents);
      QCOMPARE(chmod(QFile::encodeName(folder).constData(), state == UserFileState::kUnreadableFolder ? 0300 : 0600),
               0);
      unprivileged = true;
      break;
    case UserFileState::kFileForFolder:
      QVERIFY(QDir(folder).removeRecursively());
      SettingsSandbox::Write(folder, "CipherKey=mine\n");
      break;
    case UserFileState::kDanglingFolderLink:
      QVERIFY(QDir(folder).removeRecursively());
      QVERIFY(QFile::link(unmounted, folder));
      break;
    case UserFileState::kLinkLoop:
      QVERIFY(QFile::link(file, file));
      break;
    case UserFileState::kFolderLinkLoop:
      QVERIFY(QDir(folder).removeRecursively());
      QVERIFY(QFile::link(folder, folder));
      break;
  }
  QStringList systemFolders{QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR)};
  const QString secondFile = extra_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf"));
  if (!secondFolderFile.isNull()) {
    SettingsSandbox::Write(secondFile, secondFolderFile);
    systemFolders.append(extra_.path());
  }
  SettingsSandbox::UseSystemFolders(systemFolders);

  QString result;
  if (unprivileged && geteuid() == 0) {
    // The unprivileged user must reach everything but what the row denies.
    QStringList reachable{sandbox_.UserFolder(), extra_.path()};
    if (state == UserFileState::kUnreadableFile) reachable.append(folder);
    for (const QString& open : reachable) {
      QVERIFY(QFile::setPermissions(
          open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }
    result = AsUnprivilegedUser(KeyOrRefusal);
  } else {
    result = KeyOrRefusal();
  }
  if (atFault == AtFault::kNone) {
    QCOMPARE(result, key);
    return;
  }
  const QString path = atFault == AtFault::kUserFile ? file : atFault == AtFault::kUserFolder ? folder : secondFile;
  const QString link = kind == SettingsFileRefusal::Kind::kDanglingLink          ? target
                       : kind == SettingsFileRefusal::Kind::kFolderLinkToNothing ? unmounted
                                                                                 : QString();
  SettingsFileRefusal expected = Expected(kind, path, found, error, link);
  if (kind == SettingsFileRefusal::Kind::kFormat) {
    expected.format.kind = SettingsProblem::Kind::kSemicolon;
    expected.format.line = 1;
  }
  QCOMPARE(result, Described(expected));
}

void SettingsChainTest::sameSizeSameTimeReplacementIsSeen() {
  // cp -p, rsync -t and tar bring a file back with its size and time; a cache
  // keyed by them would keep using the key read before.
  const QByteArray file = QFile::encodeName(sandbox_.UserFile());
  const utimbuf time{1'700'000'000, 1'700'000'000};
  sandbox_.WriteUserFile("CipherKey=first\n");
  QCOMPARE(utime(file.constData(), &time), 0);
  QCOMPARE(ReadCipherSettings().key, QByteArray("first"));
  sandbox_.WriteUserFile("CipherKey=other\n");
  QCOMPARE(utime(file.constData(), &time), 0);
  QCOMPARE(ReadCipherSettings().key, QByteArray("other"));
}

// Writes `contents` to the byte path `path`, making the folders on the way.
static void WriteAtBytePath(const QByteArray& path, const QByteArray& contents) {
  for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
    mkdir(path.first(slash).constData(), 0700);
  }
  const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  QVERIFY2(file >= 0, path.constData());
  QCOMPARE(write(file, contents.constData(), static_cast<size_t>(contents.size())), contents.size());
  close(file);
}

void SettingsChainTest::pathsAreReachedAsTheKernelReachesThem_data() {
  QTest::addColumn<PathCase>("pathCase");
  QTest::addColumn<QString>("key");      // the key used, where one is
  QTest::addColumn<QString>("atFault");  // else what the refusal names, in the home folder
  QTest::addColumn<SettingsFileRefusal::Kind>("kind");
  QTest::addColumn<FoundThing>("found");
  QTest::addColumn<QString>("linkTarget");  // the link target it names, in the home folder
  using P = PathCase;
  using K = SettingsFileRefusal::Kind;
  const auto uses = [](const char* name, P pathCase, const char* key) {
    QTest::newRow(name) << pathCase << QString::fromUtf8(key) << QString() << K::kUnreadable << FoundThing::kOther
                        << QString();
  };
  const auto refuses = [](const char* name, P pathCase, const char* atFault, K kind,
                          FoundThing found = FoundThing::kOther, const char* link = "") {
    QTest::newRow(name) << pathCase << QString() << QString::fromUtf8(atFault) << kind << found
                        << QString::fromUtf8(link);
  };
  uses("link then ..: the link target's parent", P::kLinkThenDotDot, "kernel");
  refuses("configuration folder a link to nothing", P::kConfigHomeLinkToNothing, "config", K::kFolderLinkToNothing,
          FoundThing::kOther, "unmounted");
  refuses("link to nothing three levels up", P::kLinkToNothingThreeUp, "gone", K::kFolderLinkToNothing,
          FoundThing::kOther, "unmounted");
  refuses("link to nothing four levels up", P::kLinkToNothingFourUp, "gone", K::kFolderLinkToNothing,
          FoundThing::kOther, "unmounted");
  uses("missing folder three levels up: the delivered key", P::kMissingThreeUp, "zebrafinch");
  refuses("file three levels up", P::kFileThreeUp, "file", K::kNotAFolder, FoundThing::kFile);
  refuses("folder three levels up that cannot be entered", P::kUnsearchableThreeUp, "locked", K::kCannotEnter);
  uses("XDG_CONFIG_HOME not UTF-8", P::kNonUtf8ConfigHome, "bytes");
  uses("HOME not UTF-8", P::kNonUtf8Home, "home");
  refuses("not UTF-8, shown escaped", P::kNonUtf8Refused, "conf\\xFF/nibblecrypt/nibblecrypt.conf", K::kFormat);
}

void SettingsChainTest::pathsAreReachedAsTheKernelReachesThem() {
  QFETCH(PathCase, pathCase);
  QFETCH(QString, key);
  QFETCH(QString, atFault);
  QFETCH(SettingsFileRefusal::Kind, kind);
  QFETCH(FoundThing, found);
  QFETCH(QString, linkTarget);
  const TemporaryHome homeFolder({"HOME", "XDG_CONFIG_HOME"});
  const QByteArray& home = homeFolder.Path();
  chmod(home.constData(), 0700);
  const auto settingsIn = [](const QByteArray& folder) { return JoinPath(folder, "nibblecrypt/nibblecrypt.conf"); };
  const auto link = [&](const char* target, const char* name) {
    QCOMPARE(symlink(JoinPath(home, target).constData(), JoinPath(home, name).constData()), 0);
  };
  QByteArray configHome;
  bool unprivileged = false;
  switch (pathCase) {
    case PathCase::kLinkThenDotDot:
      WriteAtBytePath(settingsIn(JoinPath(home, "real")), "CipherKey=kernel\n");
      QCOMPARE(mkdir(JoinPath(home, "real/sub").constData(), 0700), 0);
      WriteAtBytePath(settingsIn(home), "CipherKey=textual\n");  // where "~/lnk/.." folds to as text
      link("real/sub", "lnk");
      configHome = JoinPath(home, "lnk/..");
      break;
    case PathCase::kConfigHomeLinkToNothing:
      link("unmounted", "config");
      configHome = JoinPath(home, "config");
      break;
    case PathCase::kLinkToNothingThreeUp:
      link("unmounted", "gone");
      configHome = JoinPath(home, "gone/config");
      break;
    case PathCase::kLinkToNothingFourUp:
      link("unmounted", "gone");
      configHome = JoinPath(home, "gone/a/config");
      break;
    case PathCase::kMissingThreeUp:
      configHome = JoinPath(home, "absent/config");
      break;
    case PathCase::kFileThreeUp:
      WriteAtBytePath(JoinPath(home, "file"), "CipherKey=mine\n");
      configHome = JoinPath(home, "file/a/config");
      break;
    case PathCase::kUnsearchableThreeUp:
      WriteAtBytePath(settingsIn(JoinPath(home, "locked/a/config")), "CipherKey=mine\n");
      QCOMPARE(chmod(JoinPath(home, "locked").constData(), 0600), 0);
      QCOMPARE(chmod(home.constData(), 0755), 0);
      configHome = JoinPath(home, "locked/a/config");
      unprivileged = true;
      break;
    case PathCase::kNonUtf8ConfigHome:
      WriteAtBytePath(settingsIn(JoinPath(home, "conf\xFF")), "CipherKey=bytes\n");
      // Where a reader that went through QString would look.
      WriteAtBytePath(settingsIn(JoinPath(home, "conf\xEF\xBF\xBD")), "CipherKey=replaced\n");
      configHome = JoinPath(home, "conf\xFF");
      break;
    case PathCase::kNonUtf8Home:
      WriteAtBytePath(settingsIn(JoinPath(home, "h\xFE/.config")), "CipherKey=home\n");
      WriteAtBytePath(settingsIn(JoinPath(home, "h\xEF\xBF\xBD/.config")), "CipherKey=replaced\n");
      qputenv("HOME", JoinPath(home, "h\xFE"));
      break;
    case PathCase::kNonUtf8Refused:
      WriteAtBytePath(settingsIn(JoinPath(home, "conf\xFF")), "CipherKey=a;b\n");
      configHome = JoinPath(home, "conf\xFF");
      break;
  }
  ScopedEnvironment::Put("XDG_CONFIG_HOME", configHome);
  const QString result = unprivileged ? AsUnprivilegedUser(KeyOrRefusal) : KeyOrRefusal();
  if (atFault.isEmpty()) {
    QCOMPARE(result, key);
    return;
  }
  const QString inHome = QFile::decodeName(home) + QLatin1Char('/');
  SettingsFileRefusal expected =
      Expected(kind, inHome + atFault, found, kind == SettingsFileRefusal::Kind::kCannotEnter ? EACCES : 0,
               linkTarget.isEmpty() ? QString() : inHome + linkTarget);
  if (kind == SettingsFileRefusal::Kind::kFormat) {
    expected.format.kind = SettingsProblem::Kind::kSemicolon;
    expected.format.line = 1;
  }
  QCOMPARE(result, Described(expected));
}

// Rewrites the user's file in place, as `printf ... > file` does (truncate,
// then write), in bursts with pauses of `pauseMs` between them (none: without
// a pause), until `stop` is set.
static void RewriteInPlace(const QByteArray& path, const std::atomic<bool>& stop, int burstMs, int pauseMs) {
  static constexpr char kContents[] = "CipherKey=mine\n";
  while (!stop) {
    const auto burstEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(burstMs);
    while (!stop && std::chrono::steady_clock::now() < burstEnd) {
      const int file = open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (file < 0) return;
      if (write(file, kContents, sizeof kContents - 1) < 0) {
        close(file);
        return;
      }
      close(file);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  }
}

// Writes the user's file's own bytes over it every millisecond, in place
// and without truncating it, until `stop` is set: each write changes the
// file's times. None waits for the disk, as a truncation does on ext4 (which
// writes the file out when it is closed), and the writer sleeps between
// writes, so that a busy processor wakes it at once rather than holding it
// back as it holds back a thread that spins: it keeps the file changing
// however busy the machine is.
static void KeepChanging(const QByteArray& path, const std::atomic<bool>& stop) {
  static constexpr char kContents[] = "CipherKey=mine\n";
  constexpr auto kSize = static_cast<ssize_t>(sizeof kContents - 1);
  const int file = open(path.constData(), O_WRONLY | O_CLOEXEC);
  if (file < 0) return;
  while (!stop && pwrite(file, kContents, kSize, 0) == kSize) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  close(file);
}

void SettingsChainTest::fileRewrittenInPlaceIsNeverReadHalfWay() {
  // Bursts shorter than the time a read waits for a file to settle, so that
  // most reads end with the file's key; never with the delivered one that
  // an empty file would give.
  sandbox_.WriteUserFile("CipherKey=mine\n");
  std::atomic<bool> stop = false;
  std::thread writer(RewriteInPlace, QFile::encodeName(sandbox_.UserFile()), std::cref(stop), 150, 250);
  const QString beingChanged = Described(Expected(SettingsFileRefusal::Kind::kBeingChanged, sandbox_.UserFile()));
  QStringList wrong;
  int keys = 0;
  {
    const auto joined = qScopeGuard([&] {
      stop = true;
      writer.join();
    });
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         std::chrono::steady_clock::now() < end;) {
      const QString result = KeyOrRefusal();
      if (result == QLatin1String("mine")) {
        ++keys;
      } else if (result != beingChanged) {
        wrong.append(result);
      }
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
  QVERIFY(keys > 0);
}

void SettingsChainTest::fileThatKeepsChangingIsRefused() {
  sandbox_.WriteUserFile("CipherKey=mine\n");
  std::atomic<bool> stop = false;
  std::thread writer(KeepChanging, QFile::encodeName(sandbox_.UserFile()), std::cref(stop));
  const QString beingChanged = Described(Expected(SettingsFileRefusal::Kind::kBeingChanged, sandbox_.UserFile()));
  QStringList results;
  {
    const auto joined = qScopeGuard([&] {
      stop = true;
      writer.join();
    });
    // A writer thread held up for longer than the settling time (a busy
    // processor) lets a read through, with the whole file; so the refusal is
    // looked for over many tries, and every read before it must still give
    // the whole file.
    for (int tries = 0; tries < 20 && !results.contains(beingChanged); ++tries) {
      results.append(KeyOrRefusal());
    }
  }
  for (const QString& result : results) {
    QVERIFY2(result == QLatin1String("mine") || result == beingChanged, qPrintable(result));
  }
  QCOMPARE(results.last(), beingChanged);
}

// A truncation held up before it frees the file's blocks shows an empty
// file whose change time is long past; read as empty, the delivered key
// would stand in for the user's. Blocks kept past the end of an empty file
// (fallocate's KEEP_SIZE) look the same to a reader.
void SettingsChainTest::emptyFileStillHoldingBlocksIsNotReadAsEmpty() {
  sandbox_.WriteUserFile("");
  const int file = open(QFile::encodeName(sandbox_.UserFile()).constData(), O_WRONLY | O_CLOEXEC);
  QVERIFY(file >= 0);
  const bool kept = fallocate(file, FALLOC_FL_KEEP_SIZE, 0, 4096) == 0;
  close(file);
  if (!kept) QSKIP("this file system keeps no blocks past a file's end");
  std::this_thread::sleep_for(std::chrono::milliseconds(2 * kSettleWindowMs));  // the change time long past
  QCOMPARE(KeyOrRefusal(), Described(Expected(SettingsFileRefusal::Kind::kBeingChanged, sandbox_.UserFile())));
}

void SettingsChainTest::folderOfTheChainFollowsTheEnvironment_data() {
  QTest::addColumn<QByteArray>("configHome");  // null: unset
  QTest::addColumn<QByteArray>("configDirs");  // null: unset
  QTest::addColumn<QStringList>("chain");      // relative to the fake home, or absolute
  QTest::newRow("both unset") << QByteArray() << QByteArray() << QStringList{".config", "/etc/xdg"};
  QTest::newRow("relative home, relative and empty system folders")
      << QByteArray("relative") << QByteArray("/a::relative/b:/c/") << QStringList{".config", "/a", "/c"};
  QTest::newRow("absolute") << QByteArray("/mine") << QByteArray("/x:/y") << QStringList{"/mine", "/x", "/y"};
  QTest::newRow("HOME unset: the user database's home")
      << QByteArray() << QByteArray() << QStringList{"~/.config", "/etc/xdg"};
}

void SettingsChainTest::folderOfTheChainFollowsTheEnvironment() {
  QFETCH(QByteArray, configHome);
  QFETCH(QByteArray, configDirs);
  QFETCH(QStringList, chain);
  const ScopedEnvironment environment({"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"});
  // "~" in a row stands for the home folder of the user database, with HOME unset.
  const bool homeUnset = chain.constFirst().startsWith(QLatin1Char('~'));
  if (homeUnset) {
    qunsetenv("HOME");
  } else {
    qputenv("HOME", extra_.path().toUtf8());
  }
  ScopedEnvironment::Put("XDG_CONFIG_HOME", configHome);
  ScopedEnvironment::Put("XDG_CONFIG_DIRS", configDirs);
  QList<QByteArray> expected;
  for (const QString& folder : chain) {
    const QString absolute = folder.startsWith('/')   ? folder
                             : folder.startsWith('~') ? QFile::decodeName(getpwuid(getuid())->pw_dir) + folder.mid(1)
                                                      : extra_.filePath(folder);
    expected.append(QFile::encodeName(absolute + QStringLiteral("/nibblecrypt/nibblecrypt.conf")));
  }
  QCOMPARE(SettingsFileChain(), expected);
}

// Every refusal's message, with each kind of thing found where a file or a
// folder belongs, once in each language: whole, naming the file or folder
// (and the link's target, the system's cause), and translated.
void SettingsChainTest::refusalsInEveryLanguage_data() { AddLanguageRows(); }

void SettingsChainTest::refusalsInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString path = QStringLiteral("/home/üser/.config/nibblecrypt/nibblecrypt.conf");
  const QString target = QStringLiteral("/media/gone/nibblecrypt.conf");
  VerifyWording(language, [&] {
    using K = SettingsFileRefusal::Kind;
    QList<Wording> texts;
    for (int kind = 0; kind <= int(K::kFormat); ++kind) {
      for (int found = 0; found <= int(FoundThing::kOther); ++found) {
        SettingsFileRefusal refusal = Expected(K(kind), path, FoundThing(found), EACCES, target);
        refusal.format.kind = SettingsProblem::Kind::kNeither;
        refusal.format.line = 47;
        QStringList named{path};
        if (refusal.kind == K::kDanglingLink || refusal.kind == K::kFolderLinkToNothing) named << target;
        if (refusal.kind == K::kUnreadable || refusal.kind == K::kCannotEnter || refusal.kind == K::kCannotList) {
          named << ErrnoText(EACCES);
        }
        texts.append({SettingsFileRefusalText(refusal), named});
      }
    }
    return texts;
  });
}

QTEST_GUILESS_MAIN(SettingsChainTest)
#include "settings_chain_test.moc"
