// Why the settings refuse a command, as a value: a file of the chain that
// cannot be used, no key anywhere, or a CodePage or CipherKey that cannot
// serve. The message is made from it by SettingsRefusalText, the same for
// the window and the command line but for the missing key, where the
// command line also names its options. Nothing here holds the key.
#pragma once

#include <QString>

#include "audience.h"
#include "key_rules.h"
#include "settings_chain.h"

struct SettingsRefusal {
  enum class Kind {
    kFile,             // a file of the chain cannot be used: `file`
    kNoKey,            // no file of the chain holds CipherKey; `path` is the user's file
    kCodePageSetting,  // CodePage in `path`, line `line`, names `codePage`, which cannot serve
    kCodePageGiven,    // the code page given for this run, `codePage`, cannot serve
    kKeySetting,       // CipherKey in `path`, line `line`, breaks the key rules in `codePage`: `keyProblem`
  };
  Kind kind = Kind::kFile;
  SettingsFileRefusal file;                   // kFile
  QString path;                               // the file, as shown
  int line = 0;                               // from 1
  QString codePage;                           // see the kinds
  KeyProblem keyProblem = KeyProblem::kNone;  // kKeySetting
  qsizetype byteCount = 0;                    // kKeySetting: the key's length in the code page, where known
};

// The message for `refusal` in the user's language: whole sentences that
// name the file and, where one line is at fault, the line, and what to do
// in the words of `audience`.
QString SettingsRefusalText(const SettingsRefusal& refusal, Audience audience = Audience::kWindow);
