// The window: layout, focus, scaling, and the two commands end to end with
// the settings in a sandbox.
#include "form1.h"

#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>

#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "commands.h"
#include "control_scaling.h"
#include "event_wait.h"
#include "message_boxes.h"
#include "settings_sandbox.h"
#include "window_commands.h"

// Runs `action` and returns the text of the message box it shows (closing
// it), or an empty string when it shows none. The message comes with the
// ordinary pointer: the command is over.
static QString MessageShownBy(const std::function<void()>& action) {
  QString text;
  AnswerMessageBoxes(
      [&text](QMessageBox& box) {
        text = box.text();
        // Closed before the check below, because a failing QVERIFY2 returns from this handler at
        // once and would leave the box open.
        box.accept();
        QVERIFY2(!QGuiApplication::overrideCursor(), "the wait cursor stays over the message");
      },
      [&action] {
        action();
        // A command may still be running after its click, so the wait belongs to the action: a
        // message that comes late is then answered as well.
        WaitForCommand();
      });
  return text;
}

// A box's text with every character as typed (toPlainText would turn no-break
// spaces into plain ones).
static QString TextOf(const QPlainTextEdit* box) {
  // The raw text has U+2029 between paragraphs where the tests write a line feed: the start-up
  // text "Memo1\n" is two paragraphs, the second one empty.
  return box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// How a settings file is broken in a refusal case, beyond its contents.
enum class Broken { kNothing, kUserFileIsADirectory, kUserFileUnreadable, kSystemFile };

Q_DECLARE_METATYPE(Broken)

// What a command's refusal must be: its kind, for the key's the settings'
// refusal down to the file's and the format's, and the details it names
// (left empty where a row names none).
struct Refused {
  // The key's refusal is the default, so the rows about settings fill in only the fields below;
  // the two rows about the text itself set another kind.
  CommandRefusal::Kind kind = CommandRefusal::Kind::kKey;
  std::optional<SettingsRefusal::Kind> settings;
  std::optional<SettingsFileRefusal::Kind> file;
  std::optional<SettingsProblem::Kind> format;
  KeyProblem keyProblem = KeyProblem::kNone;
  QString codePage;  // the settings' refusal's code page
  QString name;      // the format's problem's setting, as written
  qint64 count = 0;  // kZeroCharacter: the character's number in the text, and its line
  qint64 line = 0;
  QString character;  // kNotInCodePage: the character named, which has no kind of its own
};

Q_DECLARE_METATYPE(Refused)

// The last command's result, as the window is given it.
class LastResult : public CommandListener {
 public:
  // Registers itself for as long as it lives and leaves no listener behind, so it must be made
  // before the click and outlive the command.
  LastResult() { SetCommandListener(this); }
  ~LastResult() override { SetCommandListener(nullptr); }
  // Cleared at the start, so that a command that never finishes cannot pass with the result of the
  // one before.
  void CommandStarting(Command) override { result = {}; }
  void CommandFinished(Command, const CommandResult& finished) override { result = finished; }
  CommandResult result;
};

// Each test has a window of its own over a sandbox with the delivered key and no user file. Tests
// that need other settings write them into the sandbox, before or after the window is made, since
// a command reads them when it is clicked. Expected cipher text comes from CipherLetters, so the
// window is compared with a result reached without it; one test spells the letters out instead.
class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void layout_data();
  void layout();
  void windowBoundsFontAndFocus();
  void tabOrderAndTextBoxes();
  void scalesControlsToAnotherFontHeight();
  void scrollBarsWhenTheWindowIsSmall();
  void accessibleNamesAndDescriptions_data();
  void accessibleNamesAndDescriptions();
  void cryptOfTheInitialText();
  void decryptOfTheInitialTextGivesMeaninglessBytes();
  void roundTrips_data();
  void roundTrips();
  void replacedTextCanBeUndone();
  void keyEditTakesEffectAtTheNextClick();
  void legacyCodePageRoundTrip();
  void refusalsLeaveBothBoxes_data();
  void refusalsLeaveBothBoxes();
  void waitCursorAndInputMeanwhile_data();
  void waitCursorAndInputMeanwhile();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void Form1Test::init() {
  // A refusal row may have switched the defaults off and other tests write a user file, so both
  // are put back before each window is made.
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  form_ = std::make_unique<TForm1>();
}

void Form1Test::cleanup() { form_.reset(); }

void Form1Test::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  // The rectangles are the design's own, which hold while the font's text height is the designed
  // one; another height scales them, as a later test checks.
  QTest::newRow("Button1") << "Button1" << QRect(56, 8, 137, 49) << "Crypt";
  QTest::newRow("Memo1") << "Memo1" << QRect(64, 80, 313, 81) << "Memo1\n";
  QTest::newRow("Memo2") << "Memo2" << QRect(64, 176, 313, 81) << "Memo2\n";
  QTest::newRow("Button2") << "Button2" << QRect(208, 8, 153, 49) << "Decrypt";
}

