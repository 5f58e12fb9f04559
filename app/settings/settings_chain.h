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

#include "settings_format.h"

// The user's settings file.
QByteArray UserSettingsFile();

// Every file of the chain, the user's first; also those that do not exist.
QList<QByteArray> SettingsFileChain();

struct SettingsFileReading {
  bool exists = false;    // false: nothing stands at the path, which is fine
  ParsedSettings parsed;  // parsed.error: why the file cannot be used
  QString error() const { return parsed.error; }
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
