#include "key_dialog.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <optional>

#include "byte_paths.h"
#include "cipher/cipher.h"
#include "cipher_settings.h"
#include "key_change.h"
#include "key_dialog_policy.h"
#include "key_rules.h"
#include "key_source.h"
#include "keyring_record.h"
#include "keyring_text.h"
#include "plain_message.h"
#include "secret_field.h"
#include "settings_chain.h"
#include "settings_format.h"
#include "settings_writer.h"
#include "text_conversion.h"
#include "ui_key_dialog.h"

// An eye, struck through for "hide", in `colour`: drawn here, since icon
// themes name it differently and a bare desktop has none. The field's text
// colour keeps it visible on light and dark palettes alike.
static QIcon EyeIcon(bool struckThrough, const QColor& colour) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2.5));
  QPainterPath outline;
  outline.moveTo(3, 16);
  outline.quadTo(16, 3, 29, 16);
  outline.quadTo(16, 29, 3, 16);
  painter.drawPath(outline);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  if (struckThrough) painter.drawLine(QPointF(6, 27), QPointF(26, 5));
  painter.end();
  return QIcon(pixmap);
}

// What the user's settings file holds of the two settings: the line of its
// CipherKey, if any, and its CodePage as written, if any; or why it cannot be
// read. The key itself is not wanted here; the parsed file clears it.
struct UserFileSettings {
  std::optional<int> cipherKeyLine;
  std::optional<QString> codePage;
  QString problem;
};

static UserFileSettings ReadUserFileSettings() {
  const SettingsFileReading reading = ReadSettingsFile(UserSettingsFile());
  UserFileSettings settings;
  settings.problem = reading.error();
  if (reading.parsed.cipherKey) settings.cipherKeyLine = reading.parsed.cipherKey->line;
  if (reading.parsed.codePage) settings.codePage = reading.parsed.codePage->value;
  return settings;
}

bool KeyDialog::SettingsState::operator==(const SettingsState& other) const {
  const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
  return codePage == other.codePage && error == other.error && userFileExists == other.userFileExists &&
         device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
         same(changed, other.changed);
}

KeyDialog::SettingsState KeyDialog::CurrentSettingsState() {
  SettingsState state;
  const CommandKey files = ReadCipherSettings(KeyFromFiles::kNotRead);
  state.codePage = files.codePage;
  state.error = files.error;
  struct stat status {};
  // A replaced file has another inode, an edited one another change time.
  if (stat(UserSettingsFile().constData(), &status) == 0) {
    state.userFileExists = true;
    state.device = status.st_dev;
    state.inode = status.st_ino;
    state.size = status.st_size;
    state.modified = status.st_mtim;
    state.changed = status.st_ctim;
  }
  return state;
}

bool KeyDialog::KeyringState::operator==(const KeyringState& other) const {
  return answer == other.answer && entries == other.entries && place == other.place && digest == other.digest;
}

KeyDialog::KeyringState KeyDialog::StateOf(const RememberedKey& remembered) {
  KeyringState state;
  state.answer = remembered.answer;
  state.entries = remembered.entries;
  state.place = remembered.place;
  if (remembered.answer == KeyringAnswer::kKey) state.digest = SaltedKeyDigest(remembered.key.view());
  return state;
}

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

