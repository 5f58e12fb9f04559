#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "byte_paths.h"
#include "user_language.h"

namespace {
// The command line's texts, in the translators' context "CommandLine".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
}  // namespace

// Qt's own options, as Qt's documentation of QGuiApplication and
// QApplication and the X11 platform give them: known here so that they are
// not refused, and left for Qt to take from argv. Hidden from --help, which
// names them as a group.
static constexpr char kQtOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry geometry qwindowicon icon "
    "qwindowtitle title session display name style stylesheet";
static constexpr char kQtSwitches[] = "reverse widgetcount nograb dograb sync testability";

namespace {
// The parser with every option it knows, its texts in the current language.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, Text::tr("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             Text::tr("Show the version of nibblecrypt and exit.")};
  QCommandLineOption crypt{QStringLiteral("crypt"),
                           Text::tr("Encipher FILE, or standard input, into one line of letters a to p, without a "
                                    "window.")};
  QCommandLineOption decrypt{QStringLiteral("decrypt"),
                             Text::tr("Decipher the letters of FILE, or of standard input, without a window. The "
                                      "status is 1 when the result looks wrong.")};
  QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                            Text::tr("Write the result to FILE, replacing it only once the run has succeeded, in "
                                     "place of standard output."),
                            Text::tr("FILE")};
  QCommandLineOption binary{QStringLiteral("binary"),
                            Text::tr("Take and give the plain side's bytes as they are, with no code page and no "
                                     "line-break conversion.")};
  QCommandLineOption keyFd{QStringLiteral("key-fd"),
                           Text::tr("Read the key for this run from the open file descriptor N, up to its first "
                                    "line break."),
                           Text::tr("N")};
  QCommandLineOption askKey{QStringLiteral("ask-key"),
                            Text::tr("Ask for the key for this run on the terminal, without echo (twice with "
                                     "--crypt).")};
  QCommandLineOption codePage{QStringLiteral("code-page"),
                              Text::tr("Use the code page NAME for this run in place of the setting CodePage."),
                              Text::tr("NAME")};
  QCommandLineOption quiet{QStringLiteral("quiet"),
                           Text::tr("Leave out warnings and notices; errors are still written.")};

  Parser() {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Text::tr("Enciphers text into the letters a to p and back: in a window of its own, where the text is typed "
                 "or pasted, or with --crypt or --decrypt as a filter for scripts, from a file or standard input "
                 "to standard output.\n"
                 "The key comes from the desktop's keyring or from CipherKey of the settings files, as in the "
                 "window, or for one run from --key-fd or --ask-key; never from an argument.\n"
                 "Exit status: 0 done, 1 done but the decrypted text looks wrong, 2 refused.\n"
                 "Qt's own options, such as -platform, -style or -display, are passed on to Qt."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QCommandLineOption* option : {&crypt, &decrypt, &output, &binary, &keyFd, &askKey, &codePage, &quiet}) {
      parser.addOption(*option);
    }
    parser.addPositionalArgument(
        Text::tr("FILE"), Text::tr("With --crypt or --decrypt: the file to read; standard input when absent or -."),
        Text::tr("[FILE]"));
    for (const QString& name : QString::fromLatin1(kQtOptionsWithValue).split(u' ')) {
      QCommandLineOption option(name, QString(), QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    for (const QString& name : QString::fromLatin1(kQtSwitches).split(u' ')) {
      QCommandLineOption option(name);
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }
};
}  // namespace

// An argument of the user's (ArgumentText's form) as a message shows it,
// as a file's name is shown: its bytes that are not UTF-8 and its control
// characters made visible, so that none reaches the terminal as it is.
static QString ShownArgument(const QString& argument) { return ShownPath(ArgumentBytes(argument)); }

QString UsageRefusalText(const UsageRefusal& refusal) {
  using Kind = UsageRefusal::Kind;
  switch (refusal.kind) {
    case Kind::kUnknownOption:
      return Text::tr("Unknown option '%1'.").arg(ShownArgument(refusal.option));
    case Kind::kParser:
      return refusal.parserText;
    case Kind::kBothDirections:
      return Text::tr("--crypt and --decrypt cannot be used together: choose one of them.");
    case Kind::kGivenTwice:
      return Text::tr("--%1 is given more than once, and only one of its values could count: give it once.")
          .arg(refusal.option);
    case Kind::kBothKeySources:
      return Text::tr("--key-fd and --ask-key cannot be used together: choose one of them.");
    case Kind::kKeyFdNotANumber:
      return Text::tr("--key-fd takes the number of an open file descriptor, such as 3, and “%1” is not one.")
          .arg(ShownArgument(refusal.argument));
    case Kind::kKeyFdIsInput:
      return Text::tr(
          "--key-fd 0 reads the key from standard input, from which the text is read too: give the key on "
          "another file descriptor, such as 3, or name the file to read.");
    case Kind::kCodePageEmpty:
      return Text::tr("--code-page takes the name of a code page, such as windows-1252.");
    case Kind::kOutputEmpty:
      return Text::tr(
          "--output takes the name of the file to write; without --output the result goes to standard "
          "output.");
    case Kind::kInputEmpty:
      return Text::tr(
          "The name of the file to read is empty: name the file, or give - or no file to read standard input.");
    case Kind::kSecondFile:
      return Text::tr("Only one file can be read at a time, and “%1” is one more.")
          .arg(ShownArgument(refusal.argument));
    case Kind::kNeedsFilter:
      return Text::tr("The option --%1 works only with --crypt or --decrypt.").arg(refusal.option);
    case Kind::kWindowTakesNoText:
      return Text::tr(
                 "“%1” is not an option, and the window takes no text from the command line: type or "
                 "paste the text into the window, or give the file to read with --crypt or --decrypt.")
          .arg(ShownArgument(refusal.argument));
    case Kind::kNoDisplay:
      return Text::tr(
          "There is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is "
          "set. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see "
          "nibblecrypt --help).");
    case Kind::kDisplayNotOpened:
      return Text::tr(
          "The window cannot be shown: Qt could not open the display it was given, as its message above says. "
          "Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).");
  }
  return {};
}

// A refusal of kind `kind` with what it names.
static UsageRefusal RefusalOf(UsageRefusal::Kind kind, const QString& option = {}, const QString& argument = {}) {
  UsageRefusal refusal;
  refusal.kind = kind;
  refusal.option = option;
  refusal.argument = argument;
  return refusal;
}

// Qt's parser's refusal, as a value: an unknown option by its name, any
// other in Qt's words.
static UsageRefusal ParserRefusal(const QCommandLineParser& parser) {
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    return RefusalOf(UsageRefusal::Kind::kUnknownOption, unknown.constFirst());
  }
  UsageRefusal refusal = RefusalOf(UsageRefusal::Kind::kParser);
  refusal.parserText = parser.errorText();
  return refusal;
}

