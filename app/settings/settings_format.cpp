#include "settings_format.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include "hidden_characters.h"
#include "secret_bytes.h"
#include "setting_names.h"
#include "settings_lines.h"
#include "text_position.h"

static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

using Problem = std::optional<SettingsProblem>;
using Kind = SettingsProblem::Kind;

// The problem of the kind given on line `line`, naming the setting `name`.
static SettingsProblem ProblemOf(Kind kind, int line, const QString& name = {}) {
  SettingsProblem problem;
  problem.kind = kind;
  problem.line = line;
  problem.name = name;
  return problem;
}

// What one line is found to be, or why it is refused.
namespace {
struct LineReading {
  SettingsLine line;
  QString meant;  // a setting line: the setting its name stands for, or empty
  Problem problem;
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

// A character that hides in one of our settings' lines (see
// hidden_characters.h); `meant` is the setting.
static Problem HiddenCharacterProblem(QStringView line, const QString& meant, int number) {
  const std::optional<HiddenCharacter> found = FindHiddenCharacter(line, line.indexOf(QLatin1Char('=')));
  if (!found) return std::nullopt;
  static constexpr std::pair<HiddenCharacter::Kind, Kind> kKinds[] = {
      {HiddenCharacter::Kind::kSpaceInName, Kind::kSpaceInName},
      {HiddenCharacter::Kind::kInvisibleInName, Kind::kInvisibleInName},
      {HiddenCharacter::Kind::kSpaceInValue, Kind::kSpaceInValue},
      {HiddenCharacter::Kind::kInvisibleInValue, Kind::kInvisibleInValue},
      {HiddenCharacter::Kind::kStrayVariationSelector, Kind::kStrayVariationSelector},
      {HiddenCharacter::Kind::kBrailleBlankAtValueEnd, Kind::kBrailleBlankAtValueEnd},
      {HiddenCharacter::Kind::kJoinerAtValueEnd, Kind::kJoinerAtValueEnd},
  };
  SettingsProblem problem = ProblemOf(Kind::kInvisibleInValue, number);
  for (const auto& [hidden, kind] : kKinds) {
    if (hidden == found->kind) problem.kind = kind;
  }
  problem.column = PositionIn(line, found->index).character;
  problem.codePoint = found->codePoint;
  problem.meant = meant;
  return problem;
}

// The characters that an unquoted value may not hold, each with its kind.
static constexpr std::pair<char16_t, Kind> kUnquotedRefusals[] = {
    {u',', Kind::kComma},
    {u';', Kind::kSemicolon},
    {u'"', Kind::kQuote},
    {u'\\', Kind::kBackslash},
};

// The value of a quoted `text` (which starts with '"'), unescaped into
// `value`, or its problem.
static Problem ReadQuotedValue(QStringView text, const QString& name, int line, QString& value) {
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
    return ProblemOf(Kind::kOtherEscape, line, name);
  }
  if (i == text.size()) return ProblemOf(Kind::kOpenQuote, line, name);
  if (i + 1 != text.size()) return ProblemOf(Kind::kTextAfterQuote, line, name);
  return std::nullopt;
}

// The value of an unquoted `text` into `value`, or the problem of the first
// character it may not hold.
static Problem ReadUnquotedValue(QStringView text, const QString& name, int line, QString& value) {
  for (const QChar c : text) {
    for (const auto& [character, kind] : kUnquotedRefusals) {
      if (c == character) return ProblemOf(kind, line, name);
    }
    value.append(c);
  }
  return std::nullopt;
}

// The value of a setting line, unquoted, or its problem. `raw` is everything
// after the first '='.
static Problem ReadValue(QStringView raw, const QString& name, int line, QString& value) {
  const QStringView text = TrimBlanks(raw);
  value.reserve(text.size());  // room once: growing would leave copies of the key behind
  if (Problem problem = text.startsWith(QLatin1Char('"')) ? ReadQuotedValue(text, name, line, value)
                                                          : ReadUnquotedValue(text, name, line, value)) {
    return problem;
  }
  if (value.startsWith(QLatin1Char('@'))) return ProblemOf(Kind::kTypedValue, line, name);
  return std::nullopt;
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

static Problem CheckOtherValue(QStringView raw, const QString& name, int line) {
  if (EndsInBackslash(raw)) return ProblemOf(Kind::kEndsInBackslash, line, name);
  if (LeavesLineOpen(raw)) return ProblemOf(Kind::kOpenQuote, line, name);
  return std::nullopt;
}

// U+FEFF in a line. Only the byte-order mark at the very start of the file
// is taken off before the lines are read; any other is invisible, and
// QSettings and other readers drop one at the start of a line or keep it as
// part of a name, so they would see another name.
static Problem ByteOrderMarkProblem(QStringView text, int line) {
  const qsizetype at = text.indexOf(QChar::ByteOrderMark);
  if (at < 0) return std::nullopt;
  SettingsProblem problem = ProblemOf(Kind::kByteOrderMark, line);
  problem.column = PositionIn(text, at).character;
  problem.codePoint = QChar::ByteOrderMark;
  return problem;
}

// A control character in a line.
static Problem ControlCharacterProblem(QStringView text, int line) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsControl(text[i].unicode())) continue;
    SettingsProblem problem = ProblemOf(Kind::kControlCharacter, line);
    problem.column = PositionIn(text, i).character;
    problem.codePoint = text[i].unicode();
    return problem;
  }
  return std::nullopt;
}