void Form1Test::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
  } else {
    QCOMPARE(TextOf(qobject_cast<QPlainTextEdit*>(control)), text);
  }
  // The control was found by its object name; it must also be the one that a public field points
  // to, since the other tests reach the controls through those fields.
  const QWidget* fields[] = {form_->Button1, form_->Memo1, form_->Memo2, form_->Button2};
  QVERIFY(std::find(std::begin(fields), std::end(fields), control) != std::end(fields));
}

void Form1Test::windowBoundsFontAndFocus() {
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
  // frameGeometry takes in any frame the window manager draws, so these are the outer bounds on
  // the screen.
  QCOMPARE(form_->frameGeometry(), QRect(206, 109, 435, 300));
  QCOMPARE(form_->font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(form_->font().pixelSize(), 11);
  // font() above tells which family was asked for, QFontInfo which one Qt really uses. The two
  // differ here, so this line depends on the fonts set up where the test runs.
  QCOMPARE(QFontInfo(form_->Memo1->font()).family(), QStringLiteral("DejaVu Sans"));
  // At the designed height the scale is one to one, which is why the layout rows can hold unscaled
  // rectangles.
  QCOMPARE(TextHeightOf(form_->Button2->font()), kDesignedTextHeight);
  QCOMPARE(QApplication::focusWidget(), form_->Button1);
}

void Form1Test::tabOrderAndTextBoxes() {
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  // Button1 stands at both ends to show that the order closes into a ring. Each round checks the
  // focus before it presses Tab, so the five entries check four moves; two of them start in a text
  // box, where Tab must move on and not type a tab.
  const QWidget* order[] = {form_->Button1, form_->Memo1, form_->Memo2, form_->Button2, form_->Button1};
  for (const QWidget* expected : order) {
    QCOMPARE(QApplication::focusWidget(), expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }

  for (QPlainTextEdit* box : {form_->Memo1, form_->Memo2}) {
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!box->isReadOnly());
  }
  form_->Memo1->setFocus();
  // The start-up text ends in a line break, so its end is the start of an empty second line; that
  // is why "ab" lands below "Memo1" and not beside it.
  form_->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form_->Memo1, "ab");
  QTest::keyClick(form_->Memo1, Qt::Key_Return);
  QTest::keyClicks(form_->Memo1, "c");
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("Memo1\nab\nc"));
}

void Form1Test::scalesControlsToAnotherFontHeight() {
  QFont large = TForm1::DesignedFont();
  large.setPixelSize(22);
  const int height = TextHeightOf(large);
  // Guards the test itself: at the designed height the scaling would change nothing, and the
  // comparisons below would pass without it.
  QVERIFY(height != kDesignedTextHeight);
  TForm1 form(nullptr, large);
  // The height is measured, not taken as twice the designed one, and the expected rectangles come
  // from ScaleToTextHeight, whose arithmetic has a test of its own. What counts here is that the
  // form applies it to each of its four controls.
  QCOMPARE(form.Button1->geometry(), ScaleToTextHeight(QRect(56, 8, 137, 49), height));
  QCOMPARE(form.Memo1->geometry(), ScaleToTextHeight(QRect(64, 80, 313, 81), height));
  QCOMPARE(form.Memo2->geometry(), ScaleToTextHeight(QRect(64, 176, 313, 81), height));
  QCOMPARE(form.Button2->geometry(), ScaleToTextHeight(QRect(208, 8, 153, 49), height));
  QCOMPARE(form.size(), QSize(435, 300));  // the window keeps its size
}

