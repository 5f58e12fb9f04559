/*
 * Turns the facts and enum kinds that the key dialog's model reports into whole translated
 * sentences. The functions are free and keep no state: each picks its text from a kind passed in
 * and fills the placeholders with a file name, a code page, a count or a problem's own text.
 * Questions and warnings are put together here from the same kinds, while the decision to show
 * them stays with the caller. An empty string or an empty list means there is nothing to say. The
 * strings go through KeyDialog::tr by name, since a free function has no translation context of
 * its own.
 */
#include "key_dialog_texts.h"

#include "cipher/cipher.h"
#include "key_dialog.h"
#include "keyring_text.h"
#include "settings_chain.h"

// The keyring's own messages, which the dialog's take whole: the one place
// where the dialog reads them.
static QString KeyringText(const KeyringReadProblem& problem) { return KeyringReadProblemText(problem); }
// The overload is chosen by the type of the argument, so a Remembering cannot be worded as a
// failed Forgetting or the other way round.
static QString KeyringText(const Remembering& remembering) { return RememberProblemText(remembering.problem); }
static QString KeyringText(const Forgetting& forgetting) { return ForgetProblemText(forgetting.problem); }

// The switch has no default, so a compiler that checks enum switches can point out a new KeySource
// left without words here. Only kNone breaks out, to the sentence after the switch.
QString KeyInUseText(const CommandKey& inUse) {
  switch (inUse.source) {
    case KeySource::kSession:
      return KeyDialog::tr("Key in use: set for this session");
    case KeySource::kKeyring:
      return KeyDialog::tr("Key in use: remembered in the keyring");
    case KeySource::kUserFile:
      return KeyDialog::tr("Key in use: your settings file, %1").arg(inUse.keyFile);
    case KeySource::kDefaults:
      return KeyDialog::tr("Key in use: the delivered default key, which is the same in every installation");
    case KeySource::kNone:
      break;
  }
  // The reason follows as a sentence of its own, so inUse.error has to be a whole sentence, not a
  // fragment.
  return KeyDialog::tr("No key can be used now. %1").arg(inUse.error);
}

QString AskingKeyringText() { return KeyDialog::tr("Key in use: asking the desktop's keyring…"); }

// Words one kind out of four. The byte count is read only for kBytes, and check.key goes whole to
// KeyProblemText only for kProblem, so the other two kinds do not depend on it.
QString KeyCountText(const InputCheck& check, const QString& codePage) {
  switch (check.count) {
    case KeyCountLine::kAfterCodePage:
      return KeyDialog::tr("The key's bytes are counted once the code page can serve.");
    case KeyCountLine::kCodePageAlone:
      return KeyDialog::tr("No new key: OK changes the code page alone and keeps the key in use.");
    case KeyCountLine::kBytes:
      // The numbers are made strings so that one arg() call fills all three places in a single
      // pass: a percent sign inside an inserted text is not taken for a placeholder. With a
      // byteCount of 5 the line begins "5 of".
      return KeyDialog::tr("%1 of %2 bytes in %3")
          .arg(QString::number(check.key.byteCount), QString::number(cipher::kKeyBytes), codePage);
    case KeyCountLine::kProblem:
      break;
  }
  return KeyProblemText(check.key, codePage, KeySubject::kTyped);
}

// kNone gives an empty string, which leaves the line blank while there is nothing to compare.
QString RepeatText(RepeatLine line) {
  switch (line) {
    case RepeatLine::kNone:
      break;
    case RepeatLine::kUnderway:
      return KeyDialog::tr("Type the key once more: a typo in a key that enciphers locks the text away.");
    case RepeatLine::kAgree:
      return KeyDialog::tr("Both keys agree.");
    case RepeatLine::kDiffer:
      return KeyDialog::tr("The two keys differ.");
  }
  return {};
}

QString RememberNoteText(RememberLine line, const KeyDialogModel& model) {
  return RememberNoteText(line, model.Keyring().problem, model.UserFile());
}

