// The settings file format: what each form of a file means, what is refused
// (a kind of problem with its line and details), that every accepted file
// means what QSettings reads from it, and each problem's message in every
// language.
#include "settings_format.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "message_wording.h"
#include "setting_names.h"
#include "settings_chain.h"
#include "user_language.h"

using Kind = SettingsProblem::Kind;
Q_DECLARE_METATYPE(std::optional<SettingsProblem::Kind>)
Q_DECLARE_METATYPE(SettingsProblem)

class SettingsFormatTest : public QObject {
  Q_OBJECT

 private slots:
  void readsOrRefuses_data();
  void readsOrRefuses();
  void namesThatLookLikeOurs_data();
  void namesThatLookLikeOurs();
  void hiddenCharacters_data();
  void hiddenCharacters();
  void lineEndings_data();
  void lineEndings();
  void formattedValuesReadBack_data();
  void formattedValuesReadBack();
  void sizeLimit_data();
  void sizeLimit();
  void problemDetails_data();
  void problemDetails();
  void messagesInEveryLanguage_data();
  void messagesInEveryLanguage();

 private:
  // Reads `contents` through a real file and checks the outcome: the two
  // settings when accepted (and that QSettings reads the same), else a
  // problem of the kind `refusal` on `line`, whose message names the file.
  void CheckReading(const QByteArray& contents, const QString& cipherKey, const QString& codePage,
                    std::optional<Kind> refusal, int line);
  // The path of a fresh settings file holding `contents`.
  QString WriteFile(const QByteArray& contents);

  QTemporaryDir folder_;
  int files_ = 0;
};

// A null QString: the setting is absent.
static const QString kAbsent;
// The file is accepted.
static const std::optional<Kind> kAccepted;
static std::optional<Kind> Refused(Kind kind) { return kind; }

