// The setting a name stands for: escapes, groups, separators, look-alike
// letters and one slip; and the characters that make it differ unseen.
#include "setting_names.h"

#include <QTest>

// Checks two helpers for misspelt setting names. SettingMeantBy maps a name to CipherKey or
// CodePage, or to an empty string when it is too far from both; the rows go from exact names to
// ever looser ones and end with those that must not match. CharactersOutsideAscii lists the code
// points that make a name differ without looking different.
class SettingNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void settingMeant_data();
  void settingMeant();
  void charactersOutsideAscii_data();
  void charactersOutsideAscii();
};

void SettingNamesTest::settingMeant_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("meant");  // empty: neither
  QTest::newRow("ours") << "CipherKey"
                        << "CipherKey";
  QTest::newRow("other case") << "codepage"
                              << "CodePage";
  QTest::newRow("under a group, backslash") << "Other\\CipherKey"
                                            << "CipherKey";
  // The escape %4B is the hex code of K, so it is decoded before the names are compared.
  QTest::newRow("escaped letter") << "Cipher%4Bey"
                                  << "CipherKey";
  QTest::newRow("escaped in UTF-16") << "%U0043odePage"
                                     << "CodePage";
  QTest::newRow("letter left out") << "CiperKey"
                                   << "CipherKey";
  QTest::newRow("neighbours swapped") << "CodePgae"
                                      << "CodePage";
  QTest::newRow("separators and invisible characters") << QStringLiteral("Cipher_\u00A0\u200BKey") << "CipherKey";
  QTest::newRow("Cyrillic look-alikes") << QStringLiteral("C\u0456ph\u0435rKey") << "CipherKey";
  QTest::newRow("digit zero for O") << "C0dePage"
                                    << "CodePage";
  // Two swapped pairs, "hp" and "ye": one slip is forgiven, two are not.
  QTest::newRow("two slips") << "CihperKye" << QString();
  // Starting with a known name is not enough; four more letters make it a different setting.
  QTest::newRow("another setting") << "CipherKeyFile" << QString();
  QTest::newRow("far too long") << QString(65, QLatin1Char('a')) << QString();
}

void SettingNamesTest::settingMeant() {
  QFETCH(QString, name);
  QFETCH(QString, meant);
  QCOMPARE(SettingMeantBy(name), meant);
}

void SettingNamesTest::charactersOutsideAscii_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("characters");
  QTest::newRow("ASCII") << "CipherKey" << QString();
  // U+0456 occurs twice but is listed once, at its first place.
  QTest::newRow("each once, in order") << QStringLiteral("C\u0456ph\u0435r\u0456") << "U+0456, U+0435";
  // Stored as two UTF-16 units, yet listed as one code point and not as two surrogates.
  QTest::newRow("beyond the BMP") << QStringLiteral("\U0001D402ipher") << "U+1D402";
}

void SettingNamesTest::charactersOutsideAscii() {
  QFETCH(QString, name);
  QFETCH(QString, characters);
  QCOMPARE(CharactersOutsideAscii(name), characters);
}

QTEST_GUILESS_MAIN(SettingNamesTest)
#include "setting_names_test.moc"
