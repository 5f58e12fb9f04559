// The settings file format: what each form of a file means, what is refused
// (naming the file and the line), and that every accepted file means what
// QSettings reads from it.
#include "settings_format.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings_chain.h"

class SettingsFormatTest : public QObject {
  Q_OBJECT

 private slots:
  void readsOrRefuses_data();
  void readsOrRefuses();
  void formattedValuesReadBack_data();
  void formattedValuesReadBack();

 private:
  QTemporaryDir folder_;
  int files_ = 0;
};

// A null QString: the setting is absent.
static const QString kAbsent;

void SettingsFormatTest::readsOrRefuses_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("cipherKey");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QString>("refusal");  // a part of the message; empty when accepted
  QTest::addColumn<int>("line");         // the line the message names

  // Accepted forms.
  QTest::newRow("empty file") << QByteArray() << kAbsent << kAbsent << QString() << 0;
  QTest::newRow("plain") << QByteArray("CipherKey=mysecret\nCodePage=UTF-8\n") << "mysecret"
                         << "UTF-8" << QString() << 0;
  QTest::newRow("under [General], comments, blanks, other names")
      << QByteArray(
             "; mine\n# also a comment\n\n[General]\n  ; indented comment\nCipherKey = my key \nOther=a,b"
             "\n[Window]\nSize=3\n")
      << "my key" << kAbsent << QString() << 0;
  QTest::newRow("[General] again after another group")
      << QByteArray("[Window]\nSize=3\n[ General ]\nCodePage=windows-1252\n") << kAbsent << "windows-1252" << QString()
      << 0;
  QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[General]\r\nCipherKey=k\r\n") << "k" << kAbsent
                                   << QString() << 0;
  QTest::newRow("CR LF and no last line break") << QByteArray("CodePage=UTF-8\r\nCipherKey=k") << "k"
                                                << "UTF-8" << QString() << 0;
  QTest::newRow("quoted, with both escapes")
      << QByteArray("CipherKey=\" a;b,c \\\"d\\\\ \"\n") << " a;b,c \"d\\ " << kAbsent << QString() << 0;
  QTest::newRow("empty value and empty quotes") << QByteArray("CipherKey=\nCodePage=\"\"\n") << ""
                                                << "" << QString() << 0;
  QTest::newRow("inner spaces, tab, = and # kept")
      << QByteArray("CipherKey=a b\tc=d#\n") << "a b\tc=d#" << kAbsent << QString() << 0;
  QTest::newRow("non-ASCII") << QByteArray("CipherKey=\xC3\xA9t\xC3\xA9\n") << QString::fromUtf8("été") << kAbsent
                             << QString() << 0;

  // Refused, each with its line.
  QTest::newRow("unquoted semicolon") << QByteArray("\nCipherKey=ab;cd\n") << kAbsent << kAbsent << "semicolon" << 2;
  QTest::newRow("unquoted comma") << QByteArray("CipherKey=ab,cd\n") << kAbsent << kAbsent << "comma" << 1;
  QTest::newRow("quote inside an unquoted value")
      << QByteArray("CipherKey=ab\"cd\"\n") << kAbsent << kAbsent << "double quote inside" << 1;
  QTest::newRow("text after the closing quote")
      << QByteArray("CipherKey=\"ab\"cd\n") << kAbsent << kAbsent << "after its closing" << 1;
  QTest::newRow("comment after the closing quote")
      << QByteArray("CipherKey=\"ab\" ;c\n") << kAbsent << kAbsent << "after its closing" << 1;
  QTest::newRow("unquoted backslash") << QByteArray("CipherKey=ab\\\ncd\n") << kAbsent << kAbsent << "backslash" << 1;
  QTest::newRow("unterminated quote") << QByteArray("CodePage=UTF-8\nCipherKey=\"ab\nCodePage=x\"\n") << kAbsent
                                      << kAbsent << "does not close" << 2;
  QTest::newRow("other escape") << QByteArray("CipherKey=\"a\\x41\"\n") << kAbsent << kAbsent << "followed by neither"
                                << 1;
  QTest::newRow("zero escape") << QByteArray("CipherKey=\"ab\\0cd\"\n") << kAbsent << kAbsent << "followed by neither"
                               << 1;
  QTest::newRow("typed value") << QByteArray("CipherKey=@ByteArray(k)\n") << kAbsent << kAbsent << "starts with @" << 1;
  QTest::newRow("typed value in quotes") << QByteArray("CipherKey=\"@String(k)\"\n") << kAbsent << kAbsent
                                         << "starts with @" << 1;
  QTest::newRow("other name joining the next line")
      << QByteArray("Other=a\\\nCipherKey=k\n") << kAbsent << kAbsent << "ends in a backslash" << 1;
  QTest::newRow("checks other names too")
      << QByteArray("Other=\"open\nCipherKey=k\n") << kAbsent << kAbsent << "does not close" << 1;
  QTest::newRow("line without =") << QByteArray("[General]\nmysecret\n") << kAbsent << kAbsent << "is neither a setting"
                                  << 2;
  QTest::newRow("unclosed group") << QByteArray("[General\nCipherKey=k\n") << kAbsent << kAbsent
                                  << "not a valid settings file" << 1;
  QTest::newRow("text after a group") << QByteArray("[General] ;x\nCipherKey=k\n") << kAbsent << kAbsent
                                      << "is neither a setting" << 1;
  QTest::newRow("no name") << QByteArray("=k\n") << kAbsent << kAbsent << "is neither a setting" << 1;
  QTest::newRow("name in another case") << QByteArray("cipherkey=k\n") << kAbsent << kAbsent << "“cipherkey”" << 1;
  QTest::newRow("name under another group")
      << QByteArray("[Keys]\nCipherKey=k\n") << kAbsent << kAbsent << "“Keys/CipherKey”" << 2;
  QTest::newRow("lower-case [general]") << QByteArray("[general]\nCodePage=UTF-8\n") << kAbsent << kAbsent
                                        << "“general/CodePage”" << 2;
  QTest::newRow("name spelt with an escape")
      << QByteArray("Cipher%4Bey=k\n") << kAbsent << kAbsent << "write it as CipherKey" << 1;
  QTest::newRow("name with a group in it")
      << QByteArray("Keys\\CodePage=UTF-8\n") << kAbsent << kAbsent << "write it as CodePage" << 1;
  QTest::newRow("name with a no-break space")
      << QByteArray("CipherKey\xC2\xA0=k\n") << kAbsent << kAbsent << "write it as CipherKey" << 1;
  QTest::newRow("name with a zero-width space")
      << QByteArray("Code\xE2\x80\x8BPage=UTF-8\n") << kAbsent << kAbsent << "write it as CodePage" << 1;
  QTest::newRow("name with a space") << QByteArray("Cipher Key=k\n") << kAbsent << kAbsent << "write it as CipherKey"
                                     << 1;
  QTest::newRow("name with a typing slip")
      << QByteArray("CypherKey=k\n") << kAbsent << kAbsent << "write it as CipherKey" << 1;
  QTest::newRow("other names near ours are fine")
      << QByteArray("CipherKeys2=k\nPage=1\n") << kAbsent << kAbsent << QString() << 0;
  QTest::newRow("byte-order mark inside")
      << QByteArray("CipherKey=a\xEF\xBB\xBF\n") << kAbsent << kAbsent << "U+FEFF" << 1;
  QTest::newRow("written twice") << QByteArray("CipherKey=a\n[General]\nCipherKey=b\n") << kAbsent << kAbsent
                                 << "lines 1 and 3" << 3;
  QTest::newRow("control character") << QByteArray("CipherKey=a\x0b\n") << kAbsent << kAbsent << "U+000B" << 1;
  QTest::newRow("lone carriage return is a line break")
      << QByteArray("CodePage=UTF-8\rCipherKey=a;b\r") << kAbsent << kAbsent << "semicolon" << 2;
  QTest::newRow("invalid UTF-8") << QByteArray("CodePage=UTF-8\nCipherKey=ab\xFF\n") << kAbsent << kAbsent
                                 << "not a text file in UTF-8" << 2;
  QTest::newRow("zero byte") << QByteArray("CipherKey=ab\0cd\n", 16) << kAbsent << kAbsent << "not a text file in UTF-8"
                             << 1;
  QTest::newRow("64 KB and one byte") << QByteArray(kMaxSettingsFileBytes + 1, ';') << kAbsent << kAbsent
                                      << "larger than 64 KB" << 0;
  QTest::newRow("64 KB exactly") << QByteArray(kMaxSettingsFileBytes, ';') << kAbsent << kAbsent << QString() << 0;
}