void Form1Test::scrollBarsWhenTheWindowIsSmall() {
  auto* area = form_->findChild<QScrollArea*>();
  QVERIFY(area);
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kEventWaitMs));
  QVERIFY(!area->horizontalScrollBar()->isVisible());
  QVERIFY(!area->verticalScrollBar()->isVisible());
  // The controls reach to x = 64 + 313 = 377 and y = 176 + 81 = 257, so 200 by 150 cuts them off
  // both ways and both bars are needed.
  form_->resize(200, 150);
  QTRY_VERIFY_WITH_TIMEOUT(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible(),
                           kEventWaitMs);
  QCOMPARE(form_->Memo1->geometry(), QRect(64, 80, 313, 81));  // resizing moves no control
}

// Whether `target` is reachable from `from` by walking down the accessibility
// tree, as a screen reader does.
static bool IsAccessibleDescendant(QAccessibleInterface* from, const QObject* target) {
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (child != nullptr && (child->object() == target || IsAccessibleDescendant(child, target))) return true;
  }
  return false;
}

void Form1Test::accessibleNamesAndDescriptions_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("Button1") << "Button1" << QAccessible::Button << "Crypt"
                           << "Enciphers the plain text and puts the result in place of the cipher text. Enter or "
                              "Ctrl+Enter here, or Ctrl+Enter in the plain text, does the same.";
  // The boxes are named for what they hold, not by the "Memo1" and "Memo2" they show at the start,
  // and an empty description is expected of them.
  QTest::newRow("Memo1") << "Memo1" << QAccessible::EditableText << "Plain text" << QString();
  QTest::newRow("Memo2") << "Memo2" << QAccessible::EditableText << "Cipher text" << QString();
  QTest::newRow("Button2") << "Button2" << QAccessible::Button << "Decrypt"
                           << "Deciphers the cipher text and puts the result in place of the plain text. Enter or "
                              "Ctrl+Enter here, or Ctrl+Enter in the cipher text, does the same.";
}

void Form1Test::accessibleNamesAndDescriptions() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kEventWaitMs));
  auto* widget = form_->findChild<QWidget*>(control);
  QVERIFY(widget);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), role);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(accessible->text(QAccessible::Description), description);
  // A right name is of no use to a screen reader that cannot get to the control, so it must also
  // be reachable from the window down.
  QVERIFY(IsAccessibleDescendant(QAccessible::queryAccessibleInterface(form_.get()), widget));
}

void Form1Test::cryptOfTheInitialText() {
  ClickAndWait(form_->Button1);
  const QString letters = TextOf(form_->Memo2);
  // The text has seven bytes, five for "Memo1" and two for the line break, which is enciphered as
  // CR LF; each byte gives two letters, so 14.
  QCOMPARE(letters.size(), 14);
  QCOMPARE(letters, QStringLiteral("jkcjmakadlopoe"));  // EncryptText("zebrafinch", "Memo1\r\n")
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("Memo1\n"));
  ClickAndWait(form_->Button1);
  // The same text under the same key gives the same letters again: nothing is carried over from
  // one Crypt to the next.
  QCOMPARE(TextOf(form_->Memo2), letters);
  ClickAndWait(form_->Button2);
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("Memo1\n"));
}

void Form1Test::decryptOfTheInitialTextGivesMeaninglessBytes() {
  // "Memo2\r\n" decrypts to the bytes d3 73 40, not valid UTF-8 at its start.
  const QString message = MessageShownBy([this] { ClickAndWait(form_->Button2); });
  // Bytes that are not valid text are no refusal: Decrypt shows what it can and raises no message.
  QVERIFY2(message.isEmpty(), qPrintable(message));
  // d3 opens a two-byte sequence that 73 does not continue, so it alone becomes U+FFFD; 73 and 40
  // are the ASCII characters s and @.
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("\uFFFDs@"));
  QCOMPARE(TextOf(form_->Memo2), QStringLiteral("Memo2\n"));
}

