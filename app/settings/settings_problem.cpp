/*
 * Turns a refusal by the settings file's format into the sentences the user reads. Four helpers
 * divide the kinds of problem between them: the bytes and characters of a line, what a whole line
 * says, a setting's value, and characters hidden in our names and values. Each returns an empty
 * string for a kind that is not its own; the function at the end asks them in turn and takes the
 * first answer that is not empty. The helpers keep no state between calls.
 */
#include "settings_problem.h"

#include <QCoreApplication>

#include "setting_names.h"

namespace {
// The format's messages, in the translators' context "SettingsFormat".
struct Text {
  // Gives Text a static tr() that looks messages up in this context. Each QT_TRANSLATE_NOOP below
  // repeats the name; if the two differed, a translation would be filed under one context and
  // sought in another, and the user would see the English text.
  Q_DECLARE_TR_FUNCTIONS(SettingsFormat)
};
}  // namespace

// The messages about a value of the setting `name` (%1), in the file %2, on
// line %3. Kept whole: one table of sentences, which the one arg() call at
// its end fills alike.
static QString ValueProblemText(const SettingsProblem& problem, const QString& file) {
  using Kind = SettingsProblem::Kind;
  // Each case only picks a sentence. QT_TRANSLATE_NOOP marks it for the translation tools, which
  // cannot collect it from the variable given to tr() at the end.
  const char* text = nullptr;
  switch (problem.kind) {
    case Kind::kOtherEscape:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds a backslash that is followed by neither \" nor "
                               "\\. Inside double quotes write \\\" for a quote and \\\\ for a backslash; other "
                               "readers would take any other escape differently.");
      break;
    case Kind::kOpenQuote:
      // arg() fills every %1, so for CodePage the example reads CodePage="a b".
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, opens a double quote that the line does not close. "
                               "End the value with a double quote, for example %1=\"a b\".");
      break;
    case Kind::kTextAfterQuote:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds text after its closing double quote. Put the "
                               "whole value inside the quotes, for example %1=\"a b\".");
      break;
    case Kind::kComma:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds a comma, which the settings file reads as a "
                               "list. Put the value in double quotes, for example %1=\"a,b\".");
      break;
    case Kind::kSemicolon:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds a semicolon, which other readers take as the "
                               "start of a comment. Put the value in double quotes, for example %1=\"a;b\".");
      break;
    case Kind::kQuote:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds a double quote inside its value. Put the whole "
                               "value in double quotes and write a quote inside them as \\\", for example "
                               "%1=\"a\\\"b\".");
      break;
    case Kind::kBackslash:
      // For CipherKey the example is shown as CipherKey="a\\b", which stands for the value a\b.
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, holds a backslash, which the settings file reads as "
                               "the start of an escape. Put the value in double quotes and write the backslash twice, "
                               "for example %1=\"a\\\\b\".");
      break;
    case Kind::kTypedValue:
      // This sentence offers no quoted form, because no line of this format can hold a value that
      // starts with @; FormatSetting returns nothing for one.
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, starts with @, which the settings file reads as a "
                               "typed value, not plain text. Choose a value that does not start with @.");
      break;
    case Kind::kEndsInBackslash:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The setting %1 in %2, line %3, ends in a backslash, which other readers take as "
                               "joining the next line to it. Put the value in double quotes and write the backslash "
                               "twice.");
      break;
    default:
      // Tells SettingsProblemText that the kind belongs to another helper. A new kind lands here
      // silently, as a switch with a default draws no compiler warning about a missing case.
      return {};
  }
  // One arg() call with several strings replaces them in a single pass, so a %2 in the setting's
  // name or a %1 in the file's path is shown as it stands. That form takes strings, not numbers,
  // hence QString::number.
  return Text::tr(text).arg(problem.name, file, QString::number(problem.line));
}

// The messages about a character that hides in our setting `meant` (%5): the
// file %1, the character %2, on line %3, at character %4.
static QString HiddenCharacterText(const SettingsProblem& problem, const QString& file) {
  using Kind = SettingsProblem::Kind;
  const char* text = nullptr;
  switch (problem.kind) {
    case Kind::kStrayVariationSelector:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the variation selector %2 on line %3, at character %4, in "
                               "the value of %5, after a character that it does not change: it shows nothing there "
                               "and would become part of the value unseen. Remove it; after an emoji or an ideograph "
                               "it may stay.");
      break;
    case Kind::kSpaceInName:
      // Both places of %5 get problem.meant, the plain spelling, and not the name as written,
      // which holds the very character that has to go.
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the character %2 on line %3, at character %4, in the name "
                               "of the setting %5; it looks like a space but is not an ordinary one. Remove it: write "
                               "it as %5.");
      break;
    case Kind::kInvisibleInName:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the invisible character %2 on line %3, at character %4, in "
                               "the name of the setting %5. Remove it: write it as %5.");
      break;
    case Kind::kSpaceInValue:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the character %2 on line %3, at character %4, in the value "
                               "of %5; it looks like a space or like nothing, but is not an ordinary space, and would "
                               "become part of the value unseen. Write an ordinary space there, or remove it.");
      break;
    case Kind::kInvisibleInValue:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the invisible character %2 on line %3, at character %4, in "
                               "the value of %5. It would become part of the value unseen, or change how the rest is "
                               "shown. Remove it.");
      break;
    case Kind::kBrailleBlankAtValueEnd:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the blank braille pattern %2 on line %3, at character %4, "
                               "at an end of the value of %5, where it looks like a space or like nothing and would "
                               "become part of the value unseen. Remove it; inside the value it may stay.");
      break;
    case Kind::kJoinerAtValueEnd:
      text = QT_TRANSLATE_NOOP("SettingsFormat",
                               "The settings file %1 holds the invisible joiner %2 on line %3, at character %4, at an "
                               "end of the value of %5, where it joins nothing and cannot be seen. Remove it; between "
                               "two letters inside the value it may stay.");
      break;
    default:
      return {};
  }
  // The numbering differs from ValueProblemText: the file is %1 here and the setting comes last. A
  // new sentence in this table has to keep to it. The character goes in through CodePointName,
  // since by itself it would be as hard to see in the message as in the file.
  return Text::tr(text).arg(file, CodePointName(problem.codePoint), QString::number(problem.line),
                            QString::number(problem.column), problem.meant);
}