KeyDialog::KeyDialog(QWidget* parent) : QDialog(parent) {
  // The layout, the fixed texts and the minimum width (long file paths wrap
  // rather than widen the dialog past the screen) come from key_dialog.ui.
  Ui::KeyDialog form;
  form.setupUi(this);
  keyField_ = form.KeyField;
  keyField_->installEventFilter(this);
  showKey_ = keyField_->addAction(QIcon(), QLineEdit::TrailingPosition);
  showKey_->setObjectName(QStringLiteral("ShowKey"));
  showKey_->setCheckable(true);
  showKey_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  keyCount_ = form.KeyCount;
  repeatLabel_ = form.RepeatLabel;
  repeatField_ = form.RepeatField;
  repeatNote_ = form.RepeatNote;
  codePage_ = form.CodePage;
  codePage_->addItems(CommonCodePages());
  codePageProblem_ = form.CodePageProblem;
  remember_ = form.Remember;
  rememberNote_ = form.RememberNote;
  keySource_ = form.KeySource;
  forget_ = form.Forget;
  useRemembered_ = form.UseRemembered;
  settingsChanged_ = form.SettingsChanged;
  settingsChanged_->hide();
  buttons_ = form.Buttons;
  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);

  // Made here rather than in the form: it shows only while the keyring
  // keeps the dialog waiting.
  waitingRow_ = new QWidget(this);
  waitingRow_->setObjectName(QStringLiteral("KeyringWaiting"));
  auto* waitingLayout = new QHBoxLayout(waitingRow_);
  waitingLayout->setContentsMargins(0, 0, 0, 0);
  auto* waitingLabel = new QLabel(tr("Waiting for the desktop's keyring…"), waitingRow_);
  waitingLabel->setTextFormat(Qt::PlainText);
  auto* stopWaiting = new QPushButton(tr("Stop Waiting"), waitingRow_);
  stopWaiting->setObjectName(QStringLiteral("StopWaiting"));
  stopWaiting->setAutoDefault(false);
  waitingLayout->addWidget(waitingLabel, 1);
  waitingLayout->addWidget(stopWaiting);
  connect(stopWaiting, &QPushButton::clicked, this, [this] {
    if (keyringJob_ != nullptr) keyringJob_->Cancel();
  });
  auto* dialogLayout = static_cast<QBoxLayout*>(layout());
  dialogLayout->insertWidget(dialogLayout->indexOf(buttons_), waitingRow_);
  waitingRow_->hide();

  connect(keyField_, &QLineEdit::textChanged, this, &KeyDialog::CheckInput);
  connect(repeatField_, &QLineEdit::textChanged, this, &KeyDialog::CheckInput);
  connect(codePage_, &QComboBox::editTextChanged, this, &KeyDialog::CheckInput);
  connect(remember_, &QCheckBox::toggled, this, &KeyDialog::CheckInput);
  connect(showKey_, &QAction::toggled, this, &KeyDialog::ShowKeyCharacters);
  connect(forget_, &QPushButton::clicked, this, &KeyDialog::Forget);
  connect(useRemembered_, &QPushButton::clicked, this, &KeyDialog::UseRememberedKey);
  connect(buttons_, &QDialogButtonBox::accepted, this, &KeyDialog::Apply);
  connect(buttons_, &QDialogButtonBox::rejected, this, &KeyDialog::reject);

  ShowKeyCharacters(false);
  // Before the keyring is asked, so that the focus comes back here after.
  keyField_->setFocus();
  ShowState();
  // Either change reaches CheckInput through its signal.
  codePage_->setEditText(codePageAtOpen_);
}

// What the keyring holds, where the key in use comes from and what the
// settings files say, read afresh: the files at once, the keyring once it
// answers.
void KeyDialog::ShowState() {
  shownState_ = CurrentSettingsState();
  codePageAtOpen_ = shownState_.error.isEmpty() ? shownState_.codePage : QString::fromLatin1(kDefaultCodePage);

  const UserFileSettings userFile = ReadUserFileSettings();
  userFileKeyLine_ = userFile.cipherKeyLine;
  userFileProblem_ = userFile.problem;

  if (keyringJob_ != nullptr) return;  // the wait in flight shows the keyring's state
  keySource_->setText(tr("Key in use: asking the desktop's keyring…"));
  auto* reading = new RememberedKeyReading(UnlockPrompt::kShown, this);
  AskKeyring(reading, [this, reading] { ShowKeyringState(reading->result()); });
  CheckInput();
}

void KeyDialog::ShowKeyringState(const RememberedKey& remembered) {
  keyringAnswered_ = true;
  shownKeyring_ = StateOf(remembered);
  keyring_ = remembered.answer;
  keyringProblem_ = KeyringReadProblemText(remembered.problem);
  const CommandKey inUse = ReadCommandKey(remembered, Audience::kKeyDialog);

  // Entries that cannot serve are replaced by a key remembered anew, and so
  // is a remembered key that is gone.
  const bool available = keyring_ == KeyringAnswer::kKey || keyring_ == KeyringAnswer::kNoKey ||
                         keyring_ == KeyringAnswer::kUnusable || keyring_ == KeyringAnswer::kKeyGone;
  remember_->setEnabled(available);
  if (!available) {
    remember_->setChecked(false);
  } else if (!rememberChoiceShown_) {
    remember_->setChecked(RememberChoice());
  }
  rememberChoiceShown_ = true;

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
  forget_->setEnabled(HasSessionKey() || (keyring_ != KeyringAnswer::kNoKey && keyring_ != KeyringAnswer::kNoKeyring));
  useRemembered_->setVisible(HasSessionKey() && keyring_ == KeyringAnswer::kKey);
  CheckInput();
}

