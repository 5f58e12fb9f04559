// The filter run as scripts run it: the real executable, with no display
// (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset in every run), through
// pipes and files, with each key source of the files, --key-fd and --ask-key
// (on a pseudo-terminal), code pages, wrapped cipher text, block boundaries
// inside a CR LF and a UTF-8 character, and every refusal with its status,
// its one message line and --output's file left as it was.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "byte_paths.h"
#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "command_line.h"
#include "decrypt_notice.h"
#include "filter_key.h"
#include "filter_messages.h"
#include "filter_streams.h"
#include "message_wording.h"
#include "settings_chain.h"
#include "settings_refusal.h"
#include "settings_sandbox.h"
#include "text_conversion.h"

namespace {

struct Run {
  int status = -1;
  QByteArray output;
  QByteArray error;
};

// Where a run's key comes from.
enum class KeyFrom { kUserFile, kDefaults, kKeyFd };

constexpr char kUserKey[] = "userkey";
constexpr char kFdKey[] = "fdkey";

// The environment of a filter run: this process's (the settings sandbox's
// folders), with no way to a display and English messages.
QStringList FilterEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  return environment.toStringList();
}

// Runs the filter with `arguments` and `input` on standard input; with
// `keyFile`, file descriptor 3 is that file opened for reading.
Run RunFilter(const QStringList& arguments, const QByteArray& input, const QString& keyFile = {}) {
  QProcess process;
  process.setEnvironment(FilterEnvironment());
  const QByteArray keyPath = QFile::encodeName(keyFile);
  if (!keyFile.isEmpty()) {
    process.setChildProcessModifier([keyPath] {
      const int fd = open(keyPath.constData(), O_RDONLY);
      if (fd >= 0 && fd != 3) {
        dup2(fd, 3);
        close(fd);
      }
    });
  }
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), arguments);
  if (!process.waitForStarted()) return {};
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The letters and LF that --crypt writes for the cipher's `bytes`.
QByteArray CryptOutput(const QByteArray& bytes, const char* key) { return CipherLetters(bytes, key).toLatin1() + '\n'; }

// What the window's Decrypt shows for the cipher's input `characters`, as
// the filter writes it: the bytes up to a zero byte, decoded, in UTF-8.
QByteArray DecryptOutput(const QByteArray& characters, const char* key, const QString& codePage = "UTF-8") {
  cipher::DecryptText(key, characters.constData(), static_cast<std::int32_t>(characters.size()));
  return DecodeText(cipher::ResultText, codePage).text.toUtf8();
}

// Every message line begins as the filter's do; their number.
int MessageLines(const QByteArray& error) {
  const QList<QByteArray> lines = error.split('\n');
  int count = 0;
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    if (!line.startsWith("nibblecrypt: ")) return -1;
    ++count;
  }
  return count;
}

// A text with a CR LF and a two-byte UTF-8 character across every multiple
// of 4 KiB up to 512 KiB, so across every block boundary of any block size
// that is such a multiple; and what the window's conversion makes of it.
struct BoundaryText {
  QByteArray input;
  QByteArray bytes;  // in UTF-8, each line break 13 10
};
BoundaryText TextAcrossBoundaries() {
  BoundaryText text;
  for (int k = 1; k <= 128; ++k) {
    while (text.input.size() < k * 4096 - 1) text.input += 'x';
    text.input += k % 2 ? "\r\n" : "\xC3\xA9";
  }
  text.input += "end";
  text.bytes = text.input;
  return text;
}

// Stands for the user's settings file in an expected message, which is
// known only once the run's sandbox is.
const QString kUserFileMark = QStringLiteral("<the user's file>");

// The input's name in messages when it is standard input.
QString StandardInput() {
  FilterInput input;
  input.Open(QByteArray());
  return input.shownName();
}

// The message line of a fault of the input, as the filter makes it.
QString InputFaultLine(FilterInputFault::Kind kind, bool cipherText, qint64 offset, qint64 line = 0, qint64 column = 0,
                       char32_t character = 0, const QString& codePage = {}, Utf8Fault utf8 = Utf8Fault::kNeverInUtf8) {
  FilterInputFault fault;
  fault.kind = kind;
  fault.cipherText = cipherText;
  fault.input = StandardInput();
  fault.offset = offset;
  fault.utf8 = utf8;
  fault.line = line;
  fault.column = column;
  fault.character = character;
  fault.codePage = codePage;
  return "nibblecrypt: " + FilterInputFaultText(fault) + '\n';
}

// The message line of a refusal to open the input or the output, as the
// filter makes it, naming `path` (as given to the filter).
QString OpenRefusalLine(FilterOpenRefusal::Kind kind, const QString& path, int error = 0, qint64 links = 0) {
  FilterOpenRefusal refusal{kind, ShownPath(QFile::encodeName(path)), error, links};
  return "nibblecrypt: " + FilterOpenRefusalText(refusal) + '\n';
}

// The message line of the key for the run's refusal `kind`, as the filter
// makes it, with the details that `fill` gives.
QString KeyRefusalLine(FilterKeyRefusal::Kind kind, const std::function<void(FilterKeyRefusal&)>& fill = {}) {
  FilterKeyRefusal refusal;
  refusal.kind = kind;
  refusal.codePage = QString::fromLatin1(kDefaultCodePage);
  if (fill) fill(refusal);
  return "nibblecrypt: " + FilterKeyRefusalText(refusal) + '\n';
}

// The message line of a key for the run from --key-fd 3 that breaks the
// key rules with `problem` in `codePage`, `byteCount` bytes long there.
QString KeyRulesLine(KeyProblem problem, qsizetype byteCount = 0,
                     const QString& codePage = QString::fromLatin1(kDefaultCodePage)) {
  return KeyRefusalLine(FilterKeyRefusal::Kind::kBreaksKeyRules, [&](FilterKeyRefusal& refusal) {
    refusal.fd = 3;
    refusal.problem = problem;
    refusal.byteCount = byteCount;
    refusal.codePage = codePage;
  });
}

// The message line of the settings' refusal `kind` on the command line.
QString SettingsRefusalLine(SettingsRefusal::Kind kind, const QString& codePage = {}) {
  SettingsRefusal refusal;
  refusal.kind = kind;
  refusal.path = kUserFileMark;
  refusal.codePage = codePage;
  return "nibblecrypt: " + SettingsRefusalText(refusal, Audience::kCommandLine) + '\n';
}

// The two lines of a usage refusal: its message, then where to look.
QString UsageLines(UsageRefusal::Kind kind, const QString& option = {}, const QString& argument = {}) {
  UsageRefusal refusal;
  refusal.kind = kind;
  refusal.option = option;
  refusal.argument = argument;
  return "nibblecrypt: " + UsageRefusalText(refusal) +
         "\nnibblecrypt: " + QCoreApplication::translate("CommandLine", "Run nibblecrypt --help to see every option.") +
         '\n';
}

// The message line of a decrypt notice, as the command line has it.
QString NoticeLine(const DecryptFinding& finding) {
  return "nibblecrypt: " + DecryptFindingText(finding, Audience::kCommandLine) + '\n';
}

// The notice line of a result under the user file's key, in UTF-8, that is
// no valid text: `kind` at `at` (of `character`), for `cause`, with the hint
// to check the key and the code page.
QString ResultNoticeLine(DecryptFinding::Kind kind, DecryptFinding::Cause cause, const DecryptPosition& at,
                         char32_t character = 0) {
  DecryptFinding finding;
  finding.kind = kind;
  finding.character = character;
  finding.cause = cause;
  finding.hint = DecryptFinding::Hint::kCheckKeyAndCodePage;
  finding.at = at;
  finding.codePage = QString::fromLatin1(kDefaultCodePage);
  finding.keySource = KeySource::kUserFile;
  finding.keyFile = kUserFileMark;
  return NoticeLine(finding);
}

}  // namespace

class FilterTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void crypts_data();
  void crypts();
  void decrypts_data();
  void decrypts();
  void refuses_data();
  void refuses();
  void keepsBlockBoundaries();
  void keepsTheStateAcrossBlocks_data();
  void keepsTheStateAcrossBlocks();
  void writesOutputOnlyOnSuccess();
  void followsLinksToTheFile();
  void keepsModeAndOwner();
  void takesTheLongestName();
  void takesNamesThatAreNotUtf8();
  void refusesOutputsARenameCannotReplace_data();
  void refusesOutputsARenameCannotReplace();
  void removesTheNewFileOnSignals_data();
  void removesTheNewFileOnSignals();
  void silentOnAClosedPipe();
  void decryptsAsWrittenFromAFile();
  void asksForTheKeyOnTheTerminal_data();
  void asksForTheKeyOnTheTerminal();
  void refusesKeyFdOnTheTerminal();
  void windowWithoutDisplay();
  void messagesInEveryLanguage_data();
  void messagesInEveryLanguage();

 private:
  std::unique_ptr<SettingsSandbox> sandbox_;
  std::unique_ptr<QTemporaryDir> files_;
  void UseKey(KeyFrom from) {
    if (from == KeyFrom::kDefaults) {
      sandbox_->WriteUserFile("[General]\n");
    } else {
      sandbox_->WriteUserFile(QByteArray("[General]\nCipherKey=") + kUserKey + "\n");
    }
  }
  QString FilePath(const QString& name) const { return files_->filePath(name); }
  QString KeyFile(const QByteArray& key) {
    const QString path = FilePath(QStringLiteral("key"));
    WriteFile(path, key);
    return path;
  }
};

void FilterTest::init() {
  sandbox_ = std::make_unique<SettingsSandbox>();
  files_ = std::make_unique<QTemporaryDir>();
  QVERIFY(files_->isValid());
}

static const char* KeyOf(KeyFrom from) {
  switch (from) {
    case KeyFrom::kUserFile:
      return kUserKey;
    case KeyFrom::kDefaults:
      return kDeliveredKey;
    case KeyFrom::kKeyFd:
      break;
  }
  return kFdKey;
}

void FilterTest::crypts_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QByteArray>("bytes");  // what the cipher must get: the window's bytes for the same text
  QTest::addColumn<int>("keyFrom");
  QTest::addColumn<int>("messages");  // warnings on standard error

  const int user = int(KeyFrom::kUserFile);
  const QStringList crypt{"--crypt"};
  QTest::newRow("two lines") << crypt << QByteArray("a\nb") << QByteArray("a\r\nb") << user << 0;
  QTest::newRow("every line break") << crypt << QByteArray("a\r\nb\rc\n\n") << QByteArray("a\r\nb\r\nc\r\n\r\n") << user
                                    << 0;
  QTest::newRow("CR at the end") << crypt << QByteArray("a\r") << QByteArray("a\r\n") << user << 0;
  QTest::newRow("UTF-8") << crypt << QByteArray("wörld €") << QByteArray("wörld €") << user << 0;
  QTest::newRow("line separator as the box takes it")
      << crypt << QByteArray("a\u2028b") << QByteArray("a\r\nb") << user << 0;
  QTest::newRow("byte-order mark kept") << crypt << QByteArray("\xEF\xBB\xBFok") << QByteArray("\xEF\xBB\xBFok") << user
                                        << 0;
  QTest::newRow("empty") << crypt << QByteArray() << QByteArray() << user << 0;
  QTest::newRow("windows-1252") << QStringList{"--crypt", "--code-page", "windows-1252"} << QByteArray("wörld")
                                << QByteArray("w\xF6rld") << user << 0;
  QTest::newRow("binary") << QStringList{"--crypt", "--binary"} << QByteArray("\0\r\n\xFF\r", 5)
                          << QByteArray("\0\r\n\xFF\r", 5) << user << 0;
  QTest::newRow("file argument") << QStringList{"--crypt", "@input"} << QByteArray("from a file")
                                 << QByteArray("from a file") << user << 0;
  QTest::newRow("dash is standard input")
      << QStringList{"--crypt", "-"} << QByteArray("x") << QByteArray("x") << user << 0;
  QTest::newRow("shared key warns") << crypt << QByteArray("hi") << QByteArray("hi") << int(KeyFrom::kDefaults) << 1;
  QTest::newRow("shared key, quiet") << QStringList{"--crypt", "--quiet"} << QByteArray("hi") << QByteArray("hi")
                                     << int(KeyFrom::kDefaults) << 0;
  QTest::newRow("key-fd") << QStringList{"--crypt", "--key-fd", "3"} << QByteArray("hi") << QByteArray("hi")
                          << int(KeyFrom::kKeyFd) << 0;
  QTest::newRow("key-fd over the shared key")
      << QStringList{"--crypt", "--key-fd", "3"} << QByteArray("hi") << QByteArray("hi") << int(KeyFrom::kKeyFd) << 0;
}

void FilterTest::crypts() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, input);
  QFETCH(QByteArray, bytes);
  QFETCH(int, keyFrom);
  QFETCH(int, messages);
  const auto from = KeyFrom(keyFrom);
  UseKey(QTest::currentDataTag() == QByteArray("key-fd over the shared key") ? KeyFrom::kDefaults : from);
  QByteArray standardInput = input;
  for (QString& argument : arguments) {
    if (argument == QLatin1String("@input")) {
      argument = FilePath(QStringLiteral("input"));
      WriteFile(argument, input);
      standardInput.clear();
    }
  }
  const Run run = RunFilter(arguments, standardInput,
                            from == KeyFrom::kKeyFd ? KeyFile(QByteArray(kFdKey) + "\nnot the key") : QString());
  QCOMPARE(run.status, 0);
  QCOMPARE(run.output, CryptOutput(bytes, KeyOf(from)));
  QCOMPARE(MessageLines(run.error), messages);
  if (messages == 1) {
    const QString defaults =
        QDir::toNativeSeparators(QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR "/nibblecrypt/nibblecrypt.conf"));
    QCOMPARE(QString::fromUtf8(run.error),
             "nibblecrypt: " + SharedKeyWarningText(defaults, QDir::toNativeSeparators(sandbox_->UserFile())) + '\n');
  }

  // And back again to the input, each line break as LF.
  const QString cipherFile = FilePath(QStringLiteral("cipher"));
  WriteFile(cipherFile, run.output);
  QStringList back{QStringLiteral("--quiet"), cipherFile};
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("--crypt")) {
      back << QStringLiteral("--decrypt");
    } else if (argument != QLatin1String("-") && argument != FilePath(QStringLiteral("input"))) {
      back << argument;
    }
  }
  const Run again = RunFilter(back, {}, from == KeyFrom::kKeyFd ? KeyFile(kFdKey) : QString());
  QCOMPARE(again.status, 0);
  const bool binary = arguments.contains(QStringLiteral("--binary"));
  QByteArray expected = bytes;
  if (!binary)
    expected = DecodeText(bytes, arguments.contains("windows-1252") ? "windows-1252" : "UTF-8").text.toUtf8();
  QCOMPARE(again.output, expected);
}

void FilterTest::decrypts_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QByteArray>("output");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("named");  // what its one message names (a character, a count), where it gives one
  QTest::addColumn<QString>("notice");    // its one message whole, where the test knows the finding

  const QByteArray letters = CipherLetters("line one\r\nline two", kUserKey).toLatin1();
  const QByteArray plain = "line one\nline two";
  const QStringList decrypt{"--decrypt"};
  QTest::newRow("as crypt writes it") << decrypt << letters + '\n' << plain << 0 << QByteArray() << QString();
  QTest::newRow("without the LF") << decrypt << letters << plain << 0 << QByteArray() << QString();
  QByteArray wrapped;
  for (qsizetype at = 0; at < letters.size(); at += 10) wrapped += "  " + letters.mid(at, 10) + "\r\n";
  QTest::newRow("wrapped, indented, CR LF") << decrypt << wrapped << plain << 0 << QByteArray() << QString();
  QTest::newRow("tabs and no-break spaces")
      << decrypt << letters.left(8) + "\t\xC2\xA0" + letters.mid(8) << plain << 0 << QByteArray() << QString();
  // Anything else goes to the cipher as it is, as in the window, with the
  // window's notice, naming the character's column and line.
  const QByteArray quoted = "> " + letters + "\n";
  QTest::newRow("quoted") << decrypt << quoted << DecryptOutput("> " + letters + "\r\n", kUserKey) << 1
                          << QByteArray("U+003E") << NoticeLine(NotCipherTextFinding(U'>', {1, 1}));
  // A byte-order mark, as a Windows editor saves it, named as it is.
  QTest::newRow("byte-order mark before the letters")
      << decrypt << "\xEF\xBB\xBF" + letters << DecryptOutput("\xEF\xBB\xBF" + letters, kUserKey) << 1
      << QByteArray("U+FEFF") << NoticeLine(NotCipherTextFinding(U'\uFEFF', {1, 1}));
  const QByteArray signature = letters + "\n-- \nme\n";
  QTest::newRow("white space, then a signature")
      << decrypt << signature << DecryptOutput(letters + "\r\n-- \r\nme\r\n", kUserKey) << 1 << QByteArray("U+002D")
      << NoticeLine(NotCipherTextFinding(U'-', {2, 1}));
  QTest::newRow("odd letter count") << decrypt << letters + "a\n"
                                    << plain << 1 << QByteArray("37") << NoticeLine(OddLetterCountFinding(37, {1, 37}));
  const QByteArray withZero = CipherLetters(QByteArray("ab\0cd", 5), kUserKey).toLatin1();
  using D = DecryptFinding;
  QTest::newRow("zero byte ends the text") << decrypt << withZero << QByteArray("ab") << 1 << QByteArray()
                                           << ResultNoticeLine(D::Kind::kZeroByte, D::Cause::kTooShort, {1, 3});
  QTest::newRow("binary keeps every byte")
      << QStringList{"--decrypt", "--binary"} << withZero << QByteArray("ab\0cd", 5) << 0 << QByteArray() << QString();
  const QByteArray latin = CipherLetters("w\xF6rld", kUserKey).toLatin1();
  QTest::newRow("windows-1252") << QStringList{"--decrypt", "--code-page", "windows-1252"} << latin
                                << QByteArray("wörld") << 0 << QByteArray() << QString();
  QTest::newRow("wrong code page") << decrypt << latin << QByteArray("w\xEF\xBF\xBDrld") << 1 << QByteArray()
                                   << ResultNoticeLine(D::Kind::kNotText, D::Cause::kTooShort, {1, 2});
  const QByteArray otherKey = CipherLetters("a text of some length, to tell the key", "otherkey").toLatin1();
  QTest::newRow("wrong key") << decrypt << otherKey << DecryptOutput(otherKey, kUserKey) << 1 << QByteArray()
                             << ResultNoticeLine(D::Kind::kControlCharacter, D::Cause::kKeyInDoubt, {1, 2}, U'\x1E');
}

