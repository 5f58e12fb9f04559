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

void CommandNotices::CommandFinished(Command command, const CommandResult& result) {
  if (!result.error.isEmpty()) return;
  // An empty text enciphers to nothing that the key could give away.
  if (command == Command::kCrypt && result.keySource == KeySource::kDefaults && !sharedKeyTold_ &&
      !result.text.isEmpty()) {
    //: "Ctrl+K" opens the key dialog; keep the shortcut as it is.
    popup_->Show(tr("This text was enciphered under the key of the delivered defaults file %1, which everyone who "
                    "has that file has too. Set a key of your own with Ctrl+K.")
                     .arg(result.keyFile),
                 *form_.Memo2);
    sharedKeyShown_ = true;
  } else if (command == Command::kDecrypt && !result.notice.isEmpty()) {
    popup_->Show(result.notice, *form_.Memo2);
  }
}
