// The two commands apart from the window: the text of the source box in, the
// new text of the other box out, or a message when something is unusable or
// too big. Each reads its key and the settings afresh (see key_source.h),
// asynchronously, since the keyring may keep it waiting.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <limits>
#include <optional>

#include "decrypt_notice.h"
#include "key_change.h"
#include "key_source.h"

enum class Command { kCrypt, kDecrypt };

// Why a command refuses, as a value: a kind and the details its message
// names. The window's message is made from it (CommandRefusalText); the
// filter, which has no boxes, never meets the kinds about them.
struct CommandRefusal {
  enum class Kind {
    kKey,                 // the key or the settings: `key` is the key sources' message, `settings` or `keyring` why
    kZeroCharacter,       // Crypt: U+0000 is character number `count` of the text, on line `line`
    kNotInCodePage,       // the text conversion refuses a character: `conversion` says which
    kTooLongForCipher,    // more than `limit` bytes at once
    kTooLittleMemory,     // `command` needs about `count` bytes of memory, and `limit` are free
    kTooLongForLowerBox,  // Crypt: `count` bytes become `letters` letters; the box shows at most `limit`
    kTooLongForUpperBox,  // Decrypt: a paragraph of `count` characters; the box shows at most `limit`
    kNotDecoded,          // the text conversion cannot decode the result: `conversion` says why
  };
  Kind kind = Kind::kKey;
  Command command = Command::kCrypt;
  qint64 count = 0;
  qint64 letters = 0;
  qint64 line = 0;
  qint64 limit = 0;
  QString key;                              // kKey: the key sources' message
  std::optional<SettingsRefusal> settings;  // kKey: why, where the settings refuse
  KeyRefusal keyring;                       // kKey: why, where the keyring's key refuses
  QString conversion;                       // kNotInCodePage, kNotDecoded: the text conversion's message
};

// The window's message for `refusal`, in the user's language: whole
// sentences that say what fits and that nothing was changed.
QString CommandRefusalText(const CommandRefusal& refusal);

struct CommandResult {
  CommandResult(QString text = {}) : text(std::move(text)) {}
  CommandResult(const CommandRefusal& refusal) : error(CommandRefusalText(refusal)), refusal(refusal) {}

  QString text;                           // the destination box's new text, when `error` is empty
  QString error;                          // a message for the user, made from `refusal`; the boxes stay as they are
  std::optional<CommandRefusal> refusal;  // why the command refused, when it did
  // When `error` is empty: what a Decrypt found wrong with its result, for a
  // notice beside the window (command_notices.h); the destination box takes
  // `text` all the same.
  DecryptFinding finding;
  KeySource keySource = KeySource::kNone;  // when `error` is empty: where the key came from
  QString keyFile;                         // for kUserFile and kDefaults: the key's file
  KeyChange keyChange = KeyChange::kNone;  // when `error` is empty: the key against the last command's
};

// Told of each command as it starts and once it has its result, before the
// window shows it: the notices beside the window listen here.
class CommandListener {
 public:
  virtual ~CommandListener() = default;
  virtual void CommandStarting(Command command) = 0;
  virtual void CommandFinished(Command command, const CommandResult& result) = 0;
};

// The one listener, or none with null; the caller keeps it alive meanwhile.
void SetCommandListener(CommandListener* listener);

// What a command's result must fit into, found afresh at every click.
struct ResultRoom {
  // The most characters one paragraph of the destination box can show (see
  // paragraph_capacity.h).
  qint64 paragraphCharacters = std::numeric_limits<qint64>::max();
  // The memory the machine has for the command, in bytes; unknown when empty
  // (see memory_estimate.h).
  std::optional<qint64> availableMemory;
  // The memory that the boxes hold for undo beyond their texts, in bytes,
  // and what gives it back. It counts as free: when the free memory alone is
  // too little, it is given back before the command runs, not refused.
  qint64 historyMemory = 0;
  std::function<void()> releaseHistory = {};
};

// One command from its click to its result, without ever making the event
// loop's thread wait: made by Crypt() or Decrypt() with the text as it stood
// at the click, it reads its key (CommandKeyReading), then runs the cipher
// and emits finished(), from the event loop, never from inside the call that
// made it. While the keyring keeps it waiting longer than kKeyringPatience
// it emits longWait(), so that the window can say so and offer to stop;
// Cancel() and the keyring's bound refuse it with a message, and the
// result's text is then not to be shown. The listener hears of it as it
// starts and as it finishes, before finished().
class CommandRun : public QObject {
  Q_OBJECT

 public:
  // "Crypt": the upper box's text, enciphered into letters a to p.
  static CommandRun* Crypt(const QString& plainText, const ResultRoom& room, QObject* parent = nullptr);
  // "Decrypt": the lower box's letters, deciphered into text. When the box
  // holds nothing but letters a to p and white space, the cipher gets the
  // letters alone (cipher_text_letters.h); `finding` says when the result
  // looks wrong (decrypt_notice.h).
  static CommandRun* Decrypt(const QString& cipherText, const ResultRoom& room, QObject* parent = nullptr);

  Command command() const { return command_; }
  // Stops waiting for the keyring: finished() follows at once, refusing.
  void Cancel();
  bool Running() const { return !finished_; }
  // After finished().
  const CommandResult& result() const { return result_; }

 signals:
  void longWait();
  void finished();

 private:
  CommandRun(Command command, const QString& source, const ResultRoom& room, QObject* parent);

  Command command_;
  QString source_;  // the text as it stood at the click
  ResultRoom room_;
  CommandKeyReading keyReading_;
  CommandResult result_;
  bool finished_ = false;
};
