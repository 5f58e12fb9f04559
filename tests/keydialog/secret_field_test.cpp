// The key dialog's key fields as other programs of the user see them, on a
// real X display and a real accessibility bus (see accessibility_session.sh):
// a screen reader's listener (accessibility_listener.py) records every text
// event and reads every text while keys are typed, shown, edited and cleared;
// and the X primary selection after the shown key is selected.
#include "secret_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <optional>

#include "event_wait.h"
#include "key_dialog.h"
#include "settings_sandbox.h"

// Characters of the keys typed below, none of which the code page field's
// texts ("UTF-8", "k", "OI8-R", ".") hold: any of them on the bus is a leak.
static const QString kKeyCharacters = QStringLiteral("zq7#xwmju");

// A screen reader's view of this process, through the accessibility bus.
class Listener {
 public:
  Listener() {
    listener_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&listener_, &QProcess::readyReadStandardOutput, [this] {
      while (listener_.canReadLine()) {
        received_ << QJsonDocument::fromJson(listener_.readLine()).object();
      }
    });
    listener_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(NIBBLECRYPT_LISTENER), QString::number(QCoreApplication::applicationPid())});
  }
  ~Listener() {
    listener_.closeWriteChannel();
    if (!listener_.waitForFinished(5000)) listener_.kill();
  }

  bool WaitUntil(const std::function<bool(const QJsonObject&)>& seen, int timeout = kEventWaitMs) {
    return QTest::qWaitFor(
        [&] {
          for (const QJsonObject& line : received_) {
            if (seen(line)) return true;
          }
          return false;
        },
        timeout);
  }

  // The text events received so far.
  QList<QJsonObject> Events() const {
    QList<QJsonObject> events;
    for (const QJsonObject& line : received_) {
      if (line.contains(QLatin1String("event"))) events << line;
    }
    return events;
  }

  // The text of every object of this process, as the listener reads it now;
  // nothing when the reading failed (told as a warning).
  std::optional<QJsonArray> Texts() {
    const auto isAnswer = [](const QJsonObject& line) {
      return line.contains(QLatin1String("texts")) || line.contains(QLatin1String("texts_error"));
    };
    received_.removeIf(isAnswer);
    listener_.write("texts\n");
    if (!WaitUntil(isAnswer)) {
      qWarning("the listener did not read the texts");
      return std::nullopt;
    }
    const QJsonObject answer = *std::find_if(received_.cbegin(), received_.cend(), isAnswer);
    if (answer.contains(QLatin1String("texts_error"))) {
      qWarning("the listener could not read the texts: %s",
               qPrintable(answer.value(QLatin1String("texts_error")).toString()));
      return std::nullopt;
    }
    return answer.value(QLatin1String("texts")).toArray();
  }

 private:
  QProcess listener_;
  QList<QJsonObject> received_;
};

static bool FromPasswordField(const QJsonObject& line) {
  return line.value(QLatin1String("role")).toString() == QLatin1String("password text");
}

static bool OnlyMaskCharacters(const QString& text) {
  for (const QChar character : text) {
    if (character != SecretField::MaskCharacter()) return false;
  }
  return true;
}

// Shows `dialog` and gives it the keyboard; no window manager runs to do so.
static void ShowActive(QWidget& dialog) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog, kEventWaitMs));
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog, kEventWaitMs));
}

static QString Show(const QJsonObject& line) { return QString::fromUtf8(QJsonDocument(line).toJson()); }

class SecretFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void accessibilityBusGetsMaskCharactersOnly();
  void shownKeyStaysOutOfThePrimarySelection_data();
  void shownKeyStaysOutOfThePrimarySelection();
  void maskedEditingKeepsCharactersWhole_data();
  void maskedEditingKeepsCharactersWhole();

 private:
  SettingsSandbox sandbox_;
};

void SecretFieldTest::init() { sandbox_.RemoveUserFile(); }

