#include "settings_format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include "hidden_characters.h"
#include "secret_bytes.h"
#include "setting_names.h"
#include "text_position.h"

namespace {
// This file's messages, in the translators' context "SettingsFormat".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(SettingsFormat)
};
}  // namespace

static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// What one line is found to be, or why it is refused (`error`, a message).
namespace {
struct LineReading {
  SettingsLine line;
  QString meant;  // a setting line: the setting its name stands for, or empty
  QString error;
};
}  // namespace

static bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

static QStringView TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

// A character that a line may not hold: the control characters but tab, C1
// included. Other INI readers drop some of them silently. U+FEFF has a rule
// of its own (see ByteOrderMarkProblem).
static bool IsControl(char16_t c) { return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F); }

// Why one of our settings' lines holds a character that hides in it (see
// hidden_characters.h), or an empty string; `meant` is the setting.
static QString HiddenCharacterProblem(QStringView line, const QString& meant, const QString& file, int number) {
  const std::optional<HiddenCharacter> found = FindHiddenCharacter(line, line.indexOf(QLatin1Char('=')));
  if (!found) return {};
  const QString character = CodePointName(found->codePoint);
  const QString lineNumber = QString::number(number);
  const QString place = QString::number(PositionIn(line, found->index).character);
  using Kind = HiddenCharacter::Kind;
  switch (found->kind) {
    case Kind::kStrayVariationSelector:
      return Text::tr(
                 "The settings file %1 holds the variation selector %2 on line %3, at character %4, in the value "
                 "of %5, after a character that it does not change: it shows nothing there and would become "
                 "part of the value unseen. Remove it; after an emoji or an ideograph it may stay.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kSpaceInName:
      return Text::tr(
                 "The settings file %1 holds the character %2 on line %3, at character %4, in the name of the "
                 "setting %5; it looks like a space but is not an ordinary one. Remove it: write it as %5.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kInvisibleInName:
      return Text::tr(
                 "The settings file %1 holds the invisible character %2 on line %3, at character %4, in the name of "
                 "the setting %5. Remove it: write it as %5.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kSpaceInValue:
      return Text::tr(
                 "The settings file %1 holds the character %2 on line %3, at character %4, in the value of %5; it "
                 "looks like a space or like nothing, but is not an ordinary space, and would become part of the "
                 "value unseen. Write an ordinary space there, or remove it.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kInvisibleInValue:
      return Text::tr(
                 "The settings file %1 holds the invisible character %2 on line %3, at character %4, in the value of "
                 "%5. It would become part of the value unseen, or change how the rest is shown. Remove it.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kBrailleBlankAtValueEnd:
      return Text::tr(
                 "The settings file %1 holds the blank braille pattern %2 on line %3, at character %4, at an end "
                 "of the value of %5, where it looks like a space or like nothing and would become part of the "
                 "value unseen. Remove it; inside the value it may stay.")
          .arg(file, character, lineNumber, place, meant);
    case Kind::kJoinerAtValueEnd:
      return Text::tr(
                 "The settings file %1 holds the invisible joiner %2 on line %3, at character %4, at an end of the "
                 "value of %5, where it joins nothing and cannot be seen. Remove it; between two letters inside the "
                 "value it may stay.")
          .arg(file, character, lineNumber, place, meant);
  }
  return {};
}

// A quote that runs to the end of the line, in the setting `name` in `file`
// on line `line`. Arguments go in at once, so that a '%' in a path stays as
// it is.
static QString OpenQuoteMessage(const QString& name, const QString& file, int line) {
  return Text::tr(
             "The setting %1 in %2, line %3, opens a double quote that the line does not close. End the value "
             "with a double quote, for example %1=\"a b\".")
      .arg(name, file, QString::number(line));
}

// The characters that an unquoted value may not hold, each with the message
// that refuses it (%1 the setting, %2 the file, %3 the line).
namespace {
struct UnquotedRefusal {
  char16_t character;
  const char* message;
};
}  // namespace
static constexpr UnquotedRefusal kUnquotedRefusals[] = {
    {u',', QT_TRANSLATE_NOOP("SettingsFormat",
                             "The setting %1 in %2, line %3, holds a comma, which the settings file reads as a list. "
                             "Put the value in double quotes, for example %1=\"a,b\".")},
    {u';', QT_TRANSLATE_NOOP("SettingsFormat",
                             "The setting %1 in %2, line %3, holds a semicolon, which other readers take as the start "
                             "of a comment. Put the value in double quotes, for example %1=\"a;b\".")},
    {u'"',
     QT_TRANSLATE_NOOP("SettingsFormat",
                       "The setting %1 in %2, line %3, holds a double quote inside its value. Put the whole "
                       "value in double quotes and write a quote inside them as \\\", for example %1=\"a\\\"b\".")},
    {u'\\', QT_TRANSLATE_NOOP("SettingsFormat",
                              "The setting %1 in %2, line %3, holds a backslash, which the settings file reads as the "
                              "start of an escape. Put the value in double quotes and write the backslash twice, for "
                              "example %1=\"a\\\\b\".")},
};

// The value of a quoted `text` (which starts with '"'), unescaped into
// `value`, or a message.
static QString ReadQuotedValue(QStringView text, const QString& name, const QString& file, int line, QString& value) {
  qsizetype i = 1;
  for (; i < text.size() && text[i] != QLatin1Char('"'); ++i) {
    if (text[i] != QLatin1Char('\\')) {
      value.append(text[i]);
      continue;
    }
    if (i + 1 < text.size() && (text[i + 1] == QLatin1Char('"') || text[i + 1] == QLatin1Char('\\'))) {
      value.append(text[++i]);
      continue;
    }
    return Text::tr(
               "The setting %1 in %2, line %3, holds a backslash that is followed by neither \" nor \\. Inside "
               "double quotes write \\\" for a "
               "quote and \\\\ for a backslash; other readers would take any other escape differently.")
        .arg(name, file, QString::number(line));
  }
  if (i == text.size()) return OpenQuoteMessage(name, file, line);
  if (i + 1 != text.size()) {
    return Text::tr(
               "The setting %1 in %2, line %3, holds text after its closing double quote. Put the whole value inside "
               "the quotes, for "
               "example %1=\"a b\".")
        .arg(name, file, QString::number(line));
  }
  return {};
}

// The value of an unquoted `text` into `value`, or the message of the first
// character it may not hold (kUnquotedRefusals).
static QString ReadUnquotedValue(QStringView text, const QString& name, const QString& file, int line, QString& value) {
  for (const QChar c : text) {
    for (const UnquotedRefusal& refusal : kUnquotedRefusals) {
      if (c == refusal.character) return Text::tr(refusal.message).arg(name, file, QString::number(line));
    }
    value.append(c);
  }
  return {};
}

// The value of a setting line, unquoted, or a message. `raw` is everything
// after the first '='.
static QString ReadValue(QStringView raw, const QString& name, const QString& file, int line, QString& value) {
  const QStringView text = TrimBlanks(raw);
  value.reserve(text.size());  // room once: growing would leave copies of the key behind
  const QString problem = text.startsWith(QLatin1Char('"')) ? ReadQuotedValue(text, name, file, line, value)
                                                            : ReadUnquotedValue(text, name, file, line, value);
  if (!problem.isEmpty()) return problem;
  if (value.startsWith(QLatin1Char('@'))) {
    return Text::tr(
               "The setting %1 in %2, line %3, starts with @, which the settings file reads as a typed value, not "
               "plain text. Choose a value "
               "that does not start with @.")
        .arg(name, file, QString::number(line));
  }
  return {};
}

// For a name that is not ours, only what would join lines for other readers
// is refused: a quote left open and a backslash at the end. Whatever else its
// value holds means something only to others.
static bool EndsInBackslash(QStringView text) {
  qsizetype backslashes = 0;
  while (backslashes < text.size() && text[text.size() - 1 - backslashes] == QLatin1Char('\\')) ++backslashes;
  return backslashes % 2 == 1;
}

// Whether other readers would go on reading `text` into the next line: a
// quote left open, or a backslash escaping the line break.
static bool LeavesLineOpen(QStringView text) {
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\\')) {
      ++i;
    } else if (text[i] == QLatin1Char('"')) {
      quoted = !quoted;
    }
  }
  return quoted || EndsInBackslash(text);
}

static QString CheckOtherValue(QStringView raw, const QString& name, const QString& file, int line) {
  if (EndsInBackslash(raw)) {
    return Text::tr(
               "The setting %1 in %2, line %3, ends in a backslash, which other readers take as joining the next line "
               "to it. Put the value "
               "in double quotes and write the backslash twice.")
        .arg(name, file, QString::number(line));
  }
  if (!LeavesLineOpen(raw)) return {};
  return OpenQuoteMessage(name, file, line);
}

// Why a line holds U+FEFF, or an empty string. Only the byte-order mark at
// the very start of the file is taken off before the lines are read; any
// other is invisible, and QSettings and other readers drop one at the start
// of a line or keep it as part of a name, so they would see another name.
static QString ByteOrderMarkProblem(QStringView text, const QString& file, const QString& lineNumber) {
  const qsizetype at = text.indexOf(QChar::ByteOrderMark);
  if (at < 0) return {};
  return Text::tr(
             "The settings file %1 holds the invisible character U+FEFF (a zero-width no-break space, or "
             "byte-order mark) on line %2, at character %3, where other readers drop it or take it as part of "
             "a name: only one byte-order mark, at the very start of the file, may stand. Remove it.")
      .arg(file, lineNumber, QString::number(PositionIn(text, at).character));
}

// Why a line holds a control character, or an empty string.
static QString ControlCharacterProblem(QStringView text, const QString& file, const QString& lineNumber) {
  for (const QChar c : text) {
    if (IsControl(c.unicode())) {
      return Text::tr(
                 "The settings file %1 holds the control character U+%2 on line %3, which other readers "
                 "drop or take as a line break. Remove it.")
          .arg(file, QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper(), lineNumber);
    }
  }
  return {};
}

static QString NeitherMessage(const QString& file, const QString& lineNumber) {
  return Text::tr(
             "The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a "
             "[group], a comment (starting with ; or #) nor blank. Correct or remove that line.")
      .arg(file, lineNumber);
}

// A comment starting with #: other readers take such a line for a setting
// whose name starts with #, so a quote left open in it would join the next
// lines to it there.
static QString HashCommentProblem(QStringView trimmed, const QString& file, const QString& lineNumber) {
  if (!LeavesLineOpen(trimmed)) return {};
  return Text::tr(
             "The settings file %1 holds a comment on line %2 with a double quote left open or a "
             "backslash at its end, which other readers take as joining the next line to it. Start the "
             "comment with ; instead of #.")
      .arg(file, lineNumber);
}

// A [group] line: sets `group`, or gives the message.
static QString ReadGroupLine(QStringView trimmed, QString& group, const QString& file, const QString& lineNumber) {
  const QStringView name = TrimBlanks(trimmed.sliced(1, trimmed.size() - 1).chopped(trimmed.endsWith(']') ? 1 : 0));
  if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 2 || name.isEmpty() ||
      name.contains(QRegularExpression(QStringLiteral("[][\"\\\\;]")))) {
    return NeitherMessage(file, lineNumber);
  }
  group = name == QLatin1String("General") ? QString() : name.toString();
  return {};
}

// A Name=value line: fills in `line`'s name and, for one of our settings,
// its value, and `meant` with the setting the name stands for (see
// SettingMeantBy); or gives the message. `text` is the whole line.
static QString ReadSettingLine(QStringView text, QStringView trimmed, SettingsLine& line, QString& meant,
                               const QString& file, int number) {
  const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
  const QStringView name = equals < 0 ? QStringView() : TrimBlanks(trimmed.first(equals));
  if (name.isEmpty() || name.contains(QLatin1Char('"')) || name.contains(QLatin1Char(';')) ||
      name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))) {
    return NeitherMessage(file, QString::number(number));
  }
  line.name = name.toString();
  const QStringView value = trimmed.sliced(equals + 1);
  meant = SettingMeantBy(line.name);
  if (meant.isEmpty()) return CheckOtherValue(value, line.name, file, number);
  if (QString problem = ReadValue(value, line.name, file, number, line.value); !problem.isEmpty()) return problem;
  // Checked after the form, so that a value that other readers would take
  // for another line is named as such first.
  return HiddenCharacterProblem(text, meant, file, number);
}

