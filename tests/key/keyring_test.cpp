// The remembered key against a real Secret Service (GNOME Keyring in a
// session of its own, see keyring_session.sh), and on a bus without one:
// what counts as our entry and how strictly it is read, one entry at most,
// the record beside the keyring, a locked collection, a restarted daemon.
#include "keyring.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

#include "awaited_keyring.h"
#include "key_source.h"
#include "keyring_record.h"
#include "secret_service_session.h"

Q_DECLARE_METATYPE(KeyringAnswer)
Q_DECLARE_METATYPE(Remembered)
Q_DECLARE_METATYPE(RecordedKey)
Q_DECLARE_METATYPE(KeyringReadProblem::Kind)
Q_DECLARE_METATYPE(RememberProblem::Kind)
Q_DECLARE_METATYPE(KeyRecordProblem::Kind)
Q_DECLARE_METATYPE(Forgotten)
Q_DECLARE_METATYPE(ForgetProblem::Kind)

// Bytes that no text conversion would keep: high bytes, a comma and a quote,
// which a text entry or an INI file would treat specially.
static const QByteArray kBinaryKey("\t\xff,\"k\xe9y\x80", 8);

static const QString kSessionCollection = QStringLiteral("/org/freedesktop/secrets/collection/session");

// The state folder that keyring_session.sh gives the test; a case may point
// XDG_STATE_HOME elsewhere, and PutRecord puts it back.
static const QByteArray kSessionStateHome = qgetenv("XDG_STATE_HOME");

// The record's folder of this test session.
static QString RecordFolder() { return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/nibblecrypt"); }

// How the record is made to stand before a case.
enum class RecordBefore {
  kMissing,
  kPresent,
  kFileInFolderPlace,
  kLinkLoop,                // the record's folder a link to itself
  kMarkerLinkLoop,          // the marker a link to itself
  kFolderLinkToNothing,     // the record's folder a link to a folder that is gone
  kMarkerLinkToNothing,     // the marker a link to a file that is gone
  kStateHomeLinkToNothing,  // $XDG_STATE_HOME itself a link to a folder that is gone
  kStateHomeMissing,        // no $XDG_STATE_HOME at all: a first run
};
Q_DECLARE_METATYPE(RecordBefore)

// For the cases whose record is a link that loops: the link.
static QString LinkLoopOf(RecordBefore state) {
  switch (state) {
    case RecordBefore::kLinkLoop:
      return RecordFolder();
    case RecordBefore::kMarkerLinkLoop:
      return RecordFolder() + QStringLiteral("/key-remembered");
    default:
      return {};
  }
}

// For the cases whose record is a link to nothing: the link.
static QString LinkToNothingOf(RecordBefore state) {
  switch (state) {
    case RecordBefore::kFolderLinkToNothing:
      return RecordFolder();
    case RecordBefore::kMarkerLinkToNothing:
      return RecordFolder() + QStringLiteral("/key-remembered");
    case RecordBefore::kStateHomeLinkToNothing:
      return qEnvironmentVariable("XDG_STATE_HOME");
    default:
      return {};
  }
}

static void PutRecord(RecordBefore state) {
  const QString otherStateHome = qEnvironmentVariable("HOME") + QStringLiteral("/other-state");
  QFile::remove(otherStateHome);
  qputenv("XDG_STATE_HOME", kSessionStateHome);
  const QString folder = RecordFolder();
  QFile::remove(folder);  // a file or a link left by a case before
  QDir(folder).removeRecursively();
  const auto link = [](const char* target, const QString& at) {
    QDir().mkpath(QFileInfo(at).path());
    QCOMPARE(symlink(target, QFile::encodeName(at).constData()), 0);
  };
  switch (state) {
    case RecordBefore::kMissing:
      break;
    case RecordBefore::kPresent:
      QVERIFY(!RecordKeyRemembered(true));
      break;
    case RecordBefore::kFileInFolderPlace: {
      QDir().mkpath(qEnvironmentVariable("XDG_STATE_HOME"));
      QFile file(folder);
      QVERIFY(file.open(QIODevice::WriteOnly));
      break;
    }
    case RecordBefore::kLinkLoop:
      link("nibblecrypt", folder);
      break;
    case RecordBefore::kMarkerLinkLoop:
      QDir().mkpath(folder);
      link("key-remembered", folder + QStringLiteral("/key-remembered"));
      break;
    case RecordBefore::kFolderLinkToNothing:
      link("nibblecrypt-moved", folder);
      break;
    case RecordBefore::kMarkerLinkToNothing:
      QDir().mkpath(folder);
      link("key-remembered-moved", folder + QStringLiteral("/key-remembered"));
      break;
    case RecordBefore::kStateHomeLinkToNothing:
      link("state-moved", otherStateHome);
      qputenv("XDG_STATE_HOME", QFile::encodeName(otherStateHome));
      break;
    case RecordBefore::kStateHomeMissing:
      qputenv("XDG_STATE_HOME", QFile::encodeName(otherStateHome));
      break;
  }
}

static void AddRecordRows() { QTest::addColumn<RecordBefore>("record"); }

class KeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rememberReadBackForget();
  void storedContentsAreReadStrictly_data();
  void storedContentsAreReadStrictly();
  void severalEntriesRefuseNamingWhere_data();
  void severalEntriesRefuseNamingWhere();
  void rememberLeavesOneEntry_data();
  void rememberLeavesOneEntry();
  void keyringAnsweringOutweighsTheRecord_data();
  void keyringAnsweringOutweighsTheRecord();
  void rememberedKeyIsInNoFileInClearText();
  void lockedCollectionRefusesAndChangesNothing();
  void rememberSaysWhetherTheKeyringTookTheKey_data();
  void rememberSaysWhetherTheKeyringTookTheKey();
  void restartedDaemonIsMetAfresh();

 private:
  bool filesUnwritable_ = false;  // the daemon runs with KeyringFiles::kUnwritable
};

