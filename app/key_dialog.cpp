/*
 * Checks a typed key and code page at each change and, on OK, hands the key to the keyring or to
 * the session. ShowState reads the keyring and the settings files into members; CheckInput
 * combines those members with what the widgets hold to set the notes and the OK button, so
 * ShowState ends by calling it. Apply turns the key text into bytes through the same CheckKey call
 * that the live check uses. Forget, and an Apply whose keyring write failed, leave the dialog open
 * and run ShowState again, since what it showed may no longer hold.
 */
#include "key_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "cipher/cipher.h"
#include "cipher_settings.h"
#include "key_rules.h"
#include "key_source.h"
#include "secret_wipe.h"
#include "settings_chain.h"
#include "settings_format.h"
#include "settings_writer.h"
#include "text_conversion.h"

// An eye, struck through for "hide": drawn here, since icon themes name it
// differently and a bare desktop has none.
static QIcon EyeIcon(bool struckThrough) {
  // The lids are quadratic curves, which reach only halfway to their control points: with ends at
  // y 16 and controls at y 3 and 29, the outline runs from y 9.5 to 22.5. The pupil, from 11.5 to
  // 20.5, therefore fits between them.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2.5));
  QPainterPath outline;
  outline.moveTo(3, 16);
  outline.quadTo(16, 3, 29, 16);
  outline.quadTo(16, 29, 3, 16);
  painter.drawPath(outline);
  painter.setBrush(QColor(0x40, 0x40, 0x40));
  painter.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  if (struckThrough) painter.drawLine(QPointF(6, 27), QPointF(26, 5));
  // The painter has to let go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(pixmap);
}

// What the user's settings file holds of the two settings: the line of its
// CipherKey, if any, and its CodePage as written, if any. The file is read
// and wiped again; the key itself is not wanted here.
struct UserFileSettings {
  std::optional<int> cipherKeyLine;
  std::optional<QString> codePage;
};

// Reads the user's own file alone, not the settings in effect, because Apply edits just that file.
// A setting that the file does not hold stays nullopt, which is different from one written with
// the default value.
static UserFileSettings ReadUserFileSettings() {
  SettingsFileReading reading = ReadSettingsFile(UserSettingsFile());
  UserFileSettings settings;
  if (reading.parsed.cipherKey) settings.cipherKeyLine = reading.parsed.cipherKey->line;
  if (reading.parsed.codePage)
    settings.codePage = reading.parsed.codePage->value;  // shared, so the wipe below leaves it
  WipeSettings(reading.parsed);
  return settings;
}

// Filters a fixed list through CodePageProblem, the same check that CheckInput makes on typed
// text, so a name offered here is not refused there. The order of the list is kept.
QStringList KeyDialog::CommonCodePages() {
  // Western, Cyrillic and Central European Windows first, as cipher texts
  // from Windows machines come in them most often.
  static const char* const kNames[] = {"UTF-8",        "windows-1252", "windows-1251", "windows-1250", "ISO-8859-15",
                                       "KOI8-R",       "Shift_JIS",    "GBK",          "Big5",         "ISO-8859-1",
                                       "ISO-8859-2",   "ISO-8859-5",   "windows-1253", "windows-1254", "windows-1255",
                                       "windows-1256", "windows-1257", "windows-1258", "windows-874",  "KOI8-U",
                                       "IBM866",       "EUC-JP",       "EUC-KR",       "GB18030"};
  QStringList usable;
  for (const char* name : kNames) {
    if (CodePageProblem(QString::fromLatin1(name)).isEmpty()) usable << QString::fromLatin1(name);
  }
  return usable;
}

