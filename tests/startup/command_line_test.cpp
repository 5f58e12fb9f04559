// The program's command line, run as the user would run it: --help and
// --version print and end before any window, with a display and without
// one, in the user's language; Qt's own options pass on to Qt; anything
// else is refused with the usage, each refusal a kind and what it names.
// Started with a standard stream closed, the program reads and writes none
// of its own descriptors in its place.
#include "command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "user_language.h"

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersBeforeAnyWindow_data();
  void answersBeforeAnyWindow();
  void qtOptionsReachQt();
  void refusesAsValues_data();
  void refusesAsValues();
  void displayThatCannotBeOpened_data();
  void displayThatCannotBeOpened();
  void closedStandardStreams_data();
  void closedStandardStreams();
};

namespace {
struct Run {
  int exitCode = -1;
  QString output;
  QString error;
};
}  // namespace

// Runs the program with `arguments`; `display` false takes away every way to
// a display (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), true gives
// it the offscreen one. The language is English (LANG=C.UTF-8) unless
// `language` sets a variable, such as "LANGUAGE=pt:fr".
static Run RunProgram(const QStringList& arguments, bool display, const QString& language = QString()) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  if (!language.isEmpty()) environment.insert(language.section(u'=', 0, 0), language.section(u'=', 1));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), arguments);
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The message of a usage refusal of `kind`, as the program makes it from the
// value, in the language of the translations installed (English unless
// InLanguage says otherwise).
static QString Message(UsageRefusal::Kind kind, const QString& option, const QString& argument = {}) {
  UsageRefusal refusal;
  refusal.kind = kind;
  refusal.option = option;
  refusal.argument = argument;
  return UsageRefusalText(refusal);
}

// `make()`'s text in `locale`'s language, the translations back to English
// after it.
template <typename Make>
static QString InLanguage(const char* locale, Make make) {
  UseUserLanguage(QLocale(QString::fromLatin1(locale)));
  const QString text = make();
  UseUserLanguage(QLocale(QLocale::English));
  return text;
}

// The whole standard error of a refused filter run: its message, then where
// to look, each line beginning as the filter's messages do.
static QString FilterRefusal(const QString& message) {
  return QStringLiteral("nibblecrypt: %1\nnibblecrypt: Run nibblecrypt --help to see every option.\n").arg(message);
}

