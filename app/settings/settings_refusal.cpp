/*
 * Makes the message for a refusal by the settings, choosing by its kind. A file that cannot be
 * used and a key that breaks the rules are handed on to the functions that word those problems;
 * the other sentences are built here, with the reason for a bad code page added by
 * CodePageProblem.
 */
#include "settings_refusal.h"

#include <QCoreApplication>

#include "text_conversion.h"

namespace {
// These messages, in the translators' context "CipherSettings".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(CipherSettings)
};
}  // namespace

QString SettingsRefusalText(const SettingsRefusal& refusal, Audience audience) {
  switch (refusal.kind) {
    case SettingsRefusal::Kind::kFile:
      return SettingsFileRefusalText(refusal.file);
    case SettingsRefusal::Kind::kNoKey:
      // Only the command line has these options, so the window gets the shorter sentence below.
      if (audience == Audience::kCommandLine) {
        //: Shown on the command line: --key-fd and --ask-key are options, never translated; N stands for a
        //: file descriptor's number. %1 is the user's settings file.
        return Text::tr(
                   "No key is set. Give a key for this run with --key-fd N or --ask-key, or set CipherKey in %1 to a "
                   "key of one to ten bytes, for example CipherKey=mysecret, and try again.")
            .arg(refusal.path);
      }
      return Text::tr(
                 "No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, "
                 "and try again.")
          .arg(refusal.path);
    case SettingsRefusal::Kind::kCodePageSetting:
      return Text::tr("The setting CodePage in %1, line %2, cannot be used. %3")
          .arg(refusal.path, QString::number(refusal.line), CodePageProblem(refusal.codePage));
    case SettingsRefusal::Kind::kCodePageGiven:
      return Text::tr("The code page given for this run cannot be used. %1").arg(CodePageProblem(refusal.codePage));
    case SettingsRefusal::Kind::kKeySetting: {
      // KeyProblemText takes a KeyCheck, so one is put together from the two fields the refusal
      // kept; the key itself is not needed.
      KeyCheck check;
      check.problem = refusal.keyProblem;
      check.byteCount = refusal.byteCount;
      return KeyProblemText(check, refusal.codePage, KeySubject::kSetting, {refusal.path, refusal.line, QString()});
    }
  }
  // The switch has no default, so a compiler can warn when a new kind lacks a case.
  return {};
}
