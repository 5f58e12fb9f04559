// Reading CipherKey and CodePage: defaults, the user's file, and every way a
// setting can be unusable.
#include "cipher_settings.h"

#include <QTest>

#include "settings_sandbox.h"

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

 private:
  SettingsSandbox sandbox_;
};

void CipherSettingsTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
}

void CipherSettingsTest::readsKeyAndCodePage_data() {
  QTest::addColumn<QByteArray>("userFile");  // null: there is none
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<bool>("fromUserFile");
  QTest::newRow("delivered key is the default") << QByteArray() << QByteArray("zebrafinch") << "UTF-8" << false;
  QTest::newRow("user file overrides the defaults")
      << QByteArray("[General]\nCipherKey=\"my key, \"\n") << QByteArray("my key, ") << "UTF-8" << true;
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
  if (!userFile.isNull()) sandbox_.WriteUserFile(userFile);
  const CommandKey settings = ReadCipherSettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  QCOMPARE(settings.key, key);
  QCOMPARE(settings.codePage, codePage);
  QCOMPARE(settings.source, fromUserFile ? KeySource::kUserFile : KeySource::kDefaults);
  QVERIFY2(settings.keyFile.endsWith(QLatin1String("nibblecrypt.conf")), qPrintable(settings.keyFile));
  QCOMPARE(settings.keyFile == sandbox_.UserFile(), fromUserFile);
  // Without the key, the files give the code page alone.
  const CommandKey codePageAlone = ReadCipherSettings(KeyFromFiles::kNotRead);
  QVERIFY(codePageAlone.key.isEmpty());
  QCOMPARE(codePageAlone.codePage, codePage);
  QCOMPARE(codePageAlone.source, KeySource::kNone);
}

void CipherSettingsTest::editTakesEffectAtTheNextRead() {
  sandbox_.WriteUserFile("CipherKey=first\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("first"));
  sandbox_.WriteUserFile("CipherKey=other\n");
  QCOMPARE(ReadCipherSettings().key, QByteArray("other"));
}

void CipherSettingsTest::neverWritesTheSettings() {
  ReadCipherSettings();
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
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
  QTest::newRow("no key anywhere") << false << QByteArray() << "CipherKey";
  QTest::newRow("user file without a key, no defaults") << false << QByteArray("CodePage=UTF-8\n") << "CipherKey";
  QTest::newRow("empty key") << true << QByteArray("CipherKey=\n") << "empty";
  QTest::newRow("eleven bytes") << true << QByteArray("CipherKey=zebrafinchX\n") << "11 bytes";
  QTest::newRow("ten characters, eleven UTF-8 bytes")
      << true << QByteArray("CipherKey=zebrafinc\xC3\xA9\n") << "11 bytes";
  QTest::newRow("key the code page cannot hold")
      << true << QByteArray("CodePage=windows-1252\nCipherKey=\xCE\xA9mega\n") << "windows-1252";
  QTest::newRow("zero escape in the key") << true << QByteArray("CipherKey=\"ab\\0cd\"\n") << "backslash";
  QTest::newRow("unquoted comma") << true << QByteArray("CipherKey=ab,cd\n") << "comma";
  QTest::newRow("not text") << true << QByteArray("CipherKey=@ByteArray(hidden)\n") << "plain text";
  QTest::newRow("unknown code page") << true << QByteArray("CodePage=klingon-1\n") << "klingon-1";
  QTest::newRow("code page not ASCII-based") << true << QByteArray("CodePage=UTF-16\n") << "UTF-16";
}

void CipherSettingsTest::refusesUnusableSettings() {
  QFETCH(bool, deliveredDefaults);
  QFETCH(QByteArray, userFile);
  QFETCH(QString, mentioned);
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);

  const CommandKey settings = ReadCipherSettings();
  QVERIFY2(settings.key.isEmpty(), settings.key.c_str());
  QVERIFY2(settings.error.contains(mentioned), qPrintable(settings.error));
  // Every message tells which file to edit, and none shows the key.
  QVERIFY2(settings.error.contains(sandbox_.UserFile()), qPrintable(settings.error));
  for (const char* secret : {"zebrafinc", "mega", "hidden", "ab,cd"}) {
    QVERIFY2(!settings.error.contains(QLatin1String(secret)), qPrintable(settings.error));
  }
}

QTEST_GUILESS_MAIN(CipherSettingsTest)
#include "cipher_settings_test.moc"