// Reads one line; `group` is the current group, updated by a group line.
static LineReading ReadLine(QStringView text, QString& group, const QString& file, int number) {
  LineReading reading;
  SettingsLine& line = reading.line;
  const QString lineNumber = QString::number(number);
  reading.error = ByteOrderMarkProblem(text, file, lineNumber);
  if (reading.error.isEmpty()) reading.error = ControlCharacterProblem(text, file, lineNumber);
  if (!reading.error.isEmpty()) return reading;
  const QStringView trimmed = TrimBlanks(text);
  if (trimmed.isEmpty()) {
    line.kind = SettingsLine::Kind::kBlank;
  } else if (trimmed.startsWith(QLatin1Char(';'))) {
    line.kind = SettingsLine::Kind::kComment;
  } else if (trimmed.startsWith(QLatin1Char('#'))) {
    line.kind = SettingsLine::Kind::kComment;
    reading.error = HashCommentProblem(trimmed, file, lineNumber);
  } else if (trimmed.startsWith(QLatin1Char('['))) {
    line.kind = SettingsLine::Kind::kGroup;
    reading.error = ReadGroupLine(trimmed, group, file, lineNumber);
  } else {
    line.kind = SettingsLine::Kind::kSetting;
    reading.error = ReadSettingLine(text, trimmed, line, reading.meant, file, number);
  }
  line.topLevel = group.isEmpty();
  return reading;
}

