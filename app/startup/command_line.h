// The command line, answered before any window exists, so that --help and
// --version work without a display: they print and end the program. Qt's own
// options (-platform, -style, -display and the others Qt documents) pass on
// to Qt. Anything else is refused with the usage, since the window takes no
// text from the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program answers to its arguments.
struct CommandLineAnswer {
  std::optional<int> exitStatus;  // unset: go on and open the window
  QString output;                 // for standard output
  QString error;                  // for standard error
};

// Exit status of a command line that cannot be used.
inline constexpr int kUsageError = 2;

// The answer to `arguments` (the program's path first), in the language of
// the translations installed at the time.
CommandLineAnswer AnswerArguments(const QStringList& arguments);

// Answers the program's own command line and prints the answer, in the
// user's language; returns the exit status when the program ends there.
// Needs no application object and leaves none behind.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
