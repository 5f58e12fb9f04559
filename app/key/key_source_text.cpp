#include "key_source_text.h"

#include <QCoreApplication>

#include "keyring_text.h"

namespace {
// The key sources' messages, in the translators' context "KeySource".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(KeySource)
};
}  // namespace

// Each function below gives one answer's message for each audience, so that
// translators see the three side by side. %1 is the keyring's own account
// (KeyringReadProblemText), in whole sentences.

static QString UnreachableText(const QString& why, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
      //: why, in whole sentences.
      return Text::tr(
                 "A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other key is used "
                 "in its place. Start the keyring and try again, set a key for this session in Key and Code Page "
                 "(Ctrl+K), or press Forget there to stop using the remembered key.")
          .arg(why);
    case Audience::kKeyDialog:
      //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
      return Text::tr(
                 "A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other key is used "
                 "in its place. Start the keyring and open this window again, set a key for this session here, or "
                 "press Forget to stop using the remembered key.")
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why, in whole sentences.
      return Text::tr(
                 "A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other key is used "
                 "in its place. Start the keyring and run the command again, give a key for this run with --key-fd "
                 "or --ask-key, or open nibblecrypt's window and press Forget in its Key and Code Page dialog to "
                 "stop using the remembered key.")
          .arg(why);
  }
  return {};
}

// Entries that cannot serve as they are: one, or several to remove at once.
static QString UnusableText(const QString& why, bool several, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why,
      //: in whole sentences.
      return (several
                  ? Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Open Key and "
                             "Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there anew, "
                             "which replaces them.")
                  : Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Open Key and "
                             "Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew."))
          .arg(why);
    case Audience::kKeyDialog:
      //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
      return (several
                  ? Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Press Forget "
                             "to remove them all, or remember a key anew here, which replaces them.")
                  : Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Press Forget "
                             "to remove it, or remember a key anew here."))
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why, in whole sentences.
      return (several
                  ? Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Give a key for "
                             "this run with --key-fd or --ask-key, or open nibblecrypt's window and, in its Key and "
                             "Code Page dialog, press Forget to remove them all or remember a key anew, which "
                             "replaces them.")
                  : Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Give a key for "
                             "this run with --key-fd or --ask-key, or open nibblecrypt's window and, in its Key and "
                             "Code Page dialog, press Forget to remove it or remember a key anew."))
          .arg(why);
  }
  return {};
}

static QString LockedText(const QString& why, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
      //: why, in whole sentences.
      return Text::tr(
                 "The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and "
                 "try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to "
                 "remove the remembered key.")
          .arg(why);
    case Audience::kKeyDialog:
      //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
      return Text::tr(
                 "The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and "
                 "open this window again, set a key for this session here, or press Forget to remove the "
                 "remembered key.")
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why, in whole sentences.
      return Text::tr(
                 "The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and "
                 "run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt's "
                 "window and press Forget in its Key and Code Page dialog to remove the remembered key.")
          .arg(why);
  }
  return {};
}

static QString KeyGoneText(const QString& why, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
      //: why, in whole sentences.
      return Text::tr(
                 "%1 No other key was used in its place. Set the key again in Key and Code Page (Ctrl+K), or press "
                 "Forget there to use the key of the settings files.")
          .arg(why);
    case Audience::kKeyDialog:
      //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
      return Text::tr(
                 "%1 No other key is used in its place. Set the key again here, or press Forget to use the key of "
                 "the settings files.")
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why, in whole sentences.
      return Text::tr(
                 "%1 No other key was used in its place. Give a key for this run with --key-fd or --ask-key, or "
                 "open nibblecrypt's window and, in its Key and Code Page dialog, set the key again or press Forget "
                 "to use the key of the settings files.")
          .arg(why);
  }
  return {};
}

static QString NoAnswerText(const QString& why, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
      //: why, in whole sentences.
      return Text::tr(
                 "No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was "
                 "used in its place. Try again; if the keyring stays silent, restart it (log out and in again), or "
                 "press Forget in Key and Code Page (Ctrl+K) to use the key of the settings files.")
          .arg(why);
    case Audience::kKeyDialog:
      //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
      return Text::tr(
                 "The key in use is not known. %1 A key may be remembered there, so no other key is used in its "
                 "place. Open this window again; if the keyring stays silent, restart it (log out and in again), or "
                 "press Forget to use the key of the settings files.")
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why, in whole sentences.
      return Text::tr(
                 "No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was "
                 "used in its place. Run the command again; if the keyring stays silent, restart it (log out and in "
                 "again), give a key for this run with --key-fd or --ask-key, or press Forget in the Key and Code "
                 "Page dialog of nibblecrypt's window to use the key of the settings files.")
          .arg(why);
  }
  return {};
}

// The user stopped the wait: the way on is only to try again.
static QString StoppedText(Audience audience) {
  if (audience == Audience::kKeyDialog) {
    return Text::tr("The wait for the desktop's keyring was stopped, so the key in use is not known.");
  }
  return Text::tr("The wait for the desktop's keyring was stopped, so no key was read and nothing was changed.");
}

static QString RefusedText(const QString& why, Audience audience) {
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" names the menu entry that opens the key dialog. %1 says why, in whole
      //: sentences.
      return Text::tr(
                 "The desktop's keyring cannot be read now. %1 A key may be remembered there, so no other key is "
                 "used in its place. Try again; if the error stays, restart the keyring (log out and in again), or "
                 "set a key for this session in Key and Code Page (Ctrl+K).")
          .arg(why);
    case Audience::kKeyDialog:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "The desktop's keyring cannot be read now. %1 A key may be remembered there, so no other key is "
                 "used in its place. Open this window again; if the error stays, restart the keyring (log out and "
                 "in again), or set a key for this session here.")
          .arg(why);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated. %1 says why, in
      //: whole sentences.
      return Text::tr(
                 "The desktop's keyring cannot be read now. %1 A key may be remembered there, so no other key is "
                 "used in its place. Run the command again; if the error stays, restart the keyring (log out and "
                 "in again), or give a key for this run with --key-fd or --ask-key.")
          .arg(why);
  }
  return {};
}

// The keyring's answer that refuses, with its way on.
static QString KeyringAnswerText(const KeyRefusal& refusal, Audience audience) {
  const QString why = KeyringReadProblemText(refusal.problem);
  switch (refusal.answer) {
    case KeyringAnswer::kUnreachable:
      return UnreachableText(why, audience);
    case KeyringAnswer::kUnusable:
      return UnusableText(why, refusal.entries > 1, audience);
    case KeyringAnswer::kLocked:
      return LockedText(why, audience);
    case KeyringAnswer::kKeyGone:
      return KeyGoneText(why, audience);
    case KeyringAnswer::kNoAnswer:
      return NoAnswerText(why, audience);
    case KeyringAnswer::kStopped:
      return StoppedText(audience);
    default:  // kRefused
      return RefusedText(why, audience);
  }
}

QString KeyRefusalText(const KeyRefusal& refusal, Audience audience) {
  switch (refusal.kind) {
    case KeyRefusal::Kind::kNone:
      return {};
    case KeyRefusal::Kind::kKeyringAnswer:
      return KeyringAnswerText(refusal, audience);
    case KeyRefusal::Kind::kBreaksKeyRules:
      return KeyProblemText(KeyCheck{refusal.keyProblem, {}, refusal.byteCount}, refusal.codePage,
                            KeySubject::kRemembered, KeyPlace{QString(), 0, EntryPlaceText(refusal.place)}, audience);
  }
  return {};
}
