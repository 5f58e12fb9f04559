// The notices beside the window: which command gives one, and how the notice
// behaves as a window: apart from the form, without focus or input, found by
// screen readers, following the window, and gone at each of its triggers.
// Offscreen; notice_window_x11_test.cpp holds the same under a window manager.
#include "command_notices.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "form1.h"
#include "key_change.h"
#include "key_source.h"
#include "message_wording.h"
#include "notice_popup.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_commands.h"
#include "window_controls.h"

// Counts the Escape presses that reach an object.
class EscapeCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) ++count;
    return false;
  }
};

// The delivered defaults file, as a notice names it.
static QString DefaultsFile() {
  return QDir::toNativeSeparators(QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR "/nibblecrypt/nibblecrypt.conf"));
}

enum class KeySetup { kDelivered, kUserFile, kSession };
enum class Trigger { kNextCommand, kEscape, kMinimise, kOtherWindow, kTimeout };
Q_DECLARE_METATYPE(KeySetup)
Q_DECLARE_METATYPE(Trigger)

class CommandNoticesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void windowKeepsItsControls();
  void sharedKeyIsToldOncePerSession_data();
  void sharedKeyIsToldOncePerSession();
  void changedKeyIsToldAtTheNextCommand_data();
  void changedKeyIsToldAtTheNextCommand();
  void noticeTakesNoFocusAndNoInput();
  void noticeGoesAway_data();
  void noticeGoesAway();
  void noticeFollowsTheWindow();
  void sharedKeyComesBackUntilHad();
  void emptyCryptTellsNothing();
  void escapeElsewhereLeavesTheNotice();
  void noticesInEveryLanguage_data();
  void noticesInEveryLanguage();

 private:
  NoticePopup& Popup() const { return notices_->popup(); }
  // Shows a notice through a command: Decrypt of the initial "Memo2".
  void ShowDecryptNotice() {
    form_->Button2Click();
    WaitForCommand();
    QVERIFY(Popup().isVisible());
  }

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
  CommandNotices* notices_ = nullptr;
};

void CommandNoticesTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  ClearSessionKey();
  KeyChangedByTheUser();  // each case starts as a session of its own
  QVERIFY(ShowWindowWith<CommandNotices>(form_, ShownUntil::kActive));
  notices_ = form_->findChild<CommandNotices*>();
}

void CommandNoticesTest::cleanup() {
  form_.reset();
  ClearSessionKey();
}

void CommandNoticesTest::windowKeepsItsControls() {
  ShowDecryptNotice();
  TForm1 bare;
  QCOMPARE(ControlClassesOf(*form_), ControlClassesOf(bare));
  QVERIFY(Popup().isWindow());
  QVERIFY(!form_->isAncestorOf(&Popup()));
}

void CommandNoticesTest::sharedKeyIsToldOncePerSession_data() {
  QTest::addColumn<KeySetup>("setup");
  QTest::addColumn<bool>("told");
  QTest::newRow("delivered key") << KeySetup::kDelivered << true;
  QTest::newRow("the user's file's key") << KeySetup::kUserFile << false;
  QTest::newRow("a session key") << KeySetup::kSession << false;
}

// The lower box gets the letters as without the notice; the notice names
// the file whose key everyone has, at the first Crypt only.
void CommandNoticesTest::sharedKeyIsToldOncePerSession() {
  QFETCH(KeySetup, setup);
  QFETCH(bool, told);
  QByteArray key = "zebrafinch";
  if (setup == KeySetup::kUserFile) {
    sandbox_.WriteUserFile("CipherKey=mysecret\n");
    key = "mysecret";
  } else if (setup == KeySetup::kSession) {
    SetSessionKey("sesame");
    key = "sesame";
  }
  form_->Memo1->setPlainText(QStringLiteral("Hi"));
  form_->Button1Click();
  WaitForCommand();
  QCOMPARE(form_->Memo2->toPlainText(), CipherLetters("Hi", key.constData()));
  QCOMPARE(Popup().isVisible(), told);
  if (told) {
    const CommandNotice shown = notices_->shown();
    QVERIFY(shown.sharedKey);
    QCOMPARE(shown.keyFile, DefaultsFile());
    QCOMPARE(Popup().text(), CommandNoticeText(shown));
    QVERIFY(!Popup().text().contains(QLatin1String("zebrafinch")));
  }
  QTest::keyClick(form_->Memo1, Qt::Key_Escape);  // the user closed it: told
  QVERIFY(!Popup().isVisible());
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(!Popup().isVisible());
}