// A refusal of a filter's command line: one message line, then where to
// look, each beginning as the filter's messages do.
static CommandLineAnswer FilterUsageError(const UsageRefusal& refusal) {
  CommandLineAnswer answer(
      kUsageError, {},
      QStringLiteral("nibblecrypt: %1\nnibblecrypt: %2\n")
          .arg(UsageRefusalText(refusal), Text::tr("Run nibblecrypt --help to see every option.")));
  answer.refusal = refusal;
  return answer;
}

// A refusal of the window's command line: the message, then the usage.
static CommandLineAnswer WindowUsageError(const UsageRefusal& refusal, const QCommandLineParser& parser) {
  CommandLineAnswer answer(kUsageError, {},
                           QStringLiteral("%1\n\n%2").arg(UsageRefusalText(refusal), parser.helpText()));
  answer.refusal = refusal;
  return answer;
}

// Whether the arguments ask for a filter run, before they are parsed: a
// filter's refusals are single lines, for scripts.
static bool AsksForFilter(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (argument == QLatin1String("--crypt") || argument == QLatin1String("--decrypt") ||
        argument == QLatin1String("-crypt") || argument == QLatin1String("-decrypt")) {
      return true;
    }
  }
  return false;
}

// The filter's request from a parsed command line with --crypt or --decrypt.
static CommandLineAnswer FilterAnswer(const Parser& p) {
  using Kind = UsageRefusal::Kind;
  if (p.parser.isSet(p.crypt) && p.parser.isSet(p.decrypt)) return FilterUsageError(RefusalOf(Kind::kBothDirections));
  // Of an option given twice the parser keeps the last value without a word:
  // the run would read a key, use a code page or write a file that the user
  // may not have meant.
  for (const QCommandLineOption* option : {&p.output, &p.keyFd, &p.codePage}) {
    if (p.parser.values(*option).size() > 1) {
      return FilterUsageError(RefusalOf(Kind::kGivenTwice, option->names().constLast()));
    }
  }
  if (p.parser.isSet(p.keyFd) && p.parser.isSet(p.askKey)) return FilterUsageError(RefusalOf(Kind::kBothKeySources));
  FilterRequest request;
  request.direction = p.parser.isSet(p.crypt) ? FilterRequest::Direction::kCrypt : FilterRequest::Direction::kDecrypt;
  request.binary = p.parser.isSet(p.binary);
  request.quiet = p.parser.isSet(p.quiet);
  request.askKey = p.parser.isSet(p.askKey);
  if (p.parser.isSet(p.keyFd)) {
    bool number = false;
    const QString value = p.parser.value(p.keyFd);
    request.keyFd = value.toInt(&number);
    if (!number || request.keyFd < 0) return FilterUsageError(RefusalOf(Kind::kKeyFdNotANumber, {}, value));
  }
  if (p.parser.isSet(p.codePage)) {
    request.codePage = p.parser.value(p.codePage);
    if (request.codePage.isEmpty()) return FilterUsageError(RefusalOf(Kind::kCodePageEmpty));
  }
  if (p.parser.isSet(p.output)) {
    request.output = ArgumentBytes(p.parser.value(p.output));
    if (request.output.isEmpty() || request.output == "-") {
      return FilterUsageError(RefusalOf(Kind::kOutputEmpty));
    }
  }
  const QStringList positional = p.parser.positionalArguments();
  if (positional.size() > 1) return FilterUsageError(RefusalOf(Kind::kSecondFile, {}, positional[1]));
  if (!positional.isEmpty() && positional.constFirst().isEmpty()) return FilterUsageError(RefusalOf(Kind::kInputEmpty));
  if (!positional.isEmpty() && positional.constFirst() != QLatin1String("-"))
    request.input = ArgumentBytes(positional.constFirst());
  // The key would take the text's first line, and the rest would be
  // enciphered without a word.
  if (request.keyFd == 0 && request.input.isEmpty()) return FilterUsageError(RefusalOf(Kind::kKeyFdIsInput));
  CommandLineAnswer answer;
  answer.filter = request;
  return answer;
}