void KeyDialog::AskKeyring(KeyringJob* job, std::function<void()> then) {
  keyringJob_ = job;
  // The inputs wait, as they are; the dialog's own Cancel and Escape stop
  // the wait (reject()).
  waitingInputs_.clear();
  focusBeforeWait_ = focusWidget();
  QList<QWidget*> inputs{
      keyField_, repeatField_, codePage_, remember_, forget_, useRemembered_, buttons_->button(QDialogButtonBox::Ok)};
  for (QWidget* input : inputs) {
    if (input->isEnabled()) {
      input->setEnabled(false);
      waitingInputs_ << input;
    }
  }
  connect(job, &KeyringJob::longWait, this, [this] { waitingRow_->show(); });
  connect(job, &KeyringJob::finished, this, [this, job, then = std::move(then)] {
    keyringJob_ = nullptr;
    job->deleteLater();
    waitingRow_->hide();
    for (QWidget* input : std::as_const(waitingInputs_)) input->setEnabled(true);
    waitingInputs_.clear();
    if (closing_) return;
    keyringAnswered_ = true;  // stopped or not, the keyring has had its turn
    QWidget* focus = focusBeforeWait_ ? focusBeforeWait_.data() : keyField_;
    if (focus->isEnabled()) focus->setFocus();
    // Cancel took the focus, and with it the default, while OK waited.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    then();
    emit keyringAnswered();
  });
  if (auto* reading = qobject_cast<RememberedKeyReading*>(job)) {
    reading->start();
  } else if (auto* remembering = qobject_cast<KeyRemembering*>(job)) {
    remembering->start();
  } else if (auto* forgetting = qobject_cast<KeyForgetting*>(job)) {
    forgetting->start();
  }
}

void KeyDialog::reject() {
  if (keyringJob_ != nullptr) {
    keyringJob_->Cancel();
    return;
  }
  QDialog::reject();
}

void KeyDialog::closeEvent(QCloseEvent* event) {
  if (keyringJob_ != nullptr) {
    closing_ = true;
    keyringJob_->Cancel();
  }
  QDialog::closeEvent(event);
}

bool KeyDialog::KeyShown() const { return showKey_->isChecked(); }

