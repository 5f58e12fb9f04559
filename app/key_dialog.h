// "Key and Code Page": sets the key for this session or remembers it in the
// desktop's keyring, chooses the code page, tells where the key in use comes
// from, and forgets a set or remembered key.
//
// What it changes, and only on OK: the session's key or the remembered one
// (never written to any file), CodePage in the user's settings file when it
// was changed, and, when a key is remembered, the CipherKey line that the
// user's settings file held in clear text. "Forget" acts at once, after a
// confirmation. Cancel and Escape change nothing.
#pragma once

#include <QDialog>
#include <optional>

#include "keyring.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class KeyDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the keyring and the settings files to show their state.
  explicit KeyDialog(QWidget* parent = nullptr);

  // The common code page names that Qt can use on this machine, UTF-8 first.
  static QStringList CommonCodePages();

 private:
  void ShowState();
  void CheckInput();
  void ShowKeyCharacters(bool shown);
  void Apply();
  void Forget();

  QLineEdit* keyField_;
  QAction* showKey_;
  QLabel* keyCount_;
  QComboBox* codePage_;
  QLabel* codePageProblem_;
  QCheckBox* remember_;
  QLabel* rememberNote_;
  QLabel* keySource_;
  QPushButton* forget_;
  QDialogButtonBox* buttons_;

  KeyringAnswer keyring_ = KeyringAnswer::kNoKeyring;
  QString keyringProblem_;
  QString codePageAtOpen_;
  std::optional<int> userFileKeyLine_;  // the line of CipherKey in the user's file, if it holds one
};
