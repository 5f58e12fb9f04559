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
// So is what a person would take for one of the settings' names or values
// and is not: a name one slip from ours (a letter left out, put in, changed,
// or two swapped), with separators (Cipher__Key) or letters of other scripts
// that look alike (Cyrillic і, by ICU's confusable skeletons); a format
// character or a space other than U+0020 and tab in our names and values,
// quoted or not (U+200C and U+200D may stand inside a value, not at its
// ends); a variation selector after a character that it does not change, so
// that it shows nothing, and the blank braille pattern at a value's ends;
// and, anywhere, a carriage return alone in a file whose lines end with a
// line feed (a file whose every line ends with CR alone is fine), and U+FEFF
// but as the one byte-order mark at the very start of the file. The names
// are told apart in setting_names.h, the hidden characters found in
// hidden_characters.h.
// Names other than the settings are checked for form and otherwise ignored;
// comments and other settings may hold any character but controls and
// U+FEFF.
// Every file accepted here means what Qt's QSettings reads from it.
//
// Nothing here shows a value in a message: a value may be the key.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "settings_problem.h"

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

// The owner of a parsed file's lines and values, which may hold the key: it
// clears them when it goes. It can be moved, not copied, so that no second
// copy shares them and keeps them alive past the clearing.
struct ParsedSettings {
  ParsedSettings() = default;
  ParsedSettings(ParsedSettings&& other) noexcept = default;
  ParsedSettings& operator=(ParsedSettings&& other) noexcept;
  ParsedSettings(const ParsedSettings&) = delete;
  ParsedSettings& operator=(const ParsedSettings&) = delete;
  ~ParsedSettings() { Clear(); }

  // Overwrites every value and line text, and empties this.
  void Clear();

  QByteArray byteOrderMark;  // the UTF-8 byte-order mark the file began with, if any
  QList<SettingsLine> lines;
  // Why the file is refused, as a value, when its format refuses it.
  std::optional<SettingsProblem> problem;
  QString error;  // empty when the file is accepted; else a message naming `file` (`problem`'s text)
  // The value of CipherKey or CodePage and the line (from 1) it is on.
  struct Found {
    QString value;
    int line = 0;
  };
  std::optional<Found> cipherKey;
  std::optional<Found> codePage;
};

// Parses the bytes of a settings file; `file` names it in messages. The
// result holds the lines only when the file is accepted.
ParsedSettings ParseSettings(QByteArrayView bytes, const QString& file);

// The line `name=value`, with the value in double quotes where it needs them.
// Returns nothing for a value that no line of this format can hold: one with a
// line break or another control character but tab, or starting with @.
std::optional<QByteArray> FormatSetting(const QString& name, const QString& value);