void CommandLineTest::answersBeforeAnyWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QStringList>("output");  // what standard output holds
  QTest::addColumn<QString>("error");       // standard error, whole; empty when nothing
  const QStringList usage = {QStringLiteral("Usage: "), QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
                             QStringLiteral("-platform")};
  const QStringList version = {QStringLiteral("nibblecrypt " NIBBLECRYPT_VERSION "\n")};
  // A refusal of the window's command line is its message, then the usage
  // as --help prints it in the same language.
  const QString help = RunProgram({QStringLiteral("--help")}, false).output;
  const QString spanishHelp =
      RunProgram({QStringLiteral("--help")}, false, QStringLiteral("LC_ALL=es_ES.UTF-8")).output;
  QVERIFY2(help.startsWith(QLatin1String("Usage: ")), qPrintable(help));
  QVERIFY2(spanishHelp.startsWith(QLatin1String("Uso: ")), qPrintable(spanishHelp));
  const auto windowRefusal = [](const QString& message, const QString& usage) { return message + "\n\n" + usage; };
  QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << usage << QString();
  QTest::newRow("-h") << QStringList{"-h"} << "" << 0 << usage << QString();
  QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << QString();
  QTest::newRow("-v, after a Qt option") << QStringList{"-style", "Fusion", "-v"} << "" << 0 << version << QString();
  QTest::newRow("--help in German") << QStringList{"--help"} << "LANG=de_DE.UTF-8" << 0
                                    << QStringList{"Aufruf: ", "Diese Hilfe anzeigen und beenden."} << QString();
  QTest::newRow("--help, Portuguese then French")
      << QStringList{"--help"} << "LANGUAGE=pt:fr" << 0 << QStringList{"Affiche cette aide et quitte."} << QString();
  QTest::newRow("--help, English then Spanish")
      << QStringList{"--help"} << "LANGUAGE=en:es" << 0 << QStringList{"Show this help and exit."} << QString();
  QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << kUsageError << QStringList()
                                  << windowRefusal(Message(UsageRefusal::Kind::kUnknownOption, "bogus"), help);
  const QString spanish =
      InLanguage("es_ES", [] { return Message(UsageRefusal::Kind::kUnknownOption, QStringLiteral("bogus")); });
  QVERIFY(spanish != Message(UsageRefusal::Kind::kUnknownOption, QStringLiteral("bogus")));
  QTest::newRow("unknown option in Spanish") << QStringList{"-bogus"} << "LC_ALL=es_ES.UTF-8" << kUsageError
                                             << QStringList() << windowRefusal(spanish, spanishHelp);
  // Qt's parser's own words: no kind of ours.
  QTest::newRow("a Qt option without its value")
      << QStringList{"-platform"} << "" << kUsageError << QStringList()
      << windowRefusal(QStringLiteral("Missing value after '-platform'."), help);
  // A filter's option with a value counts once: the run is refused before it
  // opens its input.
  QTest::newRow("--output twice") << QStringList{"--crypt", "-o", "a", "--output", "b", "/nonexistent"} << ""
                                  << kUsageError << QStringList()
                                  << FilterRefusal(Message(UsageRefusal::Kind::kGivenTwice, "output"));
  QTest::newRow("--key-fd twice") << QStringList{"--decrypt", "--key-fd", "3", "--key-fd=4", "/nonexistent"} << ""
                                  << kUsageError << QStringList()
                                  << FilterRefusal(Message(UsageRefusal::Kind::kGivenTwice, "key-fd"));
  QTest::newRow("--code-page twice, the same")
      << QStringList{"--crypt", "--code-page", "UTF-8", "--code-page", "UTF-8", "/nonexistent"} << "" << kUsageError
      << QStringList() << FilterRefusal(Message(UsageRefusal::Kind::kGivenTwice, "code-page"));
  QTest::newRow("text") << QStringList{"secret text"} << "" << kUsageError << QStringList()
                        << windowRefusal(Message(UsageRefusal::Kind::kWindowTakesNoText, {}, "secret text"), help);
  QTest::newRow("text after --") << QStringList{"--", "--help"} << "" << kUsageError << QStringList()
                                 << windowRefusal(Message(UsageRefusal::Kind::kWindowTakesNoText, {}, "--help"), help);
}

void CommandLineTest::answersBeforeAnyWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, language);
  QFETCH(int, exitCode);
  QFETCH(QStringList, output);
  QFETCH(QString, error);
  for (const bool display : {false, true}) {
    const Run run = RunProgram(arguments, display, language);
    const QByteArray where = display ? "offscreen" : "without a display";
    QVERIFY2(run.exitCode == exitCode, where + ": " + run.error.toUtf8());
    for (const QString& part : output) QVERIFY2(run.output.contains(part), where + ": " + run.output.toUtf8());
    if (output.isEmpty()) QVERIFY2(run.output.isEmpty(), where + ": " + run.output.toUtf8());
    QCOMPARE(run.error, error);
  }
}

// Qt takes its own options from the command line once the application object
// exists: a platform that does not exist stops the program with Qt's own
// message naming it, where the offscreen one by the environment would serve.
void CommandLineTest::qtOptionsReachQt() {
  const Run run = RunProgram({QStringLiteral("-platform"), QStringLiteral("nosuchplatform")}, true);
  QVERIFY(run.exitCode != 0);
  QVERIFY2(run.error.contains(QStringLiteral("\"nosuchplatform\"")), qPrintable(run.error));
  QVERIFY2(!run.error.contains(QStringLiteral("Usage:")), qPrintable(run.error));
}

