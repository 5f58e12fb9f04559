// Changing one setting in the user's file: every other byte kept, the file
// and folder modes, and no half-written file.
#include "settings_writer.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTest>

#include "settings_sandbox.h"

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

 private:
  SettingsSandbox sandbox_;
};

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
  const QByteArray file =
      "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey = old \r\n# note\r\nOther=\"x, "
      "y\"\r\n\r\n[Window]\r\nSize=3";
  QTest::newRow("replace, CR LF and BOM kept")
      << file << "CipherKey"
      << "new, key"
      << QByteArray(
             "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey=\"new, key\"\r\n# note\r\nOther=\"x, y\"\r\n\r\n"
             "[Window]\r\nSize=3");
  QTest::newRow("remove") << file << "CipherKey" << QString()
                          << QByteArray(
                                 "\xEF\xBB\xBF; my settings\r\n[General]\r\n# note\r\nOther=\"x, y\"\r\n\r\n"
                                 "[Window]\r\nSize=3");
  QTest::newRow("add at the end of the top part")
      << file << "CodePage"
      << "windows-1252"
      << QByteArray(
             "\xEF\xBB\xBF; my settings\r\n[General]\r\nCipherKey = old \r\n# note\r\nOther=\"x, y\"\r\n"
             "CodePage=windows-1252\r\n\r\n[Window]\r\nSize=3");
  QTest::newRow("add before the first group")
      << QByteArray("; only a group\n[Window]\nSize=3\n") << "CodePage"
      << "UTF-8" << QByteArray("; only a group\nCodePage=UTF-8\n[Window]\nSize=3\n");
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
  if (!before.isEmpty()) sandbox_.WriteUserFile(before);
  const QString problem = WriteUserSetting(name, value.isNull() ? std::nullopt : std::optional<QString>(value));
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  QCOMPARE(sandbox_.UserFileContents(), after);
}

void SettingsWriterTest::newFileAndFolderAreTheOwnersAlone() {
  QDir(sandbox_.UserFolder()).removeRecursively();  // the configuration folder itself is missing too
  QVERIFY(WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("UTF-8")).isEmpty());
  QCOMPARE(ModeOf(sandbox_.UserFile()), mode_t{0600});
  QCOMPARE(ModeOf(QFileInfo(sandbox_.UserFile()).path()), mode_t{0700});
  QCOMPARE(ModeOf(sandbox_.UserFolder()), mode_t{0700});
}

void SettingsWriterTest::existingFileKeepsItsMode() {
  sandbox_.WriteUserFile("CodePage=UTF-8\n");
  QCOMPARE(chmod(QFile::encodeName(sandbox_.UserFile()).constData(), 0640), 0);
  QVERIFY(WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252")).isEmpty());
  QCOMPARE(ModeOf(sandbox_.UserFile()), mode_t{0640});
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
}

void SettingsWriterTest::refusesAFileItCannotRead() {
  const QByteArray broken = "CipherKey=a;b\nCodePage=UTF-8\n";
  sandbox_.WriteUserFile(broken);
  const QString problem = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
  QVERIFY2(problem.contains(QLatin1String("line 1")) && problem.contains(QLatin1String("not changed")),
           qPrintable(problem));
  QCOMPARE(sandbox_.UserFileContents(), broken);
  const QString unwritable = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("a\nCipherKey=b"));
  QVERIFY2(unwritable.contains(QLatin1String("line break")), qPrintable(unwritable));
  QVERIFY2(!unwritable.contains(QLatin1String("CipherKey=b")), qPrintable(unwritable));
}

void SettingsWriterTest::interruptedWriteLeavesTheOldFile() {
  // A file size limit makes the write fail part-way, as a full disk would.
  const QByteArray before =
      "; a comment long enough that a new file cannot be written within the limit\nCodePage=UTF-8\n";
  sandbox_.WriteUserFile(before);
  const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const rlimit small{16, saved.rlim_max};
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString problem = WriteUserSetting(QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
  signal(SIGXFSZ, previous);
  QVERIFY2(problem.contains(QLatin1String("could not be written")), qPrintable(problem));
  QCOMPARE(sandbox_.UserFileContents(), before);
  QCOMPARE(QDir(QFileInfo(sandbox_.UserFile()).path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{QStringLiteral("nibblecrypt.conf")});
}

QTEST_GUILESS_MAIN(SettingsWriterTest)
#include "settings_writer_test.moc"