// The live checks: the key's length or the reason it cannot serve, whether
// the repeat agrees, the code page's problem, the note under "Remember", and
// whether OK can be pressed.
void KeyDialog::CheckInput() {
  const QString codePage = codePage_->currentText();
  const QString codePageProblem = CodePageProblem(codePage);
  codePageProblem_->setText(codePageProblem);
  codePageProblem_->setVisible(!codePageProblem.isEmpty());
  const bool codePageChanged = codePage != codePageAtOpen_;

  // Both share the fields' own buffers (see secret_field.h).
  const QString key = keyField_->text();
  const QString repeat = repeatField_->text();
  const bool noKey = key.isEmpty();
  const bool repeated = KeyShown() || key == repeat;
  // A repeat still being typed is no mismatch yet.
  const bool repeatUnderway = repeat.size() < key.size() && key.startsWith(repeat);
  bool keyServes = false;
  if (!codePageProblem.isEmpty()) {
    keyCount_->setText(tr("The key's bytes are counted once the code page can serve."));
  } else if (noKey && codePageChanged) {
    keyCount_->setText(tr("No new key: OK changes the code page alone and keeps the key in use."));
  } else {
    const KeyCheck check = CheckKey(key, codePage);
    keyServes = check.problem == KeyProblem::kNone;
    keyCount_->setText(keyServes
                           ? tr("%1 of %2 bytes in %3")
                                 .arg(QString::number(check.byteCount), QString::number(cipher::kKeyBytes), codePage)
                           : KeyProblemText(check, codePage, KeySubject::kTyped));
  }

  if (KeyShown() || noKey) {
    repeatNote_->clear();
  } else if (repeatUnderway) {
    repeatNote_->setText(tr("Type the key once more: a typo in a key that enciphers locks the text away."));
  } else {
    repeatNote_->setText(repeated ? tr("Both keys agree.") : tr("The two keys differ."));
  }
  repeatNote_->setVisible(!repeatNote_->text().isEmpty());

  if (keyringJob_ != nullptr && !keyringAnswered_) {
    rememberNote_->setText(tr("Whether the desktop's keyring can keep the key is known once it answers."));
  } else if (!remember_->isEnabled()) {
    rememberNote_->setText(tr("No keyring can keep the key on this computer. %1 The key is then kept until the "
                              "window closes.")
                               .arg(keyringProblem_));
  } else if (!remember_->isChecked()) {
    rememberNote_->setText(keyring_ == KeyringAnswer::kKey
                               ? tr("The key is kept until the window closes; the key remembered in the keyring "
                                    "stays there for the next start.")
                               : tr("The key is kept until the window closes."));
  } else if (!userFileProblem_.isEmpty()) {
    rememberNote_->setText(tr("The keyring keeps the key for the next start, but your settings file cannot be "
                              "checked for a key in clear text. %1")
                               .arg(userFileProblem_));
  } else if (userFileKeyLine_) {
    rememberNote_->setText(tr("Your settings file %1 holds a key in clear text on line %2: OK removes that line "
                              "and keeps every other line.")
                               .arg(ShownPath(UserSettingsFile()), QString::number(*userFileKeyLine_)));
  } else {
    rememberNote_->setText(tr("The keyring keeps the key for the next start; no file holds it."));
  }

  KeyDialogChoice choice;
  choice.keyTyped = !noKey;
  choice.keyServes = keyServes;
  choice.repeated = repeated;
  choice.codePageUsable = codePageProblem.isEmpty();
  choice.codePageChanged = codePageChanged;
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(CanApply(choice));
}

void KeyDialog::ShowKeyCharacters(bool shown) {
  keyField_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
  showKey_->setIcon(EyeIcon(shown, keyField_->palette().color(QPalette::Text)));
  showKey_->setText(shown ? tr("Hide the key") : tr("Show the key"));
  const QString shortcut = showKey_->shortcut().toString(QKeySequence::NativeText);
  showKey_->setToolTip(shown ? tr("Hide the key (%1)").arg(shortcut) : tr("Show the key (%1)").arg(shortcut));
  // The key on screen can be checked by eye: once is enough then.
  if (shown) repeatField_->Wipe();
  repeatLabel_->setVisible(!shown);
  repeatField_->setVisible(!shown);
  CheckInput();
}

bool KeyDialog::eventFilter(QObject* watched, QEvent* event) {
  // The field's own palette, which a change of the dialog's reaches last.
  if (watched == keyField_ && event->type() == QEvent::PaletteChange) {
    showKey_->setIcon(EyeIcon(KeyShown(), keyField_->palette().color(QPalette::Text)));
  }
  if (watched == keyField_ && event->type() == QEvent::KeyPress) {
    const int pressed = static_cast<QKeyEvent*>(event)->key();
    if ((pressed == Qt::Key_Return || pressed == Qt::Key_Enter) && !KeyShown() && !keyField_->text().isEmpty() &&
        repeatField_->text().isEmpty()) {
      repeatField_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A window's minimum size cannot follow its width, and Qt leaves a window
// whose layout holds word-wrapped labels free to shrink below what they need
// there: the fields are then pressed flat and the labels cut. So the minimum
// height is set anew for the width whenever the texts or the width change;
// raising it grows the dialog. Lowered, it leaves the dialog as tall as it
// is, the spare height going to the stretch above the buttons, so that the
// window does not jump at every keystroke. (The rows are a grid, not a form
// layout: QFormLayout gives a wrapped label no less than the height of its
// size hint, whatever its width, and the hints floated off their fields.)
void KeyDialog::KeepHeightForTexts() {
  const int needed = layout()->totalHeightForWidth(width());
  if (needed != minimumHeight()) setMinimumHeight(needed);
}

bool KeyDialog::event(QEvent* event) {
  // The layout has taken the request before the dialog sees it.
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::LayoutRequest) KeepHeightForTexts();
  return handled;
}

void KeyDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) KeepHeightForTexts();
}