void CommandLineTest::refusesAsValues_data() {
  using K = UsageRefusal::Kind;
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<K>("kind");
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("argument");
  QTest::newRow("unknown option") << QStringList{"--crypt", "-frobnicate"} << K::kUnknownOption << "frobnicate"
                                  << "";
  QTest::newRow("unknown option, window") << QStringList{"--bogus"} << K::kUnknownOption << "bogus"
                                          << "";
  QTest::newRow("value missing") << QStringList{"--crypt", "--key-fd"} << K::kParser << ""
                                 << "";
  QTest::newRow("both directions") << QStringList{"--decrypt", "--crypt"} << K::kBothDirections << ""
                                   << "";
  QTest::newRow("output twice") << QStringList{"--crypt", "-o", "a", "-o", "a"} << K::kGivenTwice << "output"
                                << "";
  QTest::newRow("both key sources") << QStringList{"--crypt", "--ask-key", "--key-fd", "3"} << K::kBothKeySources << ""
                                    << "";
  QTest::newRow("key-fd negative") << QStringList{"--crypt", "--key-fd", "-1"} << K::kKeyFdNotANumber << ""
                                   << "-1";
  QTest::newRow("key-fd a word") << QStringList{"--crypt", "--key-fd=three"} << K::kKeyFdNotANumber << ""
                                 << "three";
  QTest::newRow("key from the text's standard input")
      << QStringList{"--crypt", "--key-fd", "0", "-"} << K::kKeyFdIsInput << ""
      << "";
  QTest::newRow("code page empty") << QStringList{"--crypt", "--code-page", ""} << K::kCodePageEmpty << ""
                                   << "";
  QTest::newRow("output empty") << QStringList{"--crypt", "--output", ""} << K::kOutputEmpty << ""
                                << "";
  QTest::newRow("output standard") << QStringList{"--crypt", "-o", "-"} << K::kOutputEmpty << ""
                                   << "";
  QTest::newRow("input empty") << QStringList{"--decrypt", ""} << K::kInputEmpty << ""
                               << "";
  QTest::newRow("second file") << QStringList{"--decrypt", "a", "b", "c"} << K::kSecondFile << ""
                               << "b";
  QTest::newRow("filter option alone") << QStringList{"--quiet"} << K::kNeedsFilter << "quiet"
                                       << "";
  QTest::newRow("output alone") << QStringList{"-o", "x"} << K::kNeedsFilter << "output"
                                << "";
  QTest::newRow("text for the window") << QStringList{"some text"} << K::kWindowTakesNoText << ""
                                       << "some text";
}

// Each refusal of the command line as its kind and what it names, with
// its message made from that value and the usage status.
void CommandLineTest::refusesAsValues() {
  QFETCH(QStringList, arguments);
  QFETCH(UsageRefusal::Kind, kind);
  QFETCH(QString, option);
  QFETCH(QString, argument);
  const CommandLineAnswer answer = AnswerArguments(QStringList{"nibblecrypt"} + arguments);
  QCOMPARE(answer.exitStatus, std::optional<int>(kUsageError));
  QVERIFY(!answer.filter);
  QVERIFY(answer.refusal);
  QCOMPARE(answer.refusal->kind, kind);
  QCOMPARE(answer.refusal->option, option);
  QCOMPARE(answer.refusal->argument, argument);
  // The whole text made from the value: a filter's refusal in its two lines,
  // the window's followed by the usage.
  const bool filter = arguments.contains(QLatin1String("--crypt")) || arguments.contains(QLatin1String("--decrypt")) ||
                      kind == UsageRefusal::Kind::kNeedsFilter;
  const QString usage = AnswerArguments({QStringLiteral("nibblecrypt"), QStringLiteral("--help")}).output;
  QCOMPARE(answer.error, filter ? FilterRefusal(UsageRefusalText(*answer.refusal))
                                : UsageRefusalText(*answer.refusal) + "\n\n" + usage);
  if (kind == UsageRefusal::Kind::kParser) QVERIFY(!answer.refusal->parserText.isEmpty());
}

