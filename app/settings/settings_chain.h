// Where the settings files are, and reading one of them with every check.
//
// The chain, first file first: the user's file
// $XDG_CONFIG_HOME/nibblecrypt/nibblecrypt.conf (~/.config when that variable
// is unset or not an absolute path), then nibblecrypt/nibblecrypt.conf in each
// folder of $XDG_CONFIG_DIRS in order (/etc/xdg when unset). Each setting
// comes from the first file that holds it. No other file is read.
//
// Paths are bytes, reached as the kernel reaches them (byte_paths.h): a name
// that is not UTF-8 still finds its file, and "link/.." is not folded as text.
//
// A file is read afresh every time, with nothing of it cached (an empty file
// found settled is not waited for again while it stays as it was). Every
// state that could hide a file's settings refuses with a message instead of
// passing on to the next file (whose key would then be used without a word):
// a folder on the way, at any level, that cannot be entered, or that is a
// link to nothing; the file's own folder and the one above it that cannot be
// read; a file that cannot be read, anything but a regular file (a link to
// one is fine), a file over 64 KB, a file that is being rewritten (it is read again
// once it has settled, and refused when it does not settle within a second),
// and whatever the format refuses (settings_format.h).
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "settings_format.h"

// The user's settings file.
QByteArray UserSettingsFile();

// Every file of the chain, the user's first; also those that do not exist.
QList<QByteArray> SettingsFileChain();

// What stands where a settings file or its folder is looked for.
enum class FoundThing { kFile, kFolder, kNamedPipe, kSocket, kDevice, kOther };

// Why a file of the chain cannot be used, as a value: a kind and the details
// its message names. The message is made from it by SettingsFileRefusalText;
// it says the same to the window and to the command line.
struct SettingsFileRefusal {
  enum class Kind {
    kUnreadable,           // `path`, the file, cannot be read: `error`, or `cause`
    kNotRegular,           // `path` is `found`, but the settings must be a regular file
    kTooLarge,             // `path` is larger than kMaxSettingsFileBytes
    kDanglingLink,         // `path` is a link to `linkTarget`, which does not exist
    kBeingChanged,         // `path` changed again at each read for kSettleLimitMs
    kFolderLinkToNothing,  // the folder `path` is a link to `linkTarget`, which does not exist
    kFileOnTheWay,         // a part of the folder's path `path` is a file
    kNotAFolder,           // `path` is `found`, where the settings' folder belongs
    kCannotEnter,          // the folder `path` cannot be looked into: `error`
    kCannotList,           // the folder `path` cannot be read: `error`
    kLinkLoop,             // `path`, the file or a folder on its way, is a link that leads round in a loop
    kFormat,               // the format refuses the file `path`: `format`
  };
  Kind kind = Kind::kUnreadable;
  QString path;                           // the file or folder at fault, as shown to the user
  QString linkTarget;                     // kDanglingLink, kFolderLinkToNothing: as shown
  FoundThing found = FoundThing::kOther;  // kNotRegular, kNotAFolder
  int error = 0;                          // an errno value, where the system gave one
  QString cause;                          // kUnreadable without `error`: the reader's own words
  SettingsProblem format;                 // kFormat
};

// The message for `refusal`, in the user's language: whole sentences that
// name the file or folder and what to do.
QString SettingsFileRefusalText(const SettingsFileRefusal& refusal);

struct SettingsFileReading {
  bool exists = false;                         // false: nothing stands at the path, which is fine
  ParsedSettings parsed;                       // the lines and settings, when the file is accepted
  std::optional<SettingsFileRefusal> refusal;  // why the file cannot be used
  QString error() const { return refusal ? SettingsFileRefusalText(*refusal) : QString(); }
};

// A file whose change time is this close to now may be in the middle of
// being rewritten (truncated, then written), and is read again once it is
// older; one that does not settle within kSettleLimitMs refuses.
inline constexpr int kSettleWindowMs = 100;
inline constexpr int kSettleLimitMs = 1000;

// Reads and parses the settings file at `path`; the bytes read are cleared
// before it returns, and `parsed` clears what it holds when it goes.
SettingsFileReading ReadSettingsFile(const QByteArray& path);

// Whether two looks at a file (stat or fstat) saw the same contents: a
// write, a truncation, a rename over it or an unlink in between changes one
// of these. The reader checks each read with it; the key dialog checks that
// the user's file is still the one it showed.
bool Unchanged(const struct stat& before, const struct stat& after);