void KeyDialog::done(int result) {
  keyField_->Wipe();
  repeatField_->Wipe();
  QDialog::done(result);
}

// What the keyring's line says of a change to its entry since the dialog
// showed it.
static QString KeyringChangeText(KeyringAnswer before, KeyringAnswer now) {
  if (before == KeyringAnswer::kKey && now == KeyringAnswer::kNoKey) {
    return KeyDialog::tr(
        "The key remembered in the desktop's keyring was removed while this window was open. "
        "Nothing was applied; check what is shown and press OK again.");
  }
  if (before == KeyringAnswer::kNoKey && now == KeyringAnswer::kKey) {
    return KeyDialog::tr(
        "A key was remembered in the desktop's keyring while this window was open. Nothing was "
        "applied; check what is shown and press OK again.");
  }
  if (before == KeyringAnswer::kKey && now == KeyringAnswer::kKey) {
    return KeyDialog::tr(
        "The key remembered in the desktop's keyring was replaced while this window was open. "
        "Nothing was applied; check what is shown and press OK again.");
  }
  return KeyDialog::tr(
      "The desktop's keyring answers otherwise than when this window showed it. Nothing was "
      "applied; check what is shown and press OK again.");
}

// When the settings changed since they were shown, shows them as they are
// now and says so; what the user typed and chose stays.
bool KeyDialog::ShowedChangedSettings() {
  if (CurrentSettingsState() == shownState_) return false;
  const QString codePageBefore = codePageAtOpen_;
  const bool codePageChosen = codePage_->currentText() != codePageBefore;
  ShowState();
  if (!codePageChosen) codePage_->setEditText(codePageAtOpen_);
  settingsChanged_->setText(
      codePageAtOpen_ != codePageBefore
          ? tr("The settings were changed while this window was open: the code page is now %1. Nothing was applied; "
               "check what is shown and press OK again.")
                .arg(codePageAtOpen_)
          : tr("The settings were changed while this window was open. Nothing was applied; check what is shown and "
               "press OK again."));
  settingsChanged_->show();
  return true;
}

// When the keyring's entry (`now`, read at OK) was changed, added or removed
// since it was shown, shows the state as it is and says so, as for the
// settings; what the user typed and chose stays.
bool KeyDialog::ShowedChangedKeyring(const RememberedKey& now) {
  const KeyringState before = shownKeyring_;
  const KeyringState after = StateOf(now);
  if (after == before) return false;
  ShowState();
  settingsChanged_->setText(KeyringChangeText(before.answer, after.answer));
  settingsChanged_->show();
  return true;
}

// OK with no key typed: the code page alone. A key that a settings file
// holds as text takes other bytes under another code page when it is not
// ASCII; the texts enciphered under its old bytes would no longer decrypt,
// so that is said first.
void KeyDialog::ApplyCodePageAlone(const QString& codePage) {
  // Only a key of the files changes its bytes; the keyring's answer when
  // the dialog last asked tells whether the files' key is the one in use.
  const bool filesKeyInUse =
      !HasSessionKey() && (keyring_ == KeyringAnswer::kNoKey || keyring_ == KeyringAnswer::kNoKeyring);
  const CommandKey inUse = filesKeyInUse ? ReadFilesKey() : CommandKey();
  if (CodePageChangesKeyBytes(inUse, codePage)) {
    PlainMessageBox question(
        QMessageBox::Question, windowTitle(), tr("Change the code page to %1?").arg(codePage),
        tr("The key in use, from %1, has other bytes under the code page %2 than under %3: texts enciphered with it "
           "before would no longer decrypt until the code page is %3 again.")
            .arg(inUse.keyFile, codePage, inUse.codePage),
        this);
    QPushButton* change = question.addButton(tr("Change the Code Page"), QMessageBox::AcceptRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() != change) return;
  }
  // The question, or the keyring's unlock prompt, waited on the user; what
  // was asked holds only for the settings as they were.
  if (ShowedChangedSettings()) return;
  if (const QString problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), codePage); !problem.isEmpty()) {
    ShowPlainWarning(this, windowTitle(), tr("Nothing was changed. %1").arg(problem));
    return;
  }
  KeyChangedByTheUser();
  accept();
}