void SecretFieldTest::accessibilityBusGetsMaskCharactersOnly() {
  // The bridge switches accessibility on once it has reached the bus.
  QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, kEventWaitMs));
  KeyDialog dialog;
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.WaitsForKeyring(), kEventWaitMs);
  ShowActive(dialog);
  auto* key = dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"));
  auto* repeat = dialog.findChild<QLineEdit*>(QStringLiteral("RepeatField"));
  auto* showKey = dialog.findChild<QAction*>(QStringLiteral("ShowKey"));
  QLineEdit* codePage = dialog.findChild<QComboBox*>(QStringLiteral("CodePage"))->lineEdit();
  QVERIFY(key && repeat && showKey && codePage);

  Listener listener;
  QVERIFY(listener.WaitUntil([](const QJsonObject& line) { return line.contains(QLatin1String("ready")); }));
  // The bridge sends events only some time after it has heard of a new
  // listener: the code page field's own text, which is no secret, shows when
  // that is so. Each try replaces the field's text with the same "k".
  bool flowing = false;
  for (QDeadlineTimer deadline(kEventWaitMs); !flowing && !deadline.hasExpired();) {
    codePage->selectAll();
    QTest::keyClick(codePage, Qt::Key_K);
    flowing = listener.WaitUntil(
        [](const QJsonObject& line) { return line.value(QLatin1String("text")).toString() == QLatin1String("k"); },
        500);
  }
  QVERIFY2(flowing, "no text event of the code page field reached the listener");
  QTest::keyClicks(codePage, QStringLiteral("OI8-R"));

  // Typed, corrected, replaced, shown, cleared: every way a text changes.
  // Qt's bridge lets a screen reader see each key before the field does, so
  // a key may reach the field only once the event loop has run.
  QTRY_COMPARE_WITH_TIMEOUT(codePage->text(), QStringLiteral("kOI8-R"), kEventWaitMs);
  key->setFocus();
  QTest::keyClicks(key, QStringLiteral("zq7#xw"));
  QTest::keyClick(key, Qt::Key_Backspace);
  QTest::keyClick(key, Qt::Key_Left);
  QTest::keyClick(key, Qt::Key_Backspace);
  QTest::keyClicks(key, QStringLiteral("mj"));
  QTRY_COMPARE_WITH_TIMEOUT(key->text(), QStringLiteral("zq7mjx"), kEventWaitMs);
  QTest::keyClicks(repeat, QStringLiteral("zq7#"));
  QTRY_COMPARE_WITH_TIMEOUT(repeat->text(), QStringLiteral("zq7#"), kEventWaitMs);
  const std::optional<QJsonArray> texts = listener.Texts();
  QVERIFY(texts);
  int passwordFields = 0;
  for (const QJsonValue& value : *texts) {
    const QJsonObject text = value.toObject();
    if (FromPasswordField(text)) {
      ++passwordFields;
      QVERIFY2(OnlyMaskCharacters(text.value(QLatin1String("text")).toString()), qPrintable(Show(text)));
    }
    for (const QChar character : kKeyCharacters) {
      QVERIFY2(!text.value(QLatin1String("text")).toString().contains(character), qPrintable(Show(text)));
    }
  }
  QCOMPARE(passwordFields, 2);
  key->selectAll();
  QTest::keyClick(key, Qt::Key_U);
  QTRY_COMPARE_WITH_TIMEOUT(key->text(), QStringLiteral("u"), kEventWaitMs);
  showKey->trigger();
  QTest::keyClicks(key, QStringLiteral("zq"));
  QTRY_COMPARE_WITH_TIMEOUT(key->text(), QStringLiteral("uzq"), kEventWaitMs);
  const std::optional<QJsonArray> textsShown = listener.Texts();
  QVERIFY(textsShown);
  for (const QJsonValue& value : *textsShown) {
    if (FromPasswordField(value.toObject())) {
      QVERIFY2(OnlyMaskCharacters(value.toObject().value(QLatin1String("text")).toString()),
               qPrintable(Show(value.toObject())));
    }
  }
  key->selectAll();
  QTest::keyClick(key, Qt::Key_Delete);
  QTRY_COMPARE_WITH_TIMEOUT(key->text(), QString(), kEventWaitMs);
  key->setText(QStringLiteral("x7"));
  dialog.reject();  // wipes both fields

  // The events of one sender arrive in order: once this one is there, so
  // are all before it.
  QTest::keyClick(codePage, Qt::Key_Period);
  QVERIFY(listener.WaitUntil(
      [](const QJsonObject& line) { return line.value(QLatin1String("text")).toString() == QLatin1String("."); }));

  int maskedInserts = 0;
  int maskedDeletes = 0;
  for (const QJsonObject& event : listener.Events()) {
    const QString text = event.value(QLatin1String("text")).toString();
    for (const QChar character : kKeyCharacters) QVERIFY2(!text.contains(character), qPrintable(Show(event)));
    if (!FromPasswordField(event)) continue;
    QVERIFY2(OnlyMaskCharacters(text), qPrintable(Show(event)));
    (event.value(QLatin1String("event")).toString() == QLatin1String("insert") ? maskedInserts : maskedDeletes) +=
        int(text.size());
  }
  // Not a silent field either: each change is told, masked.
  QVERIFY2(maskedInserts >= 15 && maskedDeletes >= 10,
           qPrintable(QStringLiteral("%1 inserted, %2 deleted")
                          .arg(QString::number(maskedInserts), QString::number(maskedDeletes))));
}

