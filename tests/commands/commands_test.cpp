// The commands apart from the window: texts far beyond the designed sizes,
// and nothing of a text or a key ever reaching the output streams or a log.
#include "commands.h"

#include <unistd.h>

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "awaited_commands.h"
#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "memory_estimate.h"
#include "message_wording.h"
#include "settings_sandbox.h"

// Captures what is written to standard output and standard error, by this
// process's file descriptors (so C, C++ and Qt output alike), and every Qt
// message, while it lives.
class OutputCapture {
 public:
  OutputCapture() {
    QVERIFY(file_.open());
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut_ = dup(STDOUT_FILENO);
    savedErr_ = dup(STDERR_FILENO);
    dup2(file_.handle(), STDOUT_FILENO);
    dup2(file_.handle(), STDERR_FILENO);
    messages_ = &collected_;
    previousHandler_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      *messages_ += message + QLatin1Char('\n');
    });
  }
  ~OutputCapture() { Stop(); }

  // Everything captured so far: the streams' bytes and the Qt messages.
  QByteArray Stop() {
    if (savedOut_ >= 0) {
      std::fflush(stdout);
      std::fflush(stderr);
      dup2(savedOut_, STDOUT_FILENO);
      dup2(savedErr_, STDERR_FILENO);
      close(savedOut_);
      close(savedErr_);
      savedOut_ = savedErr_ = -1;
      qInstallMessageHandler(previousHandler_);
      file_.seek(0);
      collected_ = QString::fromUtf8(file_.readAll()) + collected_;
    }
    return collected_.toUtf8();
  }

 private:
  static inline QString* messages_ = nullptr;
  QTemporaryFile file_;
  int savedOut_ = -1;
  int savedErr_ = -1;
  QString collected_;
  QtMessageHandler previousHandler_ = nullptr;
};

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void hugeTextsRoundTrip();
  void noTextOrKeyReachesTheOutput();
  void keyIsClearedFromTheCipherAfterACommand();
  void limits_data();
  void limits();
  void historyGoesBeforeARefusal_data();
  void historyGoesBeforeARefusal();
  void refusalsInEveryLanguage_data();
  void refusalsInEveryLanguage();
  void settingsRefusalIsAValue();

 private:
  SettingsSandbox sandbox_;
};

void CommandsTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
}

void CommandsTest::hugeTextsRoundTrip() {
  // 16 MB of text with line breaks and non-ASCII characters, 32 MB of letters.
  const QString line = QStringLiteral("Zeile mit Umlauten äöü und einem Euro € am Ende\n");
  const QString text = line.repeated((16 << 20) / line.toUtf8().size());
  const CommandResult letters = CryptText(text);
  QVERIFY2(letters.error.isEmpty(), qPrintable(letters.error));
  QCOMPARE(letters.text.size(), 2 * text.toUtf8().replace("\n", "\r\n").size());
  const CommandResult back = DecryptLetters(letters.text);
  QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
  QVERIFY(back.text == text);
}