void Form1Test::roundTrips_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << QString();
  QTest::newRow("several lines") << QStringLiteral("first line\nsecond line\n\n  indented\tand tabbed\n");
  // Covers two, three and four byte characters in UTF-8; the emoji also takes two QChars, and the
  // no-break space would be lost if the comparison used toPlainText.
  QTest::newRow("non-ASCII") << QStringLiteral("Grüße, ¿qué tal? 日本語 😀 a\u00A0b");
  QString longText;
  for (int line = 0; longText.size() < 5000; ++line) longText += QStringLiteral("line %1 of a long text\n").arg(line);
  QTest::newRow("more than 2048 bytes") << longText;
}

void Form1Test::roundTrips() {
  QFETCH(QString, text);
  form_->Memo1->setPlainText(text);
  ClickAndWait(form_->Button1);
  const QString letters = TextOf(form_->Memo2);
  // The box's line feeds count as CR LF in the cipher text: "a\n" is enciphered as the three bytes
  // 61 0d 0a and gives six letters.
  QCOMPARE(letters, CipherLetters(text.toUtf8().replace("\n", "\r\n")));
  QVERIFY(!letters.contains(QLatin1Char('\n')));
  QCOMPARE(form_->Memo2->blockCount(), 1);  // one unbroken run, wrapped only on screen
  // Without this the upper box would still hold the text, and a Decrypt that did nothing would
  // pass.
  form_->Memo1->setPlainText(QStringLiteral("something else"));
  ClickAndWait(form_->Button2);
  QCOMPARE(TextOf(form_->Memo1), text);
  QCOMPARE(TextOf(form_->Memo2), letters);
}

// A mistaken click must not lose what the other box held.
void Form1Test::replacedTextCanBeUndone() {
  const QString typed = QStringLiteral("typed with care\nover two lines");
  form_->Memo1->setPlainText(typed);
  ClickAndWait(form_->Button2);  // "Decrypt" of the initial lower box, by mistake
  // The text must really have been replaced, or the undo below would prove nothing.
  QVERIFY(TextOf(form_->Memo1) != typed);
  QCOMPARE(form_->Memo1->textCursor().position(), 0);  // shown from its start
  // A single undo must bring back the whole text, so the result has to replace it as one step on
  // the box's undo stack.
  form_->Memo1->undo();
  QCOMPARE(TextOf(form_->Memo1), typed);

  const QString pasted = QStringLiteral("jkcjmakadlopoe");
  form_->Memo2->setPlainText(pasted);
  form_->Memo1->clear();
  ClickAndWait(form_->Button1);  // "Crypt" of an empty upper box, by mistake
  // An empty text is enciphered to an empty one without a refusal, so this click really does wipe
  // the lower box.
  QCOMPARE(TextOf(form_->Memo2), QString());
  form_->Memo2->undo();
  QCOMPARE(TextOf(form_->Memo2), pasted);
}

void Form1Test::keyEditTakesEffectAtTheNextClick() {
  ClickAndWait(form_->Button1);
  QCOMPARE(TextOf(form_->Memo2), CipherLetters("Memo1\r\n"));
  // The file changes while the window is open and nothing tells the window so; the next click has
  // to find the new key by itself.
  sandbox_.WriteUserFile("CipherKey=newkey\n");
  ClickAndWait(form_->Button1);
  QCOMPARE(TextOf(form_->Memo2), CipherLetters("Memo1\r\n", "newkey"));
  // Emptied so that the text can only come from the Decrypt, which must use the new key too: the
  // letters were made with it.
  form_->Memo1->clear();
  ClickAndWait(form_->Button2);
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("Memo1\n"));
}

void Form1Test::legacyCodePageRoundTrip() {
  sandbox_.WriteUserFile("CodePage=windows-1252\n");
  form_->Memo1->setPlainText(QStringLiteral("€"));
  ClickAndWait(form_->Button1);
  // The euro sign is the single byte 80 in windows-1252 but e2 82 ac in UTF-8, so two letters here
  // and not six show that the code page was used.
  QCOMPARE(TextOf(form_->Memo2), CipherLetters("\x80"));
  form_->Memo1->clear();
  ClickAndWait(form_->Button2);
  QCOMPARE(TextOf(form_->Memo1), QStringLiteral("€"));
}

