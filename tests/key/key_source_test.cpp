// Which key a command uses: the session's, the keyring's, the user file's or
// the delivered defaults', first found wins; run with a real Secret Service
// and on a bus without one (see keyring_session.sh).
#include "key_source.h"

#include <QTest>

#include "awaited_commands.h"
#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "commands.h"
#include "keyring_record.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"

// The candidate keys, one for each source, in the order the sources rank.
static const QByteArray kSessionKey("session01");
static const QByteArray kKeyringKey("keyring02");
static const QByteArray kUserFileKey("userfile03");
static const QByteArray kDefaultsKey("defaults04");

Q_DECLARE_METATYPE(KeySource)
Q_DECLARE_METATYPE(KeyProblem)
Q_DECLARE_METATYPE(KeyRefusal::Kind)

class KeySourceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void firstSourceFoundWins_data();
  void firstSourceFoundWins();
  void brokenFileRefusesWhateverKeyWins();
  void rememberedKeyBreakingTheRulesRefuses_data();
  void rememberedKeyBreakingTheRulesRefuses();
  void recordedKeyWithoutKeyringRefuses_data();
  void recordedKeyWithoutKeyringRefuses();

 private:
  SettingsSandbox sandbox_;
};

void KeySourceTest::initTestCase() { SecretServiceRuns(); }

void KeySourceTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(false);
  ClearSessionKey();
  if (SecretServiceRuns()) QCOMPARE(ForgetRememberedKey(), QString());
  QVERIFY(!RecordKeyRemembered(false));
}

void KeySourceTest::cleanup() { ClearSessionKey(); }

// Every combination of present and absent sources; without a Secret Service
// the keyring can hold nothing, and its rows are those with it absent.
void KeySourceTest::firstSourceFoundWins_data() {
  QTest::addColumn<bool>("session");
  QTest::addColumn<bool>("keyring");
  QTest::addColumn<bool>("userFile");
  QTest::addColumn<bool>("defaults");
  QTest::addColumn<QByteArray>("usedKey");  // empty: the command is refused
  QTest::addColumn<KeySource>("source");
  const bool keyringCanHold = SecretServiceRuns();
  for (int present = 0; present < 16; ++present) {
    const bool session = present & 8, keyring = present & 4, userFile = present & 2, defaults = present & 1;
    if (keyring && !keyringCanHold) continue;
    QStringList name;
    QByteArray used;
    KeySource source = KeySource::kNone;
    const std::tuple<bool, const char*, QByteArray, KeySource> sources[] = {
        {session, "session", kSessionKey, KeySource::kSession},
        {keyring, "keyring", kKeyringKey, KeySource::kKeyring},
        {userFile, "user file", kUserFileKey, KeySource::kUserFile},
        {defaults, "defaults", kDefaultsKey, KeySource::kDefaults}};
    for (const auto& [isPresent, label, key, keySource] : sources) {
      if (!isPresent) continue;
      name << QString::fromLatin1(label);
      if (used.isEmpty()) {
        used = key;
        source = keySource;
      }
    }
    QTest::newRow(qPrintable(name.isEmpty() ? QStringLiteral("none") : name.join(QStringLiteral(", "))))
        << session << keyring << userFile << defaults << used << source;
  }
}

void KeySourceTest::firstSourceFoundWins() {
  QFETCH(bool, session);
  QFETCH(bool, keyring);
  QFETCH(bool, userFile);
  QFETCH(bool, defaults);
  QFETCH(QByteArray, usedKey);
  QFETCH(KeySource, source);
  if (session) SetSessionKey(kSessionKey);
  if (keyring) QCOMPARE(RememberKey(kKeyringKey).outcome, Remembered::kYes);
  if (userFile) sandbox_.WriteUserFile("; my own\nCipherKey=" + kUserFileKey + "\n");
  if (defaults) sandbox_.UseSystemFile("CipherKey=" + kDefaultsKey + "\n");

  const CommandResult result = CryptText(kFixedText);
  if (usedKey.isEmpty()) {
    // No source holds a key: neither a file nor the keyring is at fault.
    QVERIFY2(result.refusal && result.refusal->kind == CommandRefusal::Kind::kKey, qPrintable(result.error));
    QVERIFY(result.refusal->settings);
    QCOMPARE(result.refusal->settings->kind, SettingsRefusal::Kind::kNoKey);
    QCOMPARE(result.refusal->keyring.kind, KeyRefusal::Kind::kNone);
    QCOMPARE(ReadKeyRefusal().kind, KeyRefusal::Kind::kNone);
    QCOMPARE(ReadCommandKey().source, KeySource::kNone);
    return;
  }
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QCOMPARE(result.text, LettersUnder(usedKey));
  const CommandKey read = ReadCommandKey();
  QCOMPARE(read.source, source);
  QCOMPARE(read.key, usedKey);
  if (source == KeySource::kUserFile) QCOMPARE(read.keyFile, QDir::toNativeSeparators(sandbox_.UserFile()));
  // Decrypt takes the same key: the round trip gives the text back.
  QCOMPARE(DecryptLetters(result.text).text, kFixedText);
}