// Builds the widgets, lays them out, connects them, and only then fills in the state: ShowState
// and CheckInput use nearly all of the widgets, so none of them may run earlier.
KeyDialog::KeyDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Key and Code Page"));

  keyField_ = new QLineEdit(this);
  keyField_->setObjectName(QStringLiteral("KeyField"));
  keyField_->setEchoMode(QLineEdit::Password);
  showKey_ = keyField_->addAction(EyeIcon(false), QLineEdit::TrailingPosition);
  showKey_->setObjectName(QStringLiteral("ShowKey"));
  showKey_->setCheckable(true);
  showKey_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  keyCount_ = new QLabel(this);
  keyCount_->setObjectName(QStringLiteral("KeyCount"));
  keyCount_->setWordWrap(true);

  codePage_ = new QComboBox(this);
  codePage_->setObjectName(QStringLiteral("CodePage"));
  codePage_->setEditable(true);
  // A typed name is used as it stands, without Enter adding it to the list.
  codePage_->setInsertPolicy(QComboBox::NoInsert);
  codePage_->addItems(CommonCodePages());
  codePageProblem_ = new QLabel(this);
  codePageProblem_->setObjectName(QStringLiteral("CodePageProblem"));
  codePageProblem_->setWordWrap(true);

  remember_ = new QCheckBox(tr("Remember the key on this computer"), this);
  remember_->setObjectName(QStringLiteral("Remember"));
  rememberNote_ = new QLabel(this);
  rememberNote_->setObjectName(QStringLiteral("RememberNote"));
  rememberNote_->setWordWrap(true);

  keySource_ = new QLabel(this);
  keySource_->setObjectName(QStringLiteral("KeySource"));
  keySource_->setWordWrap(true);
  keySource_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  forget_ = new QPushButton(tr("Forget"), this);
  forget_->setObjectName(QStringLiteral("Forget"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Forget would then take
  // over Enter while it has the focus. This leaves Enter to OK.
  forget_->setAutoDefault(false);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);

  auto* form = new QFormLayout;
  auto* keyLabel = new QLabel(tr("&Key:"), this);
  keyLabel->setBuddy(keyField_);
  form->addRow(keyLabel, keyField_);
  form->addRow(QString(), keyCount_);
  auto* codePageLabel = new QLabel(tr("Code &page:"), this);
  codePageLabel->setBuddy(codePage_);
  form->addRow(codePageLabel, codePage_);
  form->addRow(QString(), codePageProblem_);
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(keySource_, 1);
  sourceRow->addWidget(forget_, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(remember_);
  layout->addWidget(rememberNote_);
  layout->addLayout(sourceRow);
  layout->addWidget(buttons_);
  // Long file paths wrap rather than widen the dialog past the screen.
  setMinimumWidth(420);

  // From here on, changes made by code run CheckInput as well as the user's, including the
  // setEditText and setChecked calls below.
  connect(keyField_, &QLineEdit::textChanged, this, &KeyDialog::CheckInput);
  connect(codePage_, &QComboBox::editTextChanged, this, &KeyDialog::CheckInput);
  connect(remember_, &QCheckBox::toggled, this, &KeyDialog::CheckInput);
  connect(showKey_, &QAction::toggled, this, &KeyDialog::ShowKeyCharacters);
  connect(forget_, &QPushButton::clicked, this, &KeyDialog::Forget);
  connect(buttons_, &QDialogButtonBox::accepted, this, &KeyDialog::Apply);
  connect(buttons_, &QDialogButtonBox::rejected, this, &KeyDialog::reject);

  const CipherSettings files = ReadCipherSettings(KeyFromFiles::kNotRead);
  // The baseline that Apply compares with: a code page left as it was at opening is not written to
  // the file. When the settings cannot be read, the default stands in, and it too is written only
  // if the user changes it.
  codePageAtOpen_ = files.error.isEmpty() ? files.codePage : QString::fromLatin1(kDefaultCodePage);
  codePage_->setEditText(codePageAtOpen_);
  ShowKeyCharacters(false);
  ShowState();
  // The one place that ticks the box. ShowState only clears it, so a later refresh does not undo
  // the user's choice to leave it off.
  remember_->setChecked(remember_->isEnabled());
  CheckInput();
  keyField_->setFocus();
}

// What the keyring holds and where the key in use comes from, read afresh.
void KeyDialog::ShowState() {
  // The keyring's answer is read once and passed on to ReadCommandKey, so the state kept here and
  // the source shown below rest on the same reading. Both keys are wiped at once, as only the
  // source, the file name and the error are needed.
  RememberedKey remembered = ReadRememberedKey();
  keyring_ = remembered.answer;
  keyringProblem_ = remembered.problem;
  CommandKey inUse = ReadCommandKey(remembered);
  WipeSecret(remembered.key);
  WipeSecret(inUse.key);

  userFileKeyLine_ = ReadUserFileSettings().cipherKeyLine;

  // An empty keyring serves as well as one with a key. With any other answer the box is switched
  // off, and keyringProblem_ supplies the reason in the note.
  const bool available = keyring_ == KeyringAnswer::kKey || keyring_ == KeyringAnswer::kNoKey;
  remember_->setEnabled(available);
  if (!available) remember_->setChecked(false);

  switch (inUse.source) {
    case KeySource::kSession:
      keySource_->setText(tr("Key in use: set for this session"));
      break;
    case KeySource::kKeyring:
      keySource_->setText(tr("Key in use: remembered in the keyring"));
      break;
    case KeySource::kUserFile:
      keySource_->setText(tr("Key in use: your settings file, %1").arg(inUse.keyFile));
      break;
    case KeySource::kDefaults:
      keySource_->setText(tr("Key in use: the delivered default key, which is the same in every installation"));
      break;
    case KeySource::kNone:
      keySource_->setText(tr("No key can be used now. %1").arg(inUse.error));
      break;
  }
  // kRefused allows Forget although it rules out Remember. With kNoKey or kNoKeyring, only a
  // session key leaves something to forget.
  forget_->setEnabled(HasSessionKey() || keyring_ == KeyringAnswer::kKey || keyring_ == KeyringAnswer::kRefused);
  // Needed even though toggled is connected: clearing a box that was already clear emits nothing,
  // while the keyring's answer or the file's key line may have changed.
  CheckInput();
}

// The live checks: the key's length or the reason it cannot serve, the code
// page's problem, the note under "Remember", and whether OK can be pressed.
void KeyDialog::CheckInput() {
  const QString codePage = codePage_->currentText();
  const QString codePageProblem = CodePageProblem(codePage);
  codePageProblem_->setText(codePageProblem);
  codePageProblem_->setVisible(!codePageProblem.isEmpty());

  bool keyServes = false;
  // The key's length depends on the code page: "é" is two bytes in UTF-8 but one in windows-1252.
  // Without a usable code page there is nothing to count, and keyServes stays false.
  if (codePageProblem.isEmpty()) {
    QString key = keyField_->text();
    KeyCheck check = CheckKey(key, codePage);
    WipeSecret(key);
    keyServes = check.problem == KeyProblem::kNone;
    keyCount_->setText(keyServes ? tr("%1 of %2 bytes in %3").arg(check.byteCount).arg(cipher::kKeyBytes).arg(codePage)
                                 : tr("The key %1").arg(KeyProblemText(check, codePage)));
    WipeSecret(check.bytes);
  } else {
    keyCount_->setText(tr("The key's bytes are counted once the code page can serve."));
  }

  // The first case that fits wins. The disabled box must come first: ShowState has also cleared
  // it, so the next case would fit too and hide why the keyring cannot be used.
  if (!remember_->isEnabled()) {
    rememberNote_->setText(tr("No keyring can keep the key on this computer: %1. The key is then kept until the "
                              "window closes.")
                               .arg(keyringProblem_));
  } else if (!remember_->isChecked()) {
    rememberNote_->setText(keyring_ == KeyringAnswer::kKey
                               ? tr("The key is kept until the window closes; the key remembered in the keyring "
                                    "stays there for the next start.")
                               : tr("The key is kept until the window closes."));
  } else if (userFileKeyLine_) {
    rememberNote_->setText(tr("Your settings file %1 holds a key in clear text on line %2: OK removes that line "
                              "and keeps every other line.")
                               .arg(QDir::toNativeSeparators(UserSettingsFile()))
                               .arg(*userFileKeyLine_));
  } else {
    rememberNote_->setText(tr("The keyring keeps the key for the next start; no file holds it."));
  }

  buttons_->button(QDialogButtonBox::Ok)->setEnabled(keyServes && codePageProblem.isEmpty());
}

// Runs on each toggle, and once from the constructor, because an action that starts unchecked
// emits no signal to set its first icon and text. Icon and text name what the next press does, so
// the eye is struck through while the key is visible.
void KeyDialog::ShowKeyCharacters(bool shown) {
  keyField_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
  showKey_->setIcon(EyeIcon(shown));
  showKey_->setText(shown ? tr("Hide the key") : tr("Show the key"));
  // Built from the text just set, giving for example "Show the key (Alt+S)".
  showKey_->setToolTip(tr("%1 (%2)").arg(showKey_->text(), showKey_->shortcut().toString(QKeySequence::NativeText)));
}

// OK: the code page first, since it can be put back; then the key, whose
// keyring write cannot; then the clear-text key line, which the remembered
// key makes needless. A step that fails says what did and did not change.
void KeyDialog::Apply() {
  const QString codePage = codePage_->currentText();
  QString keyText = keyField_->text();
  KeyCheck check = CheckKey(keyText, codePage);
  WipeSecret(keyText);
  if (check.problem != KeyProblem::kNone || !CodePageProblem(codePage).isEmpty()) return;  // OK is disabled then

  // Read before the write below, since it holds the CodePage to go back to if the keyring fails.
  // Read afterwards, it would give the new value.
  const UserFileSettings userFile = ReadUserFileSettings();
  const bool codePageChanged = codePage != codePageAtOpen_;
  if (codePageChanged) {
    if (const QString problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), codePage); !problem.isEmpty()) {
      WipeSecret(check.bytes);
      QMessageBox::warning(this, windowTitle(), tr("Nothing was changed: %1").arg(problem));
      return;
    }
  }

  const bool remember = remember_->isEnabled() && remember_->isChecked();
  if (remember) {
    const QString problem = RememberKey(check.bytes);
    if (!problem.isEmpty()) {
      WipeSecret(check.bytes);
      // Hands back the value as the file had it. If the file had no CodePage line, this is
      // nullopt, which asks for the setting's removal, as for CipherKey below, rather than writing
      // out a default.
      if (codePageChanged) WriteUserSetting(QString::fromLatin1(kCodePageSetting), userFile.codePage);
      QMessageBox::warning(this, windowTitle(),
                           tr("The key could not be remembered: %1. Nothing was changed. Clear “Remember the key on "
                              "this computer” to use the key until the window closes.")
                               .arg(problem));
      // The dialog stays open, and the failure may mean that the keyring answers differently now,
      // which can switch off "Remember".
      ShowState();
      return;
    }
    // The remembered key is the one to use: a session key would hide it,
    // and later changes to it, until the window closes.
    ClearSessionKey();
  } else {
    SetSessionKey(check.bytes);
  }
  WipeSecret(check.bytes);

  // Only a remembered key makes the line needless. A session key ends with the window, so the
  // file's key is left for the next start. A failure here warns but still closes the dialog,
  // because the new key is already in the keyring.
  if (remember && userFile.cipherKeyLine) {
    if (const QString problem = WriteUserSetting(QString::fromLatin1(kCipherKeySetting), std::nullopt);
        !problem.isEmpty()) {
      QMessageBox::warning(this, windowTitle(),
                           tr("The key is remembered in the keyring and used ahead of your settings file, but the "
                              "key in clear text could not be removed from it: %1")
                               .arg(problem));
    }
  }
  accept();
}

