// Where a command's key comes from, read afresh at every click; the first
// found wins:
//   1. the key set in the key dialog for this session (in memory only),
//   2. the key remembered in the desktop's keyring (keyring.h),
//   3. CipherKey in the user's settings file,
//   4. CipherKey in the delivered defaults.
// The settings files are read and checked in full every time, whichever
// source wins: they give the code page, and a file that cannot be used
// refuses the command. The keyring passes on to the files only when it
// answers that it holds no entry of ours, or when no keyring runs and the
// record (keyring_record.h) says that no key is remembered; in every other
// case (locked, unreachable with a key recorded, more than one entry, an
// entry that cannot be read or breaks the key rules, a record of a key that
// the keyring no longer holds, no answer in time) the command is refused
// rather than run under another key.
#pragma once

#include <QByteArrayView>
#include <QObject>

#include "audience.h"
#include "command_key.h"
#include "key_rules.h"
#include "keyring.h"

// Why the keyring's key refuses a command, as a value: its text, with the
// way on for each audience, is KeyRefusalText (key_source_text.h). The
// settings files' own refusals are the settings chain's.
struct KeyRefusal {
  enum class Kind {
    kNone,            // the keyring did not refuse (a session key, a key, or none remembered)
    kKeyringAnswer,   // the keyring's `answer` refuses, for `problem`
    kBreaksKeyRules,  // the remembered key breaks the key rules: `keyProblem`
  };
  Kind kind = Kind::kNone;
  KeyringAnswer answer = KeyringAnswer::kNoKey;
  KeyringReadProblem problem;                 // kKeyringAnswer
  qsizetype entries = 0;                      // kKeyringAnswer: how many entries of ours there are
  KeyProblem keyProblem = KeyProblem::kNone;  // kBreaksKeyRules
  qsizetype byteCount = 0;                    // kBreaksKeyRules: the remembered key's length
  EntryPlace place;                           // kBreaksKeyRules: where it is
  QString codePage;                           // kBreaksKeyRules: the code page in use
  explicit operator bool() const { return kind != Kind::kNone; }
};

// Reads the key and code page for one command from the sources in order,
// without ever making the event loop's thread wait: made, connected,
// start()ed; finished() comes from the event loop (never from inside
// start()), and key() holds the answer then, its error in the words of
// `audience`. With a session key the keyring is not asked. A keyring that keeps it waiting for kKeyringPatience gives
// longWait(), so that the caller can say so and offer to stop; Cancel() or
// kKeyringBound without an answer refuse the command, with a message that
// says why.
//
// A program without a window (a filter on a QCoreApplication) may wait for
// finished() in an event loop of its own; the bound holds there too.
class CommandKeyReading : public QObject {
  Q_OBJECT

 public:
  explicit CommandKeyReading(Audience audience = Audience::kWindow, QObject* parent = nullptr);
  void start();
  // Stops waiting for the keyring: finished() follows at once, refusing.
  void Cancel();
  bool Running() const { return started_ && !finished_; }

  // After finished(): the answer, which the caller may take away.
  CommandKey& key() { return key_; }
  // After finished(): why the keyring's key refused the command, if it did.
  const KeyRefusal& refusal() const { return refusal_; }
  // After finished(): what the keyring answered, when it was asked.
  bool keyringAsked() const { return reading_ != nullptr; }
  const RememberedKey& remembered() const;

 signals:
  void longWait();
  void finished();

 private:
  void Finish(CommandKey key, KeyRefusal refusal);

  Audience audience_;
  RememberedKeyReading* reading_ = nullptr;  // a child, while the keyring is asked
  CommandKey key_;
  KeyRefusal refusal_;
  bool started_ = false;
  bool finished_ = false;
};

// For a program without a window alone (the filter on a QCoreApplication):
// reads the key as CommandKeyReading does and waits for it in an event loop
// of its own, which ends at the answer or at the keyring's bound; its
// refusals are in the command line's words. A window never calls it: its
// event loop must not wait on the keyring.
CommandKey AwaitCommandKey();

// The key and code page with the keyring's answer already at hand (the key
// dialog reads it for its own use): no keyring is asked. The error is in
// the words of `audience`.
CommandKey ReadCommandKey(const RememberedKey& remembered, Audience audience = Audience::kWindow);

// Why the keyring's answer `remembered` refuses a command in `codePage`, if
// it does: no refusal for a key that serves, nor where no key is remembered.
KeyRefusal RefusalOf(const RememberedKey& remembered, const QString& codePage);

// The key the commands would use if neither a session key nor a remembered
// key were there: the settings files' own.
CommandKey ReadFilesKey();

// The key for this session: ahead of every other source until cleared or
// the program ends. The session keeps a copy of its own, cleared when
// replaced or cleared; each command gets a copy of that, never a share.
void SetSessionKey(QByteArrayView key);
void ClearSessionKey();
bool HasSessionKey();