// Each detail is used for its own kinds only: `keyring` for kNoKeyring, `userFile` for the two
// kinds about the settings file. For the other kinds both are ignored.
QString RememberNoteText(RememberLine line, const KeyringReadProblem& keyring, const UserFileSettings& userFile) {
  switch (line) {
    case RememberLine::kUntilAnswer:
      return KeyDialog::tr("Whether the desktop's keyring can keep the key is known once it answers.");
    case RememberLine::kNoKeyring:
      return KeyDialog::tr(
                 "No keyring can keep the key on this computer. %1 The key is then kept until the window closes.")
          .arg(KeyringText(keyring));
    case RememberLine::kSessionBesideRemembered:
      return KeyDialog::tr(
          "The key is kept until the window closes; the key remembered in the keyring stays there for the next "
          "start.");
    case RememberLine::kSessionOnly:
      return KeyDialog::tr("The key is kept until the window closes.");
    case RememberLine::kFileCannotBeChecked:
      // Without a refusal the placeholder becomes empty and the note ends after "in clear text.",
      // so an unset optional is not read.
      return KeyDialog::tr(
                 "The keyring keeps the key for the next start, but your settings file cannot be checked for a key "
                 "in clear text. %1")
          .arg(userFile.refusal ? SettingsFileRefusalText(*userFile.refusal) : QString());
    case RememberLine::kFileLineRemoved:
      return KeyDialog::tr(
                 "Your settings file %1 holds a key in clear text on line %2: OK removes that line and keeps every "
                 "other line.")
          .arg(userFile.file, QString::number(userFile.cipherKeyLine.value_or(0)));
    case RememberLine::kNoFileHoldsIt:
      break;
  }
  return KeyDialog::tr("The keyring keeps the key for the next start; no file holds it.");
}

// Names the code page only if that is what differs. A change elsewhere in the settings, with the
// code page the same before and now, gets the general sentence.
static QString SettingsChangedText(const QString& codePageBefore, const QString& codePageNow) {
  if (codePageNow != codePageBefore) {
    return KeyDialog::tr(
               "The settings were changed while this window was open: the code page is now %1. Nothing was applied; "
               "check what is shown and press OK again.")
        .arg(codePageNow);
  }
  return KeyDialog::tr(
      "The settings were changed while this window was open. Nothing was applied; check what is shown and press OK "
      "again.");
}

// Three pairs of answers have words of their own; every other pair, such as kKey before and
// kRefused now, falls through to the general sentence at the end.
static QString KeyringChangedText(KeyringAnswer before, KeyringAnswer now) {
  if (before == KeyringAnswer::kKey && now == KeyringAnswer::kNoKey) {
    return KeyDialog::tr(
        "The key remembered in the desktop's keyring was removed while this window was open. "
        "Nothing was applied; check what is shown and press OK again.");
  }
  if (before == KeyringAnswer::kNoKey && now == KeyringAnswer::kKey) {
    return KeyDialog::tr(
        "A key was remembered in the desktop's keyring while this window was open. Nothing was "
        "applied; check what is shown and press OK again.");
  }
  // The same answer twice is no contradiction: the caller has already found a change, so a key
  // before and a key now means another key.
  if (before == KeyringAnswer::kKey && now == KeyringAnswer::kKey) {
    return KeyDialog::tr(
        "The key remembered in the desktop's keyring was replaced while this window was open. "
        "Nothing was applied; check what is shown and press OK again.");
  }
  return KeyDialog::tr(
      "The desktop's keyring answers otherwise than when this window showed it. Nothing was "
      "applied; check what is shown and press OK again.");
}