CommandLineAnswer AnswerArguments(const QStringList& arguments) {
  Parser parser;
  if (!parser.parser.parse(arguments)) {
    if (AsksForFilter(arguments)) return FilterUsageError(ParserRefusal(parser.parser));
    return WindowUsageError(ParserRefusal(parser.parser), parser.parser);
  }
  if (parser.parser.isSet(parser.help)) return {0, parser.parser.helpText(), {}};
  if (parser.parser.isSet(parser.version)) return {0, QStringLiteral("nibblecrypt %1\n").arg(NIBBLECRYPT_VERSION), {}};
  if (parser.parser.isSet(parser.crypt) || parser.parser.isSet(parser.decrypt)) return FilterAnswer(parser);
  for (const QCommandLineOption* option :
       {&parser.binary, &parser.keyFd, &parser.askKey, &parser.codePage, &parser.quiet, &parser.output}) {
    if (parser.parser.isSet(*option)) {
      return FilterUsageError(RefusalOf(UsageRefusal::Kind::kNeedsFilter, option->names().constLast()));
    }
  }
  if (const QStringList positional = parser.parser.positionalArguments(); !positional.isEmpty()) {
    return WindowUsageError(RefusalOf(UsageRefusal::Kind::kWindowTakesNoText, {}, positional.constFirst()),
                            parser.parser);
  }
  return {};
}

bool WindowHasDisplay(const QStringList& arguments) {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  }
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
        argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform="))) {
      return true;
    }
  }
  return false;
}

// The message for a window with no display to open on.
static CommandLineAnswer NoDisplayAnswer() {
  const UsageRefusal refusal = RefusalOf(UsageRefusal::Kind::kNoDisplay);
  CommandLineAnswer answer(kUsageError, {}, QStringLiteral("nibblecrypt: %1\n").arg(UsageRefusalText(refusal)));
  answer.refusal = refusal;
  return answer;
}

namespace {
// Qt's handler before WatchForNoDisplay, which writes Qt's messages.
QtMessageHandler qtHandler = nullptr;

void EndWhereQtWouldAbort(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  qtHandler(type, context, message);
  if (type != QtFatalMsg) return;
  // The application object being made is there to load the translations.
  if (QCoreApplication::instance() != nullptr) UseUserLanguage();
  const QString text =
      QStringLiteral("nibblecrypt: %1\n").arg(UsageRefusalText(RefusalOf(UsageRefusal::Kind::kDisplayNotOpened)));
  std::fputs(text.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  // Not exit(): the half-made application object must not be destroyed.
  std::_Exit(kUsageError);
}
}  // namespace

void WatchForNoDisplay() { qtHandler = qInstallMessageHandler(EndWhereQtWouldAbort); }

void EndDisplayWatch() { qInstallMessageHandler(qtHandler); }

CommandLineAnswer AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << ArgumentText(argv[i]);
  const bool display = WindowHasDisplay(arguments);
  if (argc <= 1 && display) return {};  // the usual start, at no cost
  const CommandLineAnswer first = argc <= 1 ? CommandLineAnswer() : AnswerArguments(arguments);
  if (first.filter) return first;  // the filter loads the user's language itself
  if (!first.exitStatus && display) return {};

  // The answer once more, in the user's language, which needs an application
  // object; it needs no display, and it is gone before this returns.
  QCoreApplication application(argc, argv);
  UseUserLanguage();
  const CommandLineAnswer answer = first.exitStatus ? AnswerArguments(arguments) : NoDisplayAnswer();
  std::fputs(answer.output.toLocal8Bit().constData(), stdout);
  std::fputs(answer.error.toLocal8Bit().constData(), stderr);
  return answer;
}