void Form1Test::refusalsLeaveBothBoxes_data() {
  QTest::addColumn<bool>("deliveredDefaults");
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<Broken>("broken");
  QTest::addColumn<QString>("upperText");
  QTest::addColumn<Refused>("refused");
  using C = CommandRefusal::Kind;
  using S = SettingsRefusal::Kind;
  using F = SettingsFileRefusal::Kind;
  using P = SettingsProblem::Kind;
  const auto none = Broken::kNothing;
  // Makes the refusal of a row whose file can be read but whose settings will not do; the kind
  // stays at its default, the key's.
  const auto key = [](S settings, KeyProblem keyProblem = KeyProblem::kNone, const QString& codePage = {}) {
    Refused refused;
    refused.settings = settings;
    refused.keyProblem = keyProblem;
    refused.codePage = codePage;
    return refused;
  };
  // Makes the refusal of a row whose file is itself at fault. `format` is given only where the
  // contents are wrong, and `name` only where one setting can be blamed.
  const auto file = [](F fileKind, std::optional<P> format = {}, const QString& name = {}) {
    Refused refused;
    refused.settings = S::kFile;
    refused.file = fileKind;
    refused.format = format;
    refused.name = name;
    return refused;
  };
  Refused zero;
  zero.kind = C::kZeroCharacter;
  zero.count = 6;
  zero.line = 2;
  Refused notInCodePage;
  notInCodePage.kind = C::kNotInCodePage;
  // The Ω of the row's text, in the form in which the conversion's message must name it.
  notInCodePage.character = QStringLiteral("U+03A9");
  // With the defaults off and no user file written there is no key at all; the refusal still names
  // the user's file.
  QTest::newRow("no key anywhere") << false << QByteArray() << none << "text" << key(S::kNoKey);
  // No code page is set in this file, so the refusal names UTF-8, which holds by default.
  QTest::newRow("empty key") << true << QByteArray("CipherKey=\n") << none << "text"
                             << key(S::kKeySetting, KeyProblem::kEmpty, "UTF-8");
  // The delivered key has ten bytes and is accepted; the X makes it eleven.
  QTest::newRow("key of eleven bytes") << true << QByteArray("CipherKey=zebrafinchX\n") << none << "text"
                                       << key(S::kKeySetting, KeyProblem::kTooLong, "UTF-8");
  // ce a9 is Ω in UTF-8. The file can be read, and the refusal comes only when the key is turned
  // into windows-1252, which has no such character.
  QTest::newRow("key the code page cannot hold")
      << true << QByteArray("CodePage=windows-1252\nCipherKey=\xCE\xA9\n") << none << "text"
      << key(S::kKeySetting, KeyProblem::kNotInCodePage, "windows-1252");
  QTest::newRow("unknown code page") << true << QByteArray("CodePage=nonesuch\n") << none << "text"
                                     << key(S::kCodePageSetting, KeyProblem::kNone, "nonesuch");
  QTest::newRow("zero character") << true << QByteArray() << none << QStringLiteral("ab\ncd%1ef").arg(QChar(0)) << zero;
  QTest::newRow("text the code page cannot hold")
      << true << QByteArray("CodePage=windows-1252\n") << none << "Ω is omega" << notInCodePage;
  // Broken files: none of them may fall back to the delivered key unnoticed.
  QTest::newRow("random bytes") << true << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << none << "text"
                                << file(F::kFormat, P::kNotUtf8);
  QTest::newRow("invalid UTF-8 in the key")
      << true << QByteArray("CipherKey=ab\xff\xfe\n") << none << "text" << file(F::kFormat, P::kNotUtf8);
  // The length is given because a QByteArray made from a bare literal ends at its first zero byte,
  // and the row would then test just "CipherKey=ab".
  QTest::newRow("zero byte in the file") << true << QByteArray("CipherKey=ab\0cd\n", 15) << none << "text"
                                         << file(F::kFormat, P::kNotUtf8);
  QTest::newRow("unclosed group") << true << QByteArray("[General\nCipherKey=mine\n") << none << "text"
                                  << file(F::kFormat, P::kNeither);
  // A key outside the place it is read from is refused and named with its group, where passing
  // over it would quietly use the delivered key.
  QTest::newRow("key under another group") << true << QByteArray("[Keys]\nCipherKey=mine\n") << none << "text"
                                           << file(F::kFormat, P::kNotRead, "Keys/CipherKey");
  // Setting names are matched with their case, so this spelling is refused in the same way as the
  // row above.
  QTest::newRow("key in another case") << true << QByteArray("cipherkey=mine\n") << none << "text"
                                       << file(F::kFormat, P::kNotRead, "cipherkey");
  QTest::newRow("directory in place of the file")
      << true << QByteArray() << Broken::kUserFileIsADirectory << "text" << file(F::kNotRegular);
  QTest::newRow("unreadable file") << true << QByteArray("CipherKey=mine\n") << Broken::kUserFileUnreadable << "text"
                                   << file(F::kUnreadable);
  QTest::newRow("defaults file not text")
      << true << QByteArray() << Broken::kSystemFile << "text" << file(F::kFormat, P::kNotUtf8);
}