// Where the key of the second command comes from, against the first's.
enum class Change { kNone, kUserFileEdited, kUserFileRemoved, kUserFileAdded, kSessionKeyEndedElsewhere, kByTheDialog };
Q_DECLARE_METATYPE(Change)

Q_DECLARE_METATYPE(KeyChange)
Q_DECLARE_METATYPE(KeySource)

void CommandNoticesTest::changedKeyIsToldAtTheNextCommand_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<KeyChange>("told");       // kNone: nothing told of the key
  QTest::addColumn<KeySource>("keySource");  // the source the notice names
  QTest::newRow("nothing changed") << Change::kNone << KeyChange::kNone << KeySource::kNone;
  QTest::newRow("the user's file's key edited")
      << Change::kUserFileEdited << KeyChange::kOtherKey << KeySource::kUserFile;
  QTest::newRow("the user's file's key removed: the delivered key")
      << Change::kUserFileRemoved << KeyChange::kOtherSource << KeySource::kDefaults;
  QTest::newRow("a key added to the user's file")
      << Change::kUserFileAdded << KeyChange::kOtherSource << KeySource::kUserFile;
  QTest::newRow("the session key ended without the dialog")
      << Change::kSessionKeyEndedElsewhere << KeyChange::kOtherSource << KeySource::kUserFile;
  QTest::newRow("changed in the key dialog, which says so itself")
      << Change::kByTheDialog << KeyChange::kNone << KeySource::kNone;
}

// The second command (a Decrypt, whose notice on a result that looks wrong
// may follow) says that its key is another than the first's, naming its
// source, and never shows either key.
void CommandNoticesTest::changedKeyIsToldAtTheNextCommand() {
  QFETCH(Change, change);
  QFETCH(KeyChange, told);
  QFETCH(KeySource, keySource);
  if (change != Change::kUserFileAdded) sandbox_.WriteUserFile("CipherKey=firstkey1\n");
  if (change == Change::kSessionKeyEndedElsewhere) SetSessionKey("session1");
  form_->Memo1->setPlainText(QStringLiteral("Hi"));
  form_->Button1Click();
  WaitForCommand();
  QCOMPARE(Popup().isVisible(), change == Change::kUserFileAdded);  // the delivered key's own notice
  Popup().Dismiss();
  switch (change) {
    case Change::kNone:
      break;
    case Change::kUserFileEdited:
      sandbox_.WriteUserFile("CipherKey=otherkey2\n");
      break;
    case Change::kUserFileRemoved:
      sandbox_.RemoveUserFile();
      break;
    case Change::kUserFileAdded:
    case Change::kSessionKeyEndedElsewhere:
      sandbox_.WriteUserFile("CipherKey=otherkey2\n");
      ClearSessionKey();
      break;
    case Change::kByTheDialog:
      sandbox_.WriteUserFile("CipherKey=otherkey2\n");
      KeyChangedByTheUser();
      break;
  }
  const char* second = change == Change::kNone              ? "firstkey1"
                       : change == Change::kUserFileRemoved ? kDeliveredKey
                                                            : "otherkey2";
  form_->Memo2->setPlainText(CipherLetters("Hi", second));
  form_->Button2Click();
  WaitForCommand();
  if (told == KeyChange::kNone) {
    QVERIFY2(!Popup().isVisible(), qPrintable(Popup().text()));
  } else {
    QVERIFY(Popup().isVisible());
    const CommandNotice shown = notices_->shown();
    QCOMPARE(shown.keyChange, told);
    QCOMPARE(shown.keySource, keySource);
    QCOMPARE(shown.keyFile,
             keySource == KeySource::kDefaults ? DefaultsFile() : QDir::toNativeSeparators(sandbox_.UserFile()));
    for (const char* key : {"firstkey1", "otherkey2", "session1"})
      QVERIFY(!Popup().text().contains(QLatin1String(key)));
  }
  Popup().Dismiss();
  form_->Button2Click();  // the same key once more: nothing to tell
  WaitForCommand();
  QVERIFY2(!Popup().isVisible(), qPrintable(Popup().text()));
}

