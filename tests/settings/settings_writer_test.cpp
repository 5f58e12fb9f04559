// Changing one setting in the user's file: every other byte kept, the file
// and folder modes, and no half-written file.
#include "settings_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QScopeGuard>
#include <QTest>

#include "byte_paths.h"
#include "message_wording.h"
#include "settings_chain.h"
#include "settings_sandbox.h"
#include "temporary_home.h"

// Calls WriteUserSetting on real files and then looks at the disk: the bytes, the permission bits
// and what is left beside the settings file. Tests with a _data method run once for each of its
// rows, and init clears the user's file before each run, so a test that needs one writes it first.
// Two tests provoke a failed write with a file size limit, one in this process and one in a forked
// child. The message test fills in its problems by hand instead and writes nothing.
class SettingsWriterTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void changesOnlyThatLine_data();
  void changesOnlyThatLine();
  void newFileAndFolderAreTheOwnersAlone();
  void existingFileKeepsItsMode();
  void refusesAFileItCannotRead();
  void interruptedWriteLeavesTheOldFile();
  void problemsInEveryLanguage_data();
  void problemsInEveryLanguage();
  void crashBeforeTheRenameLeavesAFileTheNextWriteRemoves();
  void onlyOurOwnStaleTemporaryFilesGo_data();
  void onlyOurOwnStaleTemporaryFilesGo();
  void writesWhereTheKernelReads_data();
  void writesWhereTheKernelReads();

 private:
  SettingsSandbox sandbox_;
};

// Follows links, and keeps the permission, set-ID and sticky bits without the file type. A path
// that cannot be examined gives 0, which no test here expects, so a missing file fails the
// comparison.
static mode_t ModeOf(const QString& path) {
  struct stat status {};
  return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void SettingsWriterTest::init() { sandbox_.RemoveUserFile(); }

void SettingsWriterTest::changesOnlyThatLine_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("value");  // null: remove the setting
  QTest::addColumn<QByteArray>("after");
  // The first three rows share this file. It holds what a careless rewrite would lose: a byte
  // order mark, CR LF breaks, a comment, a quoted value, a blank line and a last line without a
  // break.
  const QByteArray file =
      "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey = old \r\n# note\r\nOther=\"x, "
      "y\"\r\n\r\n[Window]\r\nSize=3";
  // The changed line is written anew: the spaces around the old equals sign go, and the new value
  // gets quotes because of its comma. Its CR LF stays.
  QTest::newRow("replace, CR LF and BOM kept")
      << file << "CipherKey"
      << "new, key"
      << QByteArray(
             "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey=\"new, key\"\r\n# note\r\nOther=\"x, y\"\r\n\r\n"
             "[Window]\r\nSize=3");
  // The line goes together with its CR LF, so no blank line is left in its place.
  QTest::newRow("remove") << file << "CipherKey" << QString()
                          << QByteArray(
                                 "\xEF\xBB\xBF; my settings\r\n[General]\r\n# note\r\nOther=\"x, y\"\r\n\r\n"
                                 "[Window]\r\nSize=3");
  // The new line follows Other and comes before the blank line, which goes on separating the two
  // groups. It ends in CR LF like its neighbours.
  QTest::newRow("add at the end of the top part")
      << file << "CodePage"
      << "windows-1252"
      << QByteArray(
             "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey = old \r\n# note\r\nOther=\"x, y\"\r\n"
             "CodePage=windows-1252\r\n\r\n[Window]\r\nSize=3");
  // Below [Window] the setting would belong to that group, so it has to go above the heading,
  // after the comment.
  QTest::newRow("add before the first group")
      << QByteArray("; only a group\n[Window]\nSize=3\n") << "CodePage"
      << "UTF-8" << QByteArray("; only a group\nCodePage=UTF-8\n[Window]\nSize=3\n");
  // Other=1 must first get a line feed, or the two settings would run together as
  // "Other=1CodePage=UTF-8".
  QTest::newRow("add to a file without a last line break") << QByteArray("Other=1") << "CodePage"
                                                           << "UTF-8" << QByteArray("Other=1\nCodePage=UTF-8\n");
  QTest::newRow("removing what is not there")
      << QByteArray("Other=1\n") << "CodePage" << QString() << QByteArray("Other=1\n");
  QTest::newRow("new file") << QByteArray() << "CodePage"
                            << "UTF-8" << QByteArray("CodePage=UTF-8\n");
}