void KeyringTest::init() {
  if (!SecretServiceOnBus()) StartKeyringDaemon();  // a case before failed with the daemon stopped
  PutRecord(RecordBefore::kMissing);
  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(OurEntryPaths(), QStringList());
}

void KeyringTest::cleanup() {
  if (!filesUnwritable_) return;
  filesUnwritable_ = false;
  StartKeyringDaemon();
  SetDefaultCollection(kLoginCollection);
}

void KeyringTest::rememberReadBackForget() {
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(RememberKey(kBinaryKey).outcome, Remembered::kYes);
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kRemembered);
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kKey);
  QCOMPARE(read.key, kBinaryKey);
  QCOMPARE(RememberKey("second").outcome, Remembered::kYes);
  QCOMPARE(ReadRememberedKey().key, QByteArray("second"));
  QCOMPARE(OurEntryPaths().size(), 1);

  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  const RememberedKey forgotten = ReadRememberedKey();
  QCOMPARE(forgotten.answer, KeyringAnswer::kNoKey);
  QVERIFY(forgotten.key.isEmpty());
  QCOMPARE(ForgetRememberedKey(), QString());  // nothing left to forget is no failure
}

// Entries as other programs store them: the content is taken whole, as
// bytes (the key rules judge them next, see key_source_test), and base64
// only in its one strict form.
void KeyringTest::storedContentsAreReadStrictly_data() {
  QTest::addColumn<QString>("type");  // empty: no "type" attribute
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<KeyringAnswer>("answer");
  QTest::addColumn<QByteArray>("read");  // the key read, for kKey
  QTest::addColumn<KeyringReadProblem::Kind>("problem");
  using Kind = KeyringReadProblem::Kind;
  const auto key = [](const char* name, const char* type, const QByteArray& stored, const QByteArray& read) {
    QTest::newRow(name) << type << stored << KeyringAnswer::kKey << read << Kind::kNone;
  };
  const auto refused = [](const char* name, const char* type, const QByteArray& stored, Kind problem) {
    QTest::newRow(name) << type << stored << KeyringAnswer::kUnusable << QByteArray() << problem;
  };
  key("base64, as remembered here", "base64", "b3V0c2lkZQ==", "outside");
  key("text", "plaintext", "as text", "as text");
  key("text ending in a line break, as echo gives", "plaintext", "mykey\n", "mykey\n");
  key("text with a zero byte, read whole", "plaintext", QByteArray("ab\0cd", 5), QByteArray("ab\0cd", 5));
  key("base64 of a zero byte, read whole", "base64", QByteArray("ab\0cd", 5).toBase64(), QByteArray("ab\0cd", 5));
  refused("base64 with a line break after it, as base64(1) gives", "base64", "bXlrZXkK\n", Kind::kNotStrictBase64);
  refused("base64 without its padding", "base64", "b3V0c2lkZQ", Kind::kNotStrictBase64);
  refused("base64 with stray bits in its last letter", "base64", "b3V0c2lkZR==", Kind::kNotStrictBase64);
  refused("base64 with a space inside", "base64", "b3V0 c2lkZQ==", Kind::kNotStrictBase64);
  refused("base64 in the URL alphabet", "base64", "-_8=", Kind::kNotStrictBase64);
  refused("text that is not base64", "base64", "my key", Kind::kNotStrictBase64);
  refused("no type, as a person stores it by hand", "", "byhand123", Kind::kWithoutType);
  refused("another type", "hex", "6b6579", Kind::kUnknownType);
}