void Form1Test::refusalsLeaveBothBoxes() {
  QFETCH(bool, deliveredDefaults);
  QFETCH(QByteArray, userFile);
  QFETCH(Broken, broken);
  QFETCH(QString, upperText);
  QFETCH(Refused, refused);
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  // An empty column means no user file, not an empty one.
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  switch (broken) {
    case Broken::kNothing:
      break;
    case Broken::kUserFileIsADirectory:
      // Makes a directory at the very path where the file would be.
      QVERIFY(QDir().mkpath(sandbox_.UserFile()));
      break;
    case Broken::kUserFileUnreadable:
      // Permission bits do not stop root from reading, so the refusal could not come about.
      if (geteuid() == 0) QSKIP("every file is readable for root");
      QVERIFY(QFile::setPermissions(sandbox_.UserFile(), QFile::WriteOwner));
      break;
    case Broken::kSystemFile:
      // The byte c0 occurs nowhere in valid UTF-8, so the defaults file as a whole does not count
      // as text.
      sandbox_.UseSystemFile(QByteArray("CipherKey=zebra\xC0\n"));
      break;
  }
  form_->Memo1->setPlainText(upperText);
  const QString lowerText = TextOf(form_->Memo2);

  // The file at fault: the delivered defaults' where they are broken, else
  // the user's.
  const QString faulty = broken == Broken::kSystemFile ? sandbox_.SystemFile() : sandbox_.UserFile();
  // A fault in the settings stops both commands alike, so each button is tried on the same broken
  // settings.
  for (QPushButton* button : {form_->Button1, form_->Button2}) {
    LastResult last;
    // A plain click is enough, as MessageShownBy itself waits for the command to end.
    const QString message = MessageShownBy([button] { button->click(); });
    // Must hold before the refusal is read on the next line, which would otherwise reach into an
    // empty optional.
    QVERIFY2(last.result.refusal, qPrintable(message));
    const CommandRefusal& refusal = *last.result.refusal;
    // The window shows the text made from the value.
    QCOMPARE(message, CommandRefusalText(refusal));
    QCOMPARE(refusal.kind, refused.kind);
    QCOMPARE(refusal.settings.has_value(), refused.settings.has_value());
    if (refused.settings) {
      const SettingsRefusal& settings = *refusal.settings;
      QCOMPARE(settings.kind, *refused.settings);
      QCOMPARE(settings.keyProblem, refused.keyProblem);
      // Compared even where the row leaves it empty: a refusal about the file itself must name no
      // code page.
      QCOMPARE(settings.codePage, refused.codePage);
      if (refused.file) {
        QCOMPARE(settings.file.kind, *refused.file);
        QCOMPARE(settings.file.path, faulty);
        if (refused.file == SettingsFileRefusal::Kind::kNotRegular) QCOMPARE(settings.file.found, FoundThing::kFolder);
        if (refused.format) {
          QCOMPARE(settings.file.format.kind, *refused.format);
          QCOMPARE(settings.file.format.name, refused.name);
        }
      } else {
        QCOMPARE(settings.path, faulty);
      }
    }
    if (refused.kind == CommandRefusal::Kind::kZeroCharacter) {
      QCOMPARE(refusal.count, refused.count);
      QCOMPARE(refusal.line, refused.line);
    }
    // Only the character is looked for, not the wording around it, so the message may be phrased
    // differently without failing here.
    if (!refused.character.isEmpty()) QVERIFY2(refusal.conversion.contains(refused.character), qPrintable(message));
    QCOMPARE(TextOf(form_->Memo1), upperText);
    QCOMPARE(TextOf(form_->Memo2), lowerText);
    if (refused.kind != CommandRefusal::Kind::kKey) break;  // only the upper box holds the character
  }
}