// A comment starting with #: other readers take such a line for a setting
// whose name starts with #, so a quote left open in it would join the next
// lines to it there.
static Problem HashCommentProblem(QStringView trimmed, int line) {
  if (!LeavesLineOpen(trimmed)) return std::nullopt;
  return ProblemOf(Kind::kHashCommentLeftOpen, line);
}

// A [group] line: sets `group`, or gives the problem.
static Problem ReadGroupLine(QStringView trimmed, QString& group, int line) {
  const QStringView name = TrimBlanks(trimmed.sliced(1, trimmed.size() - 1).chopped(trimmed.endsWith(']') ? 1 : 0));
  if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 2 || name.isEmpty() ||
      name.contains(QRegularExpression(QStringLiteral("[][\"\\\\;]")))) {
    return ProblemOf(Kind::kNeither, line);
  }
  group = name == QLatin1String("General") ? QString() : name.toString();
  return std::nullopt;
}

// A Name=value line: fills in `line`'s name and, for one of our settings,
// its value, and `meant` with the setting the name stands for (see
// SettingMeantBy); or gives the problem. `text` is the whole line.
static Problem ReadSettingLine(QStringView text, QStringView trimmed, SettingsLine& line, QString& meant, int number) {
  const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
  const QStringView name = equals < 0 ? QStringView() : TrimBlanks(trimmed.first(equals));
  if (name.isEmpty() || name.contains(QLatin1Char('"')) || name.contains(QLatin1Char(';')) ||
      name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))) {
    return ProblemOf(Kind::kNeither, number);
  }
  line.name = name.toString();
  const QStringView value = trimmed.sliced(equals + 1);
  meant = SettingMeantBy(line.name);
  if (meant.isEmpty()) return CheckOtherValue(value, line.name, number);
  if (Problem problem = ReadValue(value, line.name, number, line.value)) return problem;
  // Checked after the form, so that a value that other readers would take
  // for another line is named as such first.
  return HiddenCharacterProblem(text, meant, number);
}

// Reads one line; `group` is the current group, updated by a group line.
static LineReading ReadLine(QStringView text, QString& group, int number) {
  LineReading reading;
  SettingsLine& line = reading.line;
  reading.problem = ByteOrderMarkProblem(text, number);
  if (!reading.problem) reading.problem = ControlCharacterProblem(text, number);
  if (reading.problem) return reading;
  const QStringView trimmed = TrimBlanks(text);
  if (trimmed.isEmpty()) {
    line.kind = SettingsLine::Kind::kBlank;
  } else if (trimmed.startsWith(QLatin1Char(';'))) {
    line.kind = SettingsLine::Kind::kComment;
  } else if (trimmed.startsWith(QLatin1Char('#'))) {
    line.kind = SettingsLine::Kind::kComment;
    reading.problem = HashCommentProblem(trimmed, number);
  } else if (trimmed.startsWith(QLatin1Char('['))) {
    line.kind = SettingsLine::Kind::kGroup;
    reading.problem = ReadGroupLine(trimmed, group, number);
  } else {
    line.kind = SettingsLine::Kind::kSetting;
    reading.problem = ReadSettingLine(text, trimmed, line, reading.meant, number);
  }
  line.topLevel = group.isEmpty();
  return reading;
}