void SettingsFormatTest::readsOrRefuses_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("cipherKey");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<std::optional<Kind>>("refusal");
  QTest::addColumn<int>("line");  // the problem's line

  // Accepted forms.
  QTest::newRow("empty file") << QByteArray() << kAbsent << kAbsent << kAccepted << 0;
  QTest::newRow("plain") << QByteArray("CipherKey=mysecret\nCodePage=UTF-8\n") << "mysecret"
                         << "UTF-8" << kAccepted << 0;
  QTest::newRow("under [General], comments, blanks, other names")
      << QByteArray(
             "; mine\n# also a comment\n\n[General]\n  ; indented comment\nCipherKey = my key \nOther=a,b"
             "\n[Window]\nSize=3\n")
      << "my key" << kAbsent << kAccepted << 0;
  QTest::newRow("[General] again after another group")
      << QByteArray("[Window]\nSize=3\n[ General ]\nCodePage=windows-1252\n") << kAbsent << "windows-1252" << kAccepted
      << 0;
  QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[General]\r\nCipherKey=k\r\n") << "k" << kAbsent
                                   << kAccepted << 0;
  QTest::newRow("CR LF and no last line break") << QByteArray("CodePage=UTF-8\r\nCipherKey=k") << "k"
                                                << "UTF-8" << kAccepted << 0;
  QTest::newRow("quoted, with both escapes")
      << QByteArray("CipherKey=\" a;b,c \\\"d\\\\ \"\n") << " a;b,c \"d\\ " << kAbsent << kAccepted << 0;
  QTest::newRow("empty value and empty quotes") << QByteArray("CipherKey=\nCodePage=\"\"\n") << ""
                                                << "" << kAccepted << 0;
  QTest::newRow("inner spaces, tab, = and # kept")
      << QByteArray("CipherKey=a b\tc=d#\n") << "a b\tc=d#" << kAbsent << kAccepted << 0;
  QTest::newRow("non-ASCII") << QByteArray("CipherKey=\xC3\xA9t\xC3\xA9\n") << QString::fromUtf8("été") << kAbsent
                             << kAccepted << 0;

  // Refused, each with its line.
  QTest::newRow("unquoted semicolon") << QByteArray("\nCipherKey=ab;cd\n") << kAbsent << kAbsent
                                      << Refused(Kind::kSemicolon) << 2;
  QTest::newRow("unquoted comma") << QByteArray("CipherKey=ab,cd\n") << kAbsent << kAbsent << Refused(Kind::kComma)
                                  << 1;
  QTest::newRow("quote inside an unquoted value")
      << QByteArray("CipherKey=ab\"cd\"\n") << kAbsent << kAbsent << Refused(Kind::kQuote) << 1;
  QTest::newRow("text after the closing quote")
      << QByteArray("CipherKey=\"ab\"cd\n") << kAbsent << kAbsent << Refused(Kind::kTextAfterQuote) << 1;
  QTest::newRow("comment after the closing quote")
      << QByteArray("CipherKey=\"ab\" ;c\n") << kAbsent << kAbsent << Refused(Kind::kTextAfterQuote) << 1;
  QTest::newRow("unquoted backslash") << QByteArray("CipherKey=ab\\\ncd\n") << kAbsent << kAbsent
                                      << Refused(Kind::kBackslash) << 1;
  QTest::newRow("unterminated quote") << QByteArray("CodePage=UTF-8\nCipherKey=\"ab\nCodePage=x\"\n") << kAbsent
                                      << kAbsent << Refused(Kind::kOpenQuote) << 2;
  QTest::newRow("other escape") << QByteArray("CipherKey=\"a\\x41\"\n") << kAbsent << kAbsent
                                << Refused(Kind::kOtherEscape) << 1;
  QTest::newRow("zero escape") << QByteArray("CipherKey=\"ab\\0cd\"\n") << kAbsent << kAbsent
                               << Refused(Kind::kOtherEscape) << 1;
  QTest::newRow("typed value") << QByteArray("CipherKey=@ByteArray(k)\n") << kAbsent << kAbsent
                               << Refused(Kind::kTypedValue) << 1;
  QTest::newRow("typed value in quotes") << QByteArray("CipherKey=\"@String(k)\"\n") << kAbsent << kAbsent
                                         << Refused(Kind::kTypedValue) << 1;
  QTest::newRow("other name joining the next line")
      << QByteArray("Other=a\\\nCipherKey=k\n") << kAbsent << kAbsent << Refused(Kind::kEndsInBackslash) << 1;
  QTest::newRow("checks other names too")
      << QByteArray("Other=\"open\nCipherKey=k\n") << kAbsent << kAbsent << Refused(Kind::kOpenQuote) << 1;
  QTest::newRow("line without =") << QByteArray("[General]\nmysecret\n") << kAbsent << kAbsent
                                  << Refused(Kind::kNeither) << 2;
  QTest::newRow("unclosed group") << QByteArray("[General\nCipherKey=k\n") << kAbsent << kAbsent
                                  << Refused(Kind::kNeither) << 1;
  QTest::newRow("text after a group") << QByteArray("[General] ;x\nCipherKey=k\n") << kAbsent << kAbsent
                                      << Refused(Kind::kNeither) << 1;
  QTest::newRow("no name") << QByteArray("=k\n") << kAbsent << kAbsent << Refused(Kind::kNeither) << 1;
  QTest::newRow("name in another case") << QByteArray("cipherkey=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead)
                                        << 1;
  QTest::newRow("name under another group")
      << QByteArray("[Keys]\nCipherKey=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead) << 2;
  QTest::newRow("lower-case [general]") << QByteArray("[general]\nCodePage=UTF-8\n") << kAbsent << kAbsent
                                        << Refused(Kind::kNotRead) << 2;
  QTest::newRow("name spelt with an escape")
      << QByteArray("Cipher%4Bey=k\n") << kAbsent << kAbsent << Refused(Kind::kEscapedName) << 1;
  QTest::newRow("name spelt with a UTF-16 escape")
      << QByteArray("[General]\n%U0043odePage=UTF-8\n") << kAbsent << kAbsent << Refused(Kind::kEscapedName) << 2;
  QTest::newRow("escaped name in another case")
      << QByteArray("cipher%4bey=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead) << 1;
  QTest::newRow("escaped name under another group")
      << QByteArray("[Keys]\nCipher%4Bey=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead) << 2;
  QTest::newRow("escape spelling a look-alike letter")
      << QByteArray("C%U0456pherKey=k\n") << kAbsent << kAbsent << Refused(Kind::kLookAlike) << 1;
  QTest::newRow("name with a group in it")
      << QByteArray("Keys\\CodePage=UTF-8\n") << kAbsent << kAbsent << Refused(Kind::kNotRead) << 1;
  QTest::newRow("name with a no-break space")
      << QByteArray("CipherKey\xC2\xA0=k\n") << kAbsent << kAbsent << Refused(Kind::kSpaceInName) << 1;
  QTest::newRow("name with a zero-width space")
      << QByteArray("Code\xE2\x80\x8BPage=UTF-8\n") << kAbsent << kAbsent << Refused(Kind::kInvisibleInName) << 1;
  QTest::newRow("name with a space") << QByteArray("Cipher Key=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead)
                                     << 1;
  QTest::newRow("name with a typing slip")
      << QByteArray("CypherKey=k\n") << kAbsent << kAbsent << Refused(Kind::kNotRead) << 1;
  QTest::newRow("other names near ours are fine")
      << QByteArray("CipherKeys2=k\nPage=1\n") << kAbsent << kAbsent << kAccepted << 0;
  QTest::newRow("byte-order mark inside")
      << QByteArray("CipherKey=a\xEF\xBB\xBF\n") << kAbsent << kAbsent << Refused(Kind::kByteOrderMark) << 1;
  QTest::newRow("U+FEFF named for what it is") << QByteArray(
                                                      "X=1\n\xEF\xBB\xBF"
                                                      "CipherKey=evil\n")
                                               << kAbsent << kAbsent << Refused(Kind::kByteOrderMark) << 2;
  QTest::newRow("written twice") << QByteArray("CipherKey=a\n[General]\nCipherKey=b\n") << kAbsent << kAbsent
                                 << Refused(Kind::kWrittenTwice) << 3;
  QTest::newRow("control character") << QByteArray("CipherKey=a\x0b\n") << kAbsent << kAbsent
                                     << Refused(Kind::kControlCharacter) << 1;
  QTest::newRow("lone carriage return is a line break")
      << QByteArray("CodePage=UTF-8\rCipherKey=a;b\r") << kAbsent << kAbsent << Refused(Kind::kSemicolon) << 2;
  QTest::newRow("invalid UTF-8") << QByteArray("CodePage=UTF-8\nCipherKey=ab\xFF\n") << kAbsent << kAbsent
                                 << Refused(Kind::kNotUtf8) << 2;
  QTest::newRow("zero byte") << QByteArray("CipherKey=ab\0cd\n", 16) << kAbsent << kAbsent << Refused(Kind::kNotUtf8)
                             << 1;
}

void SettingsFormatTest::readsOrRefuses() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, cipherKey);
  QFETCH(QString, codePage);
  QFETCH(std::optional<Kind>, refusal);
  QFETCH(int, line);
  CheckReading(contents, cipherKey, codePage, refusal, line);
}

QString SettingsFormatTest::WriteFile(const QByteArray& contents) {
  // A fresh name each time, as QSettings caches by name.
  const QString path = folder_.filePath(QStringLiteral("%1/nibblecrypt/nibblecrypt.conf").arg(++files_));
  if (!QDir().mkpath(QFileInfo(path).path())) return {};
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return {};
  return path;
}

void SettingsFormatTest::CheckReading(const QByteArray& contents, const QString& cipherKey, const QString& codePage,
                                      std::optional<Kind> refusal, int line) {
  // Through a real file, as the commands read it.
  const QString path = WriteFile(contents);
  QVERIFY(!path.isEmpty());
  const SettingsFileReading reading = ReadSettingsFile(QFile::encodeName(path));
  QVERIFY(reading.exists);
  const ParsedSettings& parsed = reading.parsed;
  if (refusal) {
    QVERIFY2(parsed.problem, qPrintable(parsed.error));
    QCOMPARE(parsed.problem->kind, *refusal);
    QCOMPARE(parsed.problem->line, line);
    QCOMPARE(parsed.error, SettingsProblemText(*parsed.problem, path));  // the message names the file
    QVERIFY(!parsed.cipherKey && !parsed.codePage);
    return;
  }
  QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
  QVERIFY(!parsed.problem);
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

void SettingsFormatTest::namesThatLookLikeOurs_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QString>("meant");   // the setting the name stands for; empty: another setting
  QTest::addColumn<QString>("detail");  // the characters from outside ASCII, where checked
  // One slip, a separator or a look-alike letter from ours: refused.
  QTest::newRow("last two letters swapped") << QByteArray("CipherKye") << "CipherKey" << QString();
  QTest::newRow("two letters swapped inside") << QByteArray("CiphreKey") << "CipherKey" << QString();
  QTest::newRow("second and third swapped") << QByteArray("CpiherKey") << "CipherKey" << QString();
  QTest::newRow("swapped, other case") << QByteArray("cODEpGAE") << "CodePage" << QString();
  QTest::newRow("underscores") << QByteArray("Cipher__Key") << "CipherKey" << QString();
  QTest::newRow("hyphen") << QByteArray("Code-Page") << "CodePage" << QString();
  QTest::newRow("dot") << QByteArray("Cipher.Key") << "CipherKey" << QString();
  QTest::newRow("separator and a slip") << QByteArray("Cipher_Kye") << "CipherKey" << QString();
  QTest::newRow("Cyrillic і and е") << QByteArray("C\xD1\x96ph\xD0\xB5rKey") << "CipherKey"
                                    << "U+0456, U+0435";
  QTest::newRow("Cyrillic capital С") << QByteArray("\xD0\xA1odePage") << "CodePage"
                                      << "U+0421";
  QTest::newRow("Greek capitals") << QByteArray("\xCF\xB9\xD1\x96\xCE\xA1\xD0\x9D\xD0\x95R\xCE\x9A\xD0\x95\xCE\xA5")
                                  << "CipherKey" << QString();
  QTest::newRow("mathematical bold") << QByteArray("\xF0\x9D\x90\x82\xF0\x9D\x90\xA2pherKey") << "CipherKey"
                                     << "U+1D402, U+1D422";
  QTest::newRow("fullwidth letters") << QByteArray("\xEF\xBC\xA3\xEF\xBD\x8F\xEF\xBD\x84\xEF\xBD\x85Page") << "CodePage"
                                     << QString();
  QTest::newRow("digit zero for O") << QByteArray("C0dePage") << "CodePage" << QString();
  QTest::newRow("capital I for l-like i") << QByteArray("CIPHERKEY") << "CipherKey" << QString();
  // Two slips or more: other settings, accepted and ignored.
  QTest::newRow("two swaps") << QByteArray("CihperKye") << QString() << QString();
  QTest::newRow("words swapped") << QByteArray("KeyCipher") << QString() << QString();
  QTest::newRow("longer name") << QByteArray("CipherKeyFile") << QString() << QString();
  QTest::newRow("two letters more") << QByteArray("CodePages2") << QString() << QString();
  QTest::newRow("swap and a letter more") << QByteArray("CpiherKeys") << QString() << QString();
}

void SettingsFormatTest::namesThatLookLikeOurs() {
  QFETCH(QByteArray, name);
  QFETCH(QString, meant);
  QFETCH(QString, detail);
  const QByteArray contents = "; mine\n" + name + "=evil\n";
  if (meant.isEmpty()) return CheckReading(contents, kAbsent, kAbsent, kAccepted, 0);
  const ParsedSettings parsed = ParseSettings(contents, QStringLiteral("test.conf"));
  QVERIFY2(parsed.problem, qPrintable(parsed.error));
  QVERIFY(parsed.problem->kind == Kind::kNotRead || parsed.problem->kind == Kind::kLookAlike);
  QCOMPARE(parsed.problem->line, 2);
  QCOMPARE(parsed.problem->name, QString::fromUtf8(name));
  QCOMPARE(parsed.problem->meant, meant);
  if (!detail.isEmpty()) {
    QCOMPARE(parsed.problem->kind, Kind::kLookAlike);
    QCOMPARE(parsed.problem->characters, detail);
  }
}

void SettingsFormatTest::hiddenCharacters_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("codePoint");  // the character at fault; empty: accepted
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("character");      // its place on the line, from 1
  QTest::addColumn<QString>("cipherKey");  // when accepted
  // In a value, quoted or not.
  QTest::newRow("trailing no-break space") << QByteArray("CipherKey=mine\xC2\xA0\n") << "U+00A0" << 1 << 15 << kAbsent;
  QTest::newRow("no-break space inside quotes")
      << QByteArray("; k\nCipherKey=\"mine\xC2\xA0\"\n") << "U+00A0" << 2 << 16 << kAbsent;
  QTest::newRow("zero-width space") << QByteArray("CipherKey=mi\xE2\x80\x8Bne\n") << "U+200B" << 1 << 13 << kAbsent;
  QTest::newRow("soft hyphen") << QByteArray("CipherKey=mi\xC2\xADne\n") << "U+00AD" << 1 << 13 << kAbsent;
  QTest::newRow("right-to-left override") << QByteArray(
                                                 "CipherKey=\xE2\x80\xAE"
                                                 "enim\n")
                                          << "U+202E" << 1 << 11 << kAbsent;
  QTest::newRow("override inside quotes") << QByteArray(
                                                 "CipherKey=\"\xE2\x80\xAE"
                                                 "enim\"\n")
                                          << "U+202E" << 1 << 12 << kAbsent;
  QTest::newRow("ideographic space") << QByteArray(
                                            "CipherKey=a\xE3\x80\x80"
                                            "b\n")
                                     << "U+3000" << 1 << 12 << kAbsent;
  QTest::newRow("line separator") << QByteArray("CipherKey=\"a\xE2\x80\xA8\"\n") << "U+2028" << 1 << 13 << kAbsent;
  QTest::newRow("Hangul filler") << QByteArray("CipherKey=\xE3\x85\xA4\n") << "U+3164" << 1 << 11 << kAbsent;
  QTest::newRow("tag character, counted as one")
      << QByteArray("CipherKey=\xF0\x9F\x98\x80\xF3\xA0\x81\x81\n") << "U+E0041" << 1 << 12 << kAbsent;
  QTest::newRow("word joiner in CodePage")
      << QByteArray("CodePage=UTF-8\xE2\x81\xA0\n") << "U+2060" << 1 << 15 << kAbsent;
  QTest::newRow("zero-width joiner at the start") << QByteArray(
                                                         "CipherKey=\xE2\x80\x8D"
                                                         "ab\n")
                                                  << "U+200D" << 1 << 11 << kAbsent;
  QTest::newRow("zero-width non-joiner at the end, quoted")
      << QByteArray("CipherKey=\"ab\xE2\x80\x8C\"\n") << "U+200C" << 1 << 14 << kAbsent;
  // In a name of ours.
  QTest::newRow("no-break space in a name") << QByteArray("Code\xC2\xA0Page=UTF-8\n") << "U+00A0" << 1 << 5 << kAbsent;
  QTest::newRow("joiner in a name") << QByteArray("  Cipher\xE2\x80\x8DKey=k\n") << "U+200D" << 1 << 9 << kAbsent;
  QTest::newRow("variation selector at the end of a name")
      << QByteArray("CipherKey\xEF\xB8\x8F=k\n") << "U+FE0F" << 1 << 10 << kAbsent;
  QTest::newRow("two variation selectors in a name, not two slips")
      << QByteArray("Cipher\xEF\xB8\x8FKe\xEF\xB8\x8Fy=k\n") << "U+FE0F" << 1 << 7 << kAbsent;
  // A variation selector where it shows nothing: after a character that
  // takes none, or at the start of the value.
  QTest::newRow("variation selector after a Latin letter at the end")
      << QByteArray("CipherKey=evil\xEF\xB8\x8F\n") << "U+FE0F" << 1 << 15 << kAbsent;
  QTest::newRow("variation selector after a Latin letter inside")
      << QByteArray("CipherKey=ev\xEF\xB8\x8Fil\n") << "U+FE0F" << 1 << 13 << kAbsent;
  QTest::newRow("variation selector at the start of a value")
      << QByteArray("CipherKey=\xEF\xB8\x8F\xE2\x9D\xA4\n") << "U+FE0F" << 1 << 11 << kAbsent;
  QTest::newRow("standardized selector after the =, a mathematical symbol")
      << QByteArray("CipherKey=\xEF\xB8\x80x\n") << "U+FE00" << 1 << 11 << kAbsent;
  QTest::newRow("variation selector at the start, quoted") << QByteArray(
                                                                  "CipherKey=\"\xEF\xB8\x8E"
                                                                  "ab\"\n")
                                                           << "U+FE0E" << 1 << 12 << kAbsent;
  QTest::newRow("variation selector after a space") << QByteArray(
                                                           "CipherKey=a \xEF\xB8\x8F"
                                                           "b\n")
                                                    << "U+FE0F" << 1 << 13 << kAbsent;
  QTest::newRow("second variation selector after an emoji")
      << QByteArray("CipherKey=\xE2\x9D\xA4\xEF\xB8\x8F\xEF\xB8\x8F\n") << "U+FE0F" << 1 << 13 << kAbsent;
  QTest::newRow("standardized selector after an emoji")
      << QByteArray("CipherKey=\xE2\x9D\xA4\xEF\xB8\x80\n") << "U+FE00" << 1 << 12 << kAbsent;
  QTest::newRow("emoji selector after an ideograph")
      << QByteArray("CipherKey=\xE6\xBC\xA2\xEF\xB8\x8F\n") << "U+FE0F" << 1 << 12 << kAbsent;
  QTest::newRow("digit and selector without a keycap")
      << QByteArray("CipherKey=key1\xEF\xB8\x8F\n") << "U+FE0F" << 1 << 15 << kAbsent;
  QTest::newRow("ideographic selector after a Latin letter")
      << QByteArray("CipherKey=a\xF3\xA0\x84\x80\n") << "U+E0100" << 1 << 12 << kAbsent;
  QTest::newRow("ideographic selector after an emoji")
      << QByteArray("CipherKey=\xE2\x9D\xA4\xF3\xA0\x84\x80x\n") << "U+E0100" << 1 << 12 << kAbsent;
  QTest::newRow("Mongolian selector after a Latin letter")
      << QByteArray("CodePage=UTF-8\xE1\xA0\x8B\n") << "U+180B" << 1 << 15 << kAbsent;
  QTest::newRow("fourth Mongolian selector after a Latin letter") << QByteArray(
                                                                         "CipherKey=a\xE1\xA0\x8F"
                                                                         "b\n")
                                                                  << "U+180F" << 1 << 12 << kAbsent;
  QTest::newRow("blank braille pattern at the end")
      << QByteArray("CipherKey=evil\xE2\xA0\x80\n") << "U+2800" << 1 << 15 << kAbsent;
  QTest::newRow("blank braille pattern at the start, quoted") << QByteArray(
                                                                     "CipherKey=\"\xE2\xA0\x80"
                                                                     "evil\"\n")
                                                              << "U+2800" << 1 << 12 << kAbsent;
  // U+FEFF anywhere but as the one byte-order mark at the file's very start.
  QTest::newRow("U+FEFF inside a value") << QByteArray("CipherKey=ev\xEF\xBB\xBFil\n") << "U+FEFF" << 1 << 13
                                         << kAbsent;
  QTest::newRow("U+FEFF inside a name") << QByteArray("Cipher\xEF\xBB\xBFKey=k\n") << "U+FEFF" << 1 << 7 << kAbsent;
  QTest::newRow("U+FEFF at the start of a later line") << QByteArray(
                                                              "X=1\n\xEF\xBB\xBF"
                                                              "CipherKey=evil")
                                                       << "U+FEFF" << 2 << 1 << kAbsent;
  QTest::newRow("second byte-order mark at the start") << QByteArray(
                                                              "\xEF\xBB\xBF\xEF\xBB\xBF"
                                                              "CipherKey=evil\n")
                                                       << "U+FEFF" << 1 << 1 << kAbsent;
  QTest::newRow("three byte-order marks at the start") << QByteArray(
                                                              "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
                                                              "CipherKey=evil\n")
                                                       << "U+FEFF" << 1 << 1 << kAbsent;
  QTest::newRow("U+FEFF in a comment") << QByteArray("CipherKey=k\n; a\xEF\xBB\xBF\n") << "U+FEFF" << 2 << 4 << kAbsent;
  QTest::newRow("U+FEFF in another setting")
      << QByteArray("\xEF\xBB\xBFOther=\xEF\xBB\xBF\nCipherKey=k\n") << "U+FEFF" << 1 << 7 << kAbsent;
  // Accepted: a joiner between letters of a key, a variation selector after
  // a character it changes, the blank braille pattern inside a value, and
  // any character but U+FEFF in comments and other settings.
  QTest::newRow("joiner inside a key") << QByteArray("CipherKey=\xE0\xA4\x95\xE2\x80\x8D\xE0\xA4\xB7\n") << QString()
                                       << 0 << 0 << QString::fromUtf8("\xE0\xA4\x95\xE2\x80\x8D\xE0\xA4\xB7");
  QTest::newRow("variation selector") << QByteArray("CipherKey=\xE2\x9D\xA4\xEF\xB8\x8F\n") << QString() << 0 << 0
                                      << QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8F");
  QTest::newRow("text-style selector after an emoji")
      << QByteArray("CipherKey=\xE2\x98\xBA\xEF\xB8\x8E!\n") << QString() << 0 << 0
      << QString::fromUtf8("\xE2\x98\xBA\xEF\xB8\x8E!");
  QTest::newRow("keycap") << QByteArray("CipherKey=1\xEF\xB8\x8F\xE2\x83\xA3\n") << QString() << 0 << 0
                          << QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3");
  QTest::newRow("flag sequence with selector and joiner")
      << QByteArray("CipherKey=\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88\n") << QString() << 0 << 0
      << QString::fromUtf8("\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88");
  QTest::newRow("ideographic selector after an ideograph")
      << QByteArray("CipherKey=\xE8\x91\x9B\xF3\xA0\x84\x80\n") << QString() << 0 << 0
      << QString::fromUtf8("\xE8\x91\x9B\xF3\xA0\x84\x80");
  QTest::newRow("standardized variant of an ideograph")
      << QByteArray("CipherKey=\xE6\xBC\xA2\xEF\xB8\x80\n") << QString() << 0 << 0
      << QString::fromUtf8("\xE6\xBC\xA2\xEF\xB8\x80");
  QTest::newRow("standardized variant of a math symbol")
      << QByteArray("CipherKey=\xE2\x89\xA9\xEF\xB8\x80\n") << QString() << 0 << 0
      << QString::fromUtf8("\xE2\x89\xA9\xEF\xB8\x80");
  QTest::newRow("Mongolian letter and free variation selector")
      << QByteArray("CipherKey=\xE1\xA0\xA0\xE1\xA0\x8B\n") << QString() << 0 << 0
      << QString::fromUtf8("\xE1\xA0\xA0\xE1\xA0\x8B");
  QTest::newRow("blank braille pattern inside") << QByteArray(
                                                       "CipherKey=a\xE2\xA0\x80"
                                                       "b\n")
                                                << QString() << 0 << 0
                                                << QString::fromUtf8(
                                                       "a\xE2\xA0\x80"
                                                       "b");
  QTest::newRow("selectors and braille blank in a comment and another setting")
      << QByteArray("; \xEF\xB8\x8F\xE2\xA0\x80\nOther=a\xEF\xB8\x8F\xE2\xA0\x80\nCipherKey=k\n") << QString() << 0 << 0
      << "k";
  QTest::newRow("in a comment and another setting")
      << QByteArray("; \xE2\x80\xAE\xC2\xA0\nOther=a\xE2\x80\x8B\xC2\xA0\nCipherKey=k\n") << QString() << 0 << 0 << "k";
}

void SettingsFormatTest::hiddenCharacters() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, codePoint);
  QFETCH(int, line);
  QFETCH(int, character);
  QFETCH(QString, cipherKey);
  if (codePoint.isEmpty()) return CheckReading(contents, cipherKey, kAbsent, kAccepted, 0);
  const ParsedSettings parsed = ParseSettings(contents, QStringLiteral("test.conf"));
  QVERIFY2(parsed.problem, qPrintable(parsed.error));
  QCOMPARE(CodePointName(parsed.problem->codePoint), codePoint);
  QCOMPARE(parsed.problem->line, line);
  QCOMPARE(parsed.problem->column, character);
  QVERIFY(!parsed.cipherKey && !parsed.codePage);
}

