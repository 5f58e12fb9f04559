// Reading CipherKey and CodePage: defaults, the user's file, and every way a
// setting can be unusable.
#include "cipher_settings.h"

#include <QScopeGuard>
#include <QTest>

#include "message_wording.h"
#include "settings_sandbox.h"

// Drives ReadCipherSettings against real files: a test writes the user's file through the sandbox,
// reads, and compares the returned CommandKey field by field. The first tests cover reads that
// succeed, then a read's freshness and that it leaves the file alone. The refusal test compares
// the structured refusal first and then checks that the error text is exactly the one made from
// it. The last test can therefore build refusals by hand, with no file on disk, and check their
// wording alone.
class CipherSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void readsKeyAndCodePage_data();
  void readsKeyAndCodePage();
  void editTakesEffectAtTheNextRead();
  void neverWritesTheSettings();
  void refusesUnusableSettings_data();
  void refusesUnusableSettings();
  void messagesInEveryLanguage_data();
  void messagesInEveryLanguage();

 private:
  SettingsSandbox sandbox_;
};

// QTest calls this before every data row, not just once per test function, so a file written for
// one row cannot reach the next.
void CipherSettingsTest::init() {
  // Some refusal rows switch the defaults off; without this line the tests after them would find
  // no delivered key.
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
}

void CipherSettingsTest::readsKeyAndCodePage_data() {
  QTest::addColumn<QByteArray>("userFile");  // null: there is none
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<bool>("fromUserFile");
  QTest::newRow("delivered key is the default") << QByteArray() << QByteArray("zebrafinch") << "UTF-8" << false;
  // The quotes keep the comma and the trailing space in the key, eight bytes in all. The same
  // comma without quotes is refused, as a row of refusesUnusableSettings shows.
  QTest::newRow("user file overrides the defaults")
      << QByteArray("[General]\nCipherKey=\"my key, \"\n") << QByteArray("my key, ") << "UTF-8" << true;
  // The user's file is read here, yet fromUserFile is false: the source tells where the key came
  // from, not the code page.
  QTest::newRow("user's code page with the delivered key")
      << QByteArray("CodePage=windows-1252\n") << QByteArray("zebrafinch") << "windows-1252" << false;
  // Ten characters, twenty bytes in UTF-8, ten in windows-1252.
  QTest::newRow("legacy code page converts the key")
      << QByteArray(
             "CodePage=windows-1252\nCipherKey=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82\xAC"
             "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n")
      << QByteArray("\xE9\xE9\xE9\xE9\xE9\x80\x80\x80\x80\x80") << "windows-1252" << true;
}

void CipherSettingsTest::readsKeyAndCodePage() {
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, key);
  QFETCH(QString, codePage);
  QFETCH(bool, fromUserFile);
  // A null array means no file at all, so the test is isNull and not isEmpty, which would also
  // skip a file that exists with nothing in it.
  if (!userFile.isNull()) sandbox_.WriteUserFile(userFile);
  const CommandKey settings = ReadCipherSettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  QCOMPARE(settings.key, key);
  QCOMPARE(settings.codePage, codePage);
  QCOMPARE(settings.source, fromUserFile ? KeySource::kUserFile : KeySource::kDefaults);
  QVERIFY2(settings.keyFile.endsWith(QLatin1String("nibblecrypt.conf")), qPrintable(settings.keyFile));
  // Compares two booleans: the key's file must be the user's file exactly when the row says so.
  // The name checked above cannot tell them apart, since a key from the defaults must name a file
  // ending the same way.
  QCOMPARE(settings.keyFile == sandbox_.UserFile(), fromUserFile);
  // Without the key, the files give the code page alone.
  const CommandKey codePageAlone = ReadCipherSettings(KeyFromFiles::kNotRead);
  QVERIFY(codePageAlone.key.isEmpty());
  QCOMPARE(codePageAlone.codePage, codePage);
  // The source stays kNone even for rows whose code page came from a file, because it describes
  // the key alone.
  QCOMPARE(codePageAlone.source, KeySource::kNone);
}