// OK, by the steps of PlanApply. A step that fails says what did and did
// not change.
void KeyDialog::Apply() {
  if (!buttons_->button(QDialogButtonBox::Ok)->isEnabled()) return;
  if (ShowedChangedSettings()) return;
  const QString codePage = codePage_->currentText();
  const KeyCheck check = CheckKey(keyField_->text(), codePage);
  const UserFileSettings userFile = ReadUserFileSettings();
  KeyDialogChoice choice;
  choice.keyTyped = !keyField_->text().isEmpty();
  choice.keyServes = check.problem == KeyProblem::kNone;
  choice.repeated = true;  // OK is disabled otherwise
  choice.codePageUsable = CodePageProblem(codePage).isEmpty();
  choice.codePageChanged = codePage != codePageAtOpen_;
  choice.rememberOffered = remember_->isEnabled();
  choice.rememberChecked = remember_->isChecked();
  choice.userFileHoldsKey = userFile.cipherKeyLine.has_value();
  choice.userFileUnreadable = !userFile.problem.isEmpty();
  const ApplySteps steps = PlanApply(choice);
  if (!choice.keyTyped) {
    if (steps.writeCodePage) ApplyCodePageAlone(codePage);
    return;
  }
  if (steps.key == KeyStep::kNone) return;  // OK is disabled then

  // A key to remember replaces the keyring's entry: only the one the dialog
  // showed, looked at once more (without an unlock prompt) before any step,
  // since another window may have remembered or forgotten a key meanwhile.
  // The settings are checked again after that wait.
  if (steps.key == KeyStep::kRemember && !keyringLookedAtAgain_) {
    auto* reading = new RememberedKeyReading(UnlockPrompt::kNever, this);
    AskKeyring(reading, [this, reading] {
      if (reading->result().answer == KeyringAnswer::kStopped) return;  // the user stopped it: nothing applied
      if (ShowedChangedKeyring(reading->result()) || ShowedChangedSettings()) return;
      // OK once more, from the fields as they stand, without this look.
      keyringLookedAtAgain_ = true;
      Apply();
      keyringLookedAtAgain_ = false;
    });
    return;
  }

  if (steps.writeCodePage) {
    if (const QString problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), codePage); !problem.isEmpty()) {
      ShowPlainWarning(this, windowTitle(), tr("Nothing was changed. %1").arg(problem));
      return;
    }
    KeyChangedByTheUser();
  }

  if (steps.recordRememberChoice) SetRememberChoice(steps.key == KeyStep::kRemember);
  if (steps.key == KeyStep::kSetForSession) {
    SetSessionKey(check.bytes.view());
    KeyChangedByTheUser();
    accept();
    return;
  }

  // The keyring may show its unlock prompt and wait on the user. What the
  // settings files say after it is compared with what they said before it,
  // this dialog's own write included: a file changed meanwhile is not
  // written again, since what the user saw and chose no longer describes it.
  beforeKeyring_ = CurrentSettingsState();
  pending_ = {steps.writeCodePage, steps.removeClearTextKey, userFile.codePage};
  auto* remembering = new KeyRemembering(check.bytes.view(), this);
  AskKeyring(remembering, [this, remembering] { AfterRemember(remembering->result()); });
}

