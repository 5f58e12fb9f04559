#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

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

  Parser() {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Text::tr("Enciphers text into the letters a to p and back, in a window of its own: type or paste the text "
                 "into the window; it takes no text from the command line.\n"
                 "Qt's own options, such as -platform, -style or -display, are passed on to Qt."));
    parser.addOption(help);
    parser.addOption(version);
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

CommandLineAnswer AnswerArguments(const QStringList& arguments) {
  Parser parser;
  if (!parser.parser.parse(arguments)) {
    return {kUsageError, {}, QStringLiteral("%1\n\n%2").arg(parser.parser.errorText(), parser.parser.helpText())};
  }
  if (parser.parser.isSet(parser.help)) return {0, parser.parser.helpText(), {}};
  if (parser.parser.isSet(parser.version)) return {0, QStringLiteral("nibblecrypt %1\n").arg(NIBBLECRYPT_VERSION), {}};
  if (const QStringList positional = parser.parser.positionalArguments(); !positional.isEmpty()) {
    return {
        kUsageError,
        {},
        QStringLiteral("%1\n\n%2")
            .arg(Text::tr("“%1” is not an option, and nibblecrypt takes no text from the command line: type or paste "
                          "the text into the window.")
                     .arg(positional.constFirst()),
                 parser.parser.helpText())};
  }
  return {};
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return std::nullopt;  // the usual start, at no cost
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!AnswerArguments(arguments).exitStatus) return std::nullopt;

  // The answer once more, in the user's language, which needs an application
  // object; it needs no display, and it is gone before this returns.
  QCoreApplication application(argc, argv);
  UseUserLanguage();
  const CommandLineAnswer answer = AnswerArguments(arguments);
  std::fputs(answer.output.toLocal8Bit().constData(), stdout);
  std::fputs(answer.error.toLocal8Bit().constData(), stderr);
  return answer.exitStatus;
}
