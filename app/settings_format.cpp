#include "settings_format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdlib>

#include "secret_wipe.h"

static QString Tr(const char* text) { return QCoreApplication::translate("SettingsFormat", text); }

static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// What one line is found to be, or why it is refused (`error`, a message).
namespace {
struct LineReading {
  SettingsLine line;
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
// included. Other INI readers drop some of them silently.
// A byte-order mark inside the file is invisible, and QSettings drops it.
static bool IsControl(char16_t c) {
  return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == QChar::ByteOrderMark;
}

// The name as QSettings understands it: %XX and %UXXXX escapes decoded and
// a backslash taken as the group separator '/'. Used only to find out whether
// a name stands for one of the settings.
static QString NameAsOtherReadersSeeIt(QStringView name) {
  QString decoded;
  for (qsizetype i = 0; i < name.size(); ++i) {
    bool ok = false;
    if (name[i] == QLatin1Char('%') && i + 5 < name.size() && name[i + 1] == QLatin1Char('U')) {
      const uint code = name.sliced(i + 2, 4).toUInt(&ok, 16);
      if (ok) {
        decoded.append(QChar(static_cast<char16_t>(code)));
        i += 5;
        continue;
      }
    }
    if (name[i] == QLatin1Char('%') && i + 2 < name.size()) {
      const uint code = name.sliced(i + 1, 2).toUInt(&ok, 16);
      if (ok) {
        decoded.append(QChar(static_cast<char16_t>(code)));
        i += 2;
        continue;
      }
    }
    decoded.append(name[i] == QLatin1Char('\\') ? QLatin1Char('/') : name[i]);
  }
  return decoded;
}

// Whether two names are the same but for one character left out, put in or
// changed, ignoring case.
static bool AtMostOneEditApart(const QString& a, const QString& b) {
  const QString x = a.toCaseFolded();
  const QString y = b.toCaseFolded();
  if (std::abs(x.size() - y.size()) > 1) return false;
  qsizetype front = 0;
  while (front < x.size() && front < y.size() && x[front] == y[front]) ++front;
  qsizetype back = 0;
  while (back < x.size() - front && back < y.size() - front && x[x.size() - 1 - back] == y[y.size() - 1 - back]) {
    ++back;
  }
  return x.size() - front - back <= 1 && y.size() - front - back <= 1;
}

// The setting a name stands for as a reader would see it or a person meant
// it, or an empty string: escapes decoded, groups left out, spaces and
// invisible characters (a no-break space copied from a web page, a zero-width
// space) dropped, and one typing slip allowed.
static QString SettingMeantBy(const QString& name) {
  QString leaf = NameAsOtherReadersSeeIt(name).section(QLatin1Char('/'), -1);
  leaf.removeIf([](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
  for (const char* setting : {kCipherKeySetting, kCodePageSetting}) {
    if (AtMostOneEditApart(leaf, QLatin1String(setting))) return QLatin1String(setting);
  }
  return {};
}

// The message start that names a setting's place: "The setting X in FILE,
// line N,". Arguments go in at once, so that a '%' in a path stays as it is.
static QString SettingAt(const QString& name, const QString& file, int line) {
  return Tr("The setting %1 in %2, line %3,").arg(name, file, QString::number(line));
}

// A quote that runs to the end of the line, for the setting `at` names.
static QString OpenQuoteMessage(const QString& at, const QString& name) {
  return Tr("%1 opens a double quote that the line does not close. End the value with a double quote, for "
            "example %2=\"a b\".")
      .arg(at, name);
}

// The value of a setting line, unquoted, or a message. `raw` is everything
// after the first '='.
static QString ReadValue(QStringView raw, const QString& name, const QString& file, int line, QString& value) {
  const QStringView text = TrimBlanks(raw);
  const QString at = SettingAt(name, file, line);
  if (text.startsWith(QLatin1Char('"'))) {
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
      return Tr("%1 holds a backslash that is followed by neither \" nor \\. Inside double quotes write \\\" for a "
                "quote and \\\\ for a backslash; other readers would take any other escape differently.")
          .arg(at);
    }
    if (i == text.size()) return OpenQuoteMessage(at, name);
    if (i + 1 != text.size()) {
      return Tr("%1 holds text after its closing double quote. Put the whole value inside the quotes, for "
                "example %2=\"a b\".")
          .arg(at, name);
    }
  } else {
    for (const QChar c : text) {
      switch (c.unicode()) {
        case u',':
          return Tr("%1 holds a comma, which the settings file reads as a list. Put the value in double quotes, "
                    "for example %2=\"a,b\".")
              .arg(at, name);
        case u';':
          return Tr("%1 holds a semicolon, which other readers take as the start of a comment. Put the value in "
                    "double quotes, for example %2=\"a;b\".")
              .arg(at, name);
        case u'"':
          return Tr("%1 holds a double quote inside its value. Put the whole value in double quotes and write a "
                    "quote inside them as \\\", for example %2=\"a\\\"b\".")
              .arg(at, name);
        case u'\\':
          return Tr("%1 holds a backslash, which the settings file reads as the start of an escape. Put the value "
                    "in double quotes and write the backslash twice, for example %2=\"a\\\\b\".")
              .arg(at, name);
        default:
          value.append(c);
      }
    }
  }
  if (value.startsWith(QLatin1Char('@'))) {
    return Tr("%1 starts with @, which the settings file reads as a typed value, not plain text. Choose a value "
              "that does not start with @.")
        .arg(at);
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
    return Tr("%1 ends in a backslash, which other readers take as joining the next line to it. Put the value "
              "in double quotes and write the backslash twice.")
        .arg(SettingAt(name, file, line));
  }
  if (!LeavesLineOpen(raw)) return {};
  return OpenQuoteMessage(SettingAt(name, file, line), name);
}

// Reads one line; `group` is the current group, updated by a group line.
static LineReading ReadLine(QStringView text, QString& group, const QString& file, int number) {
  LineReading reading;
  SettingsLine& line = reading.line;
  const QString lineNumber = QString::number(number);
  for (const QChar c : text) {
    if (IsControl(c.unicode())) {
      reading.error =
          Tr("The settings file %1 holds the control character U+%2 on line %3, which other readers "
             "drop or take as a line break. Remove it.")
              .arg(file, QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper(), lineNumber);
      return reading;
    }
  }
  const QStringView trimmed = TrimBlanks(text);
  const auto neither = [&] {
    return Tr("The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a "
              "[group], a comment (starting with ; or #) nor blank. Correct or remove that line.")
        .arg(file, lineNumber);
  };
  if (trimmed.isEmpty()) {
    line.kind = SettingsLine::Kind::kBlank;
  } else if (trimmed.startsWith(QLatin1Char(';'))) {
    line.kind = SettingsLine::Kind::kComment;
  } else if (trimmed.startsWith(QLatin1Char('#'))) {
    // Other readers take such a line for a setting whose name starts with #,
    // so a quote left open in it would join the next lines to it there.
    line.kind = SettingsLine::Kind::kComment;
    if (LeavesLineOpen(trimmed)) {
      reading.error = Tr("The settings file %1 holds a comment on line %2 with a double quote left open or a "
                         "backslash at its end, which other readers take as joining the next line to it. Start the "
                         "comment with ; instead of #.")
                          .arg(file, lineNumber);
      return reading;
    }
  } else if (trimmed.startsWith(QLatin1Char('['))) {
    const QStringView name = TrimBlanks(trimmed.sliced(1, trimmed.size() - 1).chopped(trimmed.endsWith(']') ? 1 : 0));
    if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 2 || name.isEmpty() ||
        name.contains(QRegularExpression(QStringLiteral("[][\"\\\\;]")))) {
      reading.error = neither();
      return reading;
    }
    line.kind = SettingsLine::Kind::kGroup;
    group = name == QLatin1String("General") ? QString() : name.toString();
  } else {
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    const QStringView name = equals < 0 ? QStringView() : TrimBlanks(trimmed.first(equals));
    if (name.isEmpty() || name.contains(QLatin1Char('"')) || name.contains(QLatin1Char(';')) ||
        name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))) {
      reading.error = neither();
      return reading;
    }
    line.kind = SettingsLine::Kind::kSetting;
    line.name = name.toString();
    const QStringView value = trimmed.sliced(equals + 1);
    const bool ours = !SettingMeantBy(line.name).isEmpty();
    reading.error =
        ours ? ReadValue(value, line.name, file, number, line.value) : CheckOtherValue(value, line.name, file, number);
  }
  line.topLevel = group.isEmpty();
  return reading;
}

