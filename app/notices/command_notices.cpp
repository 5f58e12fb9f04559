#include "command_notices.h"

#include <QPlainTextEdit>

#include "form1.h"
#include "notice_popup.h"

CommandNotices::CommandNotices(TForm1& form)
    : QObject(&form), form_(form), popup_(std::make_unique<NoticePopup>(form)) {
  SetCommandListener(this);
  connect(popup_.get(), &NoticePopup::Closed, this, [this](NoticePopup::Closing how) {
    if (sharedKeyShown_ && how != NoticePopup::Closing::kOther) sharedKeyTold_ = true;
    sharedKeyShown_ = false;
  });
}

CommandNotices::~CommandNotices() { SetCommandListener(nullptr); }

void CommandNotices::CommandStarting(Command) { popup_->Dismiss(); }

// What a notice says of a key that came from another source than the last
// command's, naming the source; or of a key that changed within its source.
static QString KeyChangeText(const CommandNotice& notice) {
  if (notice.keyChange == KeyChange::kOtherSource) {
    switch (notice.keySource) {
      case KeySource::kSession:
        return CommandNotices::tr(
            "This command used the key set for this session, which is not where the command "
            "before took its key from.");
      case KeySource::kKeyring:
        return CommandNotices::tr(
            "This command used the key remembered in the desktop's keyring, which is not where "
            "the command before took its key from.");
      case KeySource::kUserFile:
        return CommandNotices::tr(
                   "This command used the key in your settings file %1, which is not where the "
                   "command before took its key from.")
            .arg(notice.keyFile);
      case KeySource::kDefaults:
        return CommandNotices::tr(
                   "This command used the key of the delivered defaults file %1, which is the same in "
                   "every installation and not where the command before took its key from.")
            .arg(notice.keyFile);
      case KeySource::kNone:
        break;
    }
    return {};
  }
  if (notice.keyChange == KeyChange::kOtherKey) {
    switch (notice.keySource) {
      case KeySource::kKeyring:
        return CommandNotices::tr(
            "The key remembered in the desktop's keyring was changed since the command before, "
            "by another window or program: this command used the new key.");
      case KeySource::kUserFile:
        return CommandNotices::tr(
                   "The key in your settings file %1 was changed since the command before: this "
                   "command used the new key.")
            .arg(notice.keyFile);
      case KeySource::kDefaults:
        return CommandNotices::tr(
                   "The key in the delivered defaults file %1 was changed since the command before: "
                   "this command used the new key.")
            .arg(notice.keyFile);
      case KeySource::kSession:  // changed in this window's key dialog alone, which says so
      case KeySource::kNone:
        break;
    }
  }
  return {};
}

// The shared key's notice: everyone with the defaults file has its key.
static QString SharedKeyText(const CommandNotice& notice) {
  //: "Ctrl+K" opens the key dialog; keep the shortcut as it is.
  return CommandNotices::tr(
             "This text was enciphered under the key of the delivered defaults file %1, which everyone who has that "
             "file has too. Set a key of your own with Ctrl+K.")
      .arg(notice.keyFile);
}

QString CommandNoticeText(const CommandNotice& notice) {
  QStringList paragraphs;
  if (const QString keyChange = KeyChangeText(notice); !keyChange.isEmpty()) paragraphs << keyChange;
  if (notice.sharedKey) paragraphs << SharedKeyText(notice);
  if (notice.finding) paragraphs << DecryptFindingText(notice.finding, Audience::kWindow);
  return paragraphs.join(QStringLiteral("\n\n"));
}

// What the notice after `command` with `result` tells: a key change, where
// its text names the source; the shared key at the first Crypt of some text
// (an empty text enciphers to nothing that the key could give away), when
// `sharedKeyTold` is not yet, naming the source itself; or what Decrypt
// found.
static CommandNotice NoticeOf(Command command, const CommandResult& result, bool sharedKeyTold) {
  CommandNotice notice;
  notice.keySource = result.keySource;
  notice.keyFile = result.keyFile;
  notice.keyChange = result.keyChange;
  if (KeyChangeText(notice).isEmpty()) notice.keyChange = KeyChange::kNone;
  if (command == Command::kCrypt && result.keySource == KeySource::kDefaults && !sharedKeyTold &&
      !result.text.isEmpty()) {
    notice.sharedKey = true;
    if (notice.keyChange == KeyChange::kOtherSource) notice.keyChange = KeyChange::kNone;
  } else if (command == Command::kDecrypt) {
    notice.finding = result.finding;
  }
  return notice;
}

void CommandNotices::CommandFinished(Command command, const CommandResult& result) {
  if (!result.error.isEmpty()) return;
  const CommandNotice notice = NoticeOf(command, result, sharedKeyTold_);
  if (notice.empty()) return;
  popup_->Show(CommandNoticeText(notice), *form_.Memo2);
  shown_ = notice;
  sharedKeyShown_ = notice.sharedKey;
}

CommandNotice CommandNotices::shown() const { return popup_->isVisible() ? shown_ : CommandNotice(); }
