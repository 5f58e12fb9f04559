// Reading CipherKey and CodePage: defaults, the user's file, and every way a
// setting can be unusable.
#include "cipher_settings.h"

#include <QTest>

#include "settings_sandbox.h"

// Qt Test finds the private slots through the meta-object, which is why the moc output is included
// at the end of the file. A slot ending in _data supplies the rows for the test of the same name.
class CipherSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void deliveredKeyIsTheDefault();
  void userFileOverridesTheDefaults();
  void editTakesEffectAtTheNextRead();
  void legacyCodePageConvertsTheKey();
  void neverWritesTheSettings();
  void refusesUnusableSettings_data();
  void refusesUnusableSettings();

 private:
  SettingsSandbox sandbox_;
};

// Qt Test calls this before each test and each data row, so a file written by one never reaches
// the next. The rows without a user file depend on that.
void CipherSettingsTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
}

void CipherSettingsTest::deliveredKeyIsTheDefault() {
  const CipherSettings settings = ReadCipherSettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  QCOMPARE(settings.key, QByteArray("zebrafinch"));
  QCOMPARE(settings.codePage, QStringLiteral("UTF-8"));
}

void CipherSettingsTest::userFileOverridesTheDefaults() {
  // The quotes keep the comma and the trailing space as part of the key.
  sandbox_.WriteUserFile("[General]\nCipherKey=\"my key, \"\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("my key, "));
}

// Both files have the same length, so a reader that noticed edits by file size alone would return
// the old key.
void CipherSettingsTest::editTakesEffectAtTheNextRead() {
  sandbox_.WriteUserFile("CipherKey=first\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("first"));
  sandbox_.WriteUserFile("CipherKey=other\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("other"));
}

void CipherSettingsTest::legacyCodePageConvertsTheKey() {
  // Ten characters, twenty bytes in UTF-8, ten in windows-1252.
  sandbox_.WriteUserFile(
      "CodePage=windows-1252\nCipherKey=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82\xAC"
      "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n");
  const CipherSettings settings = ReadCipherSettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  // Each é becomes E9 and each € becomes 80, one byte apiece. The ten-byte limit therefore applies
  // to the converted key, which just fills it.
  QCOMPARE(settings.key, QByteArray("\xE9\xE9\xE9\xE9\xE9\x80\x80\x80\x80\x80"));
  QCOMPARE(settings.codePage, QStringLiteral("windows-1252"));
}

void CipherSettingsTest::neverWritesTheSettings() {
  ReadCipherSettings();
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  // The comment line, the heading and the misspelled name would hardly survive a rewrite, so
  // comparing the bytes shows whether the file was left alone.
  const QByteArray contents = "; my settings\n[General]\nCodePage=UTF-8\ncipherkey=typo\n";
  sandbox_.WriteUserFile(contents);
  ReadCipherSettings();
  QFile file(sandbox_.UserFile());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), contents);
}

void CipherSettingsTest::refusesUnusableSettings_data() {
  QTest::addColumn<bool>("deliveredDefaults");
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QString>("mentioned");
  // An empty userFile means that no file is written at all, which differs from a file without a
  // key.
  QTest::newRow("no key anywhere") << false << QByteArray() << "CipherKey";
  QTest::newRow("user file without a key, no defaults") << false << QByteArray("CodePage=UTF-8\n") << "CipherKey";
  // A key that is present but empty is refused and does not fall back to the delivered one.
  QTest::newRow("empty key") << true << QByteArray("CipherKey=\n") << "empty";
  QTest::newRow("eleven bytes") << true << QByteArray("CipherKey=zebrafinchX\n") << "11 bytes";
  // Bytes count, not characters: nine ASCII letters and the two bytes of é make 11.
  QTest::newRow("ten characters, eleven UTF-8 bytes")
      << true << QByteArray("CipherKey=zebrafinc\xC3\xA9\n") << "11 bytes";
  QTest::newRow("key the code page cannot hold")
      << true << QByteArray("CodePage=windows-1252\nCipherKey=\xCE\xA9mega\n") << "windows-1252";
  QTest::newRow("zero escape in the key") << true << QByteArray("CipherKey=\"ab\\0cd\"\n") << "backslash";
  QTest::newRow("unquoted comma") << true << QByteArray("CipherKey=ab,cd\n") << "comma";
  QTest::newRow("not text") << true << QByteArray("CipherKey=@ByteArray(hidden)\n") << "plain text";
  // The delivered key is usable here, so the code page alone causes the refusal.
  QTest::newRow("unknown code page") << true << QByteArray("CodePage=klingon-1\n") << "klingon-1";
  QTest::newRow("code page not ASCII-based") << true << QByteArray("CodePage=UTF-16\n") << "UTF-16";
}

void CipherSettingsTest::refusesUnusableSettings() {
  QFETCH(bool, deliveredDefaults);
  QFETCH(QByteArray, userFile);
  QFETCH(QString, mentioned);
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);

  const CipherSettings settings = ReadCipherSettings();
  // A refusal must leave the key empty, so that no caller goes on with a cut or half-converted
  // one.
  QVERIFY2(settings.key.isEmpty(), settings.key.constData());
  QVERIFY2(settings.error.contains(mentioned), qPrintable(settings.error));
  // Every message tells which file to edit, and none shows the key.
  QVERIFY2(settings.error.contains(sandbox_.UserFile()), qPrintable(settings.error));
  // These are pieces of keys from the rows above, and each is looked for in every row's message. A
  // new row with another key needs its own piece here.
  for (const char* secret : {"zebrafinc", "mega", "hidden", "ab,cd"}) {
    QVERIFY2(!settings.error.contains(QLatin1String(secret)), qPrintable(settings.error));
  }
}

QTEST_GUILESS_MAIN(CipherSettingsTest)
#include "cipher_settings_test.moc"