void KeyringTest::storedContentsAreReadStrictly() {
  QFETCH(QString, type);
  QFETCH(QByteArray, stored);
  QFETCH(KeyringAnswer, answer);
  QFETCH(QByteArray, read);
  QFETCH(KeyringReadProblem::Kind, problem);
  StoreWithSecretTool(stored, type);
  const QStringList entries = OurEntryPaths();
  QCOMPARE(entries.size(), 1);
  const RememberedKey remembered = ReadRememberedKey();
  QCOMPARE(remembered.answer, answer);
  QCOMPARE(remembered.entries, 1);
  QCOMPARE(remembered.problem.kind, problem);
  if (answer == KeyringAnswer::kKey) {
    QCOMPARE(remembered.key, read);
    QCOMPARE(QString::fromUtf8(remembered.place.path), entries[0]);
    QCOMPARE(QString::fromUtf8(remembered.place.collectionPath), kLoginCollection);
  } else {
    QVERIFY(remembered.key.isEmpty());
    // The entry named where it is, and its type where it is not ours.
    QCOMPARE(remembered.problem.places.size(), size_t(1));
    QCOMPARE(QString::fromUtf8(remembered.problem.places[0].path), entries[0]);
    QCOMPARE(remembered.problem.places[0].collectionLabel, QStringLiteral("Login"));
    QCOMPARE(remembered.problem.type, problem == KeyringReadProblem::Kind::kUnknownType ? type : QString());
    // Never what it holds.
    const QString text = KeyringReadProblemText(remembered.problem);
    QVERIFY2(!text.contains(QString::fromLatin1(stored)), qPrintable(text));
    QCOMPARE(ReadKeyRefusal().answer, KeyringAnswer::kUnusable);
  }
  // Forget removes it, whatever it holds.
  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(OurEntryPaths(), QStringList());
}

// Two entries of ours: which one a search gives first is not fixed, so
// neither is used; the refusal says where both are.
void KeyringTest::severalEntriesRefuseNamingWhere_data() {
  QTest::addColumn<QString>("otherType");
  QTest::addColumn<QString>("otherCollection");  // as secret-tool names it; empty: the default
  QTest::addColumn<QString>("otherPath");        // the collection it is in
  QTest::addColumn<QString>("otherLabel");
  QTest::newRow("in two collections") << "base64"
                                      << "session" << kSessionCollection << QString();
  QTest::newRow("in one collection, of two types") << "plaintext" << QString() << kLoginCollection << "Login";
}

