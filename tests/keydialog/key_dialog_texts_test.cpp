// The key dialog's words (key_dialog_texts.h), once in each language: every
// line, note, question and warning it makes from its model's values, whole,
// naming the file, the line, the code page or the number it speaks of, and
// translated. The dialog's tests check the values and compare its labels
// with these texts.
#include "key_dialog_texts.h"

#include <cerrno>

#include "byte_paths.h"
#include "cipher/cipher.h"
#include "message_wording.h"

namespace {
// Builds the dialog's texts from hand-filled model values and pairs each with the strings it has
// to name, so that no key file, keyring or dialog is involved. The helpers below make the
// recurring values: a key by its source, a refused file, a missing service. Three functions
// collect the pairs into lists, and the one test hands the joined list to VerifyWording for the
// language of its data row. The path holds a non-ASCII letter, which the texts that name the file
// have to carry through.
const QString kFile = QStringLiteral("/home/üser/.config/nibblecrypt/nibblecrypt.conf");
const QString kCodePage = QStringLiteral("windows-1252");

// A refusal of the settings, and its text: what the line "Key in use" and
// the confirmation of Forget take whole.
SettingsRefusal NoKeyRefusal() {
  SettingsRefusal refusal;
  refusal.kind = SettingsRefusal::Kind::kNoKey;
  refusal.path = kFile;
  return refusal;
}

// Fills only what belongs to the source: a path for the two file sources, a refusal with its
// finished text for kNone. That text is made during the call, so a key has to be built anew for
// each language and not kept as a constant.
CommandKey KeyFrom(KeySource source) {
  CommandKey key;
  key.source = source;
  key.codePage = QStringLiteral("UTF-8");
  if (source == KeySource::kUserFile || source == KeySource::kDefaults) key.keyFile = kFile;
  if (source == KeySource::kNone) {
    key.settingsRefusal = NoKeyRefusal();
    key.error = SettingsRefusalText(*key.settingsRefusal, Audience::kKeyDialog);
  }
  return key;
}

SettingsFileRefusal UnreadableFile() {
  SettingsFileRefusal refusal;
  refusal.kind = SettingsFileRefusal::Kind::kUnreadable;
  refusal.path = kFile;
  refusal.error = EACCES;
  return refusal;
}

ServiceProblem NoService() { return {ServiceFault::kNoService, QStringLiteral("org.freedesktop.secrets")}; }
}  // namespace

class KeyDialogTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this slot with the test by the _data suffix and runs it first; the test then
  // runs once for each row it added.
  void textsInEveryLanguage_data();
  void textsInEveryLanguage();
};

