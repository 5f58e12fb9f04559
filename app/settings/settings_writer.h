// Changing one setting in the user's settings file, keeping everything else.
#pragma once

#include <QString>
#include <optional>

#include "settings_chain.h"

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
// Why a setting was not written, as a value: nothing of the file changed.
// Its text, made at the edge, is SettingWriteProblemText. Never holds the
// value.
struct SettingWriteProblem {
  enum class Kind {
    kNone,              // written, or there was no line to remove
    kValueRefused,      // the value of `setting` holds a line break or another control character, or starts with @
    kFileRefused,       // the reader refuses `file` (`refusal`): it is not changed, so that nothing in it is lost
    kCannotMakeFolder,  // the folder `folder` cannot be made: `error`
    kFolderUnusable,    // the folder `folder` cannot be used
    kNotWritten,        // `file` could not be written (`error`), and was left as it was
  };
  Kind kind = Kind::kNone;
  QString file;                                // the user's settings file, as shown to the user
  QString setting;                             // kValueRefused: the setting's name
  QString folder;                              // kCannotMakeFolder, kFolderUnusable: as shown to the user
  int error = 0;                               // kCannotMakeFolder, kNotWritten: an errno value
  std::optional<SettingsFileRefusal> refusal;  // kFileRefused
  explicit operator bool() const { return kind != Kind::kNone; }
};

// Returns no problem (kNone) on success.
SettingWriteProblem WriteUserSetting(const QString& name, const std::optional<QString>& value);

// The message for `problem`, in the user's language: whole sentences that
// name the file or folder (and the reader's own refusal) and what to do;
// empty for kNone.
QString SettingWriteProblemText(const SettingWriteProblem& problem);