// Both files are 16 bytes long, so a cache that compared sizes alone would return the first key
// again.
void CipherSettingsTest::editTakesEffectAtTheNextRead() {
  sandbox_.WriteUserFile("CipherKey=first\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("first"));
  sandbox_.WriteUserFile("CipherKey=other\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("other"));
}

void CipherSettingsTest::neverWritesTheSettings() {
  // With no user file, a read must not create one. The result is dropped because the file system
  // is what counts here.
  ReadCipherSettings();
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  // A comment line, a group header and a name in the wrong case: a rewrite from parsed values
  // would show as a difference in these bytes.
  const QByteArray contents = "; my settings\n[General]\nCodePage=UTF-8\ncipherkey=typo\n";
  sandbox_.WriteUserFile(contents);
  ReadCipherSettings();
  QFile file(sandbox_.UserFile());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), contents);
}

// Lets QTest carry these enums as data columns. The macro has to stand at namespace scope, ahead
// of the first addColumn that names the type.
Q_DECLARE_METATYPE(SettingsRefusal::Kind)
Q_DECLARE_METATYPE(KeyProblem)
Q_DECLARE_METATYPE(SettingsProblem::Kind)

void CipherSettingsTest::refusesUnusableSettings_data() {
  QTest::addColumn<bool>("deliveredDefaults");
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QStringList>("codePageGiven");  // for this run; none when empty
  QTest::addColumn<SettingsRefusal::Kind>("kind");
  QTest::addColumn<int>("line");          // of the user's file, where the kind names one
  QTest::addColumn<QString>("codePage");  // the code page the refusal names
  QTest::addColumn<KeyProblem>("keyProblem");
  QTest::addColumn<int>("byteCount");
  QTest::addColumn<SettingsProblem::Kind>("format");  // kFile: the format's refusal
  using K = SettingsRefusal::Kind;
  using F = SettingsProblem::Kind;
  const QStringList none;
  // Rows for a key that breaks a rule. The delivered defaults stay on, so a row also shows that
  // the delivered key does not stand in for a bad one in the user's file.
  const auto key = [&](const char* name, const QByteArray& file, KeyProblem problem, int bytes,
                       const QString& codePage = QStringLiteral("UTF-8"), int line = 1) {
    QTest::newRow(name) << true << file << none << K::kKeySetting << line << codePage << problem << bytes
                        << F::kNeither;
  };
  // Rows for a file whose format is refused. Code page, key problem and byte count are fillers,
  // since the test does not compare them for kFile.
  const auto format = [&](const char* name, const QByteArray& file, F kind) {
    QTest::newRow(name) << true << file << none << K::kFile << 1 << QString() << KeyProblem::kNone << 0 << kind;
  };
  QTest::newRow("no key anywhere") << false << QByteArray() << none << K::kNoKey << 0 << QString() << KeyProblem::kNone
                                   << 0 << F::kNeither;
  QTest::newRow("user file without a key, no defaults") << false << QByteArray("CodePage=UTF-8\n") << none << K::kNoKey
                                                        << 0 << QString() << KeyProblem::kNone << 0 << F::kNeither;
  key("empty key", "CipherKey=\n", KeyProblem::kEmpty, 0);
  key("eleven bytes", "CipherKey=zebrafinchX\n", KeyProblem::kTooLong, 11);
  // Nine ASCII letters and a two-byte é make 11 bytes, so the limit of ten counts bytes, not
  // characters.
  key("ten characters, eleven UTF-8 bytes", "CipherKey=zebrafinc\xC3\xA9\n", KeyProblem::kTooLong, 11);
  key("key the code page cannot hold", "CodePage=windows-1252\nCipherKey=\xCE\xA9mega\n", KeyProblem::kNotInCodePage, 0,
      QStringLiteral("windows-1252"), 2);
  // The doubled backslash puts a backslash and the digit 0 into the file: an escape sequence, not
  // a zero byte.
  format("zero escape in the key", "CipherKey=\"ab\\0cd\"\n", F::kOtherEscape);
  format("unquoted comma", "CipherKey=ab,cd\n", F::kComma);
  format("not text", "CipherKey=@ByteArray(hidden)\n", F::kTypedValue);
  QTest::newRow("unknown code page") << true << QByteArray("CodePage=klingon-1\n") << none << K::kCodePageSetting << 1
                                     << QStringLiteral("klingon-1") << KeyProblem::kNone << 0 << F::kNeither;
  // In UTF-16 an ASCII letter has a zero byte in its code unit, so the encoding does not extend
  // ASCII as UTF-8 and windows-1252 do.
  QTest::newRow("code page not ASCII-based") << true << QByteArray("CodePage=UTF-16\n") << none << K::kCodePageSetting
                                             << 1 << QStringLiteral("UTF-16") << KeyProblem::kNone << 0 << F::kNeither;
  QTest::newRow("code page given for the run")
      << true << QByteArray("CipherKey=mine\n") << QStringList{"UTF-16"} << K::kCodePageGiven << 0
      << QStringLiteral("UTF-16") << KeyProblem::kNone << 0 << F::kNeither;
}