// Whether a setting line is one of ours somewhere a reader would pass over
// it: in another case, under another group, or spelt with escapes. Returns
// the setting's proper name then.
static QString MisplacedSettingName(const SettingsLine& line) {
  const QString meant = SettingMeantBy(line.name);
  if (meant.isEmpty() || (line.topLevel && line.name == meant)) return {};
  return meant;
}

ParsedSettings ParseSettings(QByteArrayView bytes, const QString& file) {
  ParsedSettings parsed;
  if (bytes.startsWith(QByteArrayView(kByteOrderMark))) {
    parsed.byteOrderMark = QByteArray(kByteOrderMark);
    bytes = bytes.sliced(parsed.byteOrderMark.size());
  }
  QString group;
  QHash<QString, int> lineOfName;
  int number = 0;
  for (qsizetype start = 0; start < bytes.size();) {
    ++number;
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const QByteArrayView text = bytes.sliced(start, end - start);
    qsizetype next = end;
    if (next < bytes.size())
      next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
    const QByteArrayView ending = bytes.sliced(end, next - end);
    start = next;

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(text);
    if (utf8.hasError() || text.contains('\0')) {
      parsed.error = Tr("The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or "
                        "remove it.")
                         .arg(file, QString::number(number));
      break;
    }
    LineReading reading = ReadLine(decoded, group, file, number);
    WipeSecret(decoded);  // the line may hold the key
    if (!reading.error.isEmpty()) {
      parsed.error = reading.error;
      break;
    }
    reading.line.text = text.toByteArray();
    reading.line.ending = ending.toByteArray();
    if (reading.line.kind == SettingsLine::Kind::kSetting) {
      const SettingsLine& setting = reading.line;
      if (const QString proper = MisplacedSettingName(setting); !proper.isEmpty()) {
        const QString written = group.isEmpty() ? setting.name : group + QLatin1Char('/') + setting.name;
        parsed.error = Tr("The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at the top "
                          "of the file or under [General].")
                           .arg(file, written, QString::number(number), proper);
        break;
      }
      if (setting.topLevel) {
        if (const int earlier = lineOfName.value(setting.name); earlier != 0) {
          parsed.error = Tr("The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.")
                             .arg(setting.name, file, QString::number(earlier), QString::number(number));
          break;
        }
        lineOfName.insert(setting.name, number);
        if (setting.name == QLatin1String(kCipherKeySetting)) parsed.cipherKey = {{setting.value, number}};
        if (setting.name == QLatin1String(kCodePageSetting)) parsed.codePage = {{setting.value, number}};
      }
    }
    parsed.lines.append(reading.line);
  }
  if (!parsed.error.isEmpty()) {
    parsed.lines.clear();
    parsed.cipherKey.reset();
    parsed.codePage.reset();
  }
  return parsed;
}

void WipeSettings(ParsedSettings& parsed) {
  // Lines first: the found values share their text, which can be cleared
  // only once no other copy holds it.
  for (SettingsLine& line : parsed.lines) {
    WipeSecret(line.value);
    WipeSecret(line.text);
  }
  parsed.lines.clear();
  for (auto* found : {&parsed.cipherKey, &parsed.codePage}) {
    if (*found) WipeSecret((*found)->value);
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
    if (IsControl(c.unicode()) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return std::nullopt;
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