void FilterTest::decrypts() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, input);
  QFETCH(QByteArray, output);
  QFETCH(int, status);
  QFETCH(QByteArray, named);
  QFETCH(QString, notice);
  UseKey(KeyFrom::kUserFile);
  const Run run = RunFilter(arguments, input);
  QCOMPARE(run.status, status);
  QCOMPARE(run.output, output);
  QCOMPARE(MessageLines(run.error), status == 1 ? 1 : 0);
  QVERIFY2(run.error.contains(named), run.error.constData());
  // The command line's words: never a box or the window's shortcut.
  QVERIFY2(!run.error.contains("box") && !run.error.contains("Ctrl+K"), run.error.constData());
  if (!notice.isEmpty()) {
    QCOMPARE(QString::fromUtf8(run.error),
             QString(notice).replace(kUserFileMark, QDir::toNativeSeparators(sandbox_->UserFile())));
  }
  // --quiet leaves the notice out, never the status.
  const Run quiet = RunFilter(arguments + QStringList{"--quiet"}, input);
  QCOMPARE(quiet.status, status);
  QCOMPARE(quiet.error, QByteArray());
}

void FilterTest::refuses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QByteArray>("settings");  // the user's settings file
  QTest::addColumn<QByteArray>("key");       // for --key-fd 3; none when null
  QTest::addColumn<QStringList>("named");    // what the message names
  QTest::addColumn<QString>("message");      // the message line whole, where the test knows its value

  const QByteArray settings = "[General]\nCipherKey=userkey\n";
  const QStringList crypt{"--crypt"};
  const QStringList fd{"--crypt", "--key-fd", "3"};
  // Input: the filter's own messages, checked whole, made from their values.
  using F = FilterInputFault::Kind;
  const auto fault = [](bool cipherText, F kind, qint64 offset, qint64 line = 0, qint64 column = 0,
                        char32_t character = 0, const QString& codePage = {}) {
    return InputFaultLine(kind, cipherText, offset, line, column, character, codePage);
  };
  const QString windows1252 = QStringLiteral("windows-1252");
  // Not UTF-8: each kind its own text, at the first byte of the character.
  const auto notUtf8Line = [](bool cipherText, qint64 offset, Utf8Fault utf8) {
    return InputFaultLine(F::kNotUtf8, cipherText, offset, 0, 0, 0, {}, utf8);
  };
  using U8 = Utf8Fault;
  QTest::newRow("invalid UTF-8") << crypt << QByteArray("abcde\xFF") << settings << QByteArray() << QStringList()
                                 << notUtf8Line(false, 5, U8::kNeverInUtf8);
  QTest::newRow("UTF-8 cut at the end") << crypt << QByteArray("ab\xC3") << settings << QByteArray() << QStringList()
                                        << notUtf8Line(false, 2, U8::kCutOffAtEnd);
  QTest::newRow("UTF-8 of three bytes cut at the end") << crypt << QByteArray("abc\xE2\x82") << settings << QByteArray()
                                                       << QStringList() << notUtf8Line(false, 3, U8::kCutOffAtEnd);
  QTest::newRow("UTF-8 cut short") << crypt << QByteArray("a\xE2\x82x") << settings << QByteArray() << QStringList()
                                   << notUtf8Line(false, 1, U8::kCutShort);
  QTest::newRow("encoded surrogate") << crypt << QByteArray("ab\xED\xA0\x80") << settings << QByteArray()
                                     << QStringList() << notUtf8Line(false, 2, U8::kSurrogate);
  QTest::newRow("overlong UTF-8, C0") << crypt << QByteArray("\xC0\xAF") << settings << QByteArray() << QStringList()
                                      << notUtf8Line(false, 0, U8::kNeverInUtf8);
  QTest::newRow("overlong UTF-8 of three bytes") << crypt << QByteArray("x\xE0\x80\xAF") << settings << QByteArray()
                                                 << QStringList() << notUtf8Line(false, 1, U8::kOverlong);
  QTest::newRow("past U+10FFFF") << crypt << QByteArray("\xF4\x90\x80\x80") << settings << QByteArray() << QStringList()
                                 << notUtf8Line(false, 0, U8::kBeyondUnicode);
  QTest::newRow("continuation byte first") << crypt << QByteArray("ab\x80") << settings << QByteArray() << QStringList()
                                           << notUtf8Line(false, 2, U8::kContinuation);
  // Offsets in plain digits, which dd skip= takes: never grouped.
  QTest::newRow("invalid UTF-8 far in") << crypt << QByteArray(786437, 'a') + "\xF5" << settings << QByteArray()
                                        << QStringList{"786437"} << notUtf8Line(false, 786437, U8::kNeverInUtf8);
  QTest::newRow("zero character") << crypt << QByteArray("ab\ncd\0", 6) << settings << QByteArray() << QStringList()
                                  << fault(false, F::kZeroCharacter, 0, 2, 3);
  QTest::newRow("not in the code page") << QStringList{"--crypt", "--code-page", "windows-1252"}
                                        << QByteArray("x\r\nabcΩ") << settings << QByteArray() << QStringList()
                                        << fault(false, F::kNotInCodePage, 0, 2, 4, U'Ω', windows1252);
  QByteArray longText;
  for (int line = 0; line < 7000; ++line) longText += QByteArray(100, 'x') + '\n';
  QTest::newRow("not in the code page, after many blocks")
      << QStringList{"--crypt", "--code-page", "windows-1252"} << longText + "abΩ" << settings << QByteArray()
      << QStringList() << fault(false, F::kNotInCodePage, 0, 7001, 3, U'Ω', windows1252);
  QByteArray shifted = "x\n";
  while (shifted.size() < 600'000) shifted += "中";
  QTest::newRow("not in the code page, in a shift after a block's edge")
      << QStringList{"--crypt", "--code-page", "ISO-2022-JP"} << shifted + "한" << settings << QByteArray()
      << QStringList()
      << fault(false, F::kNotInCodePage, 0, 2, (shifted.size() - 2) / 3 + 1, U'한', QStringLiteral("ISO-2022-JP"));
  QTest::newRow("cipher text not UTF-8") << QStringList{"--decrypt"} << QByteArray("abcd \xFFx") << settings
                                         << QByteArray() << QStringList() << notUtf8Line(true, 5, U8::kNeverInUtf8);
  QTest::newRow("cipher text not in the code page")
      << QStringList{"--decrypt", "--code-page", "windows-1252"} << QByteArray("ab Ω") << settings << QByteArray()
      << QStringList() << fault(true, F::kNotInCodePage, 0, 1, 4, U'Ω', windows1252);
  using O = FilterOpenRefusal::Kind;
  QTest::newRow("missing input file") << QStringList{"--crypt", "/nonexistent/input"} << QByteArray() << settings
                                      << QByteArray() << QStringList()
                                      << OpenRefusalLine(O::kInputNotOpened, "/nonexistent/input", ENOENT);
  QTest::newRow("input is a folder") << QStringList{"--crypt", "/"} << QByteArray() << settings << QByteArray()
                                     << QStringList() << OpenRefusalLine(O::kInputIsFolder, "/");
  // Settings and key.
  using S = SettingsRefusal::Kind;
  QTest::newRow("no key") << crypt << QByteArray("x") << QByteArray("[General]\n") << QByteArray() << QStringList()
                          << SettingsRefusalLine(S::kNoKey);
  // The settings chain's refusal, as the window has it too; the user's file
  // is named where the run knows it.
  SettingsFileRefusal notUtf8;
  notUtf8.kind = SettingsFileRefusal::Kind::kFormat;
  notUtf8.path = kUserFileMark;
  notUtf8.format.kind = SettingsProblem::Kind::kNotUtf8;
  notUtf8.format.line = 2;
  QTest::newRow("settings file unusable")
      << crypt << QByteArray("x") << QByteArray("[General]\nCipherKey=a\0b", 23) << QByteArray() << QStringList()
      << "nibblecrypt: " + SettingsFileRefusalText(notUtf8) + '\n';
  QTest::newRow("unknown code page") << QStringList{"--crypt", "--code-page", "no-such-page"} << QByteArray("x")
                                     << settings << QByteArray() << QStringList()
                                     << SettingsRefusalLine(S::kCodePageGiven, QStringLiteral("no-such-page"));
  QTest::newRow("code page without letters")
      << QStringList{"--crypt", "--code-page", "UTF-16"} << QByteArray("x") << settings << QByteArray() << QStringList()
      << SettingsRefusalLine(S::kCodePageGiven, QStringLiteral("UTF-16"));
  using K = FilterKeyRefusal::Kind;
  QTest::newRow("key-fd: empty key") << fd << QByteArray("x") << settings << QByteArray("\n") << QStringList()
                                     << KeyRulesLine(KeyProblem::kEmpty);
  QTest::newRow("key-fd: empty descriptor")
      << fd << QByteArray("x") << settings << QByteArray("") << QStringList() << KeyRulesLine(KeyProblem::kEmpty);
  QTest::newRow("key-fd: too long") << fd << QByteArray("x") << settings << QByteArray("elevenbytes") << QStringList()
                                    << KeyRulesLine(KeyProblem::kTooLong, 11);
  QTest::newRow("key-fd: far too long") << fd << QByteArray("x") << settings << QByteArray(500, 'k') << QStringList()
                                        << KeyRefusalLine(K::kTooLong);
  QTest::newRow("key-fd: control character") << fd << QByteArray("x") << settings << QByteArray("ke\ty\x01")
                                             << QStringList() << KeyRulesLine(KeyProblem::kLineBreak);
  // A Windows text file's line end: the CR is named, and no part of the key.
  const auto endsInCr = KeyRefusalLine(K::kEndsInCarriageReturn, [](FilterKeyRefusal& refusal) { refusal.fd = 3; });
  QTest::newRow("key-fd: CR before the LF")
      << fd << QByteArray("x") << settings << QByteArray("key\r\n") << QStringList() << endsInCr;
  QTest::newRow("key-fd: CR at the end") << fd << QByteArray("x") << settings << QByteArray("key\r") << QStringList()
                                         << endsInCr;
  QTest::newRow("key-fd: CR inside") << fd << QByteArray("x") << settings << QByteArray("ke\ry\n") << QStringList()
                                     << KeyRulesLine(KeyProblem::kLineBreak);
  QTest::newRow("key-fd: not in the code page")
      << QStringList{"--crypt", "--key-fd", "3", "--code-page", "windows-1252"} << QByteArray("x") << settings
      << QByteArray("kΩy") << QStringList()
      << KeyRulesLine(KeyProblem::kNotInCodePage, 0, QStringLiteral("windows-1252"));
  QTest::newRow("key-fd: not UTF-8") << fd << QByteArray("x") << settings << QByteArray("k\xFFy") << QStringList()
                                     << KeyRefusalLine(K::kNotUtf8);
  QTest::newRow("key-fd: not open") << QStringList{"--crypt", "--key-fd", "9"} << QByteArray("x") << settings
                                    << QByteArray() << QStringList()
                                    << KeyRefusalLine(K::kDescriptorUnreadable, [](FilterKeyRefusal& refusal) {
                                         refusal.fd = 9;
                                         refusal.error = EBADF;
                                       });
  // Usage.
  using U = UsageRefusal::Kind;
  QTest::newRow("both directions") << QStringList{"--crypt", "--decrypt"} << QByteArray() << settings << QByteArray()
                                   << QStringList() << UsageLines(U::kBothDirections);
  QTest::newRow("filter option alone") << QStringList{"--binary"} << QByteArray() << settings << QByteArray()
                                       << QStringList() << UsageLines(U::kNeedsFilter, QStringLiteral("binary"));
  QTest::newRow("two files") << QStringList{"--crypt", "a", "b"} << QByteArray() << settings << QByteArray()
                             << QStringList() << UsageLines(U::kSecondFile, {}, QStringLiteral("b"));
  // Shown as a file's name is, the escape sequence made visible.
  QTest::newRow("two files, the second with an escape")
      << QStringList{"--crypt", "a", "b\x1b[2J"} << QByteArray() << settings << QByteArray() << QStringList{"b\\x1B[2J"}
      << UsageLines(U::kSecondFile, {}, QStringLiteral("b\x1b[2J"));
  QTest::newRow("two key sources") << QStringList{"--crypt", "--key-fd", "3", "--ask-key"} << QByteArray() << settings
                                   << QByteArray() << QStringList() << UsageLines(U::kBothKeySources);
  QTest::newRow("key-fd not a number") << QStringList{"--crypt", "--key-fd", "three"} << QByteArray() << settings
                                       << QByteArray() << QStringList()
                                       << UsageLines(U::kKeyFdNotANumber, {}, QStringLiteral("three"));
  QTest::newRow("unknown option") << QStringList{"--crypt", "--frobnicate"} << QByteArray() << settings << QByteArray()
                                  << QStringList() << UsageLines(U::kUnknownOption, QStringLiteral("frobnicate"));
  QTest::newRow("output without a name") << QStringList{"--crypt", "--output", ""} << QByteArray() << settings
                                         << QByteArray() << QStringList() << UsageLines(U::kOutputEmpty);
  // Qt's parser's own refusal, in Qt's words.
  QTest::newRow("output without its value") << QStringList{"--crypt", "--output"} << QByteArray() << settings
                                            << QByteArray() << QStringList{"output"} << QString();
  // A key asked for with no terminal to ask on (the test has none).
  QTest::newRow("ask-key without a terminal")
      << QStringList{"--crypt", "--ask-key"} << QByteArray("x") << settings << QByteArray() << QStringList()
      << KeyRefusalLine(K::kNoTerminal, [](FilterKeyRefusal& refusal) { refusal.error = ENXIO; });
}

