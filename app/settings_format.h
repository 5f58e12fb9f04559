// The format of nibblecrypt's settings files, read strictly.
//
// It is the INI form that users have always written for this program:
//   ; a comment            (a whole line starting with ; or #)
//   [General]              (optional; the settings belong at the top or here)
//   CipherKey=mysecret     (a value is trimmed of spaces and tabs at its ends)
//   CipherKey="my key, "   (in double quotes everything inside is kept, with
//                           \" for a quote and \\ for a backslash)
// Anything that other INI readers could take two ways is refused with a
// message that names the file and the line and says what to write instead:
// an unquoted ; , " or \ in a value, a value starting with @, an unclosed
// quote, another escape, a line that is none of the above, a setting written
// twice, and the settings' names in another case or under another group.
// Names other than the settings are checked for form and otherwise ignored.
// Every file accepted here means what Qt's QSettings reads from it.
//
// Nothing here shows a value in a message: a value may be the key.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The names of the settings that this program reads.
inline constexpr char kCipherKeySetting[] = "CipherKey";
inline constexpr char kCodePageSetting[] = "CodePage";

// Larger files are refused unread: a settings file is a few lines.
inline constexpr qsizetype kMaxSettingsFileBytes = 64 * 1024;

// One line of a settings file, as the writer needs it to keep the others.
struct SettingsLine {
  enum class Kind { kBlank, kComment, kGroup, kSetting };
  Kind kind = Kind::kBlank;
  QByteArray text;       // the line's bytes without its line break
  QByteArray ending;     // "\n", "\r\n", "\r", or empty for a last line without one
  bool topLevel = true;  // at the top of the file or under [General]
  QString name;          // kSetting: the name as written, trimmed
  QString value;         // kSetting: the value, unquoted
};

struct ParsedSettings {
  QByteArray byteOrderMark;  // the UTF-8 byte-order mark the file began with, if any
  QList<SettingsLine> lines;
  QString error;  // empty when the file is accepted; else a message naming `file`
  // The value of CipherKey or CodePage and the line (from 1) it is on.
  struct Found {
    QString value;
    int line = 0;
  };
  std::optional<Found> cipherKey;
  std::optional<Found> codePage;
};

// Clears every value and line text of `parsed`, which may hold the key, and
// empties it.
void WipeSettings(ParsedSettings& parsed);

// Parses the bytes of a settings file; `file` names it in messages. The
// result holds the lines only when the file is accepted.
ParsedSettings ParseSettings(QByteArrayView bytes, const QString& file);

// The line `name=value`, with the value in double quotes where it needs them.
// Returns nothing for a value that no line of this format can hold: one with a
// line break or another control character but tab, or starting with @.
std::optional<QByteArray> FormatSetting(const QString& name, const QString& value);
