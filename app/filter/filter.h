// nibblecrypt as a filter for scripts: --crypt and --decrypt (see
// command_line.h for the options), on the window's commands' parts (key
// sources, settings, text conversion, the decrypt notice) and on a
// QCoreApplication, with no display and no window system.
//
// It reads and writes in blocks and holds a bounded amount whatever the
// input's size. Messages go to standard error, one per line, beginning
// "nibblecrypt: ", in the user's language; never a key. The exit status is
// 0 when done, 1 when done but the decrypted text looks wrong (the result
// is written all the same, with the window's notice), 2 when refused
// (usage, key, settings, input, output), with nothing written to --output's
// file.
#pragma once

#include "command_line.h"

// The exit status of a filter run of `request`; makes its own application
// object from `argc` and `argv`.
int RunFilter(int& argc, char** argv, const FilterRequest& request);

// The filter's exit statuses.
inline constexpr int kFilterDone = 0;
inline constexpr int kFilterLooksWrong = 1;
inline constexpr int kFilterRefused = 2;
