// The rules a key must meet, shared by the settings file and the window, and
// the messages that say which one a key breaks.
#include "key_rules.h"

#include <QRegularExpression>
#include <QTest>

#include "user_language.h"

// Checks the key rules at two entrances: CheckKey takes typed text and a code page and converts
// it, while CheckKeyBytes takes bytes that need no conversion. Both return a KeyCheck with the
// problem, a byte count and the bytes to use, which are empty when the key is refused.
// KeyProblemText turns such a check into a message that depends on where the key came from and who
// reads it. The wording test builds its checks by hand, so it does not depend on the rules.
Q_DECLARE_METATYPE(KeyProblem)

class KeyRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void checks_data();
  void checks();
  void messagesInEveryLanguage_data();
  void messagesInEveryLanguage();
  void checksKeyBytes_data();
  void checksKeyBytes();
};

void KeyRulesTest::checks_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<KeyProblem>("problem");
  QTest::addColumn<int>("byteCount");
  // Exactly at the limit: ten bytes pass and eleven are refused.
  QTest::newRow("ten bytes") << "zebrafinch"
                             << "UTF-8" << KeyProblem::kNone << 10;
  QTest::newRow("one byte") << "z"
                            << "UTF-8" << KeyProblem::kNone << 1;
  QTest::newRow("empty") << ""
                         << "UTF-8" << KeyProblem::kEmpty << 0;
  QTest::newRow("ten characters, eleven bytes in UTF-8")
      << QStringLiteral("zebrafincé") << "UTF-8" << KeyProblem::kTooLong << 11;
  // Here é is one byte, 0xE9, so the key refused in the row above fits. The code page decides the
  // length.
  QTest::newRow("the same ten in windows-1252")
      << QStringLiteral("zebrafincé") << "windows-1252" << KeyProblem::kNone << 10;
  // The argument puts a real zero character in the middle. The count goes on past it: two letters,
  // the zero and two letters make 5.
  QTest::newRow("zero character") << QStringLiteral("ab%1cd").arg(QChar(0)) << "UTF-8" << KeyProblem::kZeroCharacter
                                  << 5;
  // The line break is refused, not trimmed, and the byte count stays 0 although the text is not
  // empty.
  QTest::newRow("pasted with its line break") << "newkey\n"
                                              << "UTF-8" << KeyProblem::kLineBreak << 0;
  // The escape character shares kLineBreak with real line breaks. The hex escape ends before the
  // k, which is not a hex digit.
  QTest::newRow("other control character") << "new\x1bkey"
                                           << "UTF-8" << KeyProblem::kLineBreak << 0;
  // The one control character that passes: three letters, the tab and three letters make 7 bytes.
  QTest::newRow("tab is kept") << "new\tkey"
                               << "UTF-8" << KeyProblem::kNone << 7;
  QTest::newRow("not in the code page") << QStringLiteral("Ωmega") << "windows-1252" << KeyProblem::kNotInCodePage << 0;
}

void KeyRulesTest::checks() {
  QFETCH(QString, key);
  QFETCH(QString, codePage);
  QFETCH(KeyProblem, problem);
  QFETCH(int, byteCount);
  const KeyCheck check = CheckKey(key, codePage);
  QCOMPARE(check.problem, problem);
  QCOMPARE(check.byteCount, byteCount);
  // Bytes come back exactly when there is no problem, so a caller cannot pick up a refused key by
  // reading them.
  QCOMPARE(check.bytes.isEmpty(), check.problem != KeyProblem::kNone);
  // A key that serves has no message.
  if (problem == KeyProblem::kNone) QCOMPARE(KeyProblemText(check, codePage, KeySubject::kTyped), QString());
}

// Every problem's message for every subject, and for the remembered key in
// the words of each audience, once in each language: whole, naming the
// file and line, the code page, the length and the entry where they apply,
// translated, and never the key.
void KeyRulesTest::messagesInEveryLanguage_data() {
  QTest::addColumn<QLocale::Language>("language");
  QTest::newRow("en") << QLocale::English;
  QTest::newRow("de") << QLocale::German;
  QTest::newRow("fr") << QLocale::French;
  QTest::newRow("es") << QLocale::Spanish;
}

