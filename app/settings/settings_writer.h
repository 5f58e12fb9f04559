// Changing one setting in the user's settings file, keeping everything else.
#pragma once

#include <QString>
#include <optional>

// Sets the setting `name` to `value` in the user's settings file, or removes
// its line when `value` is empty (std::nullopt). Only that line changes: every
// other line, comment, blank line, line break and the byte-order mark stay as
// they are, byte for byte. A setting not yet in the file is added at the end
// of its top part (before the first other [group]).
//
// The path is taken as bytes and reached as the kernel reaches it
// (byte_paths.h); a link to the file is written through. The file is
// replaced atomically (a crash leaves the old file or the new one,
// never a mix); a new file is made readable by its owner alone (0600), and new
// folders on the way too (0700); an existing file keeps its mode. The file
// is written under a temporary name beside it (".nibblecrypt.conf." and a
// random number), readable by its owner alone whatever the file's mode; such
// files of ours that a crash left there are removed at the next write. A file that
// the reader refuses is left as it is, since writing it would lose what could
// not be read, and so is a value that the format cannot hold.
//
// Returns an empty string on success, else a message for the user that never
// shows the value.
QString WriteUserSetting(const QString& name, const std::optional<QString>& value);