// The rest of OK once the keyring has answered, or the wait stopped.
void KeyDialog::AfterRemember(const Remembering& remembering) {
  const PendingRemember steps = pending_;
  const bool changedMeanwhile = !(CurrentSettingsState() == beforeKeyring_);
  if (remembering.outcome == Remembered::kNo) {
    if (steps.writeCodePage && changedMeanwhile) {
      ShowState();
      //: "Remember the key on this computer" is the check box of this dialog. %1 says why, in whole sentences.
      //: %2 is the code page the settings give now.
      ShowPlainWarning(this, windowTitle(),
                       tr("The key could not be remembered. %1 The key in use stays as it was. The code page was "
                          "not put back, since the settings were changed while the keyring was asked: it is now %2. "
                          "Clear “Remember the key on this computer” to use the key until the window closes.")
                           .arg(RememberProblemText(remembering.problem), codePageAtOpen_));
      return;
    }
    if (steps.writeCodePage) WriteUserSetting(QString::fromLatin1(kCodePageSetting), steps.userFileCodePage);
    //: "Remember the key on this computer" is the check box of this dialog. %1 says why, in whole sentences.
    ShowPlainWarning(this, windowTitle(),
                     tr("The key could not be remembered. %1 The key in use and the code page stay as they "
                        "were. Clear “Remember the key on this computer” to use the key until the window closes.")
                         .arg(RememberProblemText(remembering.problem)));
    ShowState();
    return;
  }
  // The remembered key is the one to use: a session key would hide it,
  // and later changes to it, until the window closes. So it is when a
  // step after the write failed, or when the write may have reached the
  // keyring: the commands take the key from there or refuse, never another.
  ClearSessionKey();
  KeyChangedByTheUser();

  // The writer leaves a file that cannot be read alone and says why. The
  // warnings wait until no write is left, so that none lies between a
  // check of the file and a write to it. A key that may not have been
  // remembered leaves the clear-text key where it is.
  const bool uncertain = remembering.outcome == Remembered::kMaybe;
  QString removalProblem;
  const bool removalSkipped = steps.removeClearTextKey && changedMeanwhile && !uncertain;
  if (steps.removeClearTextKey && !changedMeanwhile && !uncertain) {
    removalProblem = WriteUserSetting(QString::fromLatin1(kCipherKeySetting), std::nullopt);
  }
  if (remembering.outcome == Remembered::kWithProblem) {
    //: %1 says what failed and what to do, in whole sentences.
    ShowPlainWarning(this, windowTitle(),
                     tr("The key is remembered in the keyring, but not every step succeeded. %1")
                         .arg(RememberProblemText(remembering.problem)));
  }
  if (uncertain) {
    //: %1 says what happened and what to do, in whole sentences.
    ShowPlainWarning(this, windowTitle(),
                     tr("%1 The key set for this session was ended, and your settings file was not changed.")
                         .arg(RememberProblemText(remembering.problem)));
  }
  if (!removalProblem.isEmpty()) {
    ShowPlainWarning(this, windowTitle(),
                     tr("The key is remembered in the keyring, but a key in clear text in your settings file "
                        "could not be removed. %1 Remove its CipherKey line yourself, if it has one.")
                         .arg(removalProblem));
  }
  if (removalSkipped) {
    // Open on the file as it now is: the note under "Remember" says what
    // the next OK removes.
    ShowState();
    ShowPlainWarning(this, windowTitle(),
                     tr("The key is remembered in the keyring. Your settings file was changed while the keyring was "
                        "asked, so no key in clear text was removed from it; check what is shown and press OK "
                        "again."));
    return;
  }
  if (remembering.outcome != Remembered::kYes) {
    // Open on the state as it now is, so that what the warning asks for
    // (Forget, or OK once more) is at hand.
    ShowState();
    return;
  }
  accept();
}

// What Forget's confirmation says follows: the key of the files, or none.
static QString AfterForgetting(const CommandKey& after) {
  switch (after.source) {
    case KeySource::kUserFile:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
      return KeyDialog::tr(
                 "Crypt and Decrypt then use the key in your settings file, %1. A forgotten key cannot be "
                 "brought back.")
          .arg(after.keyFile);
    case KeySource::kDefaults:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
      return KeyDialog::tr(
          "Crypt and Decrypt then use the delivered default key, which is the same in every "
          "installation. A forgotten key cannot be brought back.");
    default:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language. %1
      //: says why no key can be used, in whole sentences.
      return KeyDialog::tr(
                 "Crypt and Decrypt then use no key, until one is set. %1 A forgotten key cannot be brought "
                 "back.")
          .arg(after.error);
  }
}

// What Forget's confirmation asks: exactly the keys that go, the session's
// and the one remembered in the keyring, where there is one. A keyring that
// does not answer keeps its key; only its record goes.
static QString ForgetQuestion(bool sessionKey, KeyringAnswer keyring) {
  const bool unreachable = keyring == KeyringAnswer::kUnreachable;
  const bool gone = keyring == KeyringAnswer::kKeyGone;
  const bool remembered =
      keyring != KeyringAnswer::kNoKey && keyring != KeyringAnswer::kNoKeyring && !unreachable && !gone;
  if (gone) {
    return sessionKey ? KeyDialog::tr(
                            "Forget the key set for this session, and stop looking for the key that was "
                            "remembered in the desktop's keyring? That key is no longer there.")
                      : KeyDialog::tr(
                            "Stop looking for the key that was remembered in the desktop's keyring? It is "
                            "no longer there.");
  }
  if (unreachable) {
    return sessionKey ? KeyDialog::tr(
                            "Forget the key set for this session, and stop using the key remembered in the "
                            "desktop's keyring? The keyring does not answer now, so that key stays in it.")
                      : KeyDialog::tr(
                            "Stop using the key remembered in the desktop's keyring? The keyring does not "
                            "answer now, so the key stays in it.");
  }
  if (sessionKey && remembered) {
    return KeyDialog::tr("Forget the key set for this session and the key remembered in the desktop's keyring?");
  }
  if (remembered) return KeyDialog::tr("Forget the key remembered in the desktop's keyring?");
  return KeyDialog::tr("Forget the key set for this session?");
}