// Each refusal: its kind, with the file and line at fault, the code page
// and what the key breaks, never the key itself; the message made from it.
void CipherSettingsTest::refusesUnusableSettings() {
  QFETCH(bool, deliveredDefaults);
  QFETCH(QByteArray, userFile);
  QFETCH(QStringList, codePageGiven);
  QFETCH(SettingsRefusal::Kind, kind);
  QFETCH(int, line);
  QFETCH(QString, codePage);
  QFETCH(KeyProblem, keyProblem);
  QFETCH(int, byteCount);
  QFETCH(SettingsProblem::Kind, format);
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  if (!codePageGiven.isEmpty()) OverrideCodePage(codePageGiven.front());
  // The override outlasts the read, and a failed QCOMPARE returns early. The guard resets it on
  // every way out, so later rows do not read under UTF-16.
  const auto restore = qScopeGuard([] { OverrideCodePage(QString()); });

  const CommandKey settings = ReadCipherSettings();
  QVERIFY2(settings.key.isEmpty(), settings.key.c_str());
  // Has to come before the dereference below: on failure the macro returns, so an empty optional
  // is not read.
  QVERIFY2(settings.settingsRefusal, qPrintable(settings.error));
  const SettingsRefusal& refusal = *settings.settingsRefusal;
  QCOMPARE(refusal.kind, kind);
  QCOMPARE(settings.error, SettingsRefusalText(refusal));
  const QString file = QDir::toNativeSeparators(sandbox_.UserFile());
  if (kind == SettingsRefusal::Kind::kFile) {
    QCOMPARE(refusal.file.kind, SettingsFileRefusal::Kind::kFormat);
    QCOMPARE(refusal.file.path, file);
    QCOMPARE(refusal.file.format.kind, format);
    QCOMPARE(refusal.file.format.line, line);
  } else {
    // For kNoKey too the path is the user's file, even in the row where that file does not exist.
    QCOMPARE(refusal.path, kind == SettingsRefusal::Kind::kCodePageGiven ? QString() : file);
    QCOMPARE(refusal.line, line);
    QCOMPARE(refusal.codePage, codePage);
    QCOMPARE(refusal.keyProblem, keyProblem);
    // The length is compared just for a key that is too long; the 0 in the other rows is a filler.
    if (keyProblem == KeyProblem::kTooLong) QCOMPARE(refusal.byteCount, qsizetype(byteCount));
  }
  // No message shows the key.
  for (const char* secret : {"zebrafinc", "mega", "hidden", "ab,cd"}) {
    QVERIFY2(!settings.error.contains(QLatin1String(secret)), qPrintable(settings.error));
  }
}

// Every refusal's message, once in each language: whole, naming the file
// and the line or the code page, and translated.
void CipherSettingsTest::messagesInEveryLanguage_data() { AddLanguageRows(); }

void CipherSettingsTest::messagesInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString file = QStringLiteral("/home/üser/.config/nibblecrypt/nibblecrypt.conf");
  VerifyWording(language, [&] {
    using K = SettingsRefusal::Kind;
    QList<Wording> texts;
    const auto add = [&](K kind, const QString& codePage, QStringList named) {
      SettingsRefusal refusal;
      refusal.kind = kind;
      refusal.path = file;
      refusal.line = 47;
      refusal.codePage = codePage;
      refusal.keyProblem = KeyProblem::kTooLong;
      refusal.byteCount = 11;
      texts.append({SettingsRefusalText(refusal), named});
    };
    add(K::kNoKey, {}, {file, QStringLiteral("CipherKey")});
    add(K::kCodePageSetting, QStringLiteral("klingon-1"), {file, QStringLiteral("47"), QStringLiteral("klingon-1")});
    add(K::kCodePageGiven, QStringLiteral("UTF-16"), {QStringLiteral("UTF-16")});
    add(K::kKeySetting, QStringLiteral("UTF-8"), {file, QStringLiteral("47"), QStringLiteral("11")});
    // kFile is left out because its text comes from SettingsFileRefusalText, which the settings
    // chain test covers.
    return texts;
  });
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(CipherSettingsTest)
#include "cipher_settings_test.moc"