// `kind` says which fields count: the code pages for kSettings, the keyring answers for kKeyring.
QString ChangedMeanwhileText(const ChangedMeanwhile& changed) {
  switch (changed.kind) {
    case ChangedMeanwhile::Kind::kNothing:
      break;
    case ChangedMeanwhile::Kind::kSettings:
      return SettingsChangedText(changed.codePageShown, changed.codePageNow);
    case ChangedMeanwhile::Kind::kKeyring:
      return KeyringChangedText(changed.keyringShown, changed.keyringNow);
  }
  return {};
}

QString NotWrittenText(const SettingWriteProblem& problem) {
  return KeyDialog::tr("Nothing was changed. %1").arg(SettingWriteProblemText(problem));
}

// A key the keyring did not take: whether the code page went back with it.
static QString NotRememberedWarning(const ApplyOutcome& outcome, const QString& codePageNow) {
  // Both conditions are needed: a code page was written, and a later change kept it from being put
  // back. Otherwise the code page is as it was, and the shorter text below says so without
  // codePageNow.
  if (outcome.codePageWritten && outcome.changedMeanwhile) {
    //: "Remember the key on this computer" is the check box of this dialog. %1 says why, in whole sentences.
    //: %2 is the code page the settings give now.
    return KeyDialog::tr(
               "The key could not be remembered. %1 The key in use stays as it was. The code page was "
               "not put back, since the settings were changed while the keyring was asked: it is now %2. "
               "Clear “Remember the key on this computer” to use the key until the window closes.")
        .arg(KeyringText(outcome.remembering), codePageNow);
  }
  //: "Remember the key on this computer" is the check box of this dialog. %1 says why, in whole sentences.
  return KeyDialog::tr(
             "The key could not be remembered. %1 The key in use and the code page stay as they "
             "were. Clear “Remember the key on this computer” to use the key until the window closes.")
      .arg(KeyringText(outcome.remembering));
}

// The keyring's own result comes first, then what became of the clear-text key in the settings
// file. A key remembered without any problem gives an empty list.
QStringList RememberWarnings(const ApplyOutcome& outcome, const QString& codePageNow) {
  const Remembering& remembering = outcome.remembering;
  // Returns at once with a single warning, because the later ones all begin by saying or implying
  // that the keyring has the key.
  if (remembering.outcome == Remembered::kNo) return {NotRememberedWarning(outcome, codePageNow)};
  QStringList warnings;
  if (remembering.outcome == Remembered::kWithProblem) {
    //: %1 says what failed and what to do, in whole sentences.
    warnings << KeyDialog::tr("The key is remembered in the keyring, but not every step succeeded. %1")
                    .arg(KeyringText(remembering));
  }
  if (remembering.outcome == Remembered::kMaybe) {
    //: %1 says what happened and what to do, in whole sentences.
    warnings << KeyDialog::tr("%1 The key set for this session was ended, and your settings file was not changed.")
                    .arg(KeyringText(remembering));
  }
  if (outcome.removalProblem) {
    warnings << KeyDialog::tr(
                    "The key is remembered in the keyring, but a key in clear text in your settings file "
                    "could not be removed. %1 Remove its CipherKey line yourself, if it has one.")
                    .arg(SettingWriteProblemText(outcome.removalProblem));
  }
  if (outcome.removalSkipped) {
    warnings << KeyDialog::tr(
        "The key is remembered in the keyring. Your settings file was changed while the keyring was "
        "asked, so no key in clear text was removed from it; check what is shown and press OK "
        "again.");
  }
  return warnings;
}

// The text names inUse.keyFile as the key's origin, so this question suits a key that was read
// from a file.
CodePageQuestion CodePageQuestionFor(const CommandKey& inUse, const QString& codePage) {
  CodePageQuestion question;
  question.text = KeyDialog::tr("Change the code page to %1?").arg(codePage);
  // The order of the arguments matters: %2 is the new code page and %3, used twice, the one in
  // use. Going from 1252 to 850, the text ends with "until the code page is 1252 again".
  question.informative =
      KeyDialog::tr(
          "The key in use, from %1, has other bytes under the code page %2 than under %3: texts enciphered with it "
          "before would no longer decrypt until the code page is %3 again.")
          .arg(inUse.keyFile, codePage, inUse.codePage);
  question.change = KeyDialog::tr("Change the Code Page");
  return question;
}

