// The key dialog's words for what its model found and did (key_dialog_model.h
// gives facts and kinds): every text the dialog shows but its fixed ones,
// which are in key_dialog.ui. All are in the translators' context
// "KeyDialog", as whole sentences; the keyring's and the key sources' own
// messages are taken in here alone.
#pragma once

#include <QString>
#include <QStringList>

#include "key_dialog_model.h"

// The line "Key in use".
QString KeyInUseText(const CommandKey& inUse);
QString AskingKeyringText();

// The live checks' lines under the key, its repeat and "Remember".
QString KeyCountText(const InputCheck& check, const QString& codePage);
QString RepeatText(RepeatLine line);
// The note under "Remember", with the keyring's problem (kNoKeyring) and
// what the user's file holds (kFileCannotBeChecked, kFileLineRemoved).
QString RememberNoteText(RememberLine line, const KeyringReadProblem& keyring, const UserFileSettings& userFile);
// The same, from what `model` read.
QString RememberNoteText(RememberLine line, const KeyDialogModel& model);

// What the line above the buttons says when OK applied nothing, since the
// settings or the keyring's entry changed while the dialog was open; empty
// for kNothing.
QString ChangedMeanwhileText(const ChangedMeanwhile& changed);

// The warning of a code page that could not be written: nothing changed.
QString NotWrittenText(const SettingWriteProblem& problem);

// The warnings after the keyring was asked to remember the key, in the
// order they show; `codePageNow` is the one the settings give then.
QStringList RememberWarnings(const ApplyOutcome& outcome, const QString& codePageNow);

// The question before a change of the code page alone gives the files' key
// `inUse` other bytes, and its button.
struct CodePageQuestion {
  QString text;
  QString informative;
  QString change;
};
CodePageQuestion CodePageQuestionFor(const CommandKey& inUse, const QString& codePage);

// Forget's confirmation: the keys that go, the key used afterwards, and the
// question asked again when that changed while it was open.
QString ForgetQuestion(bool sessionKey, KeyringAnswer keyring);
QString AfterForgetting(const CommandKey& after);
QString ForgetAgainQuestion();
QString ForgetButtonText();
// The warning after Forget; empty when everything was forgotten.
QString ForgetWarning(const Forgetting& forgotten);