void CommandNoticesTest::noticeTakesNoFocusAndNoInput() {
  form_->Memo1->setFocus();
  form_->Button2Click();
  WaitForCommand();
  cipher::DecryptText("zebrafinch", "Memo2\r\n", 7);
  QCOMPARE(form_->Memo1->toPlainText(),
           QString::fromUtf8(cipher::ResultText.c_str()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("Memo2\n"));

  NoticePopup& popup = Popup();
  QVERIFY(popup.isVisible());
  const Qt::WindowFlags flags = popup.windowFlags();
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::ToolTip);
  QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
  QVERIFY(flags.testFlag(Qt::WindowTransparentForInput));
  QVERIFY(popup.testAttribute(Qt::WA_ShowWithoutActivating));
  QCOMPARE(popup.textFormat(), Qt::PlainText);
  QCOMPARE(notices_->shown().finding.kind, DecryptFinding::Kind::kUpperCaseLetter);
  QCOMPARE(notices_->shown().finding.character, U'M');
  // Beside the boxes, not over them.
  QVERIFY(popup.geometry().top() > form_->Memo2->mapToGlobal(QPoint(0, form_->Memo2->height())).y());

  QTest::qWait(50);
  QCOMPARE(QApplication::activeWindow(), form_.get());
  QCOMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
  QCOMPARE(QApplication::focusWidget(), form_->Memo1);
  // The next key goes to the window's box.
  QTest::keyClick(form_->windowHandle(), Qt::Key_Z);
  QVERIFY(form_->Memo1->toPlainText().startsWith(QLatin1Char('z')));
  QVERIFY(popup.isVisible());

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&popup);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::AlertMessage);
  QCOMPARE(accessible->text(QAccessible::Name), popup.text());
  QVERIFY(accessible->state().invisible == false);
}

void CommandNoticesTest::noticeGoesAway_data() {
  QTest::addColumn<Trigger>("trigger");
  QTest::newRow("the next command") << Trigger::kNextCommand;
  QTest::newRow("Escape in the window") << Trigger::kEscape;
  QTest::newRow("window minimised") << Trigger::kMinimise;
  QTest::newRow("another window activated") << Trigger::kOtherWindow;
  QTest::newRow("its reading time") << Trigger::kTimeout;
}

// How each goes is checked by the way the notice says it went, not by how
// soon: a loaded machine may hold any of them back past the reading time.
void CommandNoticesTest::noticeGoesAway() {
  QFETCH(Trigger, trigger);
  ShowDecryptNotice();
  QList<NoticePopup::Closing> closings;
  // Until this function returns: the window's end closes notices too.
  QObject listener;
  connect(&Popup(), &NoticePopup::Closed, &listener, [&closings](NoticePopup::Closing how) { closings.append(how); });
  QWidget other;
  EscapeCounter escapes;
  switch (trigger) {
    case Trigger::kNextCommand:
      // Crypt under the delivered key: a notice of its own follows.
      form_->Memo1->setPlainText(QStringLiteral("Hi"));
      form_->Button1Click();
      WaitForCommand();
      QVERIFY(Popup().isVisible());
      QVERIFY(notices_->shown().sharedKey);
      return;
    case Trigger::kEscape:
      form_->Memo1->installEventFilter(&escapes);
      QTest::keyClick(form_->Memo1, Qt::Key_Escape);
      QCOMPARE(escapes.count, 1);  // and the box got it as ever
      break;
    case Trigger::kMinimise:
      form_->showMinimized();
      break;
    case Trigger::kOtherWindow:
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other, kEventWaitMs));
      break;
    case Trigger::kTimeout:
      QTest::qWait(NoticePopup::ReadingTime(Popup().text()) - 1500);
      QVERIFY(Popup().isVisible());
      break;
  }
  QTRY_VERIFY_WITH_TIMEOUT(!closings.isEmpty() && !Popup().isVisible(), kEventWaitMs);
  const NoticePopup::Closing expected = trigger == Trigger::kTimeout  ? NoticePopup::Closing::kRead
                                        : trigger == Trigger::kEscape ? NoticePopup::Closing::kUser
                                                                      : NoticePopup::Closing::kOther;
  QCOMPARE(closings.constFirst(), expected);
}