void KeyringTest::severalEntriesRefuseNamingWhere() {
  QFETCH(QString, otherType);
  QFETCH(QString, otherCollection);
  QFETCH(QString, otherPath);
  QFETCH(QString, otherLabel);
  QCOMPARE(RememberKey("ours1").outcome, Remembered::kYes);
  const QStringList ours = OurEntryPaths();
  StoreWithSecretTool(QByteArray("other2").toBase64(), otherType, otherCollection);
  const QStringList entries = OurEntryPaths();
  QCOMPARE(entries.size(), 2);

  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kUnusable);
  QVERIFY(read.key.isEmpty());
  QCOMPARE(read.entries, 2);
  QCOMPARE(read.problem.kind, KeyringReadProblem::Kind::kSeveralEntries);
  // Both named, each with its collection.
  QStringList named;
  for (const EntryPlace& place : read.problem.places) {
    named << QString::fromUtf8(place.path);
    const bool other = !ours.contains(named.back());
    QCOMPARE(QString::fromUtf8(place.collectionPath), other ? otherPath : kLoginCollection);
    QCOMPARE(place.collectionLabel, other ? otherLabel : QStringLiteral("Login"));
  }
  QStringList expected = entries;
  named.sort();
  expected.sort();
  QCOMPARE(named, expected);
  // Neither is used, and both are to go.
  const KeyRefusal refusal = ReadKeyRefusal();
  QCOMPARE(refusal.kind, KeyRefusal::Kind::kKeyringAnswer);
  QCOMPARE(refusal.answer, KeyringAnswer::kUnusable);
  QCOMPARE(refusal.entries, 2);
  QCOMPARE(refusal.problem.places, read.problem.places);

  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(OurEntryPaths(), QStringList());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
}

// Whatever entries of ours there were, and wherever, Remember leaves one.
void KeyringTest::rememberLeavesOneEntry_data() {
  QTest::addColumn<QStringList>("stored");  // type and collection, in pairs
  QTest::newRow("ours, replaced in place") << QStringList{"base64", ""};
  QTest::newRow("text in the default collection") << QStringList{"plaintext", ""};
  QTest::newRow("one in another collection") << QStringList{"base64", "session"};
  QTest::newRow("three, in two collections, one without a type")
      << QStringList{"base64", "", "plaintext", "session", "", "session"};
}

void KeyringTest::rememberLeavesOneEntry() {
  QFETCH(QStringList, stored);
  for (qsizetype i = 0; i + 1 < stored.size(); i += 2) StoreWithSecretTool("b3V0c2lkZQ==", stored[i], stored[i + 1]);
  QCOMPARE(RememberKey(kBinaryKey).outcome, Remembered::kYes);
  const QStringList entries = OurEntryPaths();
  QCOMPARE(entries.size(), 1);
  QVERIFY2(entries[0].startsWith(kLoginCollection + QLatin1Char('/')), qPrintable(entries[0]));
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kKey);
  QCOMPARE(read.key, kBinaryKey);
}

// A keyring that answers is the truth, whatever the record said before;
// the record then follows an entry found where it can be written. A record
// that says a key is remembered, where the keyring holds none, contradicts
// it: the key is gone, and the record stays until the user chooses.
void KeyringTest::keyringAnsweringOutweighsTheRecord_data() {
  AddRecordRows();
  QTest::addColumn<bool>("entry");
  QTest::addColumn<KeyringAnswer>("answer");
  QTest::addColumn<RecordedKey>("recordAfter");
  const std::pair<const char*, RecordBefore> records[] = {
      {"record missing", RecordBefore::kMissing},
      {"record present", RecordBefore::kPresent},
      {"a file in the record folder's place", RecordBefore::kFileInFolderPlace},
      {"the record folder a link loop", RecordBefore::kLinkLoop},
      {"the record folder a link to nothing", RecordBefore::kFolderLinkToNothing},
      {"XDG_STATE_HOME a link to nothing", RecordBefore::kStateHomeLinkToNothing}};
  for (const auto& [name, record] : records) {
    const bool writable = record == RecordBefore::kMissing || record == RecordBefore::kPresent;
    for (const bool entry : {true, false}) {
      const bool gone = !entry && record == RecordBefore::kPresent;
      QTest::addRow("%s, %s", name, entry ? "an entry" : "no entry") << record << entry
                                                                     << (entry  ? KeyringAnswer::kKey
                                                                         : gone ? KeyringAnswer::kKeyGone
                                                                                : KeyringAnswer::kNoKey)
                                                                     << (!writable       ? RecordedKey::kUnreadable
                                                                         : entry || gone ? RecordedKey::kRemembered
                                                                                         : RecordedKey::kNone);
    }
  }
}

