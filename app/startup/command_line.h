// The command line, answered before any application object exists, so that
// --help and --version work without a display: they print and end the
// program. --crypt and --decrypt make the program a filter for scripts (see
// app/filter/filter.h), which needs no display either. Qt's own options
// (-platform, -style, -display and the others Qt documents) pass on to Qt.
// Anything else is refused with the usage, since the window takes no text
// from the command line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A filter run, as its options ask for it.
struct FilterRequest {
  enum class Direction { kCrypt, kDecrypt };
  Direction direction = Direction::kCrypt;
  bool binary = false;  // --binary: the bytes as they are on the plain side
  bool quiet = false;   // --quiet: no warnings and no notices, errors all the same
  bool askKey = false;  // --ask-key: the key from the terminal
  int keyFd = -1;       // --key-fd N: the key from this file descriptor; -1 when not given
  QString codePage;     // --code-page NAME; empty: the settings' CodePage
  QByteArray input;     // the input file, as the kernel takes it; empty for standard input ("-")
  QByteArray output;    // --output FILE, as the kernel takes it; empty for standard output
};

// Why the command line cannot be used, as a value; its message is
// UsageRefusalText.
struct UsageRefusal {
  enum class Kind {
    kUnknownOption,      // `option` (without its dashes) is no option of nibblecrypt's or Qt's
    kParser,             // another refusal of Qt's parser (a value missing or not taken): `parserText`
    kBothDirections,     // --crypt and --decrypt together
    kGivenTwice,         // the filter's option `option` (without its dashes), which takes one value, given twice
    kBothKeySources,     // --key-fd and --ask-key together
    kKeyFdNotANumber,    // --key-fd's `argument` is no file descriptor's number
    kKeyFdIsInput,       // --key-fd 0 while the text too is read from standard input
    kCodePageEmpty,      // --code-page with an empty name
    kOutputEmpty,        // --output with an empty name, or "-"
    kInputEmpty,         // the file to read given as an empty name
    kSecondFile,         // `argument` is a second file to read
    kNeedsFilter,        // the filter's option `option` (without its dashes) with neither --crypt nor --decrypt
    kWindowTakesNoText,  // `argument` given to the window, which takes no text
    kNoDisplay,          // neither --crypt nor --decrypt, and no display for the window
    kDisplayNotOpened,   // the display given could not be opened by Qt, whose message comes first
  };
  Kind kind = Kind::kParser;
  QString option;
  QString argument;
  QString parserText;  // Qt's parser's own message, in Qt's words
};

// The message for `refusal` in the current language: whole sentences that
// name the option or the argument (shown as ShownPath shows a file's name)
// and what to do (without the usage, nor
// the line that sends to --help).
QString UsageRefusalText(const UsageRefusal& refusal);

// What the program answers to its arguments.
struct CommandLineAnswer {
  CommandLineAnswer(std::optional<int> exitStatus = {}, QString output = {}, QString error = {})
      : exitStatus(exitStatus), output(std::move(output)), error(std::move(error)) {}

  std::optional<int> exitStatus;  // unset: go on, as a filter when `filter` is set, else with the window
  QString output;                 // for standard output
  QString error;                  // for standard error
  std::optional<FilterRequest> filter;
  std::optional<UsageRefusal> refusal;  // set when the command line is refused (`error` holds its text)
};

// Exit status of a command line that cannot be used.
inline constexpr int kUsageError = 2;

// The answer to `arguments` (the program's path first, each argument as
// ArgumentText made it, so that a file's name keeps its bytes), in the
// language of the translations installed at the time.
CommandLineAnswer AnswerArguments(const QStringList& arguments);

// Whether the window has a display to open on: a platform chosen for Qt
// (QT_QPA_PLATFORM or -platform), or DISPLAY or WAYLAND_DISPLAY set.
bool WindowHasDisplay(const QStringList& arguments);

// Installs, for the making of the window's application object, a handler of
// Qt's messages that ends the program with kUsageError and a message naming
// --crypt and --decrypt, in the user's language, where Qt would abort
// because no platform plugin could open the display it was given (DISPLAY
// naming a server that is gone, as an old ssh session leaves it; a platform
// that cannot start). Qt's own messages are written as before. Call
// EndDisplayWatch once the object is made.
void WatchForNoDisplay();
void EndDisplayWatch();

// Answers the program's own command line and prints the answer, in the
// user's language: `exitStatus` is set when the program ends there (also
// when neither --crypt nor --decrypt is given and the window has no display
// to open on), `filter` when the program runs as a filter. Needs no
// application object and leaves none behind.
CommandLineAnswer AnswerCommandLine(int argc, char* argv[]);