void CommandsTest::noTextOrKeyReachesTheOutput() {
  const QByteArray secretText = "Meet me at the old mill";
  const QByteArray keys[] = {"sesame1234", "sesameABCDEF" /* too long */, "ses,ame" /* a list */};
  OutputCapture capture;
  QStringList messages;
  QList<CommandResult> results;
  for (const QByteArray& key : keys) {
    sandbox_.WriteUserFile("CipherKey=" + key + "\n");
    const CommandResult letters = CryptText(QString::fromUtf8(secretText));
    const CommandResult back = DecryptLetters(letters.error.isEmpty() ? letters.text : QStringLiteral("abcd"));
    results << letters << back;
  }
  sandbox_.WriteUserFile("CodePage=windows-1252\nCipherKey=sesame1234\n");
  results << CryptText(QString::fromUtf8(secretText) + QStringLiteral(" Ω"));
  const QByteArray output = capture.Stop();

  // Both commands under each key, then the text the code page cannot hold:
  // the refusals are those of the setting, by their kinds.
  using S = SettingsRefusal::Kind;
  const std::optional<S> expected[] = {{}, {}, S::kKeySetting, S::kKeySetting, S::kFile, S::kFile, {}};
  QCOMPARE(results.size(), qsizetype(std::size(expected)));
  for (qsizetype i = 0; i < results.size(); ++i) {
    const std::optional<CommandRefusal>& refusal = results[i].refusal;
    messages << results[i].error;
    QCOMPARE(refusal.has_value(), expected[i].has_value() || i == results.size() - 1);
    if (!refusal) continue;
    QCOMPARE(refusal->settings.has_value(), expected[i].has_value());
    if (expected[i]) QCOMPARE(refusal->settings->kind, *expected[i]);
  }
  for (const qsizetype i : {2, 3}) QCOMPARE(results[i].refusal->settings->keyProblem, KeyProblem::kTooLong);
  for (const qsizetype i : {4, 5})
    QCOMPARE(results[i].refusal->settings->file.format.name, QStringLiteral("CipherKey"));
  QCOMPARE(results.constLast().refusal->kind, CommandRefusal::Kind::kNotInCodePage);
  for (const QByteArray& secret : {secretText, QByteArray("sesame"), QByteArray("mill")}) {
    QVERIFY2(!output.contains(secret), output.constData());
    QVERIFY2(!messages.join(QLatin1Char('\n')).contains(QString::fromUtf8(secret)),
             qPrintable(messages.join(QLatin1Char('\n'))));
  }
}

void CommandsTest::keyIsClearedFromTheCipherAfterACommand() {
  sandbox_.WriteUserFile("CipherKey=sesame1234\n");
  // Long enough for the table path, short enough for the byte-by-byte one.
  for (const qsizetype length : {4, 4000}) {
    const CommandResult letters = CryptText(QString(length, QLatin1Char('x')));
    QVERIFY2(letters.error.isEmpty(), qPrintable(letters.error));
    const auto* state = reinterpret_cast<const unsigned char*>(&cipher::State);
    QVERIFY(std::all_of(state, state + sizeof cipher::State, [](unsigned char byte) { return byte == 0; }));
    QCOMPARE(DecryptLetters(letters.text).text, QString(length, QLatin1Char('x')));  // and the next one still works
  }
}

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(ResultRoom)

// A text and its letters under the delivered key, from the known-answer file.
static const QByteArray kReferencePlain("hello world");

Q_DECLARE_METATYPE(CommandRefusal::Kind)

// A refusal in one line, for comparing two of them whole.
static QString Described(const CommandRefusal& refusal) {
  return QStringLiteral("kind %1, command %2, count %3, letters %4, line %5, limit %6")
      .arg(int(refusal.kind))
      .arg(int(refusal.command))
      .arg(refusal.count)
      .arg(refusal.letters)
      .arg(refusal.line)
      .arg(refusal.limit);
}

static CommandRefusal Refusal(CommandRefusal::Kind kind, Command command, qint64 count, qint64 limit, qint64 line = 0,
                              qint64 letters = 0) {
  CommandRefusal refusal;
  refusal.kind = kind;
  refusal.command = command;
  refusal.count = count;
  refusal.limit = limit;
  refusal.line = line;
  refusal.letters = letters;
  return refusal;
}