void KeyringTest::keyringAnsweringOutweighsTheRecord() {
  QFETCH(RecordBefore, record);
  QFETCH(bool, entry);
  QFETCH(KeyringAnswer, answer);
  QFETCH(RecordedKey, recordAfter);
  if (entry) StoreWithSecretTool(QByteArray("outside").toBase64(), QStringLiteral("base64"));
  PutRecord(record);
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, answer);
  if (entry) QCOMPARE(read.key, QByteArray("outside"));
  QCOMPARE(ReadKeyRecord().state, recordAfter);
  PutRecord(RecordBefore::kMissing);
}

void KeyringTest::rememberedKeyIsInNoFileInClearText() {
  const QByteArray key("clearno123");
  QCOMPARE(RememberKey(key).outcome, Remembered::kYes);
  QCOMPARE(ReadRememberedKey().key, key);
  QCOMPARE(FilesHoldingAnyOf({key, key.toBase64()}), QStringList());
}

// A locked collection: a read that may not prompt says so at once, one that
// may prompt says so once the prompt is gone (without a display it cannot
// appear, as when it is dismissed), and neither Remember nor Forget changes
// anything.
void KeyringTest::lockedCollectionRefusesAndChangesNothing() {
  QCOMPARE(RememberKey("locked123").outcome, Remembered::kYes);
  const QStringList entries = OurEntryPaths();
  LockCollection();
  for (const UnlockPrompt prompt : {UnlockPrompt::kNever, UnlockPrompt::kShown}) {
    const RememberedKey read = ReadRememberedKey(prompt);
    QCOMPARE(read.answer, KeyringAnswer::kLocked);
    QVERIFY(read.key.isEmpty());
    QCOMPARE(read.problem.kind, KeyringReadProblem::Kind::kLocked);
    QCOMPARE(read.problem.places.size(), size_t(1));
    QCOMPARE(QString::fromUtf8(read.problem.places[0].path), entries.value(0));
  }
  const KeyRefusal refusal = ReadKeyRefusal();
  QCOMPARE(refusal.answer, KeyringAnswer::kLocked);
  QCOMPARE(refusal.problem.kind, KeyringReadProblem::Kind::kLocked);
  const Remembering remembered = RememberKey("another1");
  QCOMPARE(remembered.outcome, Remembered::kNo);
  QCOMPARE(remembered.problem.kind, RememberProblem::Kind::kEntryStaysLocked);
  QCOMPARE(remembered.problem.places.size(), size_t(1));
  QCOMPARE(QString::fromUtf8(remembered.problem.places[0].collectionPath), kLoginCollection);
  const Forgetting forgotten = ForgetRememberedKeyFully();
  QCOMPARE(forgotten.outcome, Forgotten::kNo);
  QCOMPARE(forgotten.problem.kind, ForgetProblem::Kind::kEntryStaysLocked);
  QCOMPARE(QString::fromUtf8(forgotten.problem.places.at(0).path), entries.value(0));
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kRemembered);

  StartKeyringDaemon();  // unlocks the login keyring again
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kKey);
  QCOMPARE(read.key, QByteArray("locked123"));
}