// The messages about the bytes or a character of a line of the file %1 that
// other readers take differently.
static QString CharacterProblemText(const SettingsProblem& problem, const QString& file) {
  using Kind = SettingsProblem::Kind;
  const QString line = QString::number(problem.line);
  const QString column = QString::number(problem.column);
  switch (problem.kind) {
    case Kind::kNotUtf8:
      return Text::tr(
                 "The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or "
                 "remove it.")
          .arg(file, line);
    // The two carriage-return cases differ in how they describe the file's other line ends,
    // because the user is told to end the line in the same way.
    case Kind::kLoneCarriageReturnAmongCrLf:
      return Text::tr(
                 "The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no "
                 "line: the file's other lines end with CR LF (a carriage return and a line feed). Some programs "
                 "show what follows it as part of that line and others as a line of its own. Remove it, or end "
                 "the line there as the others end.")
          .arg(file, line, column);
    case Kind::kLoneCarriageReturnAmongLineFeeds:
      return Text::tr(
                 "The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no "
                 "line: the file's other lines end with a line feed. Some programs show what follows it as part of "
                 "that line and others as a line of its own. Remove it, or end the line there as the others end.")
          .arg(file, line, column);
    case Kind::kByteOrderMark:
      return Text::tr(
                 "The settings file %1 holds the invisible character U+FEFF (a zero-width no-break space, or "
                 "byte-order mark) on line %2, at character %3, where other readers drop it or take it as part of "
                 "a name: only one byte-order mark, at the very start of the file, may stand. Remove it.")
          .arg(file, line, column);
    case Kind::kControlCharacter:
      return Text::tr(
                 "The settings file %1 holds the control character U+%2 on line %3, which other readers "
                 "drop or take as a line break. Remove it.")
          .arg(file, QStringLiteral("%1").arg(static_cast<uint>(problem.codePoint), 4, 16, QLatin1Char('0')).toUpper(),
               line);
    default:
      return {};
  }
}

// The messages about what a whole line of the file %1 says.
static QString LineProblemText(const SettingsProblem& problem, const QString& file) {
  using Kind = SettingsProblem::Kind;
  const QString line = QString::number(problem.line);
  switch (problem.kind) {
    case Kind::kNeither:
      return Text::tr(
                 "The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a "
                 "[group], a comment (starting with ; or #) nor blank. Correct or remove that line.")
          .arg(file, line);
    case Kind::kHashCommentLeftOpen:
      return Text::tr(
                 "The settings file %1 holds a comment on line %2 with a double quote left open or a "
                 "backslash at its end, which other readers take as joining the next line to it. Start the "
                 "comment with ; instead of #.")
          .arg(file, line);
    case Kind::kNotRead:
      return Text::tr(
                 "The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at "
                 "the top of the file or under [General].")
          .arg(file, problem.name, line, problem.meant);
    // The name itself holds percent signs here, so the single arg() call matters: in Cipher%4Bey a
    // chain of calls would take the %4 for a place to fill. The "% escapes" in the sentence is
    // left alone, as no digit follows the sign.
    case Kind::kEscapedName:
      return Text::tr(
                 "The settings file %1 holds “%2” on line %3: a name written with % escapes, which hide what it "
                 "says. Other programs read it as the setting %4, so write it plainly as %4.")
          .arg(file, problem.name, line, problem.meant);
    case Kind::kLookAlike:
      // The quoted name may look just like ours on the screen, so the list of code points in %5 is
      // what shows the user the difference.
      return Text::tr(
                 "The settings file %1 holds “%2” on line %3, which looks like %4 but is written with "
                 "characters from outside the Latin alphabet (%5), so it is not read: write it as %4 "
                 "in Latin letters, at the top of the file or under [General].")
          .arg(file, problem.name, line, problem.meant, problem.characters);
    case Kind::kWrittenTwice:
      return Text::tr("The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.")
          .arg(problem.name, file, QString::number(problem.earlierLine), line);
    default:
      return {};
  }
}

QString SettingsProblemText(const SettingsProblem& problem, const QString& file) {
  // The order does not affect the result, as no kind has a case in two helpers. All four need the
  // same signature, or the braced list has no single type.
  for (const auto text : {CharacterProblemText, LineProblemText, ValueProblemText, HiddenCharacterText}) {
    if (QString message = text(problem, file); !message.isEmpty()) return message;
  }
  // Reached for a kind that no helper has a sentence for. An empty ParsedSettings::error stands
  // for an accepted file, so every new kind needs a case in one of the helpers.
  return {};
}