void SettingsFormatTest::lineEndings_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("cipherKey");
  QTest::addColumn<int>("line");                    // the line of the lone carriage return; 0: accepted
  QTest::addColumn<int>("character");               // its place on that line
  QTest::addColumn<std::optional<Kind>>("others");  // how the other lines end
  const auto lineFeed = Refused(Kind::kLoneCarriageReturnAmongLineFeeds);
  const auto crLf = Refused(Kind::kLoneCarriageReturnAmongCrLf);
  QTest::newRow("LF") << QByteArray("CodePage=UTF-8\nCipherKey=k\n") << "k" << 0 << 0 << kAccepted;
  QTest::newRow("CR LF") << QByteArray("CodePage=UTF-8\r\nCipherKey=k\r\n") << "k" << 0 << 0 << kAccepted;
  QTest::newRow("LF and CR LF mixed") << QByteArray("CodePage=UTF-8\r\nCipherKey=k\n") << "k" << 0 << 0 << kAccepted;
  QTest::newRow("CR alone on every line") << QByteArray("CodePage=UTF-8\rCipherKey=k\r") << "k" << 0 << 0 << kAccepted;
  QTest::newRow("CR alone, no last line break") << QByteArray("; a\rCipherKey=k") << "k" << 0 << 0 << kAccepted;
  QTest::newRow("cat shows a comment") << QByteArray("CipherKey=evil\r; \n") << kAbsent << 1 << 15 << lineFeed;
  QTest::newRow("inside a CR LF file") << QByteArray("CodePage=UTF-8\r\nCipherKey=evil\r;x\r\n") << kAbsent << 2 << 15
                                       << crLf;
  QTest::newRow("at the end of a CR LF file")
      << QByteArray("CodePage=UTF-8\r\nCipherKey=k\r") << kAbsent << 2 << 12 << crLf;
  QTest::newRow("at the end of an LF file") << QByteArray("CipherKey=k\nOther=1\r") << kAbsent << 2 << 8 << lineFeed;
  QTest::newRow("in a comment") << QByteArray("; a\rb\nCipherKey=k\n") << kAbsent << 1 << 4 << lineFeed;
  QTest::newRow("CR CR LF") << QByteArray("CipherKey=k\r\r\n") << kAbsent << 1 << 12 << crLf;
  QTest::newRow("after a non-ASCII letter, LF and CR LF mixed")
      << QByteArray("\n; \xC3\xA9\r\n\rCipherKey=k\n") << kAbsent << 3 << 1 << lineFeed;
}