// A keyring that cannot write its files: where the write itself fails, the
// key is not remembered, and the record is as before; where the key goes
// into the collection in memory but an older entry of ours cannot leave the
// one in a file, the key is remembered with the problem, and the record says
// that a key is remembered.
void KeyringTest::rememberSaysWhetherTheKeyringTookTheKey_data() {
  QTest::addColumn<QString>("defaultCollection");
  QTest::addColumn<bool>("olderEntry");  // one of ours in the login collection before
  QTest::addColumn<Remembered>("outcome");
  QTest::addColumn<RememberProblem::Kind>("problem");
  QTest::addColumn<RecordedKey>("recordAfter");
  QTest::newRow("the default collection cannot change")
      << kLoginCollection << false << Remembered::kNo << RememberProblem::Kind::kNotStored << RecordedKey::kNone;
  QTest::newRow("the key written, an older entry cannot go")
      << kSessionCollection << true << Remembered::kWithProblem << RememberProblem::Kind::kOlderEntryStays
      << RecordedKey::kRemembered;
}

void KeyringTest::rememberSaysWhetherTheKeyringTookTheKey() {
  QFETCH(QString, defaultCollection);
  QFETCH(bool, olderEntry);
  QFETCH(Remembered, outcome);
  QFETCH(RememberProblem::Kind, problem);
  QFETCH(RecordedKey, recordAfter);
  if (olderEntry) StoreWithSecretTool(QByteArray("older1").toBase64(), QStringLiteral("base64"));
  const QStringList before = OurEntryPaths();
  SetDefaultCollection(defaultCollection);
  filesUnwritable_ = true;
  StartKeyringDaemon(KeyringFiles::kUnwritable);

  const Remembering remembered = RememberKey("taken1");
  QCOMPARE(remembered.outcome, outcome);
  QCOMPARE(remembered.problem.kind, problem);
  // The keyring's own words for the step that failed, and the older entry
  // that stayed, where it is.
  QCOMPARE(remembered.problem.service.fault, ServiceFault::kFailed);
  QVERIFY(!remembered.problem.service.detail.isEmpty());
  if (problem == RememberProblem::Kind::kNotStored) QCOMPARE(remembered.problem.write, remembered.problem.service);
  QStringList stayed;
  for (const EntryPlace& place : remembered.problem.places) stayed << QString::fromUtf8(place.path);
  QCOMPARE(stayed, before);
  QCOMPARE(ReadKeyRecord().state, recordAfter);
  const QStringList after = OurEntryPaths();
  if (outcome == Remembered::kNo) {
    QCOMPARE(after, before);
    return;
  }
  // Both entries stay, so neither is used, and the refusal says so.
  QCOMPARE(after.size(), 2);
  QVERIFY2(after.contains(before.value(0)) && after.filter(kSessionCollection + QLatin1Char('/')).size() == 1,
           qPrintable(after.join(u' ')));
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kUnusable);
  QCOMPARE(read.entries, 2);
}

// A daemon that restarts is met afresh at the next call, for reading,
// remembering and forgetting; while it is gone, the record keeps the
// remembered key from giving way to another.
void KeyringTest::restartedDaemonIsMetAfresh() {
  QCOMPARE(RememberKey("before1").outcome, Remembered::kYes);
  QCOMPARE(ReadRememberedKey().key, QByteArray("before1"));
  StartKeyringDaemon();  // replaces the running one
  QCOMPARE(ReadRememberedKey().key, QByteArray("before1"));
  StartKeyringDaemon();
  QCOMPARE(RememberKey("after2").outcome, Remembered::kYes);
  QCOMPARE(ReadRememberedKey().key, QByteArray("after2"));

  StopKeyringDaemon();
  const RememberedKey gone = ReadRememberedKey();
  QCOMPARE(gone.answer, KeyringAnswer::kUnreachable);
  QVERIFY(gone.key.isEmpty());
  const CommandKey refused = ReadCommandKey();
  QVERIFY(refused.key.isEmpty());
  QVERIFY(!refused.error.isEmpty());
  // Unreachable, not locked: the way on is to start the keyring.
  const KeyRefusal refusal = ReadKeyRefusal();
  QCOMPARE(refusal.answer, KeyringAnswer::kUnreachable);
  QCOMPARE(refusal.problem.kind, KeyringReadProblem::Kind::kService);
  QCOMPARE(refusal.problem.service.fault, ServiceFault::kNoService);

  StartKeyringDaemon();
  QCOMPARE(ReadRememberedKey().key, QByteArray("after2"));
  StartKeyringDaemon();
  QCOMPARE(ForgetRememberedKey(), QString());
  QCOMPARE(OurEntryPaths(), QStringList());
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
}