// The key in use, the live checks' lines and the note under "Remember".
static QList<Wording> LineWordings() {
  QList<Wording> texts;
  for (const KeySource source :
       {KeySource::kSession, KeySource::kKeyring, KeySource::kUserFile, KeySource::kDefaults}) {
    // The path is expected for the user file alone, although KeyFrom sets keyFile for kDefaults as
    // well.
    texts.append(
        {KeyInUseText(KeyFrom(source)), source == KeySource::kUserFile ? QStringList{kFile} : QStringList{}, false});
  }
  // With no key in use the path comes from the refusal, not from keyFile, which KeyFrom leaves
  // empty here.
  texts.append({KeyInUseText(KeyFrom(KeySource::kNone)), {kFile}});
  texts.append({AskingKeyringText(), {}, false});

  // Sets the outcome of a check by hand, so no key is typed, encoded or counted; the code page
  // passed on is windows-1252 throughout.
  const auto count = [](KeyCountLine line, KeyProblem problem, qsizetype bytes) {
    InputCheck check;
    check.count = line;
    check.key.problem = problem;
    check.key.byteCount = bytes;
    return KeyCountText(check, kCodePage);
  };
  texts.append({count(KeyCountLine::kAfterCodePage, KeyProblem::kNone, 0), {}});
  texts.append({count(KeyCountLine::kCodePageAlone, KeyProblem::kNone, 0), {}});
  // Has to name three things: the 7 bytes counted, the cipher's key size and the code page. The
  // size is taken from the cipher's constant, so the expectation follows if that changes.
  texts.append({count(KeyCountLine::kBytes, KeyProblem::kNone, 7),
                {QStringLiteral("7"), QString::number(cipher::kKeyBytes), kCodePage},
                false});
  for (const KeyProblem problem :
       {KeyProblem::kEmpty, KeyProblem::kNotInCodePage, KeyProblem::kZeroCharacter, KeyProblem::kLineBreak}) {
    texts.append({count(KeyCountLine::kProblem, problem, 0), {}});
  }
  // Apart from the loop above because this problem has figures to name: a byte count of 11 has to
  // show up as "11", next to windows-1252.
  texts.append({count(KeyCountLine::kProblem, KeyProblem::kTooLong, 11), {QStringLiteral("11"), kCodePage}});

  for (const RepeatLine line : {RepeatLine::kUnderway, RepeatLine::kAgree, RepeatLine::kDiffer}) {
    texts.append({RepeatText(line), {}});
  }

  // One model for each note that names something. The other notes get default values, and a note
  // is given only the model it speaks of.
  KeyringReadProblem noKeyring;
  noKeyring.kind = KeyringReadProblem::Kind::kService;
  noKeyring.service = NoService();
  UserFileSettings userFile;
  userFile.file = kFile;
  userFile.cipherKeyLine = 47;
  UserFileSettings unreadable;
  unreadable.file = kFile;
  unreadable.refusal = UnreadableFile();
  using L = RememberLine;
  texts.append({RememberNoteText(L::kUntilAnswer, {}, {}), {}});
  texts.append({RememberNoteText(L::kNoKeyring, noKeyring, {}), {QStringLiteral("org.freedesktop.secrets")}});
  texts.append({RememberNoteText(L::kSessionOnly, {}, {}), {}});
  texts.append({RememberNoteText(L::kSessionBesideRemembered, {}, {}), {}});
  // The system's error text is fetched here, together with the note, rather than written out, as
  // its words depend on platform and language.
  texts.append({RememberNoteText(L::kFileCannotBeChecked, {}, unreadable), {kFile, ErrnoText(EACCES)}});
  texts.append({RememberNoteText(L::kFileLineRemoved, {}, userFile), {kFile, QStringLiteral("47")}});
  texts.append({RememberNoteText(L::kNoFileHoldsIt, {}, {}), {}});
  return texts;
}

// What OK says when it applied nothing, or when the keyring did not take
// the key as asked, and the question before a change of the code page alone.
static QList<Wording> OkWordings() {
  QList<Wording> texts;
  // One object serves two texts, so the order counts: first UTF-8 is both shown and current and no
  // code page is expected, then the current one becomes windows-1252 and has to be named.
  ChangedMeanwhile settings;
  settings.kind = ChangedMeanwhile::Kind::kSettings;
  settings.codePageShown = QStringLiteral("UTF-8");
  settings.codePageNow = QStringLiteral("UTF-8");
  texts.append({ChangedMeanwhileText(settings), {}});
  settings.codePageNow = kCodePage;
  texts.append({ChangedMeanwhileText(settings), {kCodePage}});
  using A = KeyringAnswer;
  // The first element spells out std::pair because the type of the list is deduced from it; the
  // bare braces after it could not supply one. A key shown and a key found now is a case of its
  // own, though both answers are equal.
  for (const auto& [shown, now] :
       {std::pair{A::kKey, A::kNoKey}, {A::kNoKey, A::kKey}, {A::kKey, A::kKey}, {A::kNoKey, A::kUnusable}}) {
    ChangedMeanwhile keyring;
    keyring.kind = ChangedMeanwhile::Kind::kKeyring;
    keyring.keyringShown = shown;
    keyring.keyringNow = now;
    texts.append({ChangedMeanwhileText(keyring), {}});
  }

  SettingWriteProblem notWritten;
  notWritten.kind = SettingWriteProblem::Kind::kNotWritten;
  notWritten.file = kFile;
  notWritten.error = EACCES;
  texts.append({NotWrittenText(notWritten), {kFile}});

  // Each warning alone: not remembered (the code page put back or not),
  // remembered with a problem, maybe remembered, and the clear-text key
  // that could not go or was left.
  const auto warning = [](Remembered remembered, RememberProblem::Kind kind, auto change) {
    // The service problem goes into both fields, whichever the kind at hand reads. The change runs
    // last, so it can override anything set before it. Unless exactly one warning results, an
    // empty text is returned, so a missing or an additional warning does not pass for the expected
    // one.
    ApplyOutcome outcome;
    outcome.end = ApplyEnd::kRemembering;
    outcome.remembering.outcome = remembered;
    outcome.remembering.problem.kind = kind;
    outcome.remembering.problem.service = NoService();
    outcome.remembering.problem.write = NoService();
    change(outcome);
    const QStringList warnings = RememberWarnings(outcome, kCodePage);
    return warnings.size() == 1 ? warnings.front() : QString();
  };
  const auto nothing = [](ApplyOutcome&) {};
  const QString service = QStringLiteral("org.freedesktop.secrets");
  texts.append({warning(Remembered::kNo, RememberProblem::Kind::kNotStored, nothing), {service}});
  // With both flags set, the warning has to name the code page besides the service.
  texts.append({warning(Remembered::kNo, RememberProblem::Kind::kNotStored,
                        [](ApplyOutcome& outcome) { outcome.codePageWritten = outcome.changedMeanwhile = true; }),
                {service, kCodePage}});
  texts.append({warning(Remembered::kWithProblem, RememberProblem::Kind::kOlderEntryStays, nothing), {service}});
  texts.append({warning(Remembered::kMaybe, RememberProblem::Kind::kNotConfirmed, nothing), {service}});
  // The remembering itself succeeded here, so the single warning has to come from the removal
  // problem, and it names the file.
  texts.append({warning(Remembered::kYes, RememberProblem::Kind::kNone,
                        [](ApplyOutcome& outcome) {
                          outcome.removalProblem.kind = SettingWriteProblem::Kind::kFileRefused;
                          outcome.removalProblem.file = kFile;
                          outcome.removalProblem.refusal = UnreadableFile();
                        }),
                {kFile}});
  texts.append({warning(Remembered::kYes, RememberProblem::Kind::kNone,
                        [](ApplyOutcome& outcome) { outcome.removalSkipped = true; }),
                {}});

  CommandKey inUse = KeyFrom(KeySource::kUserFile);
  const CodePageQuestion question = CodePageQuestionFor(inUse, kCodePage);
  texts.append({question.text, {kCodePage}});
  // The key in use was made with UTF-8, so this text has to name the file, the new windows-1252
  // and the old UTF-8, while the question above it names only the new one.
  texts.append({question.informative, {kFile, kCodePage, inUse.codePage}});
  texts.append({question.change, {}, false});
  return texts;
}