void SettingsFormatTest::lineEndings() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, cipherKey);
  QFETCH(int, line);
  QFETCH(int, character);
  QFETCH(std::optional<Kind>, others);
  CheckReading(contents, cipherKey, contents.contains("CodePage") && line == 0 ? QStringLiteral("UTF-8") : kAbsent,
               others, line);
  if (line == 0) return;
  const ParsedSettings parsed = ParseSettings(contents, QStringLiteral("test.conf"));
  QVERIFY2(parsed.problem, qPrintable(parsed.error));
  QCOMPARE(parsed.problem->column, character);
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

// The size limit is the chain's, before the format reads a line.
void SettingsFormatTest::sizeLimit_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<bool>("refused");
  QTest::newRow("64 KB and one byte") << QByteArray(kMaxSettingsFileBytes + 1, ';') << true;
  QTest::newRow("64 KB exactly") << QByteArray(kMaxSettingsFileBytes, ';') << false;
}

void SettingsFormatTest::sizeLimit() {
  QFETCH(QByteArray, contents);
  QFETCH(bool, refused);
  const QString path = WriteFile(contents);
  QVERIFY(!path.isEmpty());
  const SettingsFileReading reading = ReadSettingsFile(QFile::encodeName(path));
  QVERIFY(reading.exists);
  QVERIFY(!reading.parsed.problem);  // the format read nothing
  QCOMPARE(reading.refusal.has_value(), refused);
  if (refused) {
    QCOMPARE(reading.refusal->kind, SettingsFileRefusal::Kind::kTooLarge);
    QCOMPARE(reading.refusal->path, path);
  }
}

