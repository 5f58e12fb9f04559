// The key layer's messages, once per language: every kind of the keyring's
// values and of a key source's refusal, for each audience, made from values
// with every detail set. The other key tests check kinds and details; this
// checks the words made from them: whole in each language (every numbered
// placeholder filled, ending a sentence, translated), naming each detail,
// and with the way on of its own audience.
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <functional>

#include "key_source_text.h"
#include "keyring_text.h"
#include "user_language.h"

namespace {

// One message and what it must name in every language.
struct Wording {
  // Fixed in the language in force when the message was made; for another language the whole list
  // must be built again.
  QString text;
  // Looked for verbatim, case included. An empty list asks for nothing beyond the general checks,
  // and also marks the stopped wait in eachAudienceHasItsOwnWayOn.
  QStringList named;
};

// This place has a label and the next has none, so between them they cover both ways of naming a
// collection.
const EntryPlace kLoginEntry{"/org/freedesktop/secrets/collection/login/7", "/org/freedesktop/secrets/collection/login",
                             QStringLiteral("Login")};
const EntryPlace kUnnamedEntry{"/org/freedesktop/secrets/collection/session/2",
                               "/org/freedesktop/secrets/collection/session", QString()};
// What the desktop says stays in its own words, in every language.
const ServiceProblem kFailed{ServiceFault::kFailed, QStringLiteral("org.freedesktop.DBus.Error.NoReply")};
// The ü checks that a path outside ASCII reaches the message unchanged.
const QString kFolder = QStringLiteral("/home/üser/.local/state/nibblecrypt");

QStringList NamesOf(const EntryPlace& place) {
  QStringList names{QString::fromUtf8(place.path)};
  // The label stands in for the collection's path when there is one: kLoginEntry must show
  // "Login", kUnnamedEntry its collection path.
  names << (place.collectionLabel.isEmpty() ? QString::fromUtf8(place.collectionPath) : place.collectionLabel);
  return names;
}

// Folder and error are set for each kind, but the link fields just for the two link kinds. NamesOf
// below picks which of these the message has to show.
KeyRecordProblem RecordProblem(KeyRecordProblem::Kind kind) {
  KeyRecordProblem problem;
  problem.kind = kind;
  problem.folder = kFolder;
  problem.error = EACCES;
  if (kind == KeyRecordProblem::Kind::kLinkToNothing || kind == KeyRecordProblem::Kind::kLinkLoop) {
    // The link is the state folder itself, so a link message names the same path as the others,
    // plus the target where NamesOf asks for it.
    problem.link = kFolder;
    problem.linkTarget = QStringLiteral("/home/üser/moved-state");
  }
  return problem;
}

QStringList NamesOf(const KeyRecordProblem& problem) {
  if (problem.kind == KeyRecordProblem::Kind::kLinkToNothing) return {problem.link, problem.linkTarget};
  // A loop has a linkTarget set too, but the message is not required to name it. The error code is
  // likewise set and never demanded.
  if (problem.kind == KeyRecordProblem::Kind::kLinkLoop) return {problem.link};
  return {problem.folder};
}

// The Secret Service's faults, each with the desktop's words.
QList<Wording> ServiceWordings() {
  QList<Wording> wordings;
  for (const ServiceFault fault : {ServiceFault::kNoBus, ServiceFault::kNoService, ServiceFault::kNoCollection,
                                   ServiceFault::kFailed, ServiceFault::kCancelled, ServiceFault::kTimedOut}) {
    // The same detail goes with each fault, so even a cancelled or timed-out call must pass on the
    // desktop's words.
    wordings.append({ServiceProblemText({fault, kFailed.detail}), {kFailed.detail}});
  }
  // Without words from the desktop, the timeout message must still contain the number 10.
  wordings.append({ServiceProblemText({ServiceFault::kTimedOut, {}}), {QStringLiteral("10")}});
  wordings.append({EntryPlaceText(kUnnamedEntry), NamesOf(kUnnamedEntry)});
  // Starts at 1 to leave out the value 0, and counts on kNotRemoved being the last kind. A kind
  // added after it is not tested until this bound moves; the loops over the other problem kinds
  // work the same way.
  for (int kind = 1; kind <= int(KeyRecordProblem::Kind::kNotRemoved); ++kind) {
    const KeyRecordProblem problem = RecordProblem(KeyRecordProblem::Kind(kind));
    wordings.append({KeyRecordProblemText(problem), NamesOf(problem)});
  }
  return wordings;
}

// Every kind of a read's problem, with the places and words it names.
KeyringReadProblem ReadProblem(KeyringReadProblem::Kind kind) {
  KeyringReadProblem problem;
  problem.kind = kind;
  if (kind == KeyringReadProblem::Kind::kService) {
    problem.service = kFailed;
    // A service fault carries a record problem as well, so its message has to name both the
    // desktop's words and the folder.
    problem.record = RecordProblem(KeyRecordProblem::Kind::kUnreadable);
  }
  // A service fault and a vanished key have no entry to point at; the remaining kinds get one
  // place.
  if (kind != KeyringReadProblem::Kind::kService && kind != KeyringReadProblem::Kind::kKeyGone) {
    problem.places = {kLoginEntry};
  }
  // The second place has no label, so this message must name one collection by label and the other
  // by path.
  if (kind == KeyringReadProblem::Kind::kSeveralEntries) problem.places.push_back(kUnnamedEntry);
  if (kind == KeyringReadProblem::Kind::kUnknownType) problem.type = QStringLiteral("hex");
  return problem;
}

// Derives the expected names from the fields that ReadProblem filled in, so a detail set there is
// demanded here without a second list of kinds.
QStringList NamesOf(const KeyringReadProblem& problem) {
  QStringList names;
  if (problem.service) names << problem.service.detail;
  if (problem.record) names << NamesOf(problem.record);
  // The entry that was not given is named by the refusal around it.
  if (problem.kind != KeyringReadProblem::Kind::kNotGiven) {
    for (const EntryPlace& place : problem.places) names << NamesOf(place);
  }
  if (!problem.type.isEmpty()) names << problem.type;
  return names;
}

QList<Wording> ReadWordings() {
  QList<Wording> wordings;
  for (int kind = 1; kind <= int(KeyringReadProblem::Kind::kNotGiven); ++kind) {
    const KeyringReadProblem problem = ReadProblem(KeyringReadProblem::Kind(kind));
    wordings.append({KeyringReadProblemText(problem), NamesOf(problem)});
  }
  return wordings;
}

QList<Wording> RememberWordings() {
  QList<Wording> wordings;
  for (int kind = 1; kind <= int(RememberProblem::Kind::kOutOfSightNoAnswer); ++kind) {
    RememberProblem problem;
    problem.kind = RememberProblem::Kind(kind);
    // The two faults have different details, so the switch can tell whether a message quotes the
    // service's fault, the failed write, or both.
    problem.service = kFailed;
    problem.write = {ServiceFault::kFailed, QStringLiteral("Write refused")};
    problem.places = {kLoginEntry};
    problem.record = RecordProblem(KeyRecordProblem::Kind::kNotWritten);
    QStringList named;
    using Kind = RememberProblem::Kind;
    // Every field is filled for every kind; the cases say which of them the message must show. A
    // detail that is set but not listed may be left out of the text without failing.
    switch (problem.kind) {
      case Kind::kEntryStaysLocked:
        named = NamesOf(kLoginEntry);
        break;
      case Kind::kOlderEntryStays:
        named = NamesOf(kLoginEntry) << kFailed.detail;
        break;
      case Kind::kRecordNotWritten:
        named = {kFolder};
        break;
      case Kind::kNotStored:
        named = {problem.write.detail};
        break;
      case Kind::kWriteAndCheckFailed:
        named = {problem.write.detail, kFailed.detail};
        break;
      // Nothing to name here: these messages are held just to the general checks, such as ending a
      // sentence and being translated.
      case Kind::kCollectionLocked:
      case Kind::kNotReadBack:
      case Kind::kOutOfSightRemoved:
        break;
      // A kind without a case of its own is expected to quote the service's words, and so is a
      // kind added later, until it gets a case.
      default:
        named = {kFailed.detail};
        break;
    }
    wordings.append({RememberProblemText(problem), named});
  }
  return wordings;
}

QList<Wording> ForgetWordings() {
  QList<Wording> wordings;
  for (int kind = 1; kind <= int(ForgetProblem::Kind::kStoppedWhileRemoving); ++kind) {
    ForgetProblem problem;
    problem.kind = ForgetProblem::Kind(kind);
    problem.service = kFailed;
    problem.places = {kLoginEntry};
    // Filled for each kind, though the folder is demanded just where the record itself is what
    // stays.
    problem.record = RecordProblem(KeyRecordProblem::Kind::kNotRemoved);
    using Kind = ForgetProblem::Kind;
    QStringList named;
    switch (problem.kind) {
      case Kind::kEntryStaysLocked:
        named = NamesOf(kLoginEntry);
        break;
      case Kind::kOthersStay:
        named = NamesOf(kLoginEntry) << kFailed.detail;
        break;
      case Kind::kNoKeyringRecordStays:
        named = QStringList{kFailed.detail, kFolder};
        break;
      case Kind::kRecordNotRemoved:
        named = {kFolder};
        break;
      default:
        named = {kFailed.detail};
        break;
    }
    wordings.append({ForgetProblemText(problem), named});
  }
  // The locked entries as the reason, with no fault of the service.
  ForgetProblem locked;
  // Uses the same kind as the loop did, but leaves service unset, so the message must hold
  // together with no words from the desktop to quote.
  locked.kind = ForgetProblem::Kind::kOthersStay;
  locked.places = {kLoginEntry};
  wordings.append({ForgetProblemText(locked), NamesOf(kLoginEntry)});
  return wordings;
}

// Each refusal's message for `audience`: the reason named, and the way on of
// that audience (the command line names its options, which no language
// translates; the window and the dialog never do).
QList<Wording> RefusalWordings(Audience audience) {
  QList<KeyRefusal> refusals;
  // Pairs each answer with a read problem to go with it. kUnusable comes twice, so that a case
  // with two entries and a case with one are both worded.
  const std::pair<KeyringAnswer, KeyringReadProblem::Kind> answers[] = {
      {KeyringAnswer::kUnreachable, KeyringReadProblem::Kind::kService},
      {KeyringAnswer::kUnusable, KeyringReadProblem::Kind::kSeveralEntries},
      {KeyringAnswer::kUnusable, KeyringReadProblem::Kind::kNotStrictBase64},
      {KeyringAnswer::kLocked, KeyringReadProblem::Kind::kLocked},
      {KeyringAnswer::kKeyGone, KeyringReadProblem::Kind::kKeyGone},
      {KeyringAnswer::kNoAnswer, KeyringReadProblem::Kind::kService},
      {KeyringAnswer::kRefused, KeyringReadProblem::Kind::kService},
      {KeyringAnswer::kStopped, KeyringReadProblem::Kind::kService},
  };
  for (const auto& [answer, kind] : answers) {
    KeyRefusal refusal;
    refusal.kind = KeyRefusal::Kind::kKeyringAnswer;
    refusal.answer = answer;
    refusal.problem = ReadProblem(kind);
    // Kept equal to the number of places: 2 for kSeveralEntries, 1 for kNotStrictBase64 and
    // kLocked, 0 for the service faults and kKeyGone.
    refusal.entries = qsizetype(refusal.problem.places.size());
    refusals.append(refusal);
  }
  for (const KeyProblem problem : {KeyProblem::kEmpty, KeyProblem::kNotInCodePage, KeyProblem::kZeroCharacter,
                                   KeyProblem::kLineBreak, KeyProblem::kTooLong}) {
    KeyRefusal refusal;
    refusal.kind = KeyRefusal::Kind::kBreaksKeyRules;
    // The keyring did give a key here; it is the key that fails. The value also keeps these
    // refusals out of the kStopped exception below, so their place must be named.
    refusal.answer = KeyringAnswer::kKey;
    refusal.keyProblem = problem;
    // All five refusals carry the count, the place and the code page. The count is demanded just
    // for kTooLong and the code page just for kNotInCodePage.
    refusal.byteCount = 11;
    refusal.place = kLoginEntry;
    refusal.codePage = QStringLiteral("windows-1252");
    refusals.append(refusal);
  }
  QList<Wording> wordings;
  for (const KeyRefusal& refusal : refusals) {
    QStringList named;
    // A stopped wait has nothing to say but that.
    if (refusal.answer != KeyringAnswer::kStopped) {
      named = refusal.kind == KeyRefusal::Kind::kBreaksKeyRules ? NamesOf(refusal.place) : NamesOf(refusal.problem);
      // Added to every command-line refusal but the stopped wait, so an empty list in that
      // audience means the stopped wait and nothing else.
      if (audience == Audience::kCommandLine) named << QStringLiteral("--key-fd") << QStringLiteral("--ask-key");
    }
    if (refusal.keyProblem == KeyProblem::kTooLong) named << QStringLiteral("11");
    if (refusal.keyProblem == KeyProblem::kNotInCodePage) named << refusal.codePage;
    wordings.append({KeyRefusalText(refusal, audience), named});
  }
  return wordings;
}

QList<Wording> AllWordings() {
  // The order is the same on each call. Comparing languages by index depends on that, so the lists
  // must not be built from anything that varies with the language.
  QList<Wording> wordings = ServiceWordings();
  wordings << ReadWordings() << RememberWordings() << ForgetWordings();
  for (const Audience audience : {Audience::kWindow, Audience::kKeyDialog, Audience::kCommandLine}) {
    wordings << RefusalWordings(audience);
  }
  return wordings;
}

QList<Wording> WordingsIn(QLocale::Language language) {
  // The text functions take no language argument, so the switch must come before AllWordings
  // builds the strings.
  UseUserLanguage(QLocale(language));
  QList<Wording> wordings = AllWordings();
  // Back to English before returning, or the next list and the next test would be made in the
  // language of this one.
  UseUserLanguage(QLocale(QLocale::English));
  return wordings;
}

}  // namespace

