/*
 * Turns values that say why a run cannot go on into finished sentences for the person at the
 * command line. The functions for open refusals and input faults pick a message by the value's
 * kind and pass the cases with more choices to helpers: advice by errno for output that cannot be
 * written, line and column for characters, byte offsets for text that is not UTF-8. The warning
 * about the shared key needs two file names alone. Nothing here prints or keeps state: callers get
 * a string. Translations are looked up at the moment of the call, so a translator must be
 * installed before it to have an effect.
 */
#include "filter_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>

#include "byte_paths.h"
#include "text_conversion.h"

namespace {
// These messages, in the translators' context "Filter".
struct Text {
  // Gives the struct a static tr bound to the context "Filter", so that free functions can
  // translate without a QObject. Renaming the context would detach these messages from their
  // existing translations.
  Q_DECLARE_TR_FUNCTIONS(Filter)
};
}  // namespace

// Counts in the user's locale; offsets, lines and columns in plain digits
// (Place), which scripts and dd skip= take as they are.
static QString Number(qint64 n) { return QLocale().toString(n); }
// With an English locale, 1234 comes out as "1,234" from Number and as "1234" here. Both give a
// QString because the arg overload that takes several values at once accepts strings, not
// integers.
static QString Place(qint64 n) { return QString::number(n); }

// The output file, or the new file beside it, cannot be written: advice
// that fits the cause (`error` is its text).
static QString NotWritableText(const FilterOpenRefusal& refusal, const QString& error) {
  // True for a file that exists but may not be written, false for the new file beside it. The two
  // need different advice even under the same errno.
  const bool existing = refusal.kind == FilterOpenRefusal::Kind::kOutputNotWritable;
  // Chooses by the number, since the text in `error` depends on the system's language. A case that
  // does not fit the kind breaks out to the general advice below the switch.
  switch (refusal.error) {
    case EROFS:
      // Each form is a whole literal in a tr call of its own, as the translation tools collect
      // literals and word order differs between languages. Passing both values to one arg call
      // fills the places in a single pass: a file named "a%2.txt" keeps its %2, where chained
      // calls would put the error text into the name.
      return (existing ? Text::tr("The output file %1 may not be written: %2. The file system that holds it is "
                                  "mounted read-only: write the output elsewhere, to a file on another file system. "
                                  "Nothing was written.")
                       : Text::tr("A new file beside %1 cannot be made: %2. The file system that holds its folder is "
                                  "mounted read-only: write the output elsewhere, to a file on another file system. "
                                  "Nothing was written."))
          .arg(refusal.path, error);
    case ENOSPC:
      // The advice here is about making a new file, so an existing output file gets the general
      // text with the system's own words for the error.
      if (existing) break;
      return Text::tr(
                 "A new file beside %1 cannot be made: %2. The file system that holds its folder is full: free some "
                 "space on it, or write the output to a file on another file system. Nothing was written.")
          .arg(refusal.path, error);
    case EDQUOT:
      // As for a full disk: for the new file alone. The quota has its own message because space
      // freed by other users would not help.
      if (existing) break;
      return Text::tr(
                 "A new file beside %1 cannot be made: %2. Your disk quota on the file system that holds its "
                 "folder is used up: free some space within it, or write the output to a file on another file "
                 "system. Nothing was written.")
          .arg(refusal.path, error);
    case ETXTBSY:
      // The test is the other way round here: a running program is a file that exists, so this
      // advice fits the output file itself and not a new one beside it.
      if (!existing) break;
      return Text::tr(
                 "The output file %1 may not be written: %2. It is a program that is running now: name another "
                 "file, or write it once the program has ended. Nothing was written.")
          .arg(refusal.path, error);
    // Any other errno, such as EACCES, gets the advice about permissions that follows.
    default:
      break;
  }
  // Reached by the default and by the cases that broke out above, so this text must make sense for
  // causes other than permissions too; `error` still names the real one.
  if (existing) {
    return Text::tr(
               "The output file %1 may not be written: %2. Give yourself write permission on it, or name another "
               "file. Nothing was written.")
        .arg(refusal.path, error);
  }
  //: "> %1" is a shell's redirection, which stays as it is; --output is an option.
  return Text::tr(
             "A new file beside %1 cannot be made: %2. The result goes to a new file in the same folder first, "
             "which replaces %1 only once the run has succeeded: name a file in a folder you may write to, or "
             "write to %1 with a shell redirection (> %1) instead of --output. Nothing was written.")
      .arg(refusal.path, error);
}