// The details a problem holds besides its kind and line.
void SettingsFormatTest::problemDetails_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<SettingsProblem>("expected");
  const auto problem = [](Kind kind, int line, const QString& name, const QString& meant) {
    SettingsProblem made;
    made.kind = kind;
    made.line = line;
    made.name = name;
    made.meant = meant;
    return made;
  };
  QTest::newRow("under another group, with its group")
      << QByteArray("[Keys]\nCipherKey=k\n") << problem(Kind::kNotRead, 2, "Keys/CipherKey", "CipherKey");
  SettingsProblem twice = problem(Kind::kWrittenTwice, 3, "CipherKey", QString());
  twice.earlierLine = 1;
  QTest::newRow("written twice") << QByteArray("CipherKey=a\n[General]\nCipherKey=b\n") << twice;
  SettingsProblem mark = problem(Kind::kByteOrderMark, 2, QString(), QString());
  mark.column = 1;
  mark.codePoint = 0xFEFF;
  QTest::newRow("U+FEFF at a later line's start") << QByteArray(
                                                         "X=1\n\xEF\xBB\xBF"
                                                         "CipherKey=evil\n")
                                                  << mark;
  SettingsProblem control = problem(Kind::kControlCharacter, 1, QString(), QString());
  control.column = 12;
  control.codePoint = 0x0B;
  QTest::newRow("control character") << QByteArray("CipherKey=a\x0b\n") << control;
  QTest::newRow("value problems name the setting as written")
      << QByteArray("CipherKey=a;b\n") << problem(Kind::kSemicolon, 1, "CipherKey", QString());
}