// The first test checks each message by itself and against its English text, one row per language;
// the second compares the refusals across audiences. Both rely on lists built in the same order,
// matched by index.
class KeyMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeInEveryLanguage_data();
  void wholeInEveryLanguage();
  void eachAudienceHasItsOwnWayOn();
};

void KeyMessagesTest::wholeInEveryLanguage_data() {
  QTest::addColumn<QLocale::Language>("language");
  // English is a row too: it goes through the same checks, except the one for being translated. A
  // new language needs a row here to be tested.
  QTest::newRow("en") << QLocale::English;
  QTest::newRow("de") << QLocale::German;
  QTest::newRow("fr") << QLocale::French;
  QTest::newRow("es") << QLocale::Spanish;
}

void KeyMessagesTest::wholeInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QList<Wording> english = WordingsIn(QLocale::English);
  const QList<Wording> texts = WordingsIn(language);
  // Must come before the loop, which reads english[i] for each index of texts.
  QCOMPARE(texts.size(), english.size());
  // Finds a %1 left over when a text has more placeholders than values. The sample details must
  // therefore contain no percent sign followed by a digit.
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  // Allows a closing quotation mark after the final stop, in the forms used by the tested
  // languages; “ closes a quotation in German.
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?][”»“]?$"));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    // The text is put in last, so a leftover %1 inside it shows up in the failure output as it
    // stands, not replaced by the index.
    const QString where = QStringLiteral("message %1: %2").arg(i).arg(text);
    // The trimmed comparison also rules out a final line break, which the $ of sentenceEnd would
    // let through.
    QVERIFY2(!text.isEmpty() && text == text.trimmed(), qPrintable(where));
    QVERIFY2(!text.contains(placeholder), qPrintable(where));
    QVERIFY2(text.contains(sentenceEnd), qPrintable(where));
    // Two spaces in a row are what remains when an empty value is filled in between two words.
    QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(where));
    for (const QString& named : texts[i].named) {
      QVERIFY2(text.contains(named), qPrintable(where + QStringLiteral(" lacks ") + named));
    }
    // A text with no translation would come out as the English one, so equality with it counts as
    // a failure.
    if (language != QLocale::English) QVERIFY2(text != english[i].text, qPrintable(where));
  }
}