// Whether a setting line whose name stands for `meant` is one of ours
// somewhere a reader would pass over it: in another case, under another
// group, or spelt with escapes. Returns the setting's proper name then.
static QString MisplacedSettingName(const SettingsLine& line, const QString& meant) {
  if (meant.isEmpty() || (line.topLevel && line.name == meant)) return {};
  return meant;
}

// How a file's lines end, as far as a carriage return alone is concerned.
namespace {
enum class LineEnds {
  kNoLineFeed,  // no line feed at all: every line break is a CR alone
  kLineFeed,    // a line feed ends some lines without a CR before it
  kCrLf,        // every line feed has a CR before it
};
}  // namespace

static LineEnds LineEndsOf(QByteArrayView bytes) {
  if (!bytes.contains('\n')) return LineEnds::kNoLineFeed;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return LineEnds::kLineFeed;
  }
  return LineEnds::kCrLf;
}

// A carriage return alone that ends a line in a file whose other lines end
// with a line feed or CR LF (`ends`): `cat` and most editors show what
// follows it as part of the same line (or hide what comes before), while
// other readers start a new line there, so the two would see different
// settings. `line` is the line it ends, `characters` that line's length. A
// file that ends every line with a carriage return alone is read as such.
static QString LoneCarriageReturnMessage(const QString& file, int line, qsizetype characters, LineEnds ends) {
  if (ends == LineEnds::kCrLf) {
    return Text::tr(
               "The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no "
               "line: the file's other lines end with CR LF (a carriage return and a line feed). Some programs "
               "show what follows it as part of that line and others as a line of its own. Remove it, or end "
               "the line there as the others end.")
        .arg(file, QString::number(line), QString::number(characters + 1));
  }
  return Text::tr(
             "The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: "
             "the file's other lines end with a line feed. Some programs show what follows it as part of that line "
             "and others as a line of its own. Remove it, or end the line there as the others end.")
      .arg(file, QString::number(line), QString::number(characters + 1));
}