// Without a Secret Service nothing can be stored, and the record alone
// tells whether a key is remembered in the keyring that does not answer.
class KeyringWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void everyCallSaysWhyAndStoresNothing();
  void recordDecidesWhetherAKeyIsMissed_data();
  void recordDecidesWhetherAKeyIsMissed();
  void rememberIsUntickedUntilTheUserTicksIt();
};

void KeyringWithoutServiceTest::init() { PutRecord(RecordBefore::kMissing); }

void KeyringWithoutServiceTest::everyCallSaysWhyAndStoresNothing() {
  const QByteArray key("nowhere123");
  const Remembering remembered = RememberKey(key);
  QCOMPARE(remembered.outcome, Remembered::kNo);
  QCOMPARE(remembered.problem.kind, RememberProblem::Kind::kNotPrepared);
  QCOMPARE(remembered.problem.service.fault, ServiceFault::kNoService);
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, KeyringAnswer::kNoKeyring);
  QVERIFY(read.key.isEmpty());
  QCOMPARE(read.problem.kind, KeyringReadProblem::Kind::kService);
  QCOMPARE(read.problem.service.fault, ServiceFault::kNoService);
  // The bus's own words, which name the service it looked for.
  QVERIFY2(read.problem.service.detail.contains(QStringLiteral("org.freedesktop.secrets")),
           qPrintable(read.problem.service.detail));
  const Forgetting forgotten = ForgetRememberedKeyFully();
  QCOMPARE(forgotten.outcome, Forgotten::kRecordOnly);
  QCOMPARE(forgotten.problem.kind, ForgetProblem::Kind::kRecordOnly);
  QCOMPARE(FilesHoldingAnyOf({key, key.toBase64()}), QStringList());
}

void KeyringWithoutServiceTest::recordDecidesWhetherAKeyIsMissed_data() {
  AddRecordRows();
  QTest::addColumn<KeyringAnswer>("answer");
  QTest::addColumn<bool>("forgetDropsIt");
  QTest::newRow("missing") << RecordBefore::kMissing << KeyringAnswer::kNoKeyring << true;
  QTest::newRow("present") << RecordBefore::kPresent << KeyringAnswer::kUnreachable << true;
  QTest::newRow("a file in its folder's place")
      << RecordBefore::kFileInFolderPlace << KeyringAnswer::kUnreachable << false;
  QTest::newRow("its folder a link loop") << RecordBefore::kLinkLoop << KeyringAnswer::kUnreachable << false;
  QTest::newRow("its marker a link loop") << RecordBefore::kMarkerLinkLoop << KeyringAnswer::kUnreachable << true;
  QTest::newRow("its folder a link to nothing")
      << RecordBefore::kFolderLinkToNothing << KeyringAnswer::kUnreachable << false;
  QTest::newRow("its marker a link to nothing")
      << RecordBefore::kMarkerLinkToNothing << KeyringAnswer::kUnreachable << true;
  QTest::newRow("XDG_STATE_HOME a link to nothing")
      << RecordBefore::kStateHomeLinkToNothing << KeyringAnswer::kUnreachable << false;
  QTest::newRow("no XDG_STATE_HOME at all, a first run")
      << RecordBefore::kStateHomeMissing << KeyringAnswer::kNoKeyring << true;
}

