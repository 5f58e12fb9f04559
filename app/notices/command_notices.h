// The notices that the commands give beside the window (notice_popup.h),
// attached from outside it so that the window keeps exactly its own controls
// and handlers: a Crypt of some text under the shared key of a delivered
// defaults file says so until the user has had that notice (shown for its
// whole reading time, or closed by the user), once per session; a Decrypt
// whose result looks wrong says what was found (decrypt_notice.h); and a
// command whose key came from another source than the command before's, or
// whose key changed within its source, says so (key_change.h). A command
// that starts takes the notice before it away. Neither box is touched.
#pragma once

#include <QObject>
#include <memory>

#include "commands.h"

class NoticePopup;
class TForm1;

// What a notice beside the window tells, as a value: each part that is
// told, and nothing of a part left untold. Its text is made from it
// (CommandNoticeText).
struct CommandNotice {
  KeyChange keyChange = KeyChange::kNone;  // told: the key came from another source, or changed within it
  bool sharedKey = false;                  // told: Crypt used the delivered defaults' shared key
  KeySource keySource = KeySource::kNone;  // the key the command used, which those parts name
  QString keyFile;                         // for kUserFile and kDefaults: its file, as shown
  DecryptFinding finding;                  // told: what Decrypt found wrong with its result

  bool empty() const { return keyChange == KeyChange::kNone && !sharedKey && !finding; }
};

// The notice's text in the user's language: each part a paragraph of whole
// sentences. Empty for an empty notice.
QString CommandNoticeText(const CommandNotice& notice);

class CommandNotices : public QObject, public CommandListener {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns the notices from then on; they listen to
  // the commands while they live.
  explicit CommandNotices(TForm1& form);
  ~CommandNotices() override;

  void CommandStarting(Command command) override;
  void CommandFinished(Command command, const CommandResult& result) override;

  NoticePopup& popup() const { return *popup_; }
  // The notice shown last, while the popup shows it; empty otherwise.
  CommandNotice shown() const;

 private:
  TForm1& form_;
  std::unique_ptr<NoticePopup> popup_;  // a window of its own, so not among the form's children
  bool sharedKeyTold_ = false;          // once per session
  bool sharedKeyShown_ = false;         // the notice shown now is the shared key's
  CommandNotice shown_;                 // the notice shown last
};
