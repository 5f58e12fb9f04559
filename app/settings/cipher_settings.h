// The settings the commands read: CipherKey and CodePage.
//
// They come from the chain of settings files (settings_chain.h): the user's
// file first, then the delivered defaults (/etc/xdg/nibblecrypt/nibblecrypt.conf
// once installed); each setting from the first file that holds it. Every file
// of the chain is read and checked afresh at every call, so an edit takes
// effect at the next click, and any file that cannot be used refuses the
// whole read: a key from further down the chain is never used in its place.
#pragma once

#include "command_key.h"

// Whether ReadCipherSettings takes the key from the files too. Where the key
// comes from elsewhere, the files' CipherKey is neither needed nor checked,
// but the files themselves are, in full.
enum class KeyFromFiles { kRead, kNotRead };

// For the rest of this run, the code page is `codePage` whatever CodePage
// the files hold (the filter's --code-page); an empty name gives the files'
// setting back. The files are still read and checked in full.
void OverrideCodePage(const QString& codePage);

// Reads and checks the settings: the code page, and with kRead the key, its
// file, and kUserFile or kDefaults as its source (kNone with kNotRead). A
// message never shows the key itself; it names the file and, where one line
// is at fault, the line.
CommandKey ReadCipherSettings(KeyFromFiles keyFromFiles = KeyFromFiles::kRead);
