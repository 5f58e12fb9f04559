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
  void folderOfTheChainFollowsTheEnvironment_data();
  void folderOfTheChainFollowsTheEnvironment();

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

// The key a read of the settings gives, or its message prefixed "refused: ".
static QString KeyOrRefusal() {
  const CommandKey settings = ReadCipherSettings();
  return settings.error.isEmpty() ? QString::fromUtf8(settings.key.view())
                                  : QStringLiteral("refused: ") + settings.error;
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

void SettingsChainTest::usesTheFirstFileOrRefuses_data() {
  QTest::addColumn<UserFileState>("state");
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QByteArray>("secondFolderFile");  // null: the second folder has none
  QTest::addColumn<QString>("expected");             // the key used, or "refused: " and a part of the message
  using S = UserFileState;
  const QByteArray none;
  QTest::newRow("missing: the delivered key") << S::kMissing << none << none << "zebrafinch";
  QTest::newRow("empty: the delivered key") << S::kContents << QByteArray("") << none << "zebrafinch";
  QTest::newRow("own key") << S::kContents << QByteArray("CipherKey=mine\n") << none << "mine";
  QTest::newRow("link to a file") << S::kLinkToFile << QByteArray("CipherKey=linked\n") << none << "linked";
  QTest::newRow("folder") << S::kFolder << none << none << "refused: is a folder";
  QTest::newRow("named pipe") << S::kNamedPipe << none << none << "refused: is a named pipe";
  QTest::newRow("link to a device") << S::kLinkToDevice << none << none << "refused: is a device";
  QTest::newRow("dangling link") << S::kDanglingLink << none << none << "refused: which does not exist";
  QTest::newRow("unreadable file") << S::kUnreadableFile << QByteArray("CipherKey=mine\n") << none
                                   << "refused: cannot be read";
  QTest::newRow("folder that cannot be listed")
      << S::kUnreadableFolder << QByteArray("CipherKey=mine\n") << none << "refused: The folder";
  QTest::newRow("folder that cannot be entered")
      << S::kUnenterableFolder << QByteArray("CipherKey=mine\n") << none << "refused: The folder";
  QTest::newRow("file in the folder's place") << S::kFileForFolder << none << none << "refused: Move it away";
  QTest::newRow("folder a link to nothing")
      << S::kDanglingFolderLink << none << none << "refused: which does not exist";
  // The delivered defaults stand first in XDG_CONFIG_DIRS here; the second
  // folder comes after them.
  QTest::newRow("broken file in the second system folder")
      << S::kContents << QByteArray("CipherKey=mine\n") << QByteArray("CipherKey=a;b\n") << "refused: line 1";
  QTest::newRow("second system folder is read after the first")
      << S::kMissing << none << QByteArray("CipherKey=second\n") << "zebrafinch";
}

void SettingsChainTest::usesTheFirstFileOrRefuses() {
  QFETCH(UserFileState, state);
  QFETCH(QByteArray, contents);
  QFETCH(QByteArray, secondFolderFile);
  QFETCH(QString, expected);

  const QString file = sandbox_.UserFile();
  const QString folder = QFileInfo(file).path();
  const QByteArray fileName = QFile::encodeName(file);
  const QString target = extra_.filePath(QStringLiteral("target.conf"));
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
      QVERIFY(QFile::link(extra_.filePath(QStringLiteral("unmounted")), folder));
      break;
  }
  QStringList systemFolders{QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR)};
  if (!secondFolderFile.isNull()) {
    SettingsSandbox::Write(extra_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")), secondFolderFile);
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
  if (expected.startsWith(QLatin1String("refused: "))) {
    QVERIFY2(result.startsWith(QLatin1String("refused: ")) && result.contains(expected.mid(9)), qPrintable(result));
    // The message names the file or folder at fault.
    const bool folderAtFault = state == UserFileState::kFileForFolder || state == UserFileState::kUnreadableFolder ||
                               state == UserFileState::kUnenterableFolder ||
                               state == UserFileState::kDanglingFolderLink;
    const QString atFault = folderAtFault ? folder : (secondFolderFile.isNull() ? file : extra_.path());
    QVERIFY2(result.contains(QDir::toNativeSeparators(atFault)), qPrintable(result));
  } else {
    QCOMPARE(result, expected);
  }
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
  QTest::addColumn<QString>("expected");  // the key used, or "refused: " and a part of the message
  QTest::addColumn<QString>("atFault");   // in a refusal: what the message names, in the home folder
  using P = PathCase;
  QTest::newRow("link then ..: the link target's parent") << P::kLinkThenDotDot << "kernel" << QString();
  QTest::newRow("configuration folder a link to nothing")
      << P::kConfigHomeLinkToNothing << "refused: which does not exist"
      << "config";
  QTest::newRow("link to nothing three levels up") << P::kLinkToNothingThreeUp << "refused: which does not exist"
                                                   << "gone";
  QTest::newRow("link to nothing four levels up") << P::kLinkToNothingFourUp << "refused: which does not exist"
                                                  << "gone";
  QTest::newRow("missing folder three levels up: the delivered key") << P::kMissingThreeUp << "zebrafinch" << QString();
  QTest::newRow("file three levels up") << P::kFileThreeUp << "refused: is a file"
                                        << "file";
  QTest::newRow("folder three levels up that cannot be entered")
      << P::kUnsearchableThreeUp << "refused: cannot be looked into"
      << "locked";
  QTest::newRow("XDG_CONFIG_HOME not UTF-8") << P::kNonUtf8ConfigHome << "bytes" << QString();
  QTest::newRow("HOME not UTF-8") << P::kNonUtf8Home << "home" << QString();
  QTest::newRow("not UTF-8, shown escaped") << P::kNonUtf8Refused << "refused: semicolon"
                                            << "conf\\xFF/nibblecrypt/nibblecrypt.conf";
}

void SettingsChainTest::pathsAreReachedAsTheKernelReachesThem() {
  QFETCH(PathCase, pathCase);
  QFETCH(QString, expected);
  QFETCH(QString, atFault);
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
  if (expected.startsWith(QLatin1String("refused: "))) {
    QVERIFY2(result.startsWith(QLatin1String("refused: ")) && result.contains(expected.mid(9)), qPrintable(result));
    const QString named = QFile::decodeName(home) + QLatin1Char('/') + atFault;
    QVERIFY2(result.contains(named + QLatin1Char(' ')) || result.contains(named + QLatin1Char(',')),
             qPrintable(result));
  } else {
    QCOMPARE(result, expected);
  }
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

void SettingsChainTest::fileRewrittenInPlaceIsNeverReadHalfWay() {
  // Bursts shorter than the time a read waits for a file to settle, so that
  // most reads end with the file's key; never with the delivered one that
  // an empty file would give.
  sandbox_.WriteUserFile("CipherKey=mine\n");
  std::atomic<bool> stop = false;
  std::thread writer(RewriteInPlace, QFile::encodeName(sandbox_.UserFile()), std::cref(stop), 150, 250);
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
      } else if (!result.contains(QLatin1String("is being changed"))) {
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
  std::thread writer(RewriteInPlace, QFile::encodeName(sandbox_.UserFile()), std::cref(stop), 10'000, 0);
  QStringList results;
  {
    const auto joined = qScopeGuard([&] {
      stop = true;
      writer.join();
    });
    // A writer thread held up for longer than the settling time lets a
    // read through, with the whole file; a few tries find the refusal.
    for (int tries = 0; tries < 3 && !results.join('\n').contains(QLatin1String("is being changed")); ++tries) {
      results.append(KeyOrRefusal());
    }
  }
  for (const QString& result : results) {
    QVERIFY2(result == QLatin1String("mine") || result.contains(QLatin1String("is being changed")), qPrintable(result));
  }
  QVERIFY2(results.last().contains(QDir::toNativeSeparators(sandbox_.UserFile())), qPrintable(results.last()));
  QVERIFY2(results.last().contains(QLatin1String("is being changed")), qPrintable(results.join('\n')));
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

QTEST_GUILESS_MAIN(SettingsChainTest)
#include "settings_chain_test.moc"