void SecretFieldTest::shownKeyStaysOutOfThePrimarySelection_data() {
  QTest::addColumn<bool>("byMouse");
  QTest::newRow("double click") << true;
  QTest::newRow("shift and arrows") << false;
}

void SecretFieldTest::shownKeyStaysOutOfThePrimarySelection() {
  QFETCH(bool, byMouse);
  QClipboard* clipboard = QApplication::clipboard();
  QVERIFY(clipboard->supportsSelection());
  // What another program gets from the primary selection now.
  const auto primary = [] {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("primary")});
    // The event loop runs meanwhile, so that this process can answer.
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, kEventWaitMs)) xclip.kill();
    return QString::fromUtf8(xclip.readAllStandardOutput());
  };

  KeyDialog dialog;
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.WaitsForKeyring(), kEventWaitMs);
  ShowActive(dialog);
  auto* key = dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"));
  QLineEdit* codePage = dialog.findChild<QComboBox*>(QStringLiteral("CodePage"))->lineEdit();
  // A selection in the code page field does reach other programs.
  codePage->setFocus();
  QTest::keyClick(codePage, Qt::Key_End);
  QTest::keyClick(codePage, Qt::Key_Home, Qt::ShiftModifier);
  QCOMPARE(primary(), QStringLiteral("UTF-8"));

  dialog.findChild<QAction*>(QStringLiteral("ShowKey"))->trigger();
  key->setFocus();
  QTest::keyClicks(key, QStringLiteral("zq7xw"));
  if (byMouse) {
    // A double click, and the release that ends it (mouseDClick sends none).
    QTest::mouseDClick(key, Qt::LeftButton, {}, QPoint(8, key->height() / 2));
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(8, key->height() / 2));
  } else {
    QTest::keyClick(key, Qt::Key_Home, Qt::ShiftModifier);
  }
  QCOMPARE(key->selectedText(), QStringLiteral("zq7xw"));
  QVERIFY(!clipboard->text(QClipboard::Selection).contains(QStringLiteral("zq7")));
  QVERIFY(!primary().contains(QStringLiteral("zq7")));
  dialog.reject();
  QVERIFY(!primary().contains(QStringLiteral("zq7")));
}

void SecretFieldTest::maskedEditingKeepsCharactersWhole_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("keys");  // L left, R right, D delete, B backspace, S shift+left, H home, a typed
  QTest::addColumn<QString>("held");
  const QString grin = QStringLiteral("\U0001F600");
  const QString star = QStringLiteral("\U0001F31F");
  const QString accented = QStringLiteral("e\u0301");  // e and a combining acute accent
  QTest::newRow("left into an emoji, then typed") << grin + star << "La" << grin + "a" + star;
  QTest::newRow("left twice, right, then typed") << grin + star << "LLRa" << grin + "a" + star;
  QTest::newRow("delete before an emoji") << grin + star << "HD" << star;
  QTest::newRow("delete before an accented letter") << accented + "x"
                                                    << "HD"
                                                    << "x";
  QTest::newRow("left into an accented letter, then typed") << "x" + accented << "La"
                                                            << "xa" + accented;
  QTest::newRow("shift and left selects the whole emoji") << grin + star << "SB" << grin;
  QTest::newRow("backspace after an emoji") << grin + star << "B" << grin;
}

// Masked, the cursor stops only between whole characters, so no edit breaks
// one apart; shown, Qt's own line already does so.
void SecretFieldTest::maskedEditingKeepsCharactersWhole() {
  QFETCH(QString, typed);
  QFETCH(QString, keys);
  QFETCH(QString, held);
  SecretField field;
  field.setEchoMode(QLineEdit::Password);
  ShowActive(field);
  field.insert(typed);  // as a paste would
  QCOMPARE(field.text(), typed);
  for (const QChar key : keys) {
    switch (key.unicode()) {
      case 'L':
        QTest::keyClick(&field, Qt::Key_Left);
        break;
      case 'R':
        QTest::keyClick(&field, Qt::Key_Right);
        break;
      case 'D':
        QTest::keyClick(&field, Qt::Key_Delete);
        break;
      case 'B':
        QTest::keyClick(&field, Qt::Key_Backspace);
        break;
      case 'S':
        QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
        break;
      case 'H':
        QTest::keyClick(&field, Qt::Key_Home);
        break;
      default:
        QTest::keyClicks(&field, QString(key));
    }
  }
  QCOMPARE(field.text(), held);
  field.Wipe();
}

QTEST_MAIN(SecretFieldTest)
#include "secret_field_test.moc"
