// What the key dialog's OK does with what was typed and chosen, apart from
// its widgets and message boxes (key_dialog.h), so that the rules can be
// read and tested on their own.
#pragma once

#include <QString>

#include "command_key.h"

// What the dialog holds when OK is pressed, as facts, without the key.
struct KeyDialogChoice {
  bool keyTyped = false;            // the key field holds something
  bool keyServes = false;           // that key passes the key rules in the chosen code page
  bool repeated = false;            // the key is shown, or the repeat field agrees
  bool codePageUsable = false;      // the chosen code page can serve
  bool codePageChanged = false;     // it is not the one the settings gave
  bool rememberOffered = false;     // a keyring can take the key
  bool rememberChecked = false;     // "Remember the key on this computer"
  bool userFileHoldsKey = false;    // the user's settings file has a CipherKey line
  bool userFileUnreadable = false;  // it cannot be read, so it may hold one
};

// Whether OK can be pressed: a usable code page, and either a new key that
// serves and agrees with its repeat, or no key and another code page.
bool CanApply(const KeyDialogChoice& choice);

// Where OK puts a typed key.
enum class KeyStep {
  kNone,           // no key typed: the code page alone changes
  kSetForSession,  // kept until the window closes
  kRemember,       // remembered in the keyring, in place of any session key
};

// The steps of OK, in this order: the code page first, since it can be put
// back; then the key, whose keyring write cannot; then the clear-text key
// line, which the remembered key makes needless. Nothing at all when OK
// cannot be pressed.
struct ApplySteps {
  bool writeCodePage = false;
  KeyStep key = KeyStep::kNone;
  bool recordRememberChoice = false;  // the check box's state is kept for the next time
  bool removeClearTextKey = false;    // a file that cannot be read may hold a key too
};
ApplySteps PlanApply(const KeyDialogChoice& choice);

// Whether a change of the code page alone gives the key in use other bytes,
// so that texts enciphered before would no longer decrypt: only a key that a
// settings file holds as text does, and only when it is not ASCII (or cannot
// be written in the new code page at all).
bool CodePageChangesKeyBytes(const CommandKey& inUse, const QString& codePage);
