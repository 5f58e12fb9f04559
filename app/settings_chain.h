// Where the settings files are, and reading one of them with every check.
//
// The chain, first file first: the user's file
// $XDG_CONFIG_HOME/nibblecrypt/nibblecrypt.conf (~/.config when that variable
// is unset or not an absolute path), then nibblecrypt/nibblecrypt.conf in each
// folder of $XDG_CONFIG_DIRS in order (/etc/xdg when unset). Each setting
// comes from the first file that holds it. No other file is read.
//
// A file is read afresh every time, in one pass, with nothing cached. Every
// state that could hide a file's settings refuses with a message instead of
// passing on to the next file (whose key would then be used without a word):
// a folder on the way that cannot be entered or read, a file that cannot be
// read, anything but a regular file (a link to one is fine), a file over
// 64 KB, and whatever the format refuses (settings_format.h).
#pragma once

#include <QString>
#include <QStringList>

#include "settings_format.h"

// The user's settings file.
QString UserSettingsFile();

// Every file of the chain, the user's first; also those that do not exist.
QStringList SettingsFileChain();

struct SettingsFileReading {
  bool exists = false;    // false: nothing stands at the path, which is fine
  ParsedSettings parsed;  // parsed.error: why the file cannot be used
  QString error() const { return parsed.error; }
};

// Reads and parses the settings file at `path`; the bytes read are cleared
// before it returns. Call WipeSettings on `parsed` once done with it.
SettingsFileReading ReadSettingsFile(const QString& path);