void KeyringWithoutServiceTest::recordDecidesWhetherAKeyIsMissed() {
  QFETCH(RecordBefore, record);
  QFETCH(KeyringAnswer, answer);
  QFETCH(bool, forgetDropsIt);
  PutRecord(record);
  const RememberedKey read = ReadRememberedKey();
  QCOMPARE(read.answer, answer);
  QVERIFY(read.key.isEmpty());
  QCOMPARE(read.problem.kind, KeyringReadProblem::Kind::kService);
  QCOMPARE(read.problem.service.fault, ServiceFault::kNoService);
  // A record that cannot be read says why: the link that leads nowhere or
  // round in a loop, or the folder that cannot be looked into.
  const QString link = LinkToNothingOf(record);
  const QString loop = LinkLoopOf(record);
  const bool unreadable = record == RecordBefore::kFileInFolderPlace;
  QCOMPARE(read.problem.record.kind, !link.isEmpty()   ? KeyRecordProblem::Kind::kLinkToNothing
                                     : !loop.isEmpty() ? KeyRecordProblem::Kind::kLinkLoop
                                     : unreadable      ? KeyRecordProblem::Kind::kUnreadable
                                                       : KeyRecordProblem::Kind::kNone);
  if (!link.isEmpty()) QCOMPARE(read.problem.record.link, link);
  if (!loop.isEmpty()) QCOMPARE(read.problem.record.link, loop);
  if (unreadable) {
    QCOMPARE(read.problem.record.folder, RecordFolder());
    QCOMPARE(read.problem.record.error, ENOTDIR);
  }
  // The command refuses rather than fall back to the files' key.
  const CommandKey key = ReadCommandKey();
  QCOMPARE(key.error.isEmpty(), answer == KeyringAnswer::kNoKeyring);
  QCOMPARE(key.key.isEmpty(), answer != KeyringAnswer::kNoKeyring);
  if (answer == KeyringAnswer::kNoKeyring) return;
  QCOMPARE(ReadKeyRefusal().answer, KeyringAnswer::kUnreachable);

  // Forget here means: stop waiting for the keyring. A key remembered there
  // stays there; a record that cannot be changed stays too, and says why.
  const Forgetting forgotten = ForgetRememberedKeyFully();
  QCOMPARE(forgotten.outcome, forgetDropsIt ? Forgotten::kRecordOnly : Forgotten::kNo);
  QCOMPARE(forgotten.problem.kind,
           forgetDropsIt ? ForgetProblem::Kind::kRecordOnly : ForgetProblem::Kind::kNoKeyringRecordStays);
  QCOMPARE(forgotten.problem.service.fault, ServiceFault::kNoService);
  QCOMPARE(forgotten.problem.record.kind, forgetDropsIt                       ? KeyRecordProblem::Kind::kNone
                                          : record == RecordBefore::kLinkLoop ? KeyRecordProblem::Kind::kLinkLoop
                                                                              : KeyRecordProblem::Kind::kNotRemoved);
  QCOMPARE(ReadRememberedKey().answer, forgetDropsIt ? KeyringAnswer::kNoKeyring : KeyringAnswer::kUnreachable);
}

// "Remember the key on this computer" starts unticked: with no record of a
// choice, with the marker of earlier versions that recorded an unticked
// box, and after a later start once the user unticked it. Only a choice to
// remember, in this session or an earlier one, ticks it. (Last in this
// class: the choice made here holds for the rest of the process.)
void KeyringWithoutServiceTest::rememberIsUntickedUntilTheUserTicksIt() {
  const QString folder = RecordFolder();
  QVERIFY(!RememberChoice());
  QVERIFY(QDir().mkpath(folder));
  QFile earlier(folder + QStringLiteral("/remember-unticked"));
  QVERIFY(earlier.open(QIODevice::WriteOnly));
  earlier.close();
  QVERIFY(!RememberChoice());
  QFile ticked(folder + QStringLiteral("/remember-ticked"));
  QVERIFY(ticked.open(QIODevice::WriteOnly));
  ticked.close();
  QVERIFY(RememberChoice());  // ticked at an earlier start
  SetRememberChoice(false);
  QVERIFY(!RememberChoice());
  QVERIFY(!QFileInfo::exists(ticked.fileName()));
  QVERIFY(!QFileInfo::exists(earlier.fileName()));
  SetRememberChoice(true);
  QVERIFY(RememberChoice());
  QVERIFY(QFileInfo::exists(ticked.fileName()));
}

KEYRING_SESSION_TEST_MAIN(KeyringTest, KeyringWithoutServiceTest)
#include "keyring_test.moc"