// Moved or resized, the window takes the notice along, just below the lower box.
void CommandNoticesTest::noticeFollowsTheWindow() {
  ShowDecryptNotice();
  const auto belowTheBox = [this] {
    return form_->Memo2->mapToGlobal(QPoint(0, form_->Memo2->height())).y() < Popup().geometry().top() &&
           Popup().geometry().left() == form_->Memo2->mapToGlobal(QPoint(0, 0)).x();
  };
  QVERIFY(belowTheBox());
  const QRect before = Popup().geometry();
  form_->move(form_->pos() + QPoint(30, 20));
  QTRY_COMPARE_WITH_TIMEOUT(Popup().geometry().topLeft(), before.topLeft() + QPoint(30, 20), kEventWaitMs);
  QVERIFY(Popup().isVisible());
  form_->resize(form_->size() + QSize(60, 40));
  QTRY_VERIFY_WITH_TIMEOUT(belowTheBox(), kEventWaitMs);
  QVERIFY(Popup().isVisible());
}

// The shared key's notice closed by a command comes back at the next Crypt;
// once closed by the user, it has been had.
void CommandNoticesTest::sharedKeyComesBackUntilHad() {
  form_->Memo1->setPlainText(QStringLiteral("Hi"));
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  form_->Button2Click();  // a command takes it away within 2 s
  WaitForCommand();
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  QVERIFY(notices_->shown().sharedKey);
  form_->Button1Click();  // again, replaced by its own next showing
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  QTest::keyClick(form_->Memo1, Qt::Key_Escape);
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(!Popup().isVisible());
}

// Crypt of an empty upper box: no shared-key notice, and the notice is kept
// for the first Crypt of some text.
void CommandNoticesTest::emptyCryptTellsNothing() {
  form_->Memo1->clear();
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(!Popup().isVisible());
  form_->Memo1->setPlainText(QStringLiteral("Hi"));
  form_->Button1Click();
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  QVERIFY(notices_->shown().sharedKey);
}

// Escape while another window is active is that window's, not the notice's.
void CommandNoticesTest::escapeElsewhereLeavesTheNotice() {
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other, kEventWaitMs));
  form_->Memo1->setPlainText(QStringLiteral("Hi"));
  form_->Button1Click();  // the shared key's notice, shown while the other window is active
  WaitForCommand();
  QVERIFY(Popup().isVisible());
  QTest::keyClick(&other, Qt::Key_Escape);
  QVERIFY(Popup().isVisible());
}

// Every notice's part, once in each language: whole, naming the file of the
// key it speaks of (and the shortcut where it sends the user to the key
// dialog), and translated; the parts of one notice each a paragraph.
void CommandNoticesTest::noticesInEveryLanguage_data() { AddLanguageRows(); }

void CommandNoticesTest::noticesInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString file = QStringLiteral("/home/üser/.config/nibblecrypt/nibblecrypt.conf");
  VerifyWording(language, [&] {
    const QString shortcut = QLocale().language() == QLocale::German ? QStringLiteral("Strg+K") : u"Ctrl+K"_qs;
    QList<Wording> texts;
    const auto add = [&](KeyChange change, KeySource source, bool sharedKey) {
      CommandNotice notice;
      notice.keyChange = change;
      notice.keySource = source;
      notice.keyFile = file;
      notice.sharedKey = sharedKey;
      QStringList named;
      if (source == KeySource::kUserFile || source == KeySource::kDefaults) named << file;
      if (sharedKey) named << shortcut;
      texts.append({CommandNoticeText(notice), named});
    };
    for (const KeySource source :
         {KeySource::kSession, KeySource::kKeyring, KeySource::kUserFile, KeySource::kDefaults}) {
      add(KeyChange::kOtherSource, source, false);
    }
    for (const KeySource source : {KeySource::kKeyring, KeySource::kUserFile, KeySource::kDefaults}) {
      add(KeyChange::kOtherKey, source, false);
    }
    add(KeyChange::kNone, KeySource::kDefaults, true);
    add(KeyChange::kOtherKey, KeySource::kDefaults, true);
    return texts;
  });
  // The parts of one notice are paragraphs of their own.
  CommandNotice both;
  both.keyChange = KeyChange::kOtherKey;
  both.keySource = KeySource::kUserFile;
  both.keyFile = file;
  both.finding = NotCipherTextFinding(U'M', {1, 1});
  QCOMPARE(CommandNoticeText(both).count(QStringLiteral("\n\n")), 1);
}

QTEST_MAIN(CommandNoticesTest)
#include "command_notices_test.moc"
#include "event_wait.h"