// A message box as wide as its texts need: the title whole beside the
// window manager's buttons, the question on one line where the screen
// allows, and the explanation in about three lines rather than a narrow
// column. QMessageBox sizes itself from its labels' minimum widths (and
// leaves too little room for a title), so both labels are given the width.
static void SizeToTexts(QMessageBox& box) {
  const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
  const QFontMetrics text(box.font());
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  // Beside the labels: the icon's column and the margins.
  const int icon = box.iconPixmap().isNull() ? 0 : box.iconPixmap().deviceIndependentSize().toSize().width();
  const int beside = icon + 4 * text.height();
  const int most = screen->availableGeometry().width() * 9 / 10 - beside;
  // The title bar's icon and buttons take about eight lines' height.
  const int forTitle = title.horizontalAdvance(box.windowTitle()) + 8 * title.height() - beside;
  const int forText = text.horizontalAdvance(box.text()) + text.averageCharWidth();
  const int forInformative = text.horizontalAdvance(box.informativeText()) / 3 + 12 * text.averageCharWidth();
  const int width = std::min(most, std::max({forTitle, forText, forInformative}));
  for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
    if (auto* label = box.findChild<QLabel*>(QString::fromLatin1(name))) label->setMinimumWidth(width);
  }
}

// The confirmation names the keys that go and the key the commands use
// afterwards. The settings files may change while it is open: read again
// once it is answered, and when that key is no longer the one named, ask
// again with the true text.
void KeyDialog::Forget() {
  QString text = ForgetQuestion(HasSessionKey(), keyring_);
  QString after = AfterForgetting(ReadFilesKey());
  for (;;) {
    PlainMessageBox confirmation(QMessageBox::Question, windowTitle(), text, after, this);
    QPushButton* forget = confirmation.addButton(tr("Forget"), QMessageBox::DestructiveRole);
    confirmation.addButton(QMessageBox::Cancel);
    confirmation.setDefaultButton(QMessageBox::Cancel);
    SizeToTexts(confirmation);
    confirmation.exec();
    if (confirmation.clickedButton() != forget) return;
    const QString afterNow = AfterForgetting(ReadFilesKey());
    if (afterNow == after) break;
    text = tr("The settings were changed while you were asked. Forget the key all the same?");
    after = afterNow;
  }

  ClearSessionKey();
  KeyChangedByTheUser();
  if (keyring_ == KeyringAnswer::kNoKeyring) {
    ShowState();
    keyField_->setFocus();  // the Forget button it came from is off now
    return;
  }
  auto* forgetting = new KeyForgetting(this);
  AskKeyring(forgetting, [this, forgetting] {
    const Forgetting& forgotten = forgetting->result();
    if (forgotten.outcome == Forgotten::kRecordOnly || forgotten.outcome == Forgotten::kEntryOnly) {
      // The problem says, step by step, what was and was not forgotten.
      ShowPlainWarning(this, windowTitle(), ForgetProblemText(forgotten.problem));
    } else if (forgotten.outcome != Forgotten::kYes) {
      ShowPlainWarning(this, windowTitle(),
                       tr("The remembered key could not be forgotten. %1").arg(ForgetProblemText(forgotten.problem)));
    }
    ShowState();
    keyField_->setFocus();  // the Forget button it came from is off now
  });
}

// Ends the session key: the commands use the remembered key again, which
// stays in the keyring as it is. The key in use line says so.
void KeyDialog::UseRememberedKey() {
  ClearSessionKey();
  KeyChangedByTheUser();
  ShowState();
  keyField_->setFocus();  // the button it came from is hidden now
}