namespace {
// One line of the file's bytes and the line break that ends it.
struct RawLine {
  QByteArrayView text;
  QByteArrayView ending;  // "\n", "\r\n", "\r", or empty at the end of the file
};
}  // namespace

// The line that starts at `start`; `start` moves on to the next one.
static RawLine NextLine(QByteArrayView bytes, qsizetype& start) {
  qsizetype end = start;
  while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
  qsizetype next = end;
  if (next < bytes.size()) next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
  const RawLine line{bytes.sliced(start, end - start), bytes.sliced(end, next - end)};
  start = next;
  return line;
}

// Why a setting line read as `reading` cannot stand where it is: one of
// ours that a reader would pass over, or a name written twice at the top
// level (`lineOfName` holds the lines of the names seen so far there).
static QString PlacementProblem(const LineReading& reading, const QString& group, QHash<QString, int>& lineOfName,
                                const QString& file, int number) {
  const SettingsLine& setting = reading.line;
  if (const QString proper = MisplacedSettingName(setting, reading.meant); !proper.isEmpty()) {
    const QString written = group.isEmpty() ? setting.name : group + QLatin1Char('/') + setting.name;
    const QString others = CharactersOutsideAscii(setting.name);
    return others.isEmpty() ? Text::tr(
                                  "The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at "
                                  "the top of the file or under [General].")
                                  .arg(file, written, QString::number(number), proper)
                            : Text::tr(
                                  "The settings file %1 holds “%2” on line %3, which looks like %4 but is written with "
                                  "characters from outside the Latin alphabet (%5), so it is not read: write it as %4 "
                                  "in Latin letters, at the top of the file or under [General].")
                                  .arg(file, written, QString::number(number), proper, others);
  }
  if (!setting.topLevel) return {};
  if (const int earlier = lineOfName.value(setting.name); earlier != 0) {
    return Text::tr("The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.")
        .arg(setting.name, file, QString::number(earlier), QString::number(number));
  }
  lineOfName.insert(setting.name, number);
  return {};
}