void SettingsWriterTest::changesOnlyThatLine() {
  QFETCH(QByteArray, before);
  QFETCH(QString, name);
  QFETCH(QString, value);
  QFETCH(QByteArray, after);
  // Empty bytes stand for no file at all, not for an empty one, so the "new file" row starts with
  // nothing on disk.
  if (!before.isEmpty()) sandbox_.WriteUserFile(before);
  const SettingWriteProblem problem =
      WriteUserSetting(name, value.isNull() ? std::nullopt : std::optional<QString>(value));
  // A problem counts as true when something went wrong, so its text is shown only when the write
  // failed.
  QVERIFY2(!problem, qPrintable(SettingWriteProblemText(problem)));
  QCOMPARE(sandbox_.UserFileContents(), after);
}

// The write has to make the folders as well as the file. Modes are compared whole, so one extra
// bit for the group or others fails the test.
void SettingsWriterTest::newFileAndFolderAreTheOwnersAlone() {
  QDir(sandbox_.UserFolder()).removeRecursively();  // the configuration folder itself is missing too
  QVERIFY(!WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("UTF-8")));
  QCOMPARE(ModeOf(sandbox_.UserFile()), mode_t{0600});
  QCOMPARE(ModeOf(QFileInfo(sandbox_.UserFile()).path()), mode_t{0700});
  QCOMPARE(ModeOf(sandbox_.UserFolder()), mode_t{0700});
}

void SettingsWriterTest::existingFileKeepsItsMode() {
  sandbox_.WriteUserFile("CodePage=UTF-8\n");
  // 0640 differs from the 0600 a new file gets, so a replacement that did not take over the old
  // mode would be noticed.
  QCOMPARE(chmod(QFile::encodeName(sandbox_.UserFile()).constData(), 0640), 0);
  QVERIFY(!WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252")));
  QCOMPARE(ModeOf(sandbox_.UserFile()), mode_t{0640});
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
}

void SettingsWriterTest::refusesAFileItCannotRead() {
  const QByteArray broken = "CipherKey=a;b\nCodePage=UTF-8\n";
  sandbox_.WriteUserFile(broken);
  const SettingWriteProblem problem = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
  QCOMPARE(problem.kind, SettingWriteProblem::Kind::kFileRefused);
  QCOMPARE(problem.file, ShownPath(UserSettingsFile()));
  QVERIFY(problem.refusal.has_value());
  QCOMPARE(problem.refusal->kind, SettingsFileRefusal::Kind::kFormat);
  QCOMPARE(problem.refusal->format.kind, SettingsProblem::Kind::kSemicolon);
  QCOMPARE(problem.refusal->format.line, 1);
  QCOMPARE(sandbox_.UserFileContents(), broken);
  // Written as it is, this value would put a second line, "CipherKey=b", into the file. The file
  // is still the broken one from above, yet the answer is kValueRefused, so the value's problem is
  // reported ahead of the file's.
  const SettingWriteProblem unwritable = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("a\nCipherKey=b"));
  QCOMPARE(unwritable.kind, SettingWriteProblem::Kind::kValueRefused);
  QCOMPARE(unwritable.setting, QStringLiteral("CodePage"));
  QCOMPARE(unwritable.file, ShownPath(UserSettingsFile()));
  const QString text = SettingWriteProblemText(unwritable);
  QVERIFY2(!text.contains(QLatin1String("CipherKey=b")), qPrintable(text));  // never the value
  QCOMPARE(sandbox_.UserFileContents(), broken);
}