QString FilterOpenRefusalText(const FilterOpenRefusal& refusal) {
  using Kind = FilterOpenRefusal::Kind;
  // Made for every kind, though the kinds found by looking at the file, such as a folder or hard
  // links, do not put it in their message.
  const QString error = ErrnoText(refusal.error);
  // Has no default, so that a compiler that checks switches over enums can point out a kind added
  // without a message.
  switch (refusal.kind) {
    case Kind::kInputNotOpened:
      return Text::tr("The input file %1 cannot be opened: %2. Nothing was written.").arg(refusal.path, error);
    case Kind::kInputIsFolder:
      return Text::tr("The input (%1) is a folder, not a file. Nothing was written.").arg(refusal.path);
    case Kind::kOutputNotLooked:
      return Text::tr("The output file %1 cannot be looked at: %2. Nothing was written.").arg(refusal.path, error);
    case Kind::kOutputNotRegular:
      //: "> %1" is a shell's redirection, which stays as it is; --output is an option.
      return Text::tr(
                 "The output %1 is not a regular file (it is a device, a pipe or standard output, for example), so "
                 "it cannot be replaced: write to it with a shell redirection (> %1) instead of --output. Nothing "
                 "was written.")
          .arg(refusal.path);
    // The path is used twice: for a folder shown as results, the advice names results/out.txt.
    case Kind::kOutputIsFolder:
      return Text::tr(
                 "The output %1 is a folder, not a file. Name a file in it for --output, such as %1/out.txt. "
                 "Nothing was written.")
          .arg(refusal.path);
    case Kind::kOutputIsInput:
      return Text::tr(
                 "The output file %1 is the input itself, which would be lost: write to another file, and rename it "
                 "afterwards.")
          .arg(refusal.path);
    // The link count is a quantity to read, not a position to pass on to another tool, so it goes
    // through Number and may be grouped.
    case Kind::kOutputHardLinks:
      //: "> %1" is a shell's redirection, which stays as it is; --output is an option. %2 is a number.
      return Text::tr(
                 "The output file %1 has %2 hard links: replacing it would cut it off from its other names, which "
                 "would keep the old content. Write to it with a shell redirection (> %1) instead of --output, or "
                 "name another file. Nothing was written.")
          .arg(refusal.path, Number(refusal.links));
    // Both kinds share one helper, which tells them apart again by `refusal.kind`.
    case Kind::kOutputNotWritable:
    case Kind::kNewFileNotMade:
      return NotWritableText(refusal, error);
  }
  // Every kind returns above; this serves a value outside the enumerators and satisfies the
  // function's return type.
  return {};
}

// The messages about a character at a line and column.
static QString CharacterFaultText(const FilterInputFault& fault) {
  const QString line = Place(fault.line), column = Place(fault.column);
  // Described before the kind is known; the messages for U+0000 and for a conversion that named no
  // character leave it out.
  const QString character = DescribeCharacter(fault.character);
  switch (fault.kind) {
    case FilterInputFault::Kind::kZeroCharacter:
      return Text::tr(
                 "The input (%1) holds a zero character (U+0000) on line %2, column %3, where Decrypt would end "
                 "the text and lose the rest. Remove it, or use --binary to encipher the bytes as they are.")
          .arg(fault.input, line, column);
    case FilterInputFault::Kind::kNotInCodePage:
      // Zero stands for "no character named" here, so the message gives the place alone. Its %2 is
      // the code page, while in the message below %2 is the character and the code page is %5: the
      // argument lists must stay different.
      if (fault.character == 0) {
        return (fault.cipherText
                    ? Text::tr("The cipher text (%1) cannot be written exactly in the code page %2 (line %3, column "
                               "%4). Give another code page for this run with --code-page.")
                    : Text::tr("The input (%1) cannot be written exactly in the code page %2 (line %3, column %4). "
                               "Give another code page for this run with --code-page."))
            .arg(fault.input, fault.codePage, line, column);
      }
      return (fault.cipherText
                  ? Text::tr("The cipher text (%1) holds %2 on line %3, column %4, which the code page %5 cannot "
                             "hold. Remove it, or give a code page that holds it for this run, such as --code-page "
                             "UTF-8.")
                  : Text::tr("The input (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. "
                             "Remove it, or give a code page that holds it for this run, such as --code-page UTF-8."))
          .arg(fault.input, character, line, column, fault.codePage);
    case FilterInputFault::Kind::kZeroByteInCodePage:
      return Text::tr(
                 "The input (%1) holds %2 on line %3, column %4, which the code page %5 writes with a zero byte, "
                 "where Decrypt would end the text and lose the rest. Remove it, or give a code page without zero "
                 "bytes in its characters for this run, such as --code-page UTF-8.")
          .arg(fault.input, character, line, column, fault.codePage);
    case FilterInputFault::Kind::kCannotReadAgain:
      return Text::tr(
                 "The cipher text (%1) holds white space and then %2 at column %3 of line %4, which is "
                 "neither a letter a to p nor white space. The window decrypts such a text as it is, white "
                 "space included, from its start, which this input cannot be read from again: give it as a "
                 "file, with --output for the result.")
          .arg(fault.input, character, column, line);
    // FilterInputFaultText sends this kind to NotUtf8Text instead; it is listed to keep the switch
    // complete, and would give an empty message.
    case FilterInputFault::Kind::kNotUtf8:
      break;
  }
  return {};
}

