/*
 * Pure decisions on facts handed in: PlanApply yields steps only where CanApply agrees, and
 * CodePageChangesKeyBytes compares key bytes.
 */
#include "key_dialog_policy.h"

#include "key_rules.h"
#include "secret_bytes.h"
#include "text_conversion.h"

bool CanApply(const KeyDialogChoice& choice) {
  if (!choice.codePageUsable) return false;
  // A typed key that fails or differs from its repeat blocks OK even when the code page changed.
  return choice.keyTyped ? choice.keyServes && choice.repeated : choice.codePageChanged;
}

ApplySteps PlanApply(const KeyDialogChoice& choice) {
  ApplySteps steps;
  if (!CanApply(choice)) return steps;
  steps.writeCodePage = choice.codePageChanged;
  if (!choice.keyTyped) return steps;
  const bool remember = choice.rememberOffered && choice.rememberChecked;
  steps.key = remember ? KeyStep::kRemember : KeyStep::kSetForSession;
  steps.recordRememberChoice = choice.rememberOffered;
  steps.removeClearTextKey = remember && (choice.userFileHoldsKey || choice.userFileUnreadable);
  return steps;
}

bool CodePageChangesKeyBytes(const CommandKey& inUse, const QString& codePage) {
  if (!inUse.error.isEmpty() || (inUse.source != KeySource::kUserFile && inUse.source != KeySource::kDefaults)) {
    return false;
  }
  // Back to text, then into the new code page: "é" is E9 in Windows-1252 but C3 A9 in UTF-8, so
  // true; "abc" stays equal.
  DecodedText text = DecodeText(inUse.key.view(), inUse.codePage);
  const KeyCheck check = CheckKey(text.text, codePage);
  ClearSecretText(text.text);
  return check.problem != KeyProblem::kNone || !(check.bytes == inUse.key);
}
