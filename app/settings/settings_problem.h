// Why a settings file is refused by its format (settings_format.h), as a
// value: a kind and the details the message names. The message itself is
// made at the edge, by SettingsProblemText, in the user's language.
//
// Nothing here holds a value of a setting: a value may be the key.
#pragma once

#include <QString>

struct SettingsProblem {
  enum class Kind {
    kNotUtf8,                           // the line is not UTF-8, or holds a zero byte
    kLoneCarriageReturnAmongLineFeeds,  // a CR alone ends the line (at `column`); the others end with LF
    kLoneCarriageReturnAmongCrLf,       // the same, where the others end with CR LF
    kByteOrderMark,                     // U+FEFF at `column`, not at the very start of the file
    kControlCharacter,                  // the control character `codePoint`
    kNeither,                           // neither a setting, a group, a comment nor blank
    kHashCommentLeftOpen,               // a # comment with a quote left open or a backslash at its end
    kOtherEscape,                       // `name`'s quoted value: a backslash before neither a quote nor a backslash
    kOpenQuote,                         // `name`'s value opens a quote that the line does not close
    kTextAfterQuote,                    // `name`'s value goes on after its closing quote
    kComma,                             // `name`'s unquoted value holds a comma
    kSemicolon,                         // ... a semicolon
    kQuote,                             // ... a double quote
    kBackslash,                         // ... a backslash
    kTypedValue,                        // `name`'s value starts with @
    kEndsInBackslash,                   // another setting `name`'s value ends in a backslash
    kSpaceInName,                       // `codePoint` at `column`, a space but not U+0020, in `meant`'s name
    kInvisibleInName,                   // an invisible `codePoint` at `column` in `meant`'s name
    kSpaceInValue,                      // a space but U+0020 and tab in `meant`'s value
    kInvisibleInValue,                  // an invisible `codePoint` in `meant`'s value
    kStrayVariationSelector,            // a variation selector in `meant`'s value after what it does not change
    kBrailleBlankAtValueEnd,            // the blank braille pattern at an end of `meant`'s value
    kJoinerAtValueEnd,                  // a joiner at an end of `meant`'s value
    kNotRead,                           // `name` stands for `meant` but is not read there
    kEscapedName,                       // `name` is `meant` at the top level, spelt with %XX or %UXXXX escapes
    kLookAlike,                         // the same, written with `characters` from outside ASCII
    kWrittenTwice,                      // the setting `name` on `earlierLine` and on `line`
  };
  Kind kind = Kind::kNeither;
  int line = 0;            // from 1
  qsizetype column = 0;    // the character on the line, from 1; 0 where the kind names none
  char32_t codePoint = 0;  // the character at fault, where the kind names one
  QString name;            // the setting as written (with its group, for kNotRead, kEscapedName, kLookAlike)
  QString meant;           // the setting of ours that the line stands for
  QString characters;      // kLookAlike: the characters outside ASCII, as "U+0456, U+0435"
  int earlierLine = 0;     // kWrittenTwice
};

// The message for `problem` in `file` (the path as shown), in the user's
// language: one or more whole sentences that name the file, the line and
// what to do.
QString SettingsProblemText(const SettingsProblem& problem, const QString& file);