void CommandsTest::limits_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("source");
  QTest::addColumn<ResultRoom>("room");
  // Null: the command runs; otherwise the refusal it gives, described.
  QTest::addColumn<QString>("refusal");
  // What a command that runs gives; null where only its running is at stake.
  QTest::addColumn<QString>("expected");
  using K = CommandRefusal::Kind;
  const auto crypt = Command::kCrypt;
  const auto decrypt = Command::kDecrypt;
  const QChar zero(0);
  const QString plain = QString::fromLatin1(kReferencePlain);
  const QString letters = ReferenceLetters(kReferencePlain, kDeliveredKey);
  const QString runs;
  QVERIFY2(letters.size() == 2 * plain.size(), "the known-answer file holds the reference letters");

  QTest::newRow("zero character first") << crypt << QString(zero) + "abc" << ResultRoom{}
                                        << Described(Refusal(K::kZeroCharacter, crypt, 1, 0, 1)) << QString();
  // Each line break and the emoji count as one character.
  QTest::newRow("zero character later") << crypt << QStringLiteral("a\nb😀\u2029c\u2028d%1e").arg(zero) << ResultRoom{}
                                        << Described(Refusal(K::kZeroCharacter, crypt, 9, 0, 4)) << QString();
  QTest::newRow("zero character is only refused by Crypt")
      << decrypt << QStringLiteral("ab%1d").arg(zero) << ResultRoom{} << runs << QString();

  // "hello world" has 11 bytes: 22 letters.
  QTest::newRow("letters fill the lower box") << crypt << plain << ResultRoom{22, {}} << runs << letters;
  QTest::newRow("letters overflow the lower box")
      << crypt << plain << ResultRoom{21, {}} << Described(Refusal(K::kTooLongForLowerBox, crypt, 11, 21, 0, 22))
      << QString();
  const QString twoParagraphs = CipherLetters("abc\r\ndefgh");
  QTest::newRow("longest paragraph fills the upper box")
      << decrypt << twoParagraphs << ResultRoom{5, {}} << runs << QStringLiteral("abc\ndefgh");
  QTest::newRow("longest paragraph overflows the upper box")
      << decrypt << twoParagraphs << ResultRoom{4, {}} << Described(Refusal(K::kTooLongForUpperBox, decrypt, 5, 4))
      << QString();

  const qint64 cryptNeed = CommandMemoryNeed(plain.size(), letters.size());
  QTest::newRow("Crypt within the free memory")
      << crypt << plain << ResultRoom{.availableMemory = cryptNeed} << runs << letters;
  QTest::newRow("Crypt beyond the free memory")
      << crypt << plain << ResultRoom{.availableMemory = cryptNeed - 1}
      << Described(Refusal(K::kTooLittleMemory, crypt, cryptNeed, cryptNeed - 1)) << QString();
  const qint64 decryptNeed = CommandMemoryNeed(letters.size(), plain.size());
  QTest::newRow("Decrypt within the free memory")
      << decrypt << letters << ResultRoom{.availableMemory = decryptNeed} << runs << plain;
  QTest::newRow("Decrypt beyond the free memory")
      << decrypt << letters << ResultRoom{.availableMemory = 0}
      << Described(Refusal(K::kTooLittleMemory, decrypt, decryptNeed, 0)) << QString();
}

// Each limit refuses, saying what fits; a result right at the limit passes.
void CommandsTest::limits() {
  QFETCH(Command, command);
  QFETCH(QString, source);
  QFETCH(ResultRoom, room);
  QFETCH(QString, refusal);
  QFETCH(QString, expected);
  const CommandResult result = command == Command::kCrypt ? CryptText(source, room) : DecryptLetters(source, room);
  if (refusal.isNull()) {
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    if (!expected.isNull()) QCOMPARE(result.text, expected);
    return;
  }
  QVERIFY(result.text.isEmpty());
  QVERIFY(result.refusal);
  QCOMPARE(Described(*result.refusal), refusal);
  QCOMPARE(result.error, CommandRefusalText(*result.refusal));
}

void CommandsTest::historyGoesBeforeARefusal_data() {
  QTest::addColumn<qint64>("free");  // beyond what the command needs
  QTest::addColumn<qint64>("history");
  QTest::addColumn<bool>("releasable");  // whether anything gives the history back
  QTest::addColumn<bool>("runs");
  QTest::addColumn<bool>("released");
  QTest::newRow("free memory enough") << qint64(0) << qint64(100) << true << true << false;
  QTest::newRow("enough with the history") << qint64(-100) << qint64(100) << true << true << true;
  QTest::newRow("too little with the history") << qint64(-101) << qint64(100) << true << false << false;
  QTest::newRow("history that nothing gives back") << qint64(-1) << qint64(100) << false << false << false;
}