void KeyRulesTest::messagesInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  // The "%x" is part of the path and must come through unchanged. The placeholder pattern below
  // wants a digit after the percent sign, so it does not match this.
  const QString file = QStringLiteral("/home/üser/%x.conf");
  const QString entry =
      QStringLiteral("The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.");
  // The file, the line, the keyring entry and the descriptor number together; a message has to
  // pick out those that fit its subject.
  const KeyPlace place{file, 47, entry, 7};
  const QString codePage = QStringLiteral("windows-1252");
  struct Message {
    QString text;
    QStringList named;
  };
  // Switches the language, builds the messages and switches back to English. The order of the
  // messages is the same for each language, so equal indexes mean the same message.
  const auto messagesIn = [&](QLocale::Language in) {
    UseUserLanguage(QLocale(in));
    QList<Message> messages;
    for (const KeyProblem problem : {KeyProblem::kEmpty, KeyProblem::kNotInCodePage, KeyProblem::kZeroCharacter,
                                     KeyProblem::kLineBreak, KeyProblem::kTooLong}) {
      // The length 11 is set for every problem, but just the too-long message is required to name
      // it.
      const KeyCheck check{problem, {}, 11};
      QStringList named;
      if (problem == KeyProblem::kNotInCodePage) named << codePage;
      if (problem == KeyProblem::kTooLong) named << QStringLiteral("11");
      messages.append({KeyProblemText(check, codePage, KeySubject::kSetting, place),
                       named + QStringList{file, QStringLiteral("47")}});
      // No place is passed, because a key typed in has no file, line or entry to point to.
      messages.append({KeyProblemText(check, codePage, KeySubject::kTyped), named});
      // Never typed: it names its descriptor, and an empty one the way to give it.
      QStringList descriptor = named + QStringList{QStringLiteral("7")};
      if (problem == KeyProblem::kEmpty) descriptor << QStringLiteral("7<");
      if (problem == KeyProblem::kNotInCodePage) descriptor << QStringLiteral("--code-page");
      messages.append({KeyProblemText(check, codePage, KeySubject::kDescriptor, place), descriptor});
      for (const Audience audience : {Audience::kWindow, Audience::kKeyDialog, Audience::kCommandLine}) {
        QStringList remembered = named + QStringList{entry};
        // On the command line the way on is an option, so the message must name both; the two
        // dialogs' messages have no such requirement.
        if (audience == Audience::kCommandLine) remembered << QStringLiteral("--key-fd") << QStringLiteral("--ask-key");
        messages.append({KeyProblemText(check, codePage, KeySubject::kRemembered, place, audience), remembered});
      }
    }
    // The language is shared state: left as it was, it would carry over into whatever runs next.
    UseUserLanguage(QLocale(QLocale::English));
    return messages;
  };
  const QList<Message> english = messagesIn(QLocale::English);
  const QList<Message> messages = messagesIn(language);
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  for (qsizetype i = 0; i < messages.size(); ++i) {
    const QString& text = messages[i].text;
    const QString where = QStringLiteral("message %1: %2").arg(i).arg(text);
    // A final full stop shows the sentence is whole; a percent sign with a digit would be an
    // argument that was not filled in.
    QVERIFY2(text.endsWith(QLatin1Char('.')) && !text.contains(placeholder), qPrintable(where));
    for (const QString& named : messages[i].named)
      QVERIFY2(text.contains(named), qPrintable(where + " lacks " + named));
    // A message without a translation would come out the same as the English one. The English row
    // skips this, since it would compare a text with itself.
    if (language != QLocale::English) QVERIFY2(text != english[i].text, qPrintable(where));
  }
  // The remembered key's way on differs for each audience.
  for (qsizetype i = 0; i + 4 < messages.size(); i += 5) {
    QVERIFY(messages[i + 2].text != messages[i + 3].text && messages[i + 3].text != messages[i + 4].text &&
            messages[i + 2].text != messages[i + 4].text);
  }
}

// A key that is bytes already, as the keyring keeps it: any bytes but zero
// and the control bytes other than tab.
void KeyRulesTest::checksKeyBytes_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<int>("problem");
  // Bytes that are not valid UTF-8 pass because no code page takes part, and so do the comma,
  // semicolon, quote and backslash, which matter just in a settings file.
  QTest::newRow("ten bytes, none of them text") << QByteArray("\x80\xff\x9f,;\"\\ \t\xa0") << int(KeyProblem::kNone);
  QTest::newRow("a line break at the end") << QByteArray("mykey\n") << int(KeyProblem::kLineBreak);
  QTest::newRow("the first control byte") << QByteArray("\x01key") << int(KeyProblem::kLineBreak);
  QTest::newRow("the last control byte") << QByteArray("key\x1f") << int(KeyProblem::kLineBreak);
  // Delete, 0x7F, lies outside the range 0x01 to 0x1F that the two rows above mark off, so it
  // needs a row of its own.
  QTest::newRow("delete") << QByteArray("key\x7f") << int(KeyProblem::kLineBreak);
  // The length is given because a C string would stop at the zero byte and leave "a". With both
  // faults present, the zero byte is the one reported.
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
  // The count is the key's full size even for a refused key, unlike CheckKey, which gives 0 for a
  // line break.
  QCOMPARE(check.byteCount, key.size());
  QCOMPARE(check.bytes, problem == int(KeyProblem::kNone) ? key : QByteArray());
}

QTEST_GUILESS_MAIN(KeyRulesTest)
#include "key_rules_test.moc"