// Decodes one line as UTF-8 and reads it, or gives the message; `ends`: how
// the file's lines end.
static LineReading DecodeAndReadLine(const RawLine& raw, LineEnds ends, QString& group, const QString& file,
                                     int number) {
  LineReading reading;
  // A U+FEFF at the line's start kept, not dropped, so that it is refused.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
  QString decoded = utf8.decode(raw.text);
  if (utf8.hasError() || raw.text.contains('\0')) {
    reading.error = Text::tr(
                        "The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or "
                        "remove it.")
                        .arg(file, QString::number(number));
  } else if (ends != LineEnds::kNoLineFeed && raw.ending == QByteArrayView("\r")) {
    reading.error = LoneCarriageReturnMessage(file, number, PositionIn(decoded, decoded.size()).character - 1, ends);
  } else {
    reading = ReadLine(decoded, group, file, number);
  }
  ClearSecretText(decoded);  // the line may hold the key
  return reading;
}

ParsedSettings ParseSettings(QByteArrayView bytes, const QString& file) {
  ParsedSettings parsed;
  if (bytes.startsWith(QByteArrayView(kByteOrderMark))) {
    parsed.byteOrderMark = QByteArray(kByteOrderMark);
    bytes = bytes.sliced(parsed.byteOrderMark.size());
  }
  const LineEnds ends = LineEndsOf(bytes);
  QString group;
  QHash<QString, int> lineOfName;
  int number = 0;
  for (qsizetype start = 0; start < bytes.size();) {
    ++number;
    const RawLine raw = NextLine(bytes, start);
    LineReading reading = DecodeAndReadLine(raw, ends, group, file, number);
    if (reading.error.isEmpty() && reading.line.kind == SettingsLine::Kind::kSetting) {
      reading.error = PlacementProblem(reading, group, lineOfName, file, number);
    }
    if (!reading.error.isEmpty()) {
      parsed.Clear();
      parsed.error = reading.error;
      ClearSecretText(reading.line.value);
      return parsed;
    }
    reading.line.text = raw.text.toByteArray();
    reading.line.ending = raw.ending.toByteArray();
    const SettingsLine& setting = reading.line;
    if (setting.kind == SettingsLine::Kind::kSetting && setting.topLevel) {
      if (setting.name == QLatin1String(kCipherKeySetting)) parsed.cipherKey = {{setting.value, number}};
      if (setting.name == QLatin1String(kCodePageSetting)) parsed.codePage = {{setting.value, number}};
    }
    parsed.lines.append(std::move(reading.line));
  }
  return parsed;
}

ParsedSettings& ParsedSettings::operator=(ParsedSettings&& other) noexcept {
  if (this != &other) {
    Clear();
    byteOrderMark = std::move(other.byteOrderMark);
    lines = std::move(other.lines);
    error = std::move(other.error);
    cipherKey = std::move(other.cipherKey);
    codePage = std::move(other.codePage);
  }
  return *this;
}

void ParsedSettings::Clear() {
  // Lines first: the found values share their text, which can be cleared
  // only once no other copy holds it.
  for (SettingsLine& line : lines) {
    ClearSecretText(line.value);
    ClearSecretBytes(line.text);
  }
  lines.clear();
  for (auto* found : {&cipherKey, &codePage}) {
    if (*found) ClearSecretText((*found)->value);
    found->reset();
  }
}

// Whether a value must go in double quotes to be read back as it is.
static bool NeedsQuotes(const QString& value) {
  if (value.isEmpty()) return false;
  if (IsBlank(value.front()) || IsBlank(value.back())) return true;
  for (const QChar c : value) {
    if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\\')) return true;
  }
  return false;
}

std::optional<QByteArray> FormatSetting(const QString& name, const QString& value) {
  if (value.startsWith(QLatin1Char('@'))) return std::nullopt;
  for (const QChar c : value) {
    if (IsControl(c.unicode()) || c == QChar::ByteOrderMark || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      return std::nullopt;
    }
  }
  QString line = name + QLatin1Char('=');
  if (NeedsQuotes(value)) {
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    line += QLatin1Char('"') + escaped + QLatin1Char('"');
  } else {
    line += value;
  }
  return line.toUtf8();
}
