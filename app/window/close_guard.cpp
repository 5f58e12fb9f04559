/*
 * Decides whether closing would lose typed text by comparing the hash of the upper box's present
 * text with the hash last accepted as no loss. Commands move the accepted hash along through the
 * boxes' TextReplaced signals. The window's close event and the session's end both put the
 * question through `ask`, and accept the text once the user agrees, so that a later close does not
 * ask about it again.
 */
#include "close_guard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTextDocument>

#include "form1.h"
#include "plain_message.h"
#include "text_box.h"
#include "undo_budget.h"

// The fingerprint of a box's text, every character as it stands.
static size_t FingerprintOf(const QPlainTextEdit& box) { return qHash(box.document()->toRawText()); }

CloseGuard::CloseGuard(TForm1& form) : QObject(&form), form_(form) {
  ask = [this] { return AskToClose(); };
  AcceptUpperText();
  form.installEventFilter(this);
  // Crypt reads the upper box as its button goes down (by mouse, key or
  // click()); text typed while it waits is not in its result.
  connect(form.Button1, &QPushButton::pressed, this, [this] {
    textBeingEnciphered_ = FingerprintOf(*form_.Memo1);
    crypting_ = true;
  });
  if (auto* upper = qobject_cast<TextBox*>(form.Memo1)) {
    connect(&upper->History(), &UndoBudget::TextReplaced, this, &CloseGuard::AcceptUpperText);
  }
  if (auto* lower = qobject_cast<TextBox*>(form.Memo2)) {
    connect(&lower->History(), &UndoBudget::TextReplaced, this, [this] {
      // If "abc" was read at the press and the box holds "abcd" by now, the hash of "abc" is
      // accepted and "abcd" still counts as typed text.
      acceptedText_ = crypting_ ? textBeingEnciphered_ : FingerprintOf(*form_.Memo1);
      crypting_ = false;
    });
  }
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CloseGuard::OnCommitDataRequest);
}

QString CloseGuard::QuestionText() { return tr("Close nibblecrypt?"); }

QString CloseGuard::InformativeText() {
  return tr("The text you typed in the upper box has not been enciphered and will be lost.");
}

void CloseGuard::AcceptUpperText() { acceptedText_ = FingerprintOf(*form_.Memo1); }

bool CloseGuard::WouldLoseTypedText() const {
  // Emptiness is tested apart, as an emptied box has another hash than the accepted text.
  return !form_.Memo1->document()->isEmpty() && FingerprintOf(*form_.Memo1) != acceptedText_;
}

bool CloseGuard::AskToClose() {
  PlainMessageBox question(QMessageBox::Question, QCoreApplication::applicationName(), QuestionText(),
                           InformativeText(), &form_);
  QPushButton* close = question.addButton(tr("Close"), QMessageBox::DestructiveRole);
  QPushButton* cancel = question.addButton(QMessageBox::Cancel);
  question.setDefaultButton(cancel);
  question.setEscapeButton(cancel);
  question.exec();
  return question.clickedButton() == close;
}

bool CloseGuard::AllowSessionEnd(bool interactionAllowed) {
  if (!WouldLoseTypedText()) return true;
  if (interactionAllowed && !ask()) return false;
  AcceptUpperText();
  return true;
}

void CloseGuard::OnCommitDataRequest(QSessionManager& manager) {
  // Worked out before AllowSessionEnd, which may accept the text and so turn WouldLoseTypedText()
  // false; release() below must still match the permission obtained here.
  const bool interactionAllowed = WouldLoseTypedText() && manager.allowsInteraction();
  const bool goOn = AllowSessionEnd(interactionAllowed);
  if (interactionAllowed) manager.release();
  if (!goOn) manager.cancel();
}

bool CloseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_ || event->type() != QEvent::Close || !WouldLoseTypedText()) return false;
  if (ask()) {
    AcceptUpperText();
    return false;
  }
  // The event must be ignored as well as filtered: a close event starts out accepted, and the
  // window would close.
  event->ignore();
  return true;
}