void SettingsFormatTest::readsOrRefuses() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, cipherKey);
  QFETCH(QString, codePage);
  QFETCH(QString, refusal);
  QFETCH(int, line);
  // Through a real file, as the commands read it; a fresh name each time, as
  // QSettings caches by name.
  const QString path = folder_.filePath(QStringLiteral("%1/nibblecrypt/nibblecrypt.conf").arg(++files_));
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
  file.close();

  const SettingsFileReading reading = ReadSettingsFile(path);
  QVERIFY(reading.exists);
  const ParsedSettings& parsed = reading.parsed;
  if (!refusal.isEmpty()) {
    QVERIFY2(parsed.error.contains(refusal), qPrintable(parsed.error));
    QVERIFY2(parsed.error.contains(path), qPrintable(parsed.error));
    if (line != 0) {
      const QRegularExpression names(QStringLiteral("\\bline %1\\b|lines \\d+ and %1\\b").arg(line));
      QVERIFY2(parsed.error.contains(names), qPrintable(parsed.error));
    }
    QVERIFY(!parsed.cipherKey && !parsed.codePage);
    return;
  }
  QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
  QCOMPARE(parsed.cipherKey ? parsed.cipherKey->value : kAbsent, cipherKey);
  QCOMPARE(parsed.codePage ? parsed.codePage->value : kAbsent, codePage);

  // What an accepted file means to QSettings, which wrote and read these
  // files before.
  QSettings settings(path, QSettings::IniFormat);
  QCOMPARE(settings.status(), QSettings::NoError);
  for (const auto& [name, expected] :
       {std::pair{kCipherKeySetting, cipherKey}, std::pair{kCodePageSetting, codePage}}) {
    const QVariant value = settings.value(QLatin1String(name));
    QCOMPARE(value.isValid(), !expected.isNull());
    if (value.isValid()) {
      QCOMPARE(value.typeId(), QMetaType::QString);
      QCOMPARE(value.toString(), expected);
    }
  }
}

