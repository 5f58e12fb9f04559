// The key and code page of one filter run: the window's sources in their
// order (key_source.h; a filter run has no session key), or the key given
// for this run alone through --key-fd or --ask-key, which then comes first.
// A key given for the run is read as UTF-8 text, like a key typed into the
// key dialog, and must keep the same rules (key_rules.h). The settings files
// are read and checked in full either way, for the code page and because a
// file that cannot be used refuses the run, as it refuses a click.
#pragma once

#include <QString>

#include "command_key.h"
#include "command_line.h"
#include "key_rules.h"

// Why the key given for the run cannot serve, as a value; its message is
// FilterKeyRefusalText. Nothing here holds the key.
struct FilterKeyRefusal {
  enum class Kind {
    kDescriptorUnreadable,  // reading file descriptor `fd` failed with `error` (an errno)
    kDescriptorIsTerminal,  // file descriptor `fd` is a terminal, which would echo the key
    kEndsInCarriageReturn,  // the key read from file descriptor `fd` ends in a CR (a Windows text file's line end)
    kTooLong,               // longer than any key can be in `codePage`, not even held
    kNotUtf8,               // the key's text is not UTF-8
    kBreaksKeyRules,        // `problem` of the key rules in `codePage`; `byteCount` its length there;
                            // read from file descriptor `fd`, or typed on the terminal where `fd` is -1
    kNoTerminal,            // /dev/tty cannot be opened: `error`
    kTerminalUnreadable,    // asking on the terminal failed with `error`
    kKeysDiffer,            // --ask-key with --crypt: the two keys typed differ
  };
  Kind kind = Kind::kDescriptorUnreadable;
  int fd = -1;
  int error = 0;
  QString codePage;
  KeyProblem problem = KeyProblem::kNone;
  qsizetype byteCount = 0;
};

// The message for `refusal` in the user's language, naming the command
// line's options for what to do.
QString FilterKeyRefusalText(const FilterKeyRefusal& refusal);

// The key for `request` (its --key-fd, --ask-key and --code-page), or why
// there is none in `error`. A key given for the run has the source kSession.
// May ask on the terminal and wait for the keyring's answer.
CommandKey ReadFilterKey(const FilterRequest& request);