// How input reaches a button while a command runs.
enum class Press { kMouse, kSpaceKey };

Q_DECLARE_METATYPE(Press)

void Form1Test::waitCursorAndInputMeanwhile_data() {
  // 1 stands for Crypt and 2 for Decrypt; the test picks the button and the direction between the
  // boxes from it.
  QTest::addColumn<int>("button");
  QTest::addColumn<Press>("press");
  QTest::newRow("Crypt, clicked") << 1 << Press::kMouse;
  QTest::newRow("Crypt, Space") << 1 << Press::kSpaceKey;
  QTest::newRow("Decrypt, clicked") << 2 << Press::kMouse;
  QTest::newRow("Decrypt, Space") << 2 << Press::kSpaceKey;
}

// A command runs on after its click while it waits for its key, under the
// busy cursor: a press of the button meanwhile must not run it again, and
// typing meanwhile does not change the box it took its text from; the
// result is that of the text at the click, and a press once it is shown
// runs as usual.
void Form1Test::waitCursorAndInputMeanwhile() {
  QFETCH(int, button);
  QFETCH(Press, press);
  ShowAtDesignedBounds(*form_);
  QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  QPushButton* const pressed = button == 1 ? form_->Button1 : form_->Button2;
  QPlainTextEdit* const source = button == 1 ? form_->Memo1 : form_->Memo2;
  QPlainTextEdit* const destination = button == 1 ? form_->Memo2 : form_->Memo1;
  // Puts the same plain words in the form that the source box needs, as they are for Crypt and as
  // letters for Decrypt, so that one test body serves both directions.
  const auto sourceText = [button](const QByteArray& plain) {
    return button == 1 ? QString::fromUtf8(plain) : CipherLetters(plain);
  };
  // The mirror of sourceText: what the destination must show for those words.
  const auto resultOf = [button](const QByteArray& plain) {
    return button == 1 ? CipherLetters(plain) : QString::fromUtf8(plain);
  };
  source->setPlainText(sourceText("first"));
  // The Space key acts on the focused button, so the focus is set before the first press.
  pressed->setFocus();
  const auto pressIt = [&] {
    if (press == Press::kMouse) {
      QTest::mouseClick(pressed, Qt::LeftButton);
    } else {
      QTest::keyClick(pressed, Qt::Key_Space);
    }
  };

  // Holds the cursor at the first change of the destination, which is the moment the result
  // arrives; later changes leave it alone.
  std::optional<Qt::CursorShape> cursorWhileShown;
  connect(destination->document(), &QTextDocument::contentsChanged, this, [&cursorWhileShown] {
    if (!cursorWhileShown)
      cursorWhileShown =
          QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
  });
  QSignalSpy clicks(pressed, &QPushButton::clicked);
  pressIt();
  // The command must still be running here, or the second press and the typing below would come
  // too late to test anything.
  QVERIFY(BusyFeedback::CommandRunning());
  pressIt();
  QTest::keyClicks(source, QStringLiteral("typed"));
  QVERIFY(WaitForCommand());
  QCOMPARE(clicks.count(), 1);  // the second press was dropped
  // The result is put into its box while the busy cursor is still up, and the cursor goes only
  // afterwards, as the next line checks.
  QCOMPARE(cursorWhileShown, std::optional(Qt::BusyCursor));
  QVERIFY(!QGuiApplication::overrideCursor());
  QCOMPARE(TextOf(source), sourceText("first"));  // nothing typed reached it
  QCOMPARE(TextOf(destination), resultOf("first"));

  // Another text makes the result differ from the one already shown, so the last check passes only
  // if this press ran a command of its own.
  source->setPlainText(sourceText("second"));
  pressIt();
  QVERIFY(WaitForCommand());
  QCOMPARE(TextOf(destination), resultOf("second"));
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