// The files give the code page and are checked in full, whichever source's
// key wins: a broken one is never passed over.
void KeySourceTest::brokenFileRefusesWhateverKeyWins() {
  SetSessionKey(kSessionKey);
  sandbox_.WriteUserFile("CipherKey=ab;cd\n");
  const CommandResult result = CryptText(kFixedText);
  QVERIFY(result.text.isEmpty());
  QVERIFY2(result.refusal && result.refusal->settings, qPrintable(result.error));
  QCOMPARE(result.refusal->settings->kind, SettingsRefusal::Kind::kFile);
  const SettingsFileRefusal& file = result.refusal->settings->file;
  QCOMPARE(file.kind, SettingsFileRefusal::Kind::kFormat);
  QCOMPARE(file.path, QDir::toNativeSeparators(sandbox_.UserFile()));
  QCOMPARE(file.format.line, 1);
  // A key that breaks only the key rules is not used, and so no hindrance.
  sandbox_.WriteUserFile("CipherKey=elevenbytes\n");
  QCOMPARE(CryptText(kFixedText).text, LettersUnder(kSessionKey));
}

// Another program can store anything there: the remembered bytes are
// checked as bytes, and a key that cannot serve refuses the command, naming
// its entry, rather than pass on to the files' key.
void KeySourceTest::rememberedKeyBreakingTheRulesRefuses_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QByteArray>("stored");   // as secret-tool stores it
  QTest::addColumn<QByteArray>("usedKey");  // empty: the command is refused
  QTest::addColumn<KeyRefusal::Kind>("refusal");
  QTest::addColumn<KeyProblem>("problem");  // for kBreaksKeyRules
  const auto serves = [](const char* name, const char* type, const QByteArray& stored, const QByteArray& used) {
    QTest::newRow(name) << type << stored << used << KeyRefusal::Kind::kNone << KeyProblem::kNone;
  };
  const auto breaks = [](const char* name, const char* type, const QByteArray& stored, KeyProblem problem) {
    QTest::newRow(name) << type << stored << QByteArray() << KeyRefusal::Kind::kBreaksKeyRules << problem;
  };
  serves("ten bytes", "plaintext", "tenbytes10", "tenbytes10");
  serves("a tab inside", "plaintext", "tab\there", "tab\there");
  serves("high bytes", "base64", QByteArray("\xe9t\xe9").toBase64(), "\xe9t\xe9");
  breaks("eleven bytes", "base64", QByteArray("elevenbytes").toBase64(), KeyProblem::kTooLong);
  breaks("a zero byte", "base64", QByteArray("ab\0cd", 5).toBase64(), KeyProblem::kZeroCharacter);
  breaks("a zero byte in text", "plaintext", QByteArray("ab\0cd", 5), KeyProblem::kZeroCharacter);
  breaks("a line break at the end, as echo gives", "plaintext", "mykey\n", KeyProblem::kLineBreak);
  breaks("a carriage return", "base64", QByteArray("my\rkey").toBase64(), KeyProblem::kLineBreak);
  breaks("an escape", "plaintext", "\x1b[0mkey", KeyProblem::kLineBreak);
  breaks("a delete", "plaintext", "key\x7f", KeyProblem::kLineBreak);
  QTest::newRow("base64 with a line break, as base64(1) gives")
      << "base64" << QByteArray("bXlrZXk=\n") << QByteArray() << KeyRefusal::Kind::kKeyringAnswer << KeyProblem::kNone;
}