void SettingsFormatTest::problemDetails() {
  QFETCH(QByteArray, contents);
  QFETCH(SettingsProblem, expected);
  const ParsedSettings parsed = ParseSettings(contents, QStringLiteral("test.conf"));
  QVERIFY2(parsed.problem, qPrintable(parsed.error));
  QCOMPARE(parsed.problem->kind, expected.kind);
  QCOMPARE(parsed.problem->line, expected.line);
  QCOMPARE(parsed.problem->column, expected.column);
  QCOMPARE(static_cast<uint>(parsed.problem->codePoint), static_cast<uint>(expected.codePoint));
  QCOMPARE(parsed.problem->name, expected.name);
  QCOMPARE(parsed.problem->meant, expected.meant);
  QCOMPARE(parsed.problem->earlierLine, expected.earlierLine);
}

// Every kind's message, once in each language: whole, with every number
// filled in, naming the file and the line, and translated.
void SettingsFormatTest::messagesInEveryLanguage_data() { AddLanguageRows(); }

void SettingsFormatTest::messagesInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString file = QStringLiteral("/home/üser/nibblecrypt.conf");
  VerifyWording(language, [&] {
    QList<Wording> texts;
    for (int kind = 0; kind <= static_cast<int>(Kind::kWrittenTwice); ++kind) {
      SettingsProblem problem;
      problem.kind = static_cast<Kind>(kind);
      problem.line = 47;
      problem.column = 11;
      problem.codePoint = 0x200B;
      problem.name = QStringLiteral("Keys/CipherKey");
      problem.meant = QStringLiteral("CipherKey");
      problem.characters = QStringLiteral("U+0456");
      problem.earlierLine = 46;
      texts.append({SettingsProblemText(problem, file), {file, QStringLiteral("47")}});
    }
    return texts;
  });
}

QTEST_GUILESS_MAIN(SettingsFormatTest)
#include "settings_format_test.moc"
