// The filter's own messages, made from values: why its input or output
// cannot be opened, why an input cannot be taken, and the warning of a run under the shared key. They speak of the
// command line's options, never of the window's boxes or shortcuts. (The
// window's refusals about its boxes, such as a text too long for the lower
// box, cannot come up here: the filter streams, with no box to fill.)
#pragma once

#include <QString>

#include "text_conversion.h"

// Why the filter's input or output cannot be opened, as a value: the step
// that refused (its kind) and what its message names. Nothing was written
// when it comes.
struct FilterOpenRefusal {
  enum class Kind {
    kInputNotOpened,     // the input file `path` cannot be opened: `error`
    kInputIsFolder,      // the input `path` (a file, or standard input) is a folder
    kOutputNotLooked,    // the output file `path`, or a link on the way, cannot be looked at: `error`
    kOutputNotRegular,   // the output `path` is no regular file (a device, a pipe, a link into /proc)
    kOutputIsFolder,     // the output `path` is a folder
    kOutputIsInput,      // the output file `path` is the input itself
    kOutputHardLinks,    // the output file `path` has `links` hard links
    kOutputNotWritable,  // the output file `path` may not be written: `error`
    kNewFileNotMade,     // the new file beside the output file `path` cannot be made: `error`
  };
  // The last two give advice that follows `error`: a read-only file system
  // (EROFS), a full one (ENOSPC), a quota (EDQUOT), a running program
  // (ETXTBSY), or else the permissions.
  Kind kind = Kind::kInputNotOpened;
  QString path;      // as shown (ShownPath), or "standard input"
  int error = 0;     // an errno value
  qint64 links = 0;  // kOutputHardLinks
};

// The message for `refusal`, in the user's language: whole sentences that
// name the file, why, and what to do on the command line.
QString FilterOpenRefusalText(const FilterOpenRefusal& refusal);

// Why the input cannot be taken, as a value: a kind and what its message
// names.
struct FilterInputFault {
  enum class Kind {
    kNotUtf8,             // the character at `offset` (from 0, its first byte) is not UTF-8, for `utf8`
    kZeroCharacter,       // U+0000 at `line`, `column`, where Decrypt would end the text
    kNotInCodePage,       // `character` at `line`, `column` is not in `codePage` (0: the conversion named none)
    kZeroByteInCodePage,  // `codePage` writes `character` at `line`, `column` with a zero byte
    kCannotReadAgain,     // cipher text with white space and then `character` at `line`, `column`, from a pipe
  };
  Kind kind = Kind::kNotUtf8;
  bool cipherText = false;  // the input is cipher text (--decrypt), not plain text
  QString input;            // the input as named: its file, or standard input
  qint64 offset = 0;
  Utf8Fault utf8 = Utf8Fault::kNeverInUtf8;  // kNotUtf8
  qint64 line = 0;                           // from 1
  qint64 column = 0;                         // in characters, from 1
  char32_t character = 0;
  QString codePage;
};

// The message for `fault`, in the user's language: whole sentences that
// name the input, the place and what to do on the command line. Offsets,
// lines and columns in plain digits, never grouped, for scripts (dd skip=).
QString FilterInputFaultText(const FilterInputFault& fault);

// The warning of a run under the shared key of the delivered defaults file
// `defaultsFile`: what to do instead on the command line, naming the user's
// settings file `userFile`.
QString SharedKeyWarningText(const QString& defaultsFile, const QString& userFile);