// Each refusal: status 2, one message line (usage refusals add where to look)
// naming what it is about, and --output's existing file untouched, with no
// new file left beside it.
void FilterTest::refuses() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, input);
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, key);
  QFETCH(QStringList, named);
  QFETCH(QString, message);
  sandbox_->WriteUserFile(settings);
  sandbox_->UseDeliveredDefaults(settings.contains("CipherKey"));
  const QString output = FilePath(QStringLiteral("existing"));
  WriteFile(output, "left as it was");
  QStringList withOutput = arguments;
  if (!arguments.contains(QStringLiteral("--output"))) withOutput << QStringLiteral("-o") << output;
  const Run run = RunFilter(withOutput, input, key.isNull() ? QString() : KeyFile(key));
  QCOMPARE(run.status, 2);
  QCOMPARE(run.output, QByteArray());
  // A usage refusal adds a line that says where to look.
  const int lines = MessageLines(run.error);
  QVERIFY2(lines == 1 || (lines == 2 && run.error.contains("--help")), run.error.constData());
  for (const QString& name : named) QVERIFY2(run.error.contains(name.toUtf8()), run.error.constData());
  // Nothing of the user's reaches the terminal as control characters.
  QVERIFY2(std::none_of(run.error.begin(), run.error.end(),
                        [](char byte) { return (byte >= 0 && byte < 0x20 && byte != '\n') || byte == 0x7F; }),
           run.error.constData());
  if (!message.isEmpty()) {
    QCOMPARE(QString::fromUtf8(run.error),
             QString(message).replace(kUserFileMark, QDir::toNativeSeparators(sandbox_->UserFile())));
  }
  QVERIFY2(!run.error.contains("userkey"), "a message showed the key");
  QCOMPARE(ReadFile(output), QByteArray("left as it was"));
  QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden).size(), key.isNull() ? 1 : 2);
}