void CommandLineTest::displayThatCannotBeOpened_data() {
  QTest::addColumn<QStringList>("variables");  // NAME=value, beside no display at all
  QTest::newRow("DISPLAY naming no server") << QStringList{"DISPLAY=:65000"};
  QTest::newRow("X11 chosen, no DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb"};
  QTest::newRow("Wayland chosen, no compositor")
      << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nibblecrypt-test-none"};
}

// A display named but not there: the window's start ends with a message
// naming the filter's options and a usage error's status, where Qt would
// abort; Qt's own message is written too.
void CommandLineTest::displayThatCannotBeOpened() {
  QFETCH(QStringList, variables);
  QTemporaryDir runtime;  // Wayland's folder, holding no compositor's socket
  QVERIFY(runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (const QString& variable : variables) {
    environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), QStringList());
  QVERIFY(process.waitForFinished(30000));
  const QString error = QString::fromUtf8(process.readAllStandardError());
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), kUsageError);
  QVERIFY2(error.endsWith(u'\n'), qPrintable(error));
  QCOMPARE(error.section(u'\n', -2, -2), "nibblecrypt: " + Message(UsageRefusal::Kind::kDisplayNotOpened, {}));
}

// The filter's exit status with `arguments` in `folder` (as HOME too), the
// key on descriptor 3 from its key.txt, and `closed` closed as the program
// starts.
static int RunFilterWithClosed(const QTemporaryDir& folder, const QStringList& arguments, int closed = -1) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("HOME"), folder.path());
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder.path());
  process.setStandardInputFile(QProcess::nullDevice());
  const QByteArray keyFile = QFile::encodeName(folder.filePath(QStringLiteral("key.txt")));
  process.setChildProcessModifier([&keyFile, closed] {
    const int key = open(keyFile.constData(), O_RDONLY);
    if (key >= 0 && key != 3) {
      dup2(key, 3);
      close(key);
    }
    if (closed >= 0) close(closed);
  });
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), arguments);
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void CommandLineTest::closedStandardStreams_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("closed");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QByteArray>("output");  // what --output's file holds after the run; empty: no such file
  const QStringList decrypt = {"--decrypt", "--binary", "--key-fd", "3"};
  // Eight bytes to standard output in one write: the size that Qt's event
  // loop descriptor takes, had it taken standard output's number.
  QTest::newRow("standard output closed") << (decrypt + QStringList{"eight.txt"}) << STDOUT_FILENO << 2 << QByteArray();
  QTest::newRow("standard input closed") << QStringList{"--crypt", "--binary", "--key-fd", "3", "--output", "out.txt"}
                                         << STDIN_FILENO << 2 << QByteArray();
  QTest::newRow("standard error closed") << (decrypt + QStringList{"--output", "out.txt", "eight.txt"}) << STDERR_FILENO
                                         << 0 << QByteArray("ABCDEFGH");
}

void CommandLineTest::closedStandardStreams() {
  QFETCH(QStringList, arguments);
  QFETCH(int, closed);
  QFETCH(int, exitCode);
  QFETCH(QByteArray, output);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  };
  QVERIFY(write(QStringLiteral("key.txt"), "key1\n"));
  QVERIFY(write(QStringLiteral("plain.txt"), "ABCDEFGH"));
  QCOMPARE(RunFilterWithClosed(folder, {"--crypt", "--binary", "--key-fd", "3", "--output", "eight.txt", "plain.txt"}),
           0);
  QCOMPARE(RunFilterWithClosed(folder, arguments, closed), exitCode);
  QFile result(folder.filePath(QStringLiteral("out.txt")));
  if (output.isEmpty()) {
    QVERIFY(!result.exists());
  } else {
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), output);
  }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
