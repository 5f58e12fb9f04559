// Asks before the window closes with text the user typed or pasted into the
// upper box since the last command: closed by the window manager (Alt+F4,
// the title bar's button, a taskbar's Close) or by the session's end, that
// text would be gone without a trace. The start-up text and a command's
// result are no loss (a result can be made again), nor is an empty box.
//
// The question: "Close nibblecrypt?", with Close and Cancel, Cancel the
// default and Escape's answer. At the session's end Qt's rules for
// QGuiApplication::commitDataRequest hold: the question is asked when the
// session manager lets the program interact, and otherwise the window
// closes.
//
// Attached from outside the window, through an event filter on it, so that
// the window keeps exactly its own controls and handlers.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSessionManager;
class TForm1;

class CloseGuard : public QObject {
  Q_OBJECT

 public:
  // Attaches to `form`, which owns the guard from then on; the upper box's
  // text as it stands is the start-up text.
  explicit CloseGuard(TForm1& form);

  // Whether closing now loses text typed or pasted into the upper box: the
  // box holds text other than the start-up text or the last command's (the
  // text Crypt enciphered, the text Decrypt gave).
  bool WouldLoseTypedText() const;

  // The question's texts, in the current language.
  static QString QuestionText();
  static QString InformativeText();

  // Asks the question, modal to the window: true when the user answers
  // Close. Replaceable for tests of the session's end, which no test can
  // make Qt ask for.
  std::function<bool()> ask;

  // The session's end: whether it may go on (false: cancel it). Asks when
  // text would be lost and `interactionAllowed`; closes otherwise. Once
  // the loss is accepted, the window closes without asking again until the
  // user types anew.
  bool AllowSessionEnd(bool interactionAllowed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool AskToClose();
  void OnCommitDataRequest(QSessionManager& manager);
  // The upper box's text is from now on no loss.
  void AcceptUpperText();

  TForm1& form_;
  // The fingerprint of the upper box's text that is no loss (the start-up
  // text, the last command's), and of the text Crypt read at its button's
  // press, until its result is shown. A fingerprint, not a copy: the text
  // may be megabytes, and a copy would hold the user's text once more.
  size_t acceptedText_ = 0;
  size_t textBeingEnciphered_ = 0;
  bool crypting_ = false;
};
