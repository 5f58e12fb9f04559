// Messages show every text as it is: markup from a settings file or a path
// is never rendered, in a message box's main text nor its informative text,
// nor in the window's refusals.
#include "plain_message.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "form1.h"
#include "message_boxes.h"
#include "scoped_environment.h"
#include "settings_chain.h"
#include "settings_sandbox.h"
#include "window_commands.h"

// Runs `action` and, for the message box it shows, returns every label's text
// that is not plain text, then the box's texts; closes the box.
struct ShownMessage {
  QString text;
  QString informativeText;
  QStringList richLabels;
};

static ShownMessage MessageShownBy(const std::function<void()>& action) {
  ShownMessage shown;
  AnswerMessageBoxes(
      [&shown](QMessageBox& box) {
        shown.text = box.text();
        shown.informativeText = box.informativeText();
        for (const QLabel* label : box.findChildren<QLabel*>()) {
          if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText) shown.richLabels << label->text();
        }
        if (box.textFormat() != Qt::PlainText) shown.richLabels << box.text();
        box.accept();
      },
      action);
  return shown;
}

class PlainMessageTest : public QObject {
  Q_OBJECT

 private slots:
  void boxShowsBothTextsAsTheyAre_data();
  void boxShowsBothTextsAsTheyAre();
  void windowRefusalShowsTheFileAsWritten();

 private:
  SettingsSandbox sandbox_;
};

void PlainMessageTest::boxShowsBothTextsAsTheyAre_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("informativeText");
  QTest::newRow("markup in both") << "See [<font size=1 color=#eeeeee>Old] on line 3."
                                  << "<b>Correct</b> /home/u/conf%1x/nibblecrypt.conf, line 3.";
  QTest::newRow("markup, no informative text") << "<i>x</i> &amp; <br>y" << QString();
  QTest::newRow("an entity only") << "a &lt; b"
                                  << "&#169;";
}

void PlainMessageTest::boxShowsBothTextsAsTheyAre() {
  QFETCH(QString, text);
  QFETCH(QString, informativeText);
  const ShownMessage shown =
      MessageShownBy([&] { ShowPlainWarning(nullptr, QStringLiteral("t"), text, informativeText); });
  QCOMPARE(shown.text, text);
  QCOMPARE(shown.informativeText, informativeText);
  QCOMPARE(shown.richLabels, QStringList());
}

// A group line with markup and a folder named with a placeholder, in the
// refusal a Crypt shows.
void PlainMessageTest::windowRefusalShowsTheFileAsWritten() {
  const QString folder = sandbox_.UserFolder() + QStringLiteral("/conf%1x");
  const ScopedEnvironment environment({"XDG_CONFIG_HOME"});
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
  SettingsSandbox::Write(QString::fromUtf8(UserSettingsFile()), "[<font size=1 color=#eeeeee>Old]\nCipherKey=evil\n");
  TForm1 form;
  form.show();
  const ShownMessage shown = MessageShownBy([&] { ClickAndWait(form.Button1); });
  const QString file = QDir::toNativeSeparators(folder + QStringLiteral("/nibblecrypt/nibblecrypt.conf"));
  // The file refused as the settings chain refuses it, its line's setting
  // and the file named as written.
  const SettingsFileReading reading = ReadSettingsFile(UserSettingsFile());
  QVERIFY(reading.refusal.has_value());
  QCOMPARE(reading.refusal->kind, SettingsFileRefusal::Kind::kFormat);
  QCOMPARE(reading.refusal->path, file);
  QCOMPARE(reading.refusal->format.line, 2);
  QCOMPARE(reading.refusal->format.name, QStringLiteral("<font size=1 color=#eeeeee>Old/CipherKey"));
  QCOMPARE(shown.text, SettingsFileRefusalText(*reading.refusal));
  QCOMPARE(shown.richLabels, QStringList());
}

QTEST_MAIN(PlainMessageTest)
#include "plain_message_test.moc"