void SettingsWriterTest::interruptedWriteLeavesTheOldFile() {
  // A file size limit makes the write fail part-way, as a full disk would.
  const QByteArray before =
      "; a comment long enough that a new file cannot be written within the limit\nCodePage=UTF-8\n";
  sandbox_.WriteUserFile(before);
  // By default this signal ends the process. Ignored, it lets the write past the limit fail with
  // EFBIG, which the test then expects in the problem.
  const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit drops to 16 bytes. The hard limit stays as it was, because a process
  // without privileges could not raise it again afterwards.
  const rlimit small{16, saved.rlim_max};
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SettingWriteProblem problem = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
  // The limit and the signal are put back before the result is checked: a failing QCOMPARE returns
  // at once and would leave later tests with a 16 byte limit.
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
  signal(SIGXFSZ, previous);
  QCOMPARE(problem.kind, SettingWriteProblem::Kind::kNotWritten);
  QCOMPARE(problem.error, EFBIG);
  QCOMPARE(problem.file, ShownPath(UserSettingsFile()));
  QCOMPARE(sandbox_.UserFileContents(), before);
  // Hidden names are listed too, so a temporary file left by the failed write would appear as a
  // second entry.
  QCOMPARE(QDir(QFileInfo(sandbox_.UserFile()).path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{QStringLiteral("nibblecrypt.conf")});
}

// The hidden files beside the user's settings file.
static QStringList HiddenFilesBeside(const QString& file) {
  // Gives bare names, not paths. The pattern picks names that start with a dot, and QDir leaves
  // those out unless Hidden is set.
  return QDir(QFileInfo(file).path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A process killed by the kernel in the middle of its write (a file size
// limit with the signal's default action, as a crash would) leaves its
// temporary file, which holds the key: it is its owner's alone whatever the
// settings file's mode, and the next write removes it.
void SettingsWriterTest::crashBeforeTheRenameLeavesAFileTheNextWriteRemoves() {
  const QByteArray before = "; a comment long enough that the new file is cut short within the limit\nCodePage=UTF-8\n";
  sandbox_.WriteUserFile(before);
  // Readable by everyone, so that a temporary file made with the settings file's mode would show
  // 0644 below, not 0600.
  QCOMPARE(chmod(QFile::encodeName(sandbox_.UserFile()).constData(), 0644), 0);
  // The limits and the signal's action belong to a process, so the child can change them and die
  // while the test process keeps its own.
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    // The signal's default action also dumps core, and a limit of 0 prevents that file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The comment line alone is longer than 40 bytes, so the write starts but cannot finish.
    const rlimit small{40, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    // An ignored signal is inherited through fork and would turn the crash into a plain EFBIG
    // error.
    signal(SIGXFSZ, SIG_DFL);
    WriteUserSetting(QStringLiteral("CipherKey"), QStringLiteral("the crashed key"));
    _exit(0);  // not reached: the write past the limit ends the process
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  // Had the child reached its _exit(0), no crash would have happened and the checks below would
  // prove nothing.
  QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the write did not crash as planned");
  const QStringList left = HiddenFilesBeside(sandbox_.UserFile());
  QCOMPARE(left.size(), 1);
  const QString temporary = QFileInfo(sandbox_.UserFile()).path() + QLatin1Char('/') + left.first();
  QCOMPARE(ModeOf(temporary), mode_t{0600});
  QCOMPARE(sandbox_.UserFileContents(), before);

  // Any lock the child held ended with it, so its file now counts as stale. This write has to
  // remove that file and still keep the settings file's 0644.
  QVERIFY(!WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252")));
  QCOMPARE(HiddenFilesBeside(sandbox_.UserFile()), QStringList());
  QCOMPARE(ModeOf(sandbox_.UserFile()), mode_t{0644});
}

// What stands beside the settings file before a write.
enum class Beside { kFile, kLink, kFolder, kFileBeingWritten };
// Lets Qt Test carry a Beside in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Beside)

void SettingsWriterTest::onlyOurOwnStaleTemporaryFilesGo_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<Beside>("kind");
  QTest::addColumn<bool>("removed");
  // The part after the last dot has 13 characters, digits and small letters. The "too long" row
  // below adds one more, and that file has to stay.
  QTest::newRow("ours, a long number") << ".nibblecrypt.conf.3w5e11264sgsf" << Beside::kFile << true;
  QTest::newRow("ours, a short number") << ".nibblecrypt.conf.0" << Beside::kFile << true;
  QTest::newRow("ours, but another window writes it") << ".nibblecrypt.conf.k2" << Beside::kFileBeingWritten << false;
  // As a plain file this name would fit the pattern, so in this row and the next it is the kind of
  // entry alone that saves it.
  QTest::newRow("our name, but a link") << ".nibblecrypt.conf.abc" << Beside::kLink << false;
  QTest::newRow("our name, but a folder") << ".nibblecrypt.conf.abc" << Beside::kFolder << false;
  QTest::newRow("capital letters") << ".nibblecrypt.conf.ABC" << Beside::kFile << false;
  QTest::newRow("a number too long") << ".nibblecrypt.conf.3w5e11264sgsf0" << Beside::kFile << false;
  QTest::newRow("no number") << ".nibblecrypt.conf." << Beside::kFile << false;
  QTest::newRow("an editor's backup") << ".nibblecrypt.conf.swp~" << Beside::kFile << false;
  QTest::newRow("not hidden") << "nibblecrypt.conf.abc" << Beside::kFile << false;
  QTest::newRow("another file's") << ".other.conf.abc" << Beside::kFile << false;
}

void SettingsWriterTest::onlyOurOwnStaleTemporaryFilesGo() {
  QFETCH(QString, name);
  QFETCH(Beside, kind);
  QFETCH(bool, removed);
  sandbox_.WriteUserFile("CodePage=UTF-8\n");
  const QString folder = QFileInfo(sandbox_.UserFile()).path();
  const QString path = folder + QLatin1Char('/') + name;
  const QByteArray bytes = QFile::encodeName(path);
  // Runs even when a check returns early. QFile::remove takes a file or the link itself, rmdir an
  // empty folder, and the call that does not fit simply fails. Two rows use the same name, so a
  // leftover link would make the next row's mkdir fail.
  const auto cleanUp = qScopeGuard([&] {
    QFile::remove(path);
    QDir().rmdir(path);
  });
  int lockHolder = -1;
  // Closing the descriptor releases the lock. Guards run in reverse order, so this happens before
  // the path is removed.
  const auto unlock = qScopeGuard([&] {
    if (lockHolder >= 0) close(lockHolder);
  });
  switch (kind) {
    case Beside::kFile:
    case Beside::kFileBeingWritten: {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("CipherKey=left over\n");
      file.close();
      if (kind == Beside::kFileBeingWritten) {
        // The lock stays on this descriptor during the write. An flock belongs to the open file,
        // not to the process, so a separate open of the same path meets it as another's lock even
        // from here.
        lockHolder = open(bytes.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(lockHolder >= 0);
        QCOMPARE(flock(lockHolder, LOCK_EX), 0);
      }
      break;
    }
    case Beside::kLink:
      // The relative target is the settings file beside the link. A check that followed the link
      // would see a plain file and take it for a stale one.
      QCOMPARE(symlink("nibblecrypt.conf", bytes.constData()), 0);
      break;
    case Beside::kFolder:
      QVERIFY(QDir().mkdir(path));
      break;
  }
  QVERIFY(!WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252")));
  struct stat status {};
  // lstat looks at the entry itself, so the link row asks about the link and not its target. A
  // failure is read as "gone".
  QCOMPARE(lstat(bytes.constData(), &status) != 0, removed);
  // Whatever stands beside the file, the write itself has to succeed.
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
}

// Takes the path as bytes, since a folder name here is not valid UTF-8 and might not survive a
// QString. One read of up to 4096 bytes is enough for these one-line files. A missing or
// unreadable file gives an empty result, which no caller expects.
static QByteArray ContentsAt(const QByteArray& path) {
  const int file = open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  QByteArray contents(4096, '\0');
  const ssize_t got = read(file, contents.data(), static_cast<size_t>(contents.size()));
  close(file);
  contents.truncate(got < 0 ? 0 : got);
  return contents;
}

void SettingsWriterTest::writesWhereTheKernelReads_data() {
  QTest::addColumn<QByteArray>("configHome");  // in a fresh home folder
  QTest::addColumn<QByteArray>("link");        // a link made there first, as "name>target"; empty: none
  QTest::addColumn<QByteArray>("written");     // where the file must then be, in the home folder
  // The byte FF never occurs in UTF-8, so a path that went through text on its way could end up
  // under another name.
  QTest::newRow("not UTF-8, folders made")
      << QByteArray("conf\xFF/deeper") << QByteArray() << QByteArray("conf\xFF/deeper/nibblecrypt/nibblecrypt.conf");
  // The kernel follows lnk to real/sub, and ".." from there is real. Shortening "lnk/.." as text
  // would put the file into the home folder's own nibblecrypt.
  QTest::newRow("link then ..") << QByteArray("lnk/..") << QByteArray("lnk>real/sub")
                                << QByteArray("real/nibblecrypt/nibblecrypt.conf");
  QTest::newRow("through a link to the file")
      << QByteArray("conf") << QByteArray("conf/nibblecrypt/nibblecrypt.conf>kept.conf") << QByteArray("kept.conf");
}

void SettingsWriterTest::writesWhereTheKernelReads() {
  QFETCH(QByteArray, configHome);
  QFETCH(QByteArray, link);
  QFETCH(QByteArray, written);
  const TemporaryHome homeFolder({"XDG_CONFIG_HOME"});
  const QByteArray& home = homeFolder.Path();
  QCOMPARE(mkdir(JoinPath(home, "real").constData(), 0700), 0);
  QCOMPARE(mkdir(JoinPath(home, "real/sub").constData(), 0700), 0);
  QCOMPARE(mkdir(JoinPath(home, "conf").constData(), 0700), 0);
  QCOMPARE(mkdir(JoinPath(home, "conf/nibblecrypt").constData(), 0700), 0);
  if (!link.isEmpty()) {
    const QList<QByteArray> parts = link.split('>');
    // Only the link to a file needs its target made here, since real/sub exists already. Mode 0640
    // tells the kept file from a new one with 0600.
    if (parts[1].endsWith(".conf")) {
      SettingsSandbox::Write(QFile::decodeName(JoinPath(home, parts[1])), "");
      QCOMPARE(chmod(JoinPath(home, parts[1]).constData(), 0640), 0);
    }
    QCOMPARE(symlink(JoinPath(home, parts[1]).constData(), JoinPath(home, parts[0]).constData()), 0);
  }
  // Has to be set before the first write, which finds the user's file through it.
  qputenv("XDG_CONFIG_HOME", JoinPath(home, configHome));
  const SettingWriteProblem problem = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
  QVERIFY2(!problem, qPrintable(SettingWriteProblemText(problem)));
  QCOMPARE(ContentsAt(JoinPath(home, written)), QByteArray("CodePage=windows-1252\n"));
  // The reader finds it there too, and a second write replaces it.
  SettingsFileReading reading = ReadSettingsFile(UserSettingsFile());
  // Checked first, because codePage is dereferenced next and has a value only if the setting was
  // read.
  QVERIFY2(reading.error().isEmpty(), qPrintable(reading.error()));
  QCOMPARE(reading.parsed.codePage->value, QStringLiteral("windows-1252"));
  QVERIFY(!WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("UTF-8")));
  QCOMPARE(ContentsAt(JoinPath(home, written)), QByteArray("CodePage=UTF-8\n"));
  // A folder that was already there keeps its mode, even when the write makes a new one inside it.
  QCOMPARE(ModeOf(QFile::decodeName(JoinPath(home, "real"))), mode_t{0700});
  struct stat status {};
  QCOMPARE(stat(JoinPath(home, written).constData(), &status), 0);
  // A new file is its owner's alone; the file a link points to keeps its mode.
  QCOMPARE(status.st_mode & 07777, mode_t{written.endsWith("kept.conf") ? 0640u : 0600u});
  if (!link.isEmpty()) {
    // lstat again, as stat would follow the link and say nothing about whether a write had
    // replaced it with a plain file.
    QCOMPARE(lstat(JoinPath(home, link.split('>')[0]).constData(), &status), 0);
    QVERIFY(S_ISLNK(status.st_mode));  // the link stays, pointing where it did
  }
}

// Every problem's message once in each language: whole, naming the file,
// the folder, the setting, the system's cause and the reader's refusal, and
// translated.
void SettingsWriterTest::problemsInEveryLanguage_data() { AddLanguageRows(); }

void SettingsWriterTest::problemsInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString file = QStringLiteral("/home/üser/.config/nibblecrypt/nibblecrypt.conf");
  const QString folder = QStringLiteral("/home/üser/.config/nibblecrypt");
  // The texts are built inside a function, so they are made when VerifyWording calls it and not
  // before.
  VerifyWording(language, [&] {
    using K = SettingWriteProblem::Kind;
    QList<Wording> texts;
    // Counts through the enum's numbers, so the kinds must stay consecutive. One added after
    // kNotWritten would not be covered until this bound moves.
    for (int kind = int(K::kValueRefused); kind <= int(K::kNotWritten); ++kind) {
      // Every field is filled in whatever the kind, while named lists only the parts that this
      // kind's message has to contain.
      SettingWriteProblem problem;
      problem.kind = K(kind);
      problem.file = file;
      problem.setting = QStringLiteral("CodePage");
      problem.folder = folder;
      problem.error = ENOSPC;
      SettingsFileRefusal refusal;
      refusal.kind = SettingsFileRefusal::Kind::kFormat;
      refusal.path = file;
      refusal.format.kind = SettingsProblem::Kind::kSemicolon;
      refusal.format.line = 47;
      refusal.format.name = QStringLiteral("CipherKey");
      problem.refusal = refusal;
      QStringList named;
      switch (problem.kind) {
        case K::kNone:
          break;
        case K::kValueRefused:
          named << file << problem.setting;
          break;
        case K::kFileRefused:
          // The reader's whole refusal text is expected inside the message, not just the name of
          // the file.
          named << file << SettingsFileRefusalText(refusal);
          break;
        case K::kCannotMakeFolder:
          // This message names the folder that could not be made, with the system's cause, and is
          // not required to name the file.
          named << folder << ErrnoText(ENOSPC);
          break;
        case K::kFolderUnusable:
          named << file << folder;
          break;
        case K::kNotWritten:
          named << file << ErrnoText(ENOSPC);
          break;
      }
      texts.append({SettingWriteProblemText(problem), named});
    }
    return texts;
  });
}

QTEST_GUILESS_MAIN(SettingsWriterTest)
#include "settings_writer_test.moc"
