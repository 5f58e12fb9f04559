// The rules a key must meet, shared by the settings file and the window.
#include "key_rules.h"

#include <QTest>

// Runs table-driven checks of a key given as text with a code page, and of a key given as raw
// bytes. Each data method fills rows that Qt Test feeds one by one to the test method of the same
// name. Text goes through CheckKey, whose result KeyProblemText then explains; bytes go through
// CheckKeyBytes alone. Both paths must hand back bytes only for a usable key.
class KeyRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void checksAndExplains_data();
  void checksAndExplains();
  void checksKeyBytes_data();
  void checksKeyBytes();
};

void KeyRulesTest::checksAndExplains_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<int>("problem");
  QTest::addColumn<int>("byteCount");
  QTest::addColumn<QString>("explained");  // a part of the text; empty for a usable key
  QTest::newRow("ten bytes") << "zebrafinch"
                             << "UTF-8" << int(KeyProblem::kNone) << 10 << QString();
  QTest::newRow("one byte") << "z"
                            << "UTF-8" << int(KeyProblem::kNone) << 1 << QString();
  QTest::newRow("empty") << ""
                         << "UTF-8" << int(KeyProblem::kEmpty) << 0 << "empty";
  // The é takes two bytes in UTF-8, so 9 + 2 = 11, one over the limit of ten.
  QTest::newRow("ten characters, eleven bytes in UTF-8")
      << QStringLiteral("zebrafincé") << "UTF-8" << int(KeyProblem::kTooLong) << 11
      << "11 bytes long in the code page UTF-8";
  QTest::newRow("the same ten in windows-1252")
      << QStringLiteral("zebrafincé") << "windows-1252" << int(KeyProblem::kNone) << 10 << QString();
  // The zero goes in through arg(), since a plain literal converted to QString would end at it. It
  // counts as a byte: 2 + 1 + 2 = 5.
  QTest::newRow("zero character") << QStringLiteral("ab%1cd").arg(QChar(0)) << "UTF-8"
                                  << int(KeyProblem::kZeroCharacter) << 5 << "zero character";
  QTest::newRow("pasted with its line break") << "newkey\n"
                                              << "UTF-8" << int(KeyProblem::kLineBreak) << 0 << "line break";
  // Shares its problem value with the line break row, so only the explained text tells the two
  // apart.
  QTest::newRow("other control character") << "new\x1bkey"
                                           << "UTF-8" << int(KeyProblem::kLineBreak) << 0 << "control character";
  QTest::newRow("tab is kept") << "new\tkey"
                               << "UTF-8" << int(KeyProblem::kNone) << 7 << QString();
  QTest::newRow("not in the code page") << QStringLiteral("Ωmega") << "windows-1252" << int(KeyProblem::kNotInCodePage)
                                        << 0 << "windows-1252 cannot hold";
}

void KeyRulesTest::checksAndExplains() {
  QFETCH(QString, key);
  QFETCH(QString, codePage);
  QFETCH(int, problem);
  QFETCH(int, byteCount);
  QFETCH(QString, explained);
  const KeyCheck check = CheckKey(key, codePage);
  QCOMPARE(int(check.problem), problem);
  QCOMPARE(check.byteCount, byteCount);
  QCOMPARE(check.bytes.isEmpty(), check.problem != KeyProblem::kNone);
  const QString text = KeyProblemText(check, codePage);
  // Every string contains the empty string, so a usable key needs its own check that no text is
  // given.
  QVERIFY2(explained.isEmpty() ? text.isEmpty() : text.contains(explained), qPrintable(text));
  // A one-character key would give an empty part here, which any text contains.
  if (key.size() > 1) QVERIFY2(!text.contains(key.mid(1, 3)), qPrintable(text));  // never the key itself
}

// A key that is bytes already, as the keyring keeps it: any bytes but zero.
void KeyRulesTest::checksKeyBytes_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<int>("problem");
  QTest::newRow("ten bytes, none of them text") << QByteArray("\x01\xff\x80,;\"\\ \t\x7f") << int(KeyProblem::kNone);
  QTest::newRow("empty") << QByteArray() << int(KeyProblem::kEmpty);
  QTest::newRow("eleven bytes") << QByteArray("zebrafinchs") << int(KeyProblem::kTooLong);
  // The length is passed because the constructor would otherwise stop at the zero and leave "ab",
  // a usable key.
  QTest::newRow("a zero byte") << QByteArray("ab\0cd", 5) << int(KeyProblem::kZeroCharacter);
}

void KeyRulesTest::checksKeyBytes() {
  QFETCH(QByteArray, key);
  QFETCH(int, problem);
  const KeyCheck check = CheckKeyBytes(key);
  QCOMPARE(int(check.problem), problem);
  // The count is the full size even for a refused key, unlike the text rows that expect 0.
  QCOMPARE(check.byteCount, key.size());
  QCOMPARE(check.bytes, problem == int(KeyProblem::kNone) ? key : QByteArray());
}

QTEST_GUILESS_MAIN(KeyRulesTest)
#include "key_rules_test.moc"