// Forget's confirmation, its question asked again, its button and its
// warnings.
static QList<Wording> ForgetWordings() {
  QList<Wording> texts;
  using A = KeyringAnswer;
  // Seven pairs of "a session key is set" and the keyring's answer. The pair of false and kNoKey
  // is not among them.
  for (const auto& [sessionKey, keyring] : {std::pair{true, A::kKey},
                                            {false, A::kKey},
                                            {true, A::kNoKey},
                                            {true, A::kKeyGone},
                                            {false, A::kKeyGone},
                                            {true, A::kUnreachable},
                                            {false, A::kUnreachable}}) {
    texts.append({ForgetQuestion(sessionKey, keyring), {}});
  }
  texts.append({AfterForgetting(KeyFrom(KeySource::kUserFile)), {kFile}});
  // No path is expected for the defaults, though the key carries one, just as with the line for
  // the key in use.
  texts.append({AfterForgetting(KeyFrom(KeySource::kDefaults)), {}});
  texts.append({AfterForgetting(KeyFrom(KeySource::kNone)), {kFile}});
  texts.append({ForgetAgainQuestion(), {}});
  texts.append({ForgetButtonText(), {}, false});

  // Outcome and problem kind are separate fields, so both are set to matching values here and in
  // the next case.
  Forgetting recordOnly;
  recordOnly.outcome = Forgotten::kRecordOnly;
  recordOnly.problem.kind = ForgetProblem::Kind::kRecordOnly;
  recordOnly.problem.service = NoService();
  texts.append({ForgetWarning(recordOnly), {QStringLiteral("org.freedesktop.secrets")}});
  Forgetting notForgotten;
  notForgotten.outcome = Forgotten::kNo;
  notForgotten.problem.kind = ForgetProblem::Kind::kNotRemoved;
  notForgotten.problem.service = NoService();
  texts.append({ForgetWarning(notForgotten), {QStringLiteral("org.freedesktop.secrets")}});
  return texts;
}

void KeyDialogTextsTest::textsInEveryLanguage_data() { AddLanguageRows(); }

void KeyDialogTextsTest::textsInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  // The lists are built inside the callable, so the texts come into being when VerifyWording asks
  // for them, not before it has been given the language.
  VerifyWording(language, [] {
    QList<Wording> texts = LineWordings();
    texts << OkWordings() << ForgetWordings();
    return texts;
  });
}

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the moc
// output, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(KeyDialogTextsTest)
#include "key_dialog_texts_test.moc"
