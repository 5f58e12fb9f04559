// "Key and Code Page": sets the key for this session or remembers it in the
// desktop's keyring, chooses the code page, tells where the key in use comes
// from, and forgets a set or remembered key.
//
// What it changes, and only on OK: the session's key or the remembered one
// (never written to any file), CodePage in the user's settings file when it
// was changed, and, when a key is remembered, the CipherKey line that the
// user's settings file held in clear text. With no key typed, OK changes the
// code page alone. A new key is typed twice while it is masked. Should the
// settings have changed since the dialog showed them (another window of the
// program, an editor), or, for a key to remember, the keyring's entry have
// been changed, added or removed, OK shows them anew instead of applying; so
// it is after a question or the keyring's unlock prompt, which wait on the
// user, before any write that follows them. "Forget" acts at once, after a
// confirmation that names the keys that go and the key used afterwards, as
// it is when the answer comes. "Use the remembered key" (shown while a
// session key hides a remembered one) ends the session key at once and
// leaves the keyring alone. Cancel and Escape change nothing. What the
// dialog changes it says itself, so the next command's notice of a changed
// key (key_change.h) compares with none.
//
// The keyring is asked without making the event loop wait (keyring.h): at
// the start, for the line "Key in use", and for Remember and Forget. While
// it is asked, the dialog's fields and buttons wait; once it has kept them
// waiting for kKeyringPatience, a line says "Waiting for the desktop's
// keyring…" with a button that stops the wait, as Escape and Cancel do then.
// Closing the dialog stops the wait too.
//
// Its layout and fixed texts are in key_dialog.ui, its other texts in
// key_dialog_texts.h; what it reads, checks and does, apart from drawing and
// the message boxes, in key_dialog_model.h. It grows to show whatever its
// word-wrapped labels say, at its width.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "key_dialog_model.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class SecretField;

class KeyDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the settings files, and starts reading the keyring, to show their
  // state.
  explicit KeyDialog(QWidget* parent = nullptr);

  // Whether the dialog waits for the keyring; keyringAnswered() follows the
  // end of every wait.
  bool WaitsForKeyring() const { return keyringJob_ != nullptr; }

  // While the dialog waits for the keyring, Cancel and Escape stop the wait
  // rather than close the dialog.
  void reject() override;

  // The common code page names that Qt can use on this machine, UTF-8 first.
  static QStringList CommonCodePages();

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Enter in the key field moves on to the repeat field while that is empty;
  // the eye follows the field's palette.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpKeyField();
  void AddWaitingRow();
  void Connect();
  void KeepHeightForTexts();
  void ShowState();
  void ShowFilesRead();
  void ShowKeyringState();
  TypedInput Input(const QString& key, const QString& repeat) const;
  void CheckInput();
  void ShowKeyCharacters(bool shown);
  bool KeyShown() const;
  void Apply();
  void ApplyCodePageAlone(const QString& codePage);
  void ShowOutcome(const ApplyOutcome& outcome);
  void AfterRemember(const ApplyOutcome& outcome);
  bool ShowedChangedSettings();
  void ShowChangedSettings();
  void ShowWhatChanged();
  void Forget();
  bool ConfirmForget();
  void UseRememberedKey();
  // Runs `job` with the dialog's inputs waiting, then `then` (not when the
  // dialog closed meanwhile).
  void AskKeyring(KeyDialogJob* job, std::function<void()> then);

 signals:
  void keyringAnswered();

 private:
  SecretField* keyField_;
  QAction* showKey_;
  QLabel* keyCount_;
  QLabel* repeatLabel_;
  SecretField* repeatField_;
  QLabel* repeatNote_;
  QComboBox* codePage_;
  QLabel* codePageProblem_;
  QCheckBox* remember_;
  QLabel* rememberNote_;
  QLabel* keySource_;
  QPushButton* forget_;
  QPushButton* useRemembered_;
  QLabel* settingsChanged_;
  QDialogButtonBox* buttons_;
  QWidget* waitingRow_;  // "Waiting for the desktop's keyring…" and its stop button

  KeyDialogModel* model_;
  KeyDialogJob* keyringJob_ = nullptr;  // the wait in flight, the model's child
  QList<QWidget*> waitingInputs_;       // the inputs disabled for it
  bool closing_ = false;
  QPointer<QWidget> focusBeforeWait_;
};
