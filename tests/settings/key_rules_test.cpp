// The rules a key must meet, shared by the settings file and the window.
#include "key_rules.h"

#include <QTest>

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
  QTest::newRow("ten characters, eleven bytes in UTF-8")
      << QStringLiteral("zebrafincé") << "UTF-8" << int(KeyProblem::kTooLong) << 11
      << "11 bytes long in the code page UTF-8";
  QTest::newRow("the same ten in windows-1252")
      << QStringLiteral("zebrafincé") << "windows-1252" << int(KeyProblem::kNone) << 10 << QString();
  QTest::newRow("zero character") << QStringLiteral("ab%1cd").arg(QChar(0)) << "UTF-8"
                                  << int(KeyProblem::kZeroCharacter) << 5 << "zero character";
  QTest::newRow("pasted with its line break") << "newkey\n"
                                              << "UTF-8" << int(KeyProblem::kLineBreak) << 0 << "line break";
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
  // Each subject gets whole sentences of its own: the subject at the start,
  // named by its place, the reason, and a full stop at the end. The
  // remembered key's place is a sentence of its own among them.
  const KeyPlace place{
      QStringLiteral("/home/u/%x.conf"), 7,
      QStringLiteral("The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.")};
  const struct {
    KeySubject subject;
    QString start;
  } subjects[] = {
      {KeySubject::kSetting, QStringLiteral("The setting CipherKey in /home/u/%x.conf, line 7, ")},
      {KeySubject::kTyped, QStringLiteral("The key ")},
      {KeySubject::kRemembered, QStringLiteral("The key remembered in the desktop's keyring ")},
  };
  for (const auto& [subject, start] : subjects) {
    const QString text = KeyProblemText(check, codePage, subject, place);
    if (explained.isEmpty()) {
      QVERIFY2(text.isEmpty(), qPrintable(text));
      continue;
    }
    QVERIFY2(text.startsWith(start) && text.endsWith(QLatin1Char('.')), qPrintable(text));
    if (subject == KeySubject::kRemembered) {
      QVERIFY2(text.contains(QStringLiteral(". %1 ").arg(place.entry)), qPrintable(text));
    }
    // The remembered key's bytes have no code page of their own to name.
    const QString reason =
        subject == KeySubject::kRemembered ? explained.section(QStringLiteral(" in the code"), 0, 0) : explained;
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("%")) || text.contains(QLatin1String("%x.conf")), qPrintable(text));
    if (key.size() > 1) QVERIFY2(!text.contains(key.mid(1, 3)), qPrintable(text));  // never the key itself
  }
}

// A key that is bytes already, as the keyring keeps it: any bytes but zero
// and the control bytes other than tab.
void KeyRulesTest::checksKeyBytes_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<int>("problem");
  QTest::newRow("ten bytes, none of them text") << QByteArray("\x80\xff\x9f,;\"\\ \t\xa0") << int(KeyProblem::kNone);
  QTest::newRow("a line break at the end") << QByteArray("mykey\n") << int(KeyProblem::kLineBreak);
  QTest::newRow("the first control byte") << QByteArray("\x01key") << int(KeyProblem::kLineBreak);
  QTest::newRow("the last control byte") << QByteArray("key\x1f") << int(KeyProblem::kLineBreak);
  QTest::newRow("delete") << QByteArray("key\x7f") << int(KeyProblem::kLineBreak);
  QTest::newRow("a zero byte and a line break") << QByteArray("a\0\n", 3) << int(KeyProblem::kZeroCharacter);
  QTest::newRow("empty") << QByteArray() << int(KeyProblem::kEmpty);
  QTest::newRow("eleven bytes") << QByteArray("zebrafinchs") << int(KeyProblem::kTooLong);
  QTest::newRow("a zero byte") << QByteArray("ab\0cd", 5) << int(KeyProblem::kZeroCharacter);
}

void KeyRulesTest::checksKeyBytes() {
  QFETCH(QByteArray, key);
  QFETCH(int, problem);
  const KeyCheck check = CheckKeyBytes(key);
  QCOMPARE(int(check.problem), problem);
  QCOMPARE(check.byteCount, key.size());
  QCOMPARE(check.bytes, problem == int(KeyProblem::kNone) ? key : QByteArray());
}

QTEST_GUILESS_MAIN(KeyRulesTest)
#include "key_rules_test.moc"