void KeySourceTest::rememberedKeyBreakingTheRulesRefuses() {
  if (!SecretServiceRuns()) QSKIP("needs a Secret Service to remember a key in");
  QFETCH(QString, type);
  QFETCH(QByteArray, stored);
  QFETCH(QByteArray, usedKey);
  QFETCH(KeyRefusal::Kind, refusal);
  QFETCH(KeyProblem, problem);
  sandbox_.WriteUserFile("CipherKey=" + kUserFileKey + "\n");
  StoreWithSecretTool(stored, type);
  const CommandResult result = CryptText(kFixedText);
  const KeyRefusal refused = ReadKeyRefusal();
  QCOMPARE(refused.kind, refusal);
  if (!usedKey.isEmpty()) {
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.text, LettersUnder(usedKey));
    return;
  }
  QVERIFY(!result.error.isEmpty());
  QVERIFY(result.text.isEmpty());
  // The command's refusal carries the same value.
  QVERIFY(result.refusal);
  QCOMPARE(result.refusal->kind, CommandRefusal::Kind::kKey);
  QCOMPARE(result.refusal->keyring.kind, refusal);
  QCOMPARE(result.refusal->keyring.keyProblem, refused.keyProblem);
  const QStringList entries = OurEntryPaths();
  QCOMPARE(entries.size(), 1);
  if (refusal == KeyRefusal::Kind::kKeyringAnswer) {
    QCOMPARE(refused.answer, KeyringAnswer::kUnusable);
    QCOMPARE(refused.problem.kind, KeyringReadProblem::Kind::kNotStrictBase64);
    return;
  }
  // The rule it breaks, its length, and its entry, named as the keyring's
  // other refusals name it.
  QCOMPARE(refused.keyProblem, problem);
  QCOMPARE(refused.byteCount,
           QByteArray::fromBase64(type == QLatin1String("base64") ? stored : stored.toBase64()).size());
  QCOMPARE(QString::fromUtf8(refused.place.path), entries[0]);
  QCOMPARE(refused.place.collectionLabel, QStringLiteral("Login"));
  QCOMPARE(refused.codePage, QStringLiteral("UTF-8"));
}

// Where no keyring answers, the record tells whether a key is missed: a
// recorded (or unreadable) one refuses the command and says how to go on;
// once forgotten, the files' key serves.
void KeySourceTest::recordedKeyWithoutKeyringRefuses_data() {
  QTest::addColumn<bool>("recorded");
  QTest::newRow("a key recorded") << true;
  QTest::newRow("none recorded") << false;
}

void KeySourceTest::recordedKeyWithoutKeyringRefuses() {
  if (SecretServiceRuns()) QSKIP("needs a bus without a Secret Service");
  QFETCH(bool, recorded);
  sandbox_.WriteUserFile("CipherKey=" + kUserFileKey + "\n");
  QVERIFY(!RecordKeyRemembered(recorded));
  const CommandResult result = CryptText(kFixedText);
  if (!recorded) {
    QCOMPARE(result.text, LettersUnder(kUserFileKey));
    return;
  }
  QVERIFY(result.text.isEmpty());
  QVERIFY(!result.error.isEmpty());
  const KeyRefusal refusal = ReadKeyRefusal();
  QCOMPARE(refusal.kind, KeyRefusal::Kind::kKeyringAnswer);
  QCOMPARE(refusal.answer, KeyringAnswer::kUnreachable);
  QCOMPARE(refusal.problem.service.fault, ServiceFault::kNoService);
  QVERIFY2(refusal.problem.service.detail.contains(QStringLiteral("org.freedesktop.secrets")),
           qPrintable(refusal.problem.service.detail));
  // A session key is one way on; Forget is the other.
  SetSessionKey(kSessionKey);
  QCOMPARE(CryptText(kFixedText).text, LettersUnder(kSessionKey));
  ClearSessionKey();
  QCOMPARE(ForgetRememberedKeyFully().outcome, Forgotten::kRecordOnly);  // the keyring did not answer
  QCOMPARE(CryptText(kFixedText).text, LettersUnder(kUserFileKey));
}

QTEST_GUILESS_MAIN(KeySourceTest)
#include "key_source_test.moc"
