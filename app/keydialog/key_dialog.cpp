#include "key_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>

#include "key_dialog_drawing.h"
#include "key_dialog_texts.h"
#include "key_source.h"
#include "plain_message.h"
#include "secret_field.h"
#include "ui_key_dialog.h"

QStringList KeyDialog::CommonCodePages() { return CommonCodePageNames(); }

KeyDialog::KeyDialog(QWidget* parent) : QDialog(parent), model_(new KeyDialogModel(this)) {
  // The layout, the fixed texts and the minimum width (long file paths wrap
  // rather than widen the dialog past the screen) come from key_dialog.ui.
  Ui::KeyDialog form;
  form.setupUi(this);
  keyField_ = form.KeyField;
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
  SetUpKeyField();
  AddWaitingRow();
  Connect();

  ShowKeyCharacters(false);
  // Before the keyring is asked, so that the focus comes back here after.
  keyField_->setFocus();
  ShowState();
  // Either change reaches CheckInput through its signal.
  codePage_->setEditText(model_->CodePageRead());
}

// The eye that shows the key, and Enter that moves on to the repeat.
void KeyDialog::SetUpKeyField() {
  keyField_->installEventFilter(this);
  showKey_ = keyField_->addAction(QIcon(), QLineEdit::TrailingPosition);
  showKey_->setObjectName(QStringLiteral("ShowKey"));
  showKey_->setCheckable(true);
  showKey_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
}

// Made here rather than in the form: it shows only while the keyring keeps
// the dialog waiting.
void KeyDialog::AddWaitingRow() {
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
}

void KeyDialog::Connect() {
  connect(keyField_, &QLineEdit::textChanged, this, &KeyDialog::CheckInput);
  connect(repeatField_, &QLineEdit::textChanged, this, &KeyDialog::CheckInput);
  connect(codePage_, &QComboBox::editTextChanged, this, &KeyDialog::CheckInput);
  connect(remember_, &QCheckBox::toggled, this, &KeyDialog::CheckInput);
  connect(showKey_, &QAction::toggled, this, &KeyDialog::ShowKeyCharacters);
  connect(forget_, &QPushButton::clicked, this, &KeyDialog::Forget);
  connect(useRemembered_, &QPushButton::clicked, this, &KeyDialog::UseRememberedKey);
  connect(buttons_, &QDialogButtonBox::accepted, this, &KeyDialog::Apply);
  connect(buttons_, &QDialogButtonBox::rejected, this, &KeyDialog::reject);
}

// What the keyring holds, where the key in use comes from and what the
// settings files say, read afresh: the files at once, the keyring once it
// answers.
void KeyDialog::ShowState() {
  model_->ReadFiles();
  ShowFilesRead();
}

// The state with the files as the model last read them, the keyring asked
// afresh.
void KeyDialog::ShowFilesRead() {
  if (keyringJob_ != nullptr) return;  // the wait in flight shows the keyring's state
  keySource_->setText(AskingKeyringText());
  AskKeyring(model_->LookAtKeyring(), [this] { ShowKeyringState(); });
  CheckInput();
}

void KeyDialog::ShowKeyringState() {
  remember_->setEnabled(model_->RememberOffered());
  if (const std::optional<bool> tick = model_->RememberTickAtAnswer()) remember_->setChecked(*tick);
  keySource_->setText(KeyInUseText(model_->KeyInUse()));
  forget_->setEnabled(model_->ForgetOffered());
  useRemembered_->setVisible(model_->UseRememberedOffered());
  CheckInput();
}

