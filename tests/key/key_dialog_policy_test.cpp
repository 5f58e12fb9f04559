// The key dialog's rules for OK, without the dialog: when it can be pressed,
// which steps it takes, and when a change of the code page alone must ask.
#include "key_dialog_policy.h"

#include <QTest>

// Each test slot runs once per row of its _data partner. The first turns a string of letters into
// a KeyDialogChoice and hands that one choice to CanApply and PlanApply, so the two answers are
// checked against each other's row. The second builds the key in use from a row and asks
// CodePageChangesKeyBytes about a new code page. Rows share no state, so a case can be added or
// dropped alone.
class KeyDialogPolicyTest : public QObject {
  Q_OBJECT

 private slots:
  void plansTheSteps_data();
  void plansTheSteps();
  void asksWhenTheKeyWouldTakeOtherBytes_data();
  void asksWhenTheKeyWouldTakeOtherBytes();
};

// A choice written as the letters of what holds: k key typed, s it serves,
// r repeated, u code page usable, c code page changed, o remember offered,
// m remember checked, f the user's file holds a key, x it cannot be read.
static KeyDialogChoice ChoiceOf(const QString& facts) {
  // A letter that is absent leaves its fact false, and the order of letters does not matter. An
  // unknown letter is ignored without an error, so a mistyped row tests a different choice than
  // its name says.
  KeyDialogChoice choice;
  choice.keyTyped = facts.contains(QLatin1Char('k'));
  choice.keyServes = facts.contains(QLatin1Char('s'));
  choice.repeated = facts.contains(QLatin1Char('r'));
  choice.codePageUsable = facts.contains(QLatin1Char('u'));
  choice.codePageChanged = facts.contains(QLatin1Char('c'));
  choice.rememberOffered = facts.contains(QLatin1Char('o'));
  choice.rememberChecked = facts.contains(QLatin1Char('m'));
  choice.userFileHoldsKey = facts.contains(QLatin1Char('f'));
  choice.userFileUnreadable = facts.contains(QLatin1Char('x'));
  return choice;
}

void KeyDialogPolicyTest::plansTheSteps_data() {
  QTest::addColumn<QString>("facts");
  QTest::addColumn<bool>("canApply");
  QTest::addColumn<bool>("writeCodePage");
  // The step travels as an int, so KeyStep need not be known to Qt's meta-type system; the test
  // casts the planned step the same way.
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("recordRememberChoice");
  QTest::addColumn<bool>("removeClearTextKey");
  const int none = int(KeyStep::kNone), session = int(KeyStep::kSetForSession), remember = int(KeyStep::kRemember);
  // Rows that expect canApply false also expect no step at all: PlanApply must plan nothing for a
  // choice that CanApply turns down.
  QTest::newRow("nothing typed, nothing changed") << "u" << false << false << none << false << false;
  QTest::newRow("code page alone") << "uc" << true << true << none << false << false;
  // The key alone would do here (typed, serving, repeated); the missing u is what blocks OK.
  QTest::newRow("unusable code page") << "ksr" << false << false << none << false << false;
  QTest::newRow("key that breaks the rules") << "kru" << false << false << none << false << false;
  QTest::newRow("repeat differs") << "ksu" << false << false << none << false << false;
  QTest::newRow("session key") << "ksru" << true << false << session << false << false;
  // With o the choice is recorded whether or not m is set. Without o, as in the next row, a
  // checked box counts for nothing: no record and a session key.
  QTest::newRow("session key, remember offered but not checked")
      << "ksruo" << true << false << session << true << false;
  QTest::newRow("checked but no keyring: for the session") << "ksrum" << true << false << session << false << false;
  QTest::newRow("remembered, file without a key") << "ksruom" << true << false << remember << true << false;
  QTest::newRow("remembered, file with a key") << "ksruomf" << true << false << remember << true << true;
  // The letter x is enough without f: a file that cannot be read gets the same removal step as one
  // known to hold a key.
  QTest::newRow("remembered, file unreadable") << "ksruomx" << true << false << remember << true << true;
  // Same file as in the remembered row above, but without m. The removal goes with remembering, so
  // a session key leaves the file alone.
  QTest::newRow("session key keeps the file's key") << "ksruof" << true << false << session << true << false;
  QTest::newRow("key and code page") << "ksruc" << true << true << session << false << false;
}

void KeyDialogPolicyTest::plansTheSteps() {
  QFETCH(QString, facts);
  QFETCH(bool, canApply);
  QFETCH(bool, writeCodePage);
  QFETCH(int, key);
  QFETCH(bool, recordRememberChoice);
  QFETCH(bool, removeClearTextKey);
  const KeyDialogChoice choice = ChoiceOf(facts);
  QCOMPARE(CanApply(choice), canApply);
  // Called even when CanApply said no, so that the empty plan of a refused choice is checked too.
  const ApplySteps steps = PlanApply(choice);
  QCOMPARE(steps.writeCodePage, writeCodePage);
  QCOMPARE(int(steps.key), key);
  QCOMPARE(steps.recordRememberChoice, recordRememberChoice);
  QCOMPARE(steps.removeClearTextKey, removeClearTextKey);
}

void KeyDialogPolicyTest::asksWhenTheKeyWouldTakeOtherBytes_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QString>("keyCodePage");
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("newCodePage");
  QTest::addColumn<bool>("asks");
  const int userFile = int(KeySource::kUserFile);
  QTest::newRow("ASCII key") << QByteArray("zebrafinch") << "UTF-8" << userFile << "windows-1252" << false;
  QTest::newRow("delivered ASCII key") << QByteArray("zebrafinch") << "UTF-8" << int(KeySource::kDefaults) << "KOI8-R"
                                       << false;
  // In UTF-8 the key is 5 bytes, ending in C3 A9; in windows-1252 the same text is 4 bytes, ending
  // in E9.
  QTest::newRow("é takes one byte instead of two")
      << QByteArray("caf\xC3\xA9") << "UTF-8" << userFile << "windows-1252" << true;
  // KOI8-R has no é, so the key cannot be written in it at all, and that must ask as well.
  QTest::newRow("é not in the new code page")
      << QByteArray("caf\xE9") << "windows-1252" << userFile << "KOI8-R" << true;
  // Keys that are bytes already keep them under any code page.
  QTest::newRow("session key") << QByteArray("caf\xC3\xA9") << "UTF-8" << int(KeySource::kSession) << "windows-1252"
                               << false;
  // Key and code pages equal those of the first é row, which asks. The source alone turns the
  // answer to false.
  QTest::newRow("remembered key") << QByteArray("caf\xC3\xA9") << "UTF-8" << int(KeySource::kKeyring) << "windows-1252"
                                  << false;
}

void KeyDialogPolicyTest::asksWhenTheKeyWouldTakeOtherBytes() {
  QFETCH(QByteArray, key);
  QFETCH(QString, keyCodePage);
  QFETCH(int, source);
  QFETCH(QString, newCodePage);
  QFETCH(bool, asks);
  CommandKey inUse;
  inUse.key = SecretBytes::CopyOf(key);
  inUse.codePage = keyCodePage;
  inUse.source = KeySource(source);
  QCOMPARE(CodePageChangesKeyBytes(inUse, newCodePage), asks);
  // A refused answer has no key to change.
  QVERIFY(!CodePageChangesKeyBytes(CommandKey::Refused(QStringLiteral("no key")), newCodePage));
}

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because a Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(KeyDialogPolicyTest)
#include "key_dialog_policy_test.moc"