// A carriage return alone that ends a line in a file whose other lines end
// with a line feed or CR LF (`ends`): `cat` and most editors show what
// follows it as part of the same line (or hide what comes before), while
// other readers start a new line there, so the two would see different
// settings. `line` is the line it ends, `characters` that line's length. A
// file that ends every line with a carriage return alone is read as such.
static SettingsProblem LoneCarriageReturnProblem(int line, qsizetype characters, LineEnds ends) {
  SettingsProblem problem = ProblemOf(
      ends == LineEnds::kCrLf ? Kind::kLoneCarriageReturnAmongCrLf : Kind::kLoneCarriageReturnAmongLineFeeds, line);
  problem.column = characters + 1;
  problem.codePoint = u'\r';
  return problem;
}

// Why a setting line read as `reading` cannot stand where it is: one of
// ours that a reader would pass over (in another case, under another group,
// or spelt with look-alike letters), one of ours spelt with escapes (which
// QSettings reads as ours, unlike a person), or a name written twice at the
// top level (`lineOfName` holds the lines of the names seen so far there).
static Problem PlacementProblem(const LineReading& reading, const QString& group, QHash<QString, int>& lineOfName,
                                int number) {
  const SettingsLine& setting = reading.line;
  if (!reading.meant.isEmpty() && !(setting.topLevel && setting.name == reading.meant)) {
    // Escapes may spell letters from outside ASCII, or our very name.
    const QString asRead = NameAsOtherReadersSeeIt(setting.name);
    const QString others = CharactersOutsideAscii(asRead);
    const Kind kind = !others.isEmpty()                             ? Kind::kLookAlike
                      : setting.topLevel && asRead == reading.meant ? Kind::kEscapedName
                                                                    : Kind::kNotRead;
    SettingsProblem problem =
        ProblemOf(kind, number, group.isEmpty() ? setting.name : group + QLatin1Char('/') + setting.name);
    problem.meant = reading.meant;
    problem.characters = others;
    return problem;
  }
  if (!setting.topLevel) return std::nullopt;
  if (const int earlier = lineOfName.value(setting.name); earlier != 0) {
    SettingsProblem problem = ProblemOf(Kind::kWrittenTwice, number, setting.name);
    problem.earlierLine = earlier;
    return problem;
  }
  lineOfName.insert(setting.name, number);
  return std::nullopt;
}

// Decodes one line as UTF-8 and reads it, or gives the problem; `ends`: how
// the file's lines end.
static LineReading DecodeAndReadLine(const RawLine& raw, LineEnds ends, QString& group, int number) {
  LineReading reading;
  // A U+FEFF at the line's start kept, not dropped, so that it is refused.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
  QString decoded = utf8.decode(raw.text);
  if (utf8.hasError() || raw.text.contains('\0')) {
    reading.problem = ProblemOf(Kind::kNotUtf8, number);
  } else if (ends != LineEnds::kNoLineFeed && raw.ending == QByteArrayView("\r")) {
    reading.problem = LoneCarriageReturnProblem(number, PositionIn(decoded, decoded.size()).character - 1, ends);
  } else {
    reading = ReadLine(decoded, group, number);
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
    LineReading reading = DecodeAndReadLine(raw, ends, group, number);
    if (!reading.problem && reading.line.kind == SettingsLine::Kind::kSetting) {
      reading.problem = PlacementProblem(reading, group, lineOfName, number);
    }
    if (reading.problem) {
      parsed.Clear();
      parsed.problem = std::move(reading.problem);
      parsed.error = SettingsProblemText(*parsed.problem, file);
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
    problem = std::move(other.problem);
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
