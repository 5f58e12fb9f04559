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
// Its layout and fixed texts are in key_dialog.ui; what OK does, apart from
// the message boxes, in key_dialog_policy.h. It grows to show whatever its
// word-wrapped labels say, at its width.
#pragma once

#include <sys/stat.h>

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "key_source.h"
#include "keyring.h"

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
  // What OK checks has not changed since the dialog showed it: the code page
  // that the settings give (or why they give none) and the user's settings
  // file as the file system describes it. Holds nothing of the key.
  struct SettingsState {
    QString codePage;
    QString error;
    bool userFileExists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const SettingsState& other) const;
  };
  static SettingsState CurrentSettingsState();

  // What the keyring held when the dialog showed it: its answer, which
  // entries, and a salted digest of the key (key_change.h), never the key.
  struct KeyringState {
    KeyringAnswer answer = KeyringAnswer::kNoKeyring;
    qsizetype entries = 0;
    EntryPlace place;
    quint64 digest = 0;
    bool operator==(const KeyringState& other) const;
  };
  static KeyringState StateOf(const RememberedKey& remembered);

  void KeepHeightForTexts();
  void ShowState();
  void CheckInput();
  void ShowKeyCharacters(bool shown);
  bool KeyShown() const;
  void Apply();
  void ApplyCodePageAlone(const QString& codePage);
  bool ShowedChangedSettings();
  void Forget();
  void UseRememberedKey();
  bool ShowedChangedKeyring(const RememberedKey& now);
  // Runs `job` with the dialog's inputs waiting, then `then` (not when the
  // dialog closed meanwhile).
  void AskKeyring(KeyringJob* job, std::function<void()> then);
  void ShowKeyringState(const RememberedKey& remembered);
  void AfterRemember(const Remembering& remembering);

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

  KeyringJob* keyringJob_ = nullptr;  // the wait in flight, a child
  QList<QWidget*> waitingInputs_;     // the inputs disabled for it
  bool closing_ = false;
  QPointer<QWidget> focusBeforeWait_;
  bool rememberChoiceShown_ = false;   // the user's last choice, shown at the first answer
  bool keyringAnswered_ = false;       // the first wait for the keyring has ended
  bool keyringLookedAtAgain_ = false;  // OK's look at the entry before a key is remembered
  // What OK knew before it asked the keyring to remember the key.
  struct PendingRemember {
    bool writeCodePage = false;
    bool removeClearTextKey = false;
    std::optional<QString> userFileCodePage;
  };
  PendingRemember pending_;
  SettingsState beforeKeyring_;

  KeyringAnswer keyring_ = KeyringAnswer::kNoKeyring;
  QString keyringProblem_;
  QString codePageAtOpen_;  // the code page the settings gave when the state was last shown
  SettingsState shownState_;
  KeyringState shownKeyring_;
  std::optional<int> userFileKeyLine_;  // the line of CipherKey in the user's file, if it holds one
  QString userFileProblem_;             // why the user's file cannot be read, if it cannot
};
