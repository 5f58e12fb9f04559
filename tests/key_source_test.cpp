// Which key a command uses: the session's, the keyring's, the user file's or
// the delivered defaults', first found wins; run with a real Secret Service
// and on a bus without one (see keyring_session.sh).
#include "key_source.h"

#include <QTest>

#include "cipher/cipher.h"
#include "commands.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"

static const QString kFixedText = QStringLiteral("a fixed text");

// The candidate keys, one for each source, in the order the sources rank.
static const QByteArray kSessionKey("session01");
static const QByteArray kKeyringKey("keyring02");
static const QByteArray kUserFileKey("userfile03");
static const QByteArray kDefaultsKey("defaults04");

static QString LettersUnder(const QByteArray& key) {
  const QByteArray plain = kFixedText.toUtf8();
  cipher::EncryptText(key.constData(), plain.constData(), static_cast<std::int32_t>(plain.size()));
  return QString::fromLatin1(cipher::ResultText);
}

Q_DECLARE_METATYPE(KeySource)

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

 private:
  SettingsSandbox sandbox_;
};

void KeySourceTest::initTestCase() { SecretServiceRuns(); }

void KeySourceTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(false);
  ClearSessionKey();
  if (SecretServiceRuns()) QCOMPARE(ForgetRememberedKey(), QString());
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
  if (keyring) QCOMPARE(RememberKey(kKeyringKey), QString());
  if (userFile) sandbox_.WriteUserFile("; my own\nCipherKey=" + kUserFileKey + "\n");
  if (defaults) sandbox_.UseSystemFile("CipherKey=" + kDefaultsKey + "\n");

  const CommandResult result = CryptText(kFixedText);
  if (usedKey.isEmpty()) {
    QVERIFY2(result.error.contains(QStringLiteral("No key is set")), qPrintable(result.error));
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
  QVERIFY2(result.error.contains(QDir::toNativeSeparators(sandbox_.UserFile())), qPrintable(result.error));
  QVERIFY(result.text.isEmpty());
  // A key that breaks only the key rules is not used, and so no hindrance.
  sandbox_.WriteUserFile("CipherKey=elevenbytes\n");
  QCOMPARE(CryptText(kFixedText).text, LettersUnder(kSessionKey));
}

// Another program can store anything there: a remembered key that cannot
// serve refuses the command rather than pass on to the files' key.
void KeySourceTest::rememberedKeyBreakingTheRulesRefuses_data() {
  QTest::addColumn<QByteArray>("stored");  // as secret-tool stores it, base64
  QTest::addColumn<QString>("explained");
  QTest::newRow("eleven bytes") << QByteArray("elevenbytes").toBase64() << "11 bytes long";
  QTest::newRow("a zero byte") << QByteArray("ab\0cd", 5).toBase64() << "zero character";
}

void KeySourceTest::rememberedKeyBreakingTheRulesRefuses() {
  if (!SecretServiceRuns()) QSKIP("needs a Secret Service to remember a key in");
  QFETCH(QByteArray, stored);
  QFETCH(QString, explained);
  sandbox_.WriteUserFile("CipherKey=" + kUserFileKey + "\n");
  StoreWithSecretTool(stored, QStringLiteral("base64"));
  const CommandResult result = CryptText(kFixedText);
  QVERIFY2(result.error.contains(QStringLiteral("keyring")) && result.error.contains(explained),
           qPrintable(result.error));
  QVERIFY(result.text.isEmpty());
}

QTEST_GUILESS_MAIN(KeySourceTest)
#include "key_source_test.moc"