// The message for bytes that are not UTF-8, for the input or the cipher text.
static QString NotUtf8Text(const FilterInputFault& fault) {
  const QString offset = Place(fault.offset);
  // Selects the wording throughout: the advice to use --binary is about enciphering, so it stands
  // in the plain text forms alone.
  const bool cipher = fault.cipherText;
  // For example, "a" followed by E2 82 and the end of the input is cut off at the end, with offset
  // 1, where the unfinished character begins.
  switch (fault.utf8) {
    case Utf8Fault::kCutOffAtEnd:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: it ends in the middle of a character, whose "
                                "first byte is at offset %2 (counted from 0).")
                     : Text::tr("The input (%1) is not UTF-8 text: it ends in the middle of a character, whose first "
                                "byte is at offset %2 (counted from 0). Use --binary to encipher bytes that are not "
                                "text."))
          .arg(fault.input, offset);
    case Utf8Fault::kCutShort:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the character that begins at offset %2 "
                                "(counted from 0) is cut short by a byte that cannot continue it.")
                     : Text::tr("The input (%1) is not UTF-8 text: the character that begins at offset %2 (counted "
                                "from 0) is cut short by a byte that cannot continue it. Use --binary to encipher "
                                "bytes that are not text."))
          .arg(fault.input, offset);
    // ED A0 80, for example, would encode U+D800, half of a UTF-16 pair and no character by
    // itself.
    case Utf8Fault::kSurrogate:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) "
                                "encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds.")
                     : Text::tr("The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a "
                                "surrogate (U+D800 to U+DFFF), which UTF-8 never holds. Use --binary to encipher "
                                "bytes that are not text."))
          .arg(fault.input, offset);
    // E0 80 AF, for example, spells "/" in three bytes, where the single byte 2F is its one valid
    // form.
    case Utf8Fault::kOverlong:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) "
                                "are an overlong form, a character written in more bytes than it needs.")
                     : Text::tr("The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an "
                                "overlong form, a character written in more bytes than it needs. Use --binary to "
                                "encipher bytes that are not text."))
          .arg(fault.input, offset);
    // F4 90 80 80, for example, would encode U+110000, the first value past the end.
    case Utf8Fault::kBeyondUnicode:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) "
                                "encode a code point beyond U+10FFFF, the last of Unicode.")
                     : Text::tr("The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a "
                                "code point beyond U+10FFFF, the last of Unicode. Use --binary to encipher bytes "
                                "that are not text."))
          .arg(fault.input, offset);
    case Utf8Fault::kContinuation:
      return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can "
                                "only continue a character, and no character begins before it.")
                     : Text::tr("The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only "
                                "continue a character, and no character begins before it. Use --binary to encipher "
                                "bytes that are not text."))
          .arg(fault.input, offset);
    // Leaves for the message after the switch, which is also what a fault gets whose `utf8` was
    // left at its default.
    case Utf8Fault::kNeverInUtf8:
      break;
  }
  return (cipher ? Text::tr("The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never "
                            "occurs in UTF-8.")
                 : Text::tr("The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs "
                            "in UTF-8. Use --binary to encipher bytes that are not text."))
      .arg(fault.input, offset);
}

QString FilterInputFaultText(const FilterInputFault& fault) {
  // Bytes that do not decode are placed by `offset`, characters by `line` and `column`, so a
  // caller must fill the fields that belong to the kind it sets.
  if (fault.kind != FilterInputFault::Kind::kNotUtf8) return CharacterFaultText(fault);
  return NotUtf8Text(fault);
}

// Both parameters are strings, so swapping them would compile and tell the user to put a private
// key into the shared file.
QString SharedKeyWarningText(const QString& defaultsFile, const QString& userFile) {
  //: "--key-fd" and "--ask-key" are options of the command line, which stay as they are.
  return Text::tr(
             "This run uses the shared key of the delivered defaults file %1, which everyone who has that file has "
             "too. Set a key of your own as CipherKey in your settings file %2, or give one for each run with "
             "--key-fd or --ask-key.")
      .arg(defaultsFile, userFile);
}