void KeyDialog::AskKeyring(KeyDialogJob* job, std::function<void()> then) {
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
  connect(job, &KeyDialogJob::longWait, this, [this] { waitingRow_->show(); });
  connect(job, &KeyDialogJob::finished, this, [this, job, then = std::move(then)] {
    keyringJob_ = nullptr;
    job->deleteLater();
    waitingRow_->hide();
    for (QWidget* input : std::as_const(waitingInputs_)) input->setEnabled(true);
    waitingInputs_.clear();
    if (closing_) return;
    QWidget* focus = focusBeforeWait_ ? focusBeforeWait_.data() : keyField_;
    if (focus->isEnabled()) focus->setFocus();
    // Cancel took the focus, and with it the default, while OK waited.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    then();
    emit keyringAnswered();
  });
  job->start();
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

// `key` and `repeat` are the fields' texts, which share the fields' own
// buffers (see secret_field.h) and must outlive the input.
TypedInput KeyDialog::Input(const QString& key, const QString& repeat) const {
  return {key, repeat, KeyShown(), codePage_->currentText(), remember_->isChecked()};
}

// The live checks: the key's length or the reason it cannot serve, whether
// the repeat agrees, the code page's problem, the note under "Remember", and
// whether OK can be pressed.
void KeyDialog::CheckInput() {
  const QString key = keyField_->text();
  const QString repeat = repeatField_->text();
  const TypedInput input = Input(key, repeat);
  const InputCheck check = model_->CheckInput(input);
  codePageProblem_->setText(check.codePageProblem);
  codePageProblem_->setVisible(!check.codePageProblem.isEmpty());
  keyCount_->setText(KeyCountText(check, input.codePage));
  repeatNote_->setText(RepeatText(check.repeat));
  repeatNote_->setVisible(!repeatNote_->text().isEmpty());
  rememberNote_->setText(RememberNoteText(check.remember, *model_));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(check.canApply);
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

// When the settings changed since they were shown, shows them as they are
// now and says so; what the user typed and chose stays.
bool KeyDialog::ShowedChangedSettings() {
  if (!model_->SettingsChanged()) return false;
  ShowChangedSettings();
  return true;
}

void KeyDialog::ShowChangedSettings() {
  const bool codePageChosen = codePage_->currentText() != model_->CodePageRead();
  model_->ReadChangedFiles();
  ShowFilesRead();
  if (!codePageChosen) codePage_->setEditText(model_->CodePageRead());
  ShowWhatChanged();
}

void KeyDialog::ShowWhatChanged() {
  settingsChanged_->setText(ChangedMeanwhileText(model_->Changed()));
  settingsChanged_->show();
}

// OK, by the model's plan (key_dialog_policy.h). A step that fails says
// what did and did not change.
void KeyDialog::Apply() {
  if (!buttons_->button(QDialogButtonBox::Ok)->isEnabled()) return;
  if (ShowedChangedSettings()) return;
  const QString key = keyField_->text();
  const QString repeat = repeatField_->text();
  const TypedInput input = Input(key, repeat);
  OkPlan plan = model_->PlanOk(input);
  switch (plan.steps.key) {
    case KeyStep::kNone:  // nothing at all when OK cannot be pressed
      if (plan.steps.writeCodePage) ApplyCodePageAlone(plan.codePage);
      return;
    case KeyStep::kSetForSession:
      ShowOutcome(model_->SetForSession(plan, input));
      return;
    case KeyStep::kRemember:
      break;
  }
  OkRemembering* remembering = model_->Remember(std::move(plan), input);
  AskKeyring(remembering, [this, remembering] { ShowOutcome(remembering->result()); });
}

// OK with no key typed: the code page alone. A key that a settings file
// holds as text takes other bytes under another code page when it is not
// ASCII; the texts enciphered under its old bytes would no longer decrypt,
// so that is said first.
void KeyDialog::ApplyCodePageAlone(const QString& codePage) {
  if (const std::optional<CommandKey> inUse = model_->KeyChangedByCodePage(codePage)) {
    const CodePageQuestion texts = CodePageQuestionFor(*inUse, codePage);
    PlainMessageBox question(QMessageBox::Question, windowTitle(), texts.text, texts.informative, this);
    QPushButton* change = question.addButton(texts.change, QMessageBox::AcceptRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() != change) return;
  }
  ShowOutcome(model_->WriteCodePageAlone(codePage));
}

void KeyDialog::ShowOutcome(const ApplyOutcome& outcome) {
  switch (outcome.end) {
    case ApplyEnd::kApplied:
      accept();
      return;
    case ApplyEnd::kSettingsChanged:
      ShowChangedSettings();
      return;
    case ApplyEnd::kKeyringChanged:
      model_->TakeKeyringChange(outcome);
      ShowState();
      ShowWhatChanged();
      return;
    case ApplyEnd::kStopped:  // the user stopped it: nothing applied
      return;
    case ApplyEnd::kNotWritten:
      ShowPlainWarning(this, windowTitle(), NotWrittenText(outcome.problem));
      return;
    case ApplyEnd::kRemembering:
      AfterRemember(outcome);
      return;
  }
}

// The rest of OK once the keyring has answered, or the wait stopped: the
// warnings, then the dialog closes, or opens on the state as it now is, so
// that what a warning asks for (Forget, or OK once more) is at hand.
void KeyDialog::AfterRemember(const ApplyOutcome& outcome) {
  const Remembered remembered = outcome.remembering.outcome;
  // The warnings that name the settings as they now are follow a look at them.
  const bool showFirst =
      (remembered == Remembered::kNo && outcome.codePageWritten && outcome.changedMeanwhile) || outcome.removalSkipped;
  if (showFirst) ShowState();
  for (const QString& warning : RememberWarnings(outcome, model_->CodePageRead())) {
    ShowPlainWarning(this, windowTitle(), warning);
  }
  if (remembered == Remembered::kYes && !outcome.removalSkipped) {
    accept();
  } else if (!showFirst) {
    ShowState();
  }
}

// The confirmation names the keys that go and the key the commands use
// afterwards. The settings files may change while it is open: read again
// once it is answered, and when that key is no longer the one named, ask
// again with the true text.
bool KeyDialog::ConfirmForget() {
  QString text = ForgetQuestion(HasSessionKey(), model_->Keyring().answer);
  QString after = AfterForgetting(KeyDialogModel::KeyAfterForgetting());
  for (;;) {
    PlainMessageBox confirmation(QMessageBox::Question, windowTitle(), text, after, this);
    QPushButton* forget = confirmation.addButton(ForgetButtonText(), QMessageBox::DestructiveRole);
    confirmation.addButton(QMessageBox::Cancel);
    confirmation.setDefaultButton(QMessageBox::Cancel);
    SizeToTexts(confirmation);
    confirmation.exec();
    if (confirmation.clickedButton() != forget) return false;
    const QString afterNow = AfterForgetting(KeyDialogModel::KeyAfterForgetting());
    if (afterNow == after) return true;
    text = ForgetAgainQuestion();
    after = afterNow;
  }
}

void KeyDialog::Forget() {
  if (!ConfirmForget()) return;
  ForgetKeys* forgetting = model_->Forget();
  AskKeyring(forgetting, [this, forgetting] {
    if (const QString warning = ForgetWarning(forgetting->result()); !warning.isEmpty()) {
      ShowPlainWarning(this, windowTitle(), warning);
    }
    // Before the look at the keyring, whose wait gives the focus back to
    // where it was: the Forget button it came from is off now.
    keyField_->setFocus();
    ShowState();
  });
}

// Ends the session key: the commands use the remembered key again, which
// stays in the keyring as it is. The key in use line says so.
void KeyDialog::UseRememberedKey() {
  KeyDialogModel::UseRememberedKey();
  keyField_->setFocus();  // the button it came from is hidden now
  ShowState();
}
