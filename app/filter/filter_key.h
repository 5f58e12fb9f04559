// The key and code page of one filter run: the window's sources in their
// order (key_source.h; a filter run has no session key), or the key given
// for this run alone through --key-fd or --ask-key, which then comes first.
// A key given for the run is read as UTF-8 text, like a key typed into the
// key dialog, and must keep the same rules (key_rules.h). The settings files
// are read and checked in full either way, for the code page and because a
// file that cannot be used refuses the run, as it refuses a click.
#pragma once

#include "command_key.h"
#include "command_line.h"

// The key for `request` (its --key-fd, --ask-key and --code-page), or why
// there is none in `error`. A key given for the run has the source kSession.
// May ask on the terminal and wait for the keyring's answer.
CommandKey ReadFilterKey(const FilterRequest& request);