void SettingsFormatTest::formattedValuesReadBack_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QByteArray>("line");
  QTest::newRow("plain") << "mysecret" << QByteArray("CipherKey=mysecret");
  QTest::newRow("empty") << "" << QByteArray("CipherKey=");
  QTest::newRow("spaces at the ends") << " a b " << QByteArray("CipherKey=\" a b \"");
  QTest::newRow("every special character") << "a;b,c\"d\\e" << QByteArray("CipherKey=\"a;b,c\\\"d\\\\e\"");
  QTest::newRow("non-ASCII") << QStringLiteral("€uro") << QByteArray("CipherKey=\xE2\x82\xACuro");
  QTest::newRow("line break") << "a\nb" << QByteArray();
  QTest::newRow("tab inside is kept") << "a\tb" << QByteArray("CipherKey=a\tb");
  QTest::newRow("starts with @") << "@home" << QByteArray();
}

void SettingsFormatTest::formattedValuesReadBack() {
  QFETCH(QString, value);
  QFETCH(QByteArray, line);
  const std::optional<QByteArray> formatted = FormatSetting(QLatin1String(kCipherKeySetting), value);
  if (line.isNull()) {
    QVERIFY(!formatted);
    return;
  }
  QVERIFY(formatted);
  QCOMPARE(*formatted, line);
  const ParsedSettings parsed = ParseSettings(*formatted + '\n', QStringLiteral("test.conf"));
  QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
  QCOMPARE(parsed.cipherKey->value, value);
}

QTEST_GUILESS_MAIN(SettingsFormatTest)
#include "settings_format_test.moc"