// The memory that the boxes hold for undo counts as free: it is given back,
// before the command runs, when the free memory alone is too little, and a
// refusal comes only when even both are too little, naming what they give.
void CommandsTest::historyGoesBeforeARefusal() {
  QFETCH(qint64, free);
  QFETCH(qint64, history);
  QFETCH(bool, releasable);
  QFETCH(bool, runs);
  QFETCH(bool, released);
  const QString text = QString::fromLatin1(kReferencePlain);
  const QString letters = ReferenceLetters(kReferencePlain, kDeliveredKey);
  const qint64 need = CommandMemoryNeed(text.size(), letters.size());
  bool wasReleased = false;
  ResultRoom room{.availableMemory = need + free, .historyMemory = history};
  if (releasable) room.releaseHistory = [&wasReleased] { wasReleased = true; };
  const CommandResult result = CryptText(text, room);
  QCOMPARE(result.error.isEmpty(), runs);
  QCOMPARE(wasReleased, released);
  if (runs) {
    QCOMPARE(result.text, letters);
  } else {
    const qint64 available = need + free + (releasable ? history : 0);
    QVERIFY(result.refusal);
    QCOMPARE(Described(*result.refusal),
             Described(Refusal(CommandRefusal::Kind::kTooLittleMemory, Command::kCrypt, need, available)));
  }
}

// Every refusal's message about a limit, once in each language: whole,
// with its numbers as the language writes them, saying that nothing was
// changed, and translated.
void CommandsTest::refusalsInEveryLanguage_data() { AddLanguageRows(); }

void CommandsTest::refusalsInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  using K = CommandRefusal::Kind;
  VerifyWording(language, [] {
    const auto number = [](qint64 n) { return QLocale().toString(n); };
    const auto size = [](qint64 n) { return QLocale().formattedDataSize(n, 1, QLocale::DataSizeTraditionalFormat); };
    return QList<Wording>{
        {CommandRefusalText(Refusal(K::kZeroCharacter, Command::kCrypt, 1234, 0, 56)), {number(1234), number(56)}},
        {CommandRefusalText(Refusal(K::kTooLongForCipher, Command::kCrypt, 0, 2147483647)), {u"2147483647"_qs}},
        {CommandRefusalText(Refusal(K::kTooLittleMemory, Command::kDecrypt, 3 << 20, 1 << 20)),
         {u"Decrypt"_qs, size(3 << 20), size(1 << 20)}},
        {CommandRefusalText(Refusal(K::kTooLittleMemory, Command::kCrypt, 3 << 20, 1 << 20)), {u"Crypt"_qs}},
        {CommandRefusalText(Refusal(K::kTooLongForLowerBox, Command::kCrypt, 7000, 9000, 0, 14000)),
         {number(7000), number(14000), number(9000), number(4500)}},
        {CommandRefusalText(Refusal(K::kTooLongForUpperBox, Command::kDecrypt, 12000, 9000)),
         {number(12000), number(9000)}},
    };
  });
}

// A settings file that cannot be used refuses both commands, with the
// chain's refusal as the value and its message as the text.
void CommandsTest::settingsRefusalIsAValue() {
  sandbox_.WriteUserFile("CipherKey=a;b\n");
  for (const CommandResult& result : {CryptText(QStringLiteral("Hi")), DecryptLetters(QStringLiteral("abcd"))}) {
    QVERIFY(result.refusal);
    QCOMPARE(result.refusal->kind, CommandRefusal::Kind::kKey);
    QVERIFY(result.refusal->settings);
    QCOMPARE(result.refusal->settings->kind, SettingsRefusal::Kind::kFile);
    const SettingsFileRefusal& file = result.refusal->settings->file;
    QCOMPARE(file.kind, SettingsFileRefusal::Kind::kFormat);
    QCOMPARE(file.path, QDir::toNativeSeparators(sandbox_.UserFile()));
    QCOMPARE(file.format.kind, SettingsProblem::Kind::kSemicolon);
    QCOMPARE(file.format.line, 1);
    QCOMPARE(result.error, SettingsFileRefusalText(file));
  }
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