void FilterTest::keepsBlockBoundaries() {
  UseKey(KeyFrom::kUserFile);
  const BoundaryText text = TextAcrossBoundaries();
  const QString input = FilePath(QStringLiteral("input"));
  WriteFile(input, text.input);
  QByteArray bytes = text.input;
  bytes.replace("\r\n", "\n").replace("\n", "\r\n");
  const QByteArray expected = CryptOutput(bytes, kUserKey);
  // From a file (blocks as the filter cuts them) and from a pipe (as the
  // pipe hands them over).
  const Run fromFile = RunFilter({"--crypt", input}, {});
  QCOMPARE(fromFile.status, 0);
  QVERIFY(fromFile.output == expected);
  const Run fromPipe = RunFilter({"--crypt"}, text.input);
  QVERIFY(fromPipe.output == expected);
  // Back, with the result's line breaks and characters across the blocks.
  const Run back = RunFilter({"--decrypt"}, fromFile.output);
  QCOMPARE(back.status, 0);
  QByteArray lines = text.input;
  QVERIFY(back.output == lines.replace("\r\n", "\n"));
}

void FilterTest::keepsTheStateAcrossBlocks_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QByteArray>("input");
  // Texts of some blocks (256 KB each), whose block edges fall within a
  // shift or a base64 run: one run across them all, and short runs.
  const auto times = [](const char* unit, qsizetype bytes, const char* last = "\nend") {
    QByteArray text = "start\n";
    while (text.size() < bytes) text += unit;
    return text + last;
  };
  // To the very end, which closes the run.
  QTest::newRow("UTF-7, one base64 run") << "UTF-7" << times("中", 900'000, "");
  QTest::newRow("UTF-7, no place to cut a block") << "UTF-7" << times("é", 400'000);
  QTest::newRow("UTF-7, short runs") << "UTF-7" << times("ab 中文+x\n", 600'000);
  QTest::newRow("ISO-2022-CN, one shift") << "ISO-2022-CN" << times("中文测试", 900'000);
  QTest::newRow("ISO-2022-CN, short shifts") << "ISO-2022-CN" << times("中文 abc 测试\n", 600'000);
  QTest::newRow("ISO-2022-JP, one shift") << "ISO-2022-JP" << times("日本語", 900'000);
  QTest::newRow("ISO-2022-JP, short shifts") << "ISO-2022-JP" << times("日本語 ok テスト\n", 600'000);
  // SCSU also looks at the next character before it writes one; it writes
  // a line break after ideographs with a zero byte, after kana without.
  QTest::newRow("SCSU, one run") << "SCSU" << times("日本語", 900'000, "テ\nend");
  QTest::newRow("SCSU, kana and ideographs") << "SCSU" << times("テスト日本語テ", 600'000);
}

// A text longer than a block in a code page that keeps a state: the bytes
// of one conversion of the whole text, from a file (the filter's own
// blocks) and through a pipe, and back to the text again.
void FilterTest::keepsTheStateAcrossBlocks() {
  QFETCH(QString, codePage);
  QFETCH(QByteArray, input);
  UseKey(KeyFrom::kUserFile);
  const EncodedText whole = EncodeText(QString::fromUtf8(input), codePage);
  QVERIFY2(whole.error.isEmpty(), qPrintable(whole.error));
  const QByteArray expected = CryptOutput(whole.bytes, kUserKey);
  const QString file = FilePath(QStringLiteral("input"));
  WriteFile(file, input);
  const QStringList options{QStringLiteral("--code-page"), codePage};
  const Run fromFile = RunFilter(QStringList{"--crypt", file} + options, {});
  QCOMPARE(fromFile.status, 0);
  QVERIFY(fromFile.output == expected);
  const Run fromPipe = RunFilter(QStringList{"--crypt"} + options, input);
  QVERIFY(fromPipe.output == expected);
  const Run back = RunFilter(QStringList{"--decrypt"} + options, fromFile.output);
  QCOMPARE(back.status, 0);
  QVERIFY(back.output == input);
}

void FilterTest::writesOutputOnlyOnSuccess() {
  UseKey(KeyFrom::kUserFile);
  const QString output = FilePath(QStringLiteral("result"));
  // A new file, then one that is there already, replaced whole.
  for (const QByteArray& text : {QByteArray("first"), QByteArray("second, longer")}) {
    const Run run = RunFilter({"--crypt", "-o", output}, text);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(ReadFile(output), CryptOutput(text, kUserKey));
  }
  // A failure late in a long input (past many blocks) leaves it as it was.
  const QByteArray before = ReadFile(output);
  const Run failed = RunFilter({"--crypt", "--output", output}, QByteArray(3 << 20, 'a') + "\xFF");
  QCOMPARE(failed.status, 2);
  QCOMPARE(ReadFile(output), before);
  QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"result"});
  // The input itself, by its name or on standard input, is refused.
  const QString input = FilePath(QStringLiteral("input"));
  WriteFile(input, "keep me");
  const Run itself = RunFilter({"--crypt", input, "-o", input}, {});
  QCOMPARE(itself.status, 2);
  QCOMPARE(QString::fromUtf8(itself.error), OpenRefusalLine(FilterOpenRefusal::Kind::kOutputIsInput, input));
  QCOMPARE(ReadFile(input), QByteArray("keep me"));
  QProcess shell;
  shell.setEnvironment(FilterEnvironment());
  shell.start(QStringLiteral("/bin/sh"),
              {"-c", QStringLiteral("exec \"$0\" --crypt -o \"$1\" < \"$1\""), NIBBLECRYPT_EXECUTABLE, input});
  QVERIFY(shell.waitForFinished());
  QCOMPARE(shell.exitCode(), 2);
  QCOMPARE(ReadFile(input), QByteArray("keep me"));
  // A decrypt that looks wrong writes its result all the same.
  const Run wrong = RunFilter({"--decrypt", "-o", output}, "abcd");
  QCOMPARE(wrong.status, 1);
  QCOMPARE(ReadFile(output), DecryptOutput("abcd", kUserKey));
}

// --output writes what `> FILE` would: through a link to the file it names
// (also one not there yet), and through links among its folders.
void FilterTest::followsLinksToTheFile() {
  UseKey(KeyFrom::kUserFile);
  const QByteArray folder = QFile::encodeName(files_->path());
  const QByteArray expected = CryptOutput("hi", kUserKey);
  const auto entries = [&] {
    return QDir(files_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  // A link, relative, and one to a file not there yet.
  WriteFile(FilePath("target"), "before");
  QVERIFY(symlink("target", (folder + "/link").constData()) == 0);
  QCOMPARE(RunFilter({"--crypt", "-o", FilePath("link")}, "hi").status, 0);
  QCOMPARE(ReadFile(FilePath("target")), expected);
  QVERIFY(QFileInfo(FilePath("link")).isSymLink());
  QVERIFY(symlink("new", (folder + "/dangling").constData()) == 0);
  QCOMPARE(RunFilter({"--crypt", "-o", FilePath("dangling")}, "hi").status, 0);
  QCOMPARE(ReadFile(FilePath("new")), expected);
  QVERIFY(QFileInfo(FilePath("dangling")).isSymLink());
  QCOMPARE(entries().size(), 4);
  // A link among the folders is the kernel's to follow, as rename follows
  // it: the file is the same, and so is the input named another way.
  QVERIFY(QDir(files_->path()).mkdir("sub"));
  QVERIFY(symlink("sub", (folder + "/sublink").constData()) == 0);
  QVERIFY(symlink("..", (folder + "/sub/up").constData()) == 0);
  QCOMPARE(RunFilter({"--crypt", "-o", FilePath("sublink/up/link")}, "hi").status, 0);
  QCOMPARE(ReadFile(FilePath("target")), expected);
  const Run itself = RunFilter({"--crypt", FilePath("target"), "-o", FilePath("sublink/../link")}, {});
  QCOMPARE(QString::fromUtf8(itself.error),
           OpenRefusalLine(FilterOpenRefusal::Kind::kOutputIsInput, FilePath("sublink/../link")));
  QCOMPARE(entries().size(), 6);
}

// The file's mode and owner kept (another user's file, where this test may
// give it one); a file the user may not write is refused, as `>` refuses it.
void FilterTest::keepsModeAndOwner() {
  UseKey(KeyFrom::kUserFile);
  const QByteArray expected = CryptOutput("hi", kUserKey);
  const auto entries = [&] {
    return QDir(files_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  const QString kept = FilePath("kept");
  WriteFile(kept, "before");
  QVERIFY(chmod(QFile::encodeName(kept).constData(), 0444) == 0);
  const bool root = geteuid() == 0;
  if (root) QVERIFY(chown(QFile::encodeName(kept).constData(), 12345, 23456) == 0);
  const Run readOnly = RunFilter({"--crypt", "-o", kept}, "hi");
  struct stat after {};
  QVERIFY(stat(QFile::encodeName(kept).constData(), &after) == 0);
  QCOMPARE(after.st_mode & 07777, mode_t(0444));
  if (root) {
    QCOMPARE(readOnly.status, 0);
    QCOMPARE(ReadFile(kept), expected);
    QCOMPARE(after.st_uid, uid_t(12345));
    QCOMPARE(after.st_gid, gid_t(23456));
  } else {
    QCOMPARE(readOnly.status, 2);
    QCOMPARE(QString::fromUtf8(readOnly.error),
             OpenRefusalLine(FilterOpenRefusal::Kind::kOutputNotWritable, kept, EACCES));
    QCOMPARE(ReadFile(kept), QByteArray("before"));
  }
  QCOMPARE(entries().size(), 1);
}

// The longest name a folder takes, though the new file's goes beside it.
void FilterTest::takesTheLongestName() {
  UseKey(KeyFrom::kUserFile);
  const QString longest = FilePath(QString(250, 'n'));
  QCOMPARE(RunFilter({"--crypt", "-o", longest}, "hi").status, 0);
  QCOMPARE(ReadFile(longest), CryptOutput("hi", kUserKey));
  QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Names that are not UTF-8, in and out, as their bytes.
void FilterTest::takesNamesThatAreNotUtf8() {
  UseKey(KeyFrom::kUserFile);
  const QByteArray folder = QFile::encodeName(files_->path());
  const QByteArray expected = CryptOutput("hi", kUserKey);
  const QByteArray in = folder + "/x\xFFy";
  const QByteArray out = folder + "/o\xFE";
  {
    const int fd = open(in.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QVERIFY(write(fd, "hi", 2) == 2);
    close(fd);
  }
  QProcess shell;
  shell.setEnvironment(FilterEnvironment());
  shell.start(QStringLiteral("/bin/sh"), {"-c",
                                          QStringLiteral("exec \"$0\" --crypt \"$(printf '%s/x\\377y' \"$1\")\" -o "
                                                         "\"$(printf '%s/o\\376' \"$1\")\""),
                                          NIBBLECRYPT_EXECUTABLE, files_->path()});
  QVERIFY(shell.waitForFinished());
  QCOMPARE(shell.exitCode(), 0);
  const int fd = open(out.constData(), O_RDONLY);
  QVERIFY2(fd >= 0, shell.readAllStandardError().constData());
  char written[64] = {};
  const ssize_t got = read(fd, written, sizeof written);
  close(fd);
  QCOMPARE(QByteArray(written, int(got)), expected);
  // Qt cannot name them, nor remove them with the folder.
  QCOMPARE(unlink(in.constData()), 0);
  QCOMPARE(unlink(out.constData()), 0);
}

void FilterTest::refusesOutputsARenameCannotReplace_data() {
  QTest::addColumn<QByteArray>("setup");        // shell commands run in the test's folder
  QTest::addColumn<QString>("standardOutput");  // a file for the filter's standard output, in the folder
  QTest::addColumn<FilterOpenRefusal::Kind>("kind");
  QTest::addColumn<int>("error");     // its errno value
  QTest::addColumn<qint64>("links");  // its number of hard links
  using O = FilterOpenRefusal::Kind;
  QTest::newRow("pipe") << QByteArray("mkfifo out") << QString() << O::kOutputNotRegular << 0 << qint64(0);
  QTest::newRow("link to a device") << QByteArray("ln -s /dev/null out") << QString() << O::kOutputNotRegular << 0
                                    << qint64(0);
  // Standard output a file: through /proc, the link names the open file.
  QTest::newRow("link to /proc/self/fd/1")
      << QByteArray("ln -s /proc/self/fd/1 out") << "stdout.txt" << O::kOutputNotRegular << 0 << qint64(0);
  QTest::newRow("link to /dev/stdout") << QByteArray("ln -s /dev/stdout out") << "stdout.txt" << O::kOutputNotRegular
                                       << 0 << qint64(0);
  QTest::newRow("hard link") << QByteArray("echo before >out && ln out other") << QString() << O::kOutputHardLinks << 0
                             << qint64(2);
  QTest::newRow("link to a hard link") << QByteArray("echo before >other && ln other third && ln -s other out")
                                       << QString() << O::kOutputHardLinks << 0 << qint64(2);
  QTest::newRow("link loop") << QByteArray("ln -s out out") << QString() << O::kOutputNotLooked << ELOOP << qint64(0);
  QTest::newRow("folder") << QByteArray("mkdir out") << QString() << O::kOutputIsFolder << 0 << qint64(0);
  QTest::newRow("link to a folder") << QByteArray("mkdir dir && ln -s dir out") << QString() << O::kOutputIsFolder << 0
                                    << qint64(0);
}

// Each: status 2, its message naming the output and a way out, nothing
// written, the folder as it was.
void FilterTest::refusesOutputsARenameCannotReplace() {
  QFETCH(QByteArray, setup);
  QFETCH(QString, standardOutput);
  QFETCH(FilterOpenRefusal::Kind, kind);
  QFETCH(int, error);
  QFETCH(qint64, links);
  const QString named = FilePath("out");
  UseKey(KeyFrom::kUserFile);
  QProcess shell;
  shell.setWorkingDirectory(files_->path());
  shell.start(QStringLiteral("/bin/sh"), {"-c", QString::fromUtf8(setup)});
  QVERIFY(shell.waitForFinished());
  QCOMPARE(shell.exitCode(), 0);
  if (!standardOutput.isEmpty()) WriteFile(FilePath(standardOutput), "before");
  const auto snapshot = [&] {
    QStringList state;
    for (const QFileInfo& entry :
         QDir(files_->path())
             .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
      state << entry.fileName() + ' ' + QString::number(entry.isSymLink()) + ' ' +
                   (entry.isFile() && !entry.isSymLink() ? QString::fromLatin1(ReadFile(entry.filePath())) : QString());
    }
    return state;
  };
  const QStringList before = snapshot();
  QProcess filter;
  filter.setEnvironment(FilterEnvironment());
  if (!standardOutput.isEmpty()) filter.setStandardOutputFile(FilePath(standardOutput), QIODevice::Append);
  filter.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), {"--crypt", "-o", named});
  QVERIFY(filter.waitForStarted());
  filter.write("hi");
  filter.closeWriteChannel();
  QVERIFY(filter.waitForFinished(60000));
  QCOMPARE(filter.exitStatus(), QProcess::NormalExit);
  QCOMPARE(filter.exitCode(), 2);
  QCOMPARE(QString::fromUtf8(filter.readAllStandardError()), OpenRefusalLine(kind, named, error, links));
  QCOMPARE(snapshot(), before);
}

void FilterTest::removesTheNewFileOnSignals_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGINT") << SIGINT;
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGXFSZ, by the file size limit") << SIGXFSZ;
}

// The real executable, during a run on a pipe that stays open: the signal
// ends it (its status tells the signal), and only the old file is left.
void FilterTest::removesTheNewFileOnSignals() {
  QFETCH(int, signal);
  UseKey(KeyFrom::kUserFile);
  const QString output = FilePath("out");
  WriteFile(output, "before");
  const QByteArray program = NIBBLECRYPT_EXECUTABLE;
  const QByteArray outputPath = QFile::encodeName(output);
  QList<QByteArray> environment;
  for (const QString& entry : FilterEnvironment()) environment << entry.toLocal8Bit();
  std::vector<char*> environ_;
  for (QByteArray& entry : environment) environ_.push_back(entry.data());
  environ_.push_back(nullptr);
  int input[2];
  QVERIFY(pipe(input) == 0);
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[0]);
    close(input[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const rlimit noCore{0, 0};  // SIGXFSZ would dump one
    setrlimit(RLIMIT_CORE, &noCore);
    if (signal == SIGXFSZ) {
      const rlimit limit{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    const char* arguments[] = {program.constData(), "--crypt", "-o", outputPath.constData(), nullptr};
    execve(program.constData(), const_cast<char* const*>(arguments), environ_.data());
    _exit(127);
  }
  close(input[0]);
  const auto entries = [&] { return QDir(files_->path()).entryList(QDir::Files | QDir::Hidden).size(); };
  if (signal == SIGXFSZ) {
    // Enough for the letters to pass the limit; the pipe stays open.
    const QByteArray text(1 << 20, 'a');
    for (qsizetype done = 0; done < text.size();) {
      const ssize_t put = write(input[1], text.constData() + done, size_t(text.size() - done));
      if (put <= 0) break;
      done += put;
    }
  } else {
    QVERIFY(write(input[1], "some text", 9) == 9);
    // The new file is there once the run has begun.
    QTRY_COMPARE_WITH_TIMEOUT(entries(), 2, 20000);
    kill(child, signal);
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  close(input[1]);
  QVERIFY2(WIFSIGNALED(status), QByteArray::number(status).constData());
  QCOMPARE(WTERMSIG(status), signal);
  QCOMPARE(ReadFile(output), QByteArray("before"));
  QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
}

// A reader that has what it wants and closes the pipe (`| head -c1`),
// where SIGPIPE is ignored: no message, and status 2 all the same.
void FilterTest::silentOnAClosedPipe() {
  UseKey(KeyFrom::kUserFile);
  QProcess shell;
  shell.setEnvironment(FilterEnvironment());
  shell.start(QStringLiteral("/bin/bash"),
              {"-c",
               QStringLiteral("trap '' PIPE; head -c 4000000 /dev/zero | \"$0\" --crypt --binary 2>\"$1\" | "
                              "head -c1 >/dev/null; echo \"${PIPESTATUS[1]}\""),
               NIBBLECRYPT_EXECUTABLE, FilePath("error")});
  QVERIFY(shell.waitForFinished(60000));
  QCOMPARE(shell.readAllStandardOutput(), QByteArray("2\n"));
  QCOMPARE(ReadFile(FilePath("error")), QByteArray());
}

// Cipher text that is more than letters and white space, too long to be
// kept: from a file, into --output's, it is read again from its start, as it
// is; from a pipe it is refused, naming the first other character.
void FilterTest::decryptsAsWrittenFromAFile() {
  UseKey(KeyFrom::kUserFile);
  const QByteArray input = QByteArray(2 << 20, 'a') + "\nx";
  const QString file = FilePath(QStringLiteral("input"));
  WriteFile(file, input);
  QByteArray asWritten = input;
  asWritten.replace("\n", "\r\n");
  const QString output = FilePath(QStringLiteral("output"));
  const Run fromFile = RunFilter({"--decrypt", "--binary", file, "-o", output}, {});
  QCOMPARE(fromFile.status, 1);
  cipher::DecryptText(kUserKey, asWritten.constData(), static_cast<std::int32_t>(asWritten.size()));
  QVERIFY(ReadFile(output) == QByteArray::fromStdString(cipher::ResultText));
  const Run fromPipe = RunFilter({"--decrypt", "--binary"}, input);
  QCOMPARE(fromPipe.status, 2);
  QCOMPARE(QString::fromUtf8(fromPipe.error),
           InputFaultLine(FilterInputFault::Kind::kCannotReadAgain, true, 0, 2, 1, U'x'));
}

namespace {
// A run on a pseudo-terminal of its own, as its controlling terminal, with
// standard input, output and error from and to files: `answers` are typed
// one after the other, each after a prompt ending in ": ".
struct TerminalRun {
  int status = -1;      // -1 when a signal ended the run
  QByteArray terminal;  // what the terminal showed
  bool echoes = false;  // whether the terminal echoes again afterwards
};
// The descriptor under which the terminal stays open in the child.
constexpr int kTerminalCopy = 3;
TerminalRun RunOnTerminal(const QStringList& arguments, const QString& input, const QString& output,
                          const QString& error, const QList<QByteArray>& answers) {
  QList<QByteArray> argv{NIBBLECRYPT_EXECUTABLE};
  for (const QString& argument : arguments) argv << argument.toLocal8Bit();
  QList<QByteArray> environment;
  for (const QString& variable : FilterEnvironment()) environment << variable.toLocal8Bit();
  std::vector<char*> args;
  for (QByteArray& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<char*> env;
  for (QByteArray& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  const QByteArray in = QFile::encodeName(input), out = QFile::encodeName(output), err = QFile::encodeName(error);
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    // The terminal stays open in the child under another descriptor, or
    // the parent would read its end as hung up before the filter opens
    // /dev/tty.
    if (dup2(0, kTerminalCopy) < 0) _exit(127);
    dup2(open(in.constData(), O_RDONLY), 0);
    dup2(open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    execve(args[0], args.data(), env.data());
    _exit(127);
  }
  TerminalRun run;
  qsizetype answered = 0;
  for (;;) {
    pollfd wait{master, POLLIN, 0};
    if (poll(&wait, 1, 20000) <= 0) {
      kill(child, SIGKILL);
      break;
    }
    char buffer[256];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    run.terminal.append(buffer, got);
    if (answered < answers.size() && run.terminal.endsWith(": ")) {
      // Each answer ends in a line break, but Ctrl+D, which ends the input
      // alone, as the user types it.
      const QByteArray& answer = answers[answered++];
      const QByteArray line = answer.endsWith('\x04') ? answer : answer + '\n';
      if (write(master, line.constData(), size_t(line.size())) < 0) break;
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  termios after{};
  run.echoes = tcgetattr(master, &after) == 0 && (after.c_lflag & ECHO) != 0;
  close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
}  // namespace

void FilterTest::asksForTheKeyOnTheTerminal_data() {
  QTest::addColumn<QString>("direction");
  QTest::addColumn<QList<QByteArray>>("answers");
  QTest::addColumn<int>("status");
  QTest::addColumn<int>("prompts");
  QTest::newRow("crypt asks twice") << "--crypt" << QList<QByteArray>{"typedkey", "typedkey"} << 0 << 2;
  QTest::newRow("crypt, two keys differ") << "--crypt" << QList<QByteArray>{"typedkey", "typedkez"} << 2 << 2;
  QTest::newRow("decrypt asks once") << "--decrypt" << QList<QByteArray>{"typedkey"} << 0 << 1;
  QTest::newRow("key breaks the rules") << "--decrypt" << QList<QByteArray>{"elevenbytes"} << 2 << 1;
  // Ctrl+D, the end of the input, with no line break echoed: an empty key.
  // A key the rules refuse is refused at the first prompt, never asked again.
  QTest::newRow("crypt, Ctrl+D at the first prompt") << "--crypt" << QList<QByteArray>{"\x04"} << 2 << 1;
  QTest::newRow("crypt, key too long at the first prompt") << "--crypt" << QList<QByteArray>{"elevenbytes"} << 2 << 1;
  // Ctrl+\ ends the program by SIGQUIT.
  QTest::newRow("Ctrl+\\ at the prompt") << "--decrypt" << QList<QByteArray>{"\x1c"} << -1 << 1;
}

void FilterTest::asksForTheKeyOnTheTerminal() {
  QFETCH(QString, direction);
  QFETCH(QList<QByteArray>, answers);
  QFETCH(int, status);
  QFETCH(int, prompts);
  UseKey(KeyFrom::kUserFile);
  const QString input = FilePath(QStringLiteral("input"));
  const QString output = FilePath(QStringLiteral("output"));
  const QString error = FilePath(QStringLiteral("error"));
  const QByteArray plain = "on the terminal";
  const QByteArray letters = CipherLetters(plain, "typedkey").toLatin1();
  WriteFile(input, direction == QLatin1String("--crypt") ? plain : letters);
  const TerminalRun run = RunOnTerminal({direction, "--ask-key"}, input, output, error, answers);
  QCOMPARE(run.status, status);
  QCOMPARE(run.terminal.count(": "), prompts);
  // Each answer ends its line: the next prompt or message starts its own.
  QCOMPARE(run.terminal.count('\n'), prompts);
  for (const QByteArray& answer : answers) QVERIFY2(!run.terminal.contains(answer), "the key was echoed");
  QVERIFY2(run.echoes, "the terminal was left without echo");
  QCOMPARE(MessageLines(ReadFile(error)), status > 0 ? 1 : 0);
  if (status == 0) QCOMPARE(ReadFile(output), direction == QLatin1String("--crypt") ? letters + '\n' : plain);
}

// A key from a descriptor that is a terminal would be echoed as it is typed:
// refused before anything is read from it.
void FilterTest::refusesKeyFdOnTheTerminal() {
  UseKey(KeyFrom::kUserFile);
  const QString input = FilePath(QStringLiteral("input"));
  const QString output = FilePath(QStringLiteral("output"));
  const QString error = FilePath(QStringLiteral("error"));
  WriteFile(input, "on the terminal");
  const TerminalRun run =
      RunOnTerminal({"--crypt", "--key-fd", QString::number(kTerminalCopy)}, input, output, error, {});
  QCOMPARE(run.status, 2);
  QVERIFY(run.terminal.isEmpty());
  QVERIFY(run.echoes);
  QCOMPARE(QString::fromUtf8(ReadFile(error)),
           KeyRefusalLine(FilterKeyRefusal::Kind::kDescriptorIsTerminal,
                          [](FilterKeyRefusal& refusal) { refusal.fd = kTerminalCopy; }));
  QVERIFY(ReadFile(output).isEmpty());
}

// Neither --crypt nor --decrypt, and no display: a message naming them, and
// status 2 instead of Qt's abort.
void FilterTest::windowWithoutDisplay() {
  const Run run = RunFilter({}, {});
  QCOMPARE(run.status, 2);
  UsageRefusal noDisplay;
  noDisplay.kind = UsageRefusal::Kind::kNoDisplay;
  QCOMPARE(QString::fromUtf8(run.error), "nibblecrypt: " + UsageRefusalText(noDisplay) + '\n');
}

// The filter's own messages, each kind once in each language: whole,
// naming the input, the place and the character, and the command line's
// options rather than the window's; the input or output it cannot open,
// the key for the run's refusals, the missing key and the command line's
// usage refusals, naming what they are about.
void FilterTest::messagesInEveryLanguage_data() { AddLanguageRows(); }

void FilterTest::messagesInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString input = QStringLiteral("/home/üser/in.txt");
  VerifyWording(language, [&] {
    QList<Wording> texts;
    const auto number = [](qint64 n) { return QLocale().toString(n); };
    // Offsets, lines and columns in plain digits in every language.
    const auto place = [](qint64 n) { return QString::number(n); };
    for (const bool cipherText : {false, true}) {
      for (int utf8 = 0; utf8 <= int(Utf8Fault::kNeverInUtf8); ++utf8) {
        FilterInputFault fault;
        fault.cipherText = cipherText;
        fault.input = input;
        fault.offset = 786437;
        fault.utf8 = Utf8Fault(utf8);
        QStringList named{input, place(786437)};
        if (!cipherText) named << QStringLiteral("--binary");
        if (fault.utf8 == Utf8Fault::kSurrogate) named << QStringLiteral("U+D800") << QStringLiteral("U+DFFF");
        if (fault.utf8 == Utf8Fault::kBeyondUnicode) named << QStringLiteral("U+10FFFF");
        texts.append({FilterInputFaultText(fault), named});
      }
      for (int kind = 0; kind <= int(FilterInputFault::Kind::kCannotReadAgain); ++kind) {
        if (FilterInputFault::Kind(kind) == FilterInputFault::Kind::kNotUtf8) continue;
        for (const char32_t character : {U'\0', U'Ω'}) {
          FilterInputFault fault;
          fault.kind = FilterInputFault::Kind(kind);
          fault.cipherText = cipherText;
          fault.input = input;
          fault.line = 1234;
          fault.column = 56;
          fault.character = character;
          fault.codePage = QStringLiteral("windows-1252");
          QStringList named{input, place(1234), place(56)};
          if (fault.kind == FilterInputFault::Kind::kNotInCodePage) named << QStringLiteral("--code-page");
          if (fault.kind == FilterInputFault::Kind::kNotInCodePage && character != 0) named << QStringLiteral("U+03A9");
          texts.append({FilterInputFaultText(fault), named});
        }
      }
    }
    // Opening the input and the output.
    using O = FilterOpenRefusal::Kind;
    for (int kind = 0; kind <= int(O::kNewFileNotMade); ++kind) {
      const FilterOpenRefusal refusal{O(kind), input, ENOENT, 3};
      QStringList named{input};
      if (refusal.kind == O::kOutputNotRegular || refusal.kind == O::kOutputHardLinks ||
          refusal.kind == O::kNewFileNotMade) {
        named << "> " + input << QStringLiteral("--output");
      }
      if (refusal.kind == O::kOutputIsFolder) named << QStringLiteral("--output") << input + "/out.txt";
      if (refusal.kind == O::kOutputHardLinks) named << number(3);
      texts.append({FilterOpenRefusalText(refusal), named});
    }
    // Advice that follows the cause: a read-only mount, a full file system,
    // a quota, a running program.
    for (const auto& [kind, error] : {std::pair{O::kOutputNotWritable, EROFS},
                                      std::pair{O::kOutputNotWritable, ETXTBSY}, std::pair{O::kNewFileNotMade, EROFS},
                                      std::pair{O::kNewFileNotMade, ENOSPC}, std::pair{O::kNewFileNotMade, EDQUOT}}) {
      const FilterOpenRefusal refusal{kind, input, error, 0};
      texts.append({FilterOpenRefusalText(refusal), {input, ErrnoText(error)}});
    }
    texts.append({SharedKeyWarningText(QStringLiteral("/etc/xdg/nibblecrypt/nibblecrypt.conf"), input),
                  {QStringLiteral("/etc/xdg/nibblecrypt/nibblecrypt.conf"), input, QStringLiteral("--key-fd"),
                   QStringLiteral("CipherKey")}});
    // The key for the run.
    using K = FilterKeyRefusal::Kind;
    for (const K kind : {K::kDescriptorUnreadable, K::kDescriptorIsTerminal, K::kEndsInCarriageReturn, K::kTooLong,
                         K::kNotUtf8, K::kBreaksKeyRules, K::kNoTerminal, K::kTerminalUnreadable, K::kKeysDiffer}) {
      FilterKeyRefusal refusal;
      refusal.kind = kind;
      refusal.fd = 7;
      refusal.error = EBADF;
      refusal.codePage = QStringLiteral("windows-1252");
      refusal.problem = KeyProblem::kTooLong;
      refusal.byteCount = 12;
      QStringList named;
      if (kind == K::kDescriptorUnreadable)
        named << QStringLiteral("7") << QStringLiteral("7< ") << QStringLiteral("7<<< ");
      if (kind == K::kDescriptorIsTerminal) named << QStringLiteral("7") << QStringLiteral("--ask-key");
      if (kind == K::kTooLong || kind == K::kBreaksKeyRules) named << QStringLiteral("windows-1252");
      if (kind == K::kBreaksKeyRules) named << number(12) << QStringLiteral("7");
      if (kind == K::kEndsInCarriageReturn) named << QStringLiteral("7") << QStringLiteral("CR");
      if (kind == K::kNoTerminal) named << QStringLiteral("/dev/tty");
      if (kind == K::kNoTerminal || kind == K::kTerminalUnreadable) named << QStringLiteral("--key-fd");
      texts.append({FilterKeyRefusalText(refusal), named});
    }
    // No key anywhere, on the command line.
    SettingsRefusal noKey;
    noKey.kind = SettingsRefusal::Kind::kNoKey;
    noKey.path = input;
    texts.append({SettingsRefusalText(noKey, Audience::kCommandLine),
                  {input, QStringLiteral("CipherKey"), QStringLiteral("--key-fd"), QStringLiteral("--ask-key")}});
    // The command line's usage.
    using U = UsageRefusal::Kind;
    for (const U kind : {U::kUnknownOption, U::kBothDirections, U::kGivenTwice, U::kBothKeySources, U::kKeyFdNotANumber,
                         U::kKeyFdIsInput, U::kCodePageEmpty, U::kOutputEmpty, U::kInputEmpty, U::kSecondFile,
                         U::kNeedsFilter, U::kWindowTakesNoText, U::kNoDisplay, U::kDisplayNotOpened}) {
      UsageRefusal refusal;
      refusal.kind = kind;
      refusal.option = QStringLiteral("frobnicate");
      refusal.argument = QStringLiteral("wörter");
      QStringList named;
      if (kind == U::kUnknownOption || kind == U::kNeedsFilter || kind == U::kGivenTwice) {
        named << QStringLiteral("frobnicate");
      }
      if (kind == U::kKeyFdNotANumber || kind == U::kSecondFile || kind == U::kWindowTakesNoText) {
        named << QStringLiteral("wörter");
      }
      if (kind == U::kBothDirections || kind == U::kNeedsFilter || kind == U::kNoDisplay ||
          kind == U::kDisplayNotOpened) {
        named << QStringLiteral("--crypt") << QStringLiteral("--decrypt");
      }
      if (kind == U::kBothKeySources) named << QStringLiteral("--key-fd") << QStringLiteral("--ask-key");
      texts.append({UsageRefusalText(refusal), named});
    }
    return texts;
  });
}

QTEST_GUILESS_MAIN(FilterTest)
#include "filter_test.moc"