// Works out which key would take over from the files alone, before anything is erased, so that the
// question can name the consequence.
void KeyDialog::Forget() {
  CommandKey after = ReadFilesKey();
  WipeSecret(after.key);
  QString afterwards;
  switch (after.source) {
    case KeySource::kUserFile:
      afterwards = tr("the key in your settings file, %1").arg(after.keyFile);
      break;
    case KeySource::kDefaults:
      afterwards = tr("the delivered default key, which is the same in every installation");
      break;
    default:
      afterwards = tr("no key, until one is set: %1").arg(after.error);
      break;
  }
  QMessageBox confirmation(QMessageBox::Question, windowTitle(), tr("Forget the key?"), QMessageBox::NoButton, this);
  confirmation.setInformativeText(
      tr("Crypt and Decrypt then use %1. A forgotten key cannot be brought back.").arg(afterwards));
  QPushButton* forget = confirmation.addButton(tr("Forget"), QMessageBox::DestructiveRole);
  confirmation.addButton(QMessageBox::Cancel);
  // Enter and Escape both end in Cancel; only a press of the Forget button itself passes the check
  // below.
  confirmation.setDefaultButton(QMessageBox::Cancel);
  confirmation.exec();
  if (confirmation.clickedButton() != forget) return;

  // Both places are cleared, as a key left in the other one could still be used. The session key
  // goes first and stays gone even if the keyring then reports a problem.
  ClearSessionKey();
  if (keyring_ != KeyringAnswer::kNoKeyring) {
    if (const QString problem = ForgetRememberedKey(); !problem.isEmpty()) {
      QMessageBox::warning(this, windowTitle(), tr("The remembered key could not be forgotten: %1").arg(problem));
    }
  }
  // Runs after a failure too, so the dialog shows what is really left rather than what was asked
  // for.
  ShowState();
  keyField_->setFocus();  // the Forget button it came from is off now
}
