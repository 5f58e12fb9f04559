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
static QString KeyChangeText(const CommandResult& result) {
  if (result.keyChange == KeyChange::kOtherSource) {
    switch (result.keySource) {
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
            .arg(result.keyFile);
      case KeySource::kDefaults:
        return CommandNotices::tr(
                   "This command used the key of the delivered defaults file %1, which is the same in "
                   "every installation and not where the command before took its key from.")
            .arg(result.keyFile);
      case KeySource::kNone:
        break;
    }
    return {};
  }
  if (result.keyChange == KeyChange::kOtherKey) {
    switch (result.keySource) {
      case KeySource::kKeyring:
        return CommandNotices::tr(
            "The key remembered in the desktop's keyring was changed since the command before, "
            "by another window or program: this command used the new key.");
      case KeySource::kUserFile:
        return CommandNotices::tr(
                   "The key in your settings file %1 was changed since the command before: this "
                   "command used the new key.")
            .arg(result.keyFile);
      case KeySource::kDefaults:
        return CommandNotices::tr(
                   "The key in the delivered defaults file %1 was changed since the command before: "
                   "this command used the new key.")
            .arg(result.keyFile);
      case KeySource::kSession:  // changed in this window's key dialog alone, which says so
      case KeySource::kNone:
        break;
    }
  }
  return {};
}

void CommandNotices::CommandFinished(Command command, const CommandResult& result) {
  if (!result.error.isEmpty()) return;
  // Each part is a message of whole sentences of its own, in a paragraph.
  QStringList paragraphs;
  if (const QString keyChange = KeyChangeText(result); !keyChange.isEmpty()) paragraphs << keyChange;
  bool sharedKey = false;
  // An empty text enciphers to nothing that the key could give away.
  if (command == Command::kCrypt && result.keySource == KeySource::kDefaults && !sharedKeyTold_ &&
      !result.text.isEmpty()) {
    // It names the source too.
    if (result.keyChange == KeyChange::kOtherSource) paragraphs.clear();
    //: "Ctrl+K" opens the key dialog; keep the shortcut as it is.
    paragraphs << tr("This text was enciphered under the key of the delivered defaults file %1, which everyone who "
                     "has that file has too. Set a key of your own with Ctrl+K.")
                      .arg(result.keyFile);
    sharedKey = true;
  } else if (command == Command::kDecrypt && result.finding) {
    paragraphs << DecryptFindingText(result.finding, NoticeAudience::kWindow);
  }
  if (paragraphs.isEmpty()) return;
  popup_->Show(paragraphs.join(QStringLiteral("\n\n")), *form_.Memo2);
  sharedKeyShown_ = sharedKey;
}