// The window's texts name the dialog by its menu entry, the dialog's its own
// buttons, and the command line's its options: no two audiences share a
// text of a refusal, but for a stopped wait, which has no way on.
void KeyMessagesTest::eachAudienceHasItsOwnWayOn() {
  // All three lists come from the same sequence of refusals, so index i is the same refusal for
  // each audience.
  const QList<Wording> window = RefusalWordings(Audience::kWindow);
  const QList<Wording> dialog = RefusalWordings(Audience::kKeyDialog);
  const QList<Wording> commandLine = RefusalWordings(Audience::kCommandLine);
  for (qsizetype i = 0; i < window.size(); ++i) {
    // Stands before the skip below, so window and dialog must differ even for the stopped wait;
    // what that message is excused from is the comparison with the command line.
    QVERIFY2(window[i].text != dialog[i].text, qPrintable(window[i].text));
    QVERIFY2(!window[i].text.contains(QLatin1String("--key-fd")), qPrintable(window[i].text));
    QVERIFY2(!dialog[i].text.contains(QLatin1String("--key-fd")), qPrintable(dialog[i].text));
    if (commandLine[i].named.isEmpty()) continue;  // the stopped wait
    QVERIFY2(commandLine[i].text != window[i].text && commandLine[i].text != dialog[i].text,
             qPrintable(commandLine[i].text));
  }
}

// The messages come from plain functions, so an application object without a window is enough.
QTEST_GUILESS_MAIN(KeyMessagesTest)
#include "key_messages_test.moc"