// Exactly the keys that go, the session's and the one remembered in the
// keyring, where there is one. A keyring that does not answer keeps its
// key; only its record goes.
QString ForgetQuestion(bool sessionKey, KeyringAnswer keyring) {
  const bool unreachable = keyring == KeyringAnswer::kUnreachable;
  const bool gone = keyring == KeyringAnswer::kKeyGone;
  // Defined by exclusion, so kRefused counts as remembered along with kKey: a locked keyring gives
  // that answer and still holds the key.
  const bool remembered =
      keyring != KeyringAnswer::kNoKey && keyring != KeyringAnswer::kNoKeyring && !unreachable && !gone;
  if (gone) {
    return sessionKey ? KeyDialog::tr(
                            "Forget the key set for this session, and stop looking for the key that was "
                            "remembered in the desktop's keyring? That key is no longer there.")
                      : KeyDialog::tr(
                            "Stop looking for the key that was remembered in the desktop's keyring? It is "
                            "no longer there.");
  }
  if (unreachable) {
    return sessionKey ? KeyDialog::tr(
                            "Forget the key set for this session, and stop using the key remembered in the "
                            "desktop's keyring? The keyring does not answer now, so that key stays in it.")
                      : KeyDialog::tr(
                            "Stop using the key remembered in the desktop's keyring? The keyring does not "
                            "answer now, so the key stays in it.");
  }
  if (sessionKey && remembered) {
    return KeyDialog::tr("Forget the key set for this session and the key remembered in the desktop's keyring?");
  }
  if (remembered) return KeyDialog::tr("Forget the key remembered in the desktop's keyring?");
  // Reached when the keyring has nothing to forget. sessionKey is not tested again, so the caller
  // should ask only when there is some key or record to forget.
  return KeyDialog::tr("Forget the key set for this session?");
}

// `after` has to be the key that is found once the forgotten ones are left out, not the one in use
// while the question is open.
QString AfterForgetting(const CommandKey& after) {
  switch (after.source) {
    case KeySource::kUserFile:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
      return KeyDialog::tr(
                 "Crypt and Decrypt then use the key in your settings file, %1. A forgotten key cannot be "
                 "brought back.")
          .arg(after.keyFile);
    case KeySource::kDefaults:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
      return KeyDialog::tr(
          "Crypt and Decrypt then use the delivered default key, which is the same in every "
          "installation. A forgotten key cannot be brought back.");
    // Takes in every other source, so kSession or kKeyring would be announced as no key at all
    // too.
    default:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language. %1
      //: says why no key can be used, in whole sentences.
      return KeyDialog::tr(
                 "Crypt and Decrypt then use no key, until one is set. %1 A forgotten key cannot be brought "
                 "back.")
          .arg(after.error);
  }
}

QString ForgetAgainQuestion() {
  return KeyDialog::tr("The settings were changed while you were asked. Forget the key all the same?");
}

QString ForgetButtonText() { return KeyDialog::tr("Forget"); }

// Only a full success is silent. The two partial outcomes show the problem's text alone, since a
// lead-in saying the key could not be forgotten would contradict the half that worked.
QString ForgetWarning(const Forgetting& forgotten) {
  switch (forgotten.outcome) {
    case Forgotten::kYes:
      return {};
    case Forgotten::kRecordOnly:
    case Forgotten::kEntryOnly:
      // The problem says, step by step, what was and was not forgotten.
      return KeyringText(forgotten);
    // kMaybe is worded like kNo: an uncertain result is reported as a failure, and the problem's
    // text that follows gives the details.
    case Forgotten::kMaybe:
    case Forgotten::kNo:
      break;
  }
  return KeyDialog::tr("The remembered key could not be forgotten. %1").arg(KeyringText(forgotten));
}
