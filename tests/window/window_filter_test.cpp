// The window and the filter give the same cipher text for the same text: the
// text is typed into the upper box and enciphered with Crypt, and the same
// text goes through `nibblecrypt --crypt`; and the filter's cipher text,
// pasted into the lower box, decrypts to what `--decrypt` writes.
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "event_wait.h"
#include "form1.h"
#include "settings_sandbox.h"
#include "window_commands.h"

class WindowFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void sameCipherText_data();
  void sameCipherText();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

// Runs the filter on `input` with no display; its standard output.
static QByteArray Filter(const QStringList& arguments, const QByteArray& input, int* status = nullptr) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NIBBLECRYPT_EXECUTABLE), arguments);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(30000)) return "(no answer)";
  if (status) *status = process.exitCode();
  return process.readAllStandardOutput();
}

void WindowFilterTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  form_ = std::make_unique<TForm1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kEventWaitMs));
}

void WindowFilterTest::sameCipherText_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QStringList>("lines");  // typed, with Enter between them
  QTest::addColumn<QByteArray>("input");   // the same text for the filter
  const QByteArray ownKey = "[General]\nCipherKey=ownkey\n";
  QTest::newRow("two lines") << ownKey << QStringList{"a", "b"} << QByteArray("a\nb");
  QTest::newRow("CR LF, and an empty last line")
      << ownKey << QStringList{"first line", "second", ""} << QByteArray("first line\r\nsecond\r\n");
  QTest::newRow("UTF-8 beyond ASCII") << ownKey << QStringList{"wörld €", "ñ"} << QByteArray("wörld €\nñ");
  QTest::newRow("windows-1252") << QByteArray("[General]\nCipherKey=ownkey\nCodePage=windows-1252\n")
                                << QStringList{"wörld", "déjà vu"} << QByteArray("wörld\rdéjà vu");
  QTest::newRow("shared key") << QByteArray("[General]\n") << QStringList{"hi"} << QByteArray("hi");
  // Code pages that keep a state from byte to byte: a shift, an escape, a
  // run of base64 that the decrypted text must not be cut within.
  QTest::newRow("UTF-7") << QByteArray("[General]\nCipherKey=ownkey\nCodePage=UTF-7\n")
                         << QStringList{"a+-b+c", "日本 x"} << QByteArray("a+-b+c\n日本 x");
  QTest::newRow("ISO-2022-CN") << QByteArray("[General]\nCipherKey=ownkey\nCodePage=ISO-2022-CN\n")
                               << QStringList{"中文 ~{ }~ 测试"} << QByteArray("中文 ~{ }~ 测试");
  QTest::newRow("ISO-2022-JP") << QByteArray("[General]\nCipherKey=ownkey\nCodePage=ISO-2022-JP\n")
                               << QStringList{"日本語 テスト", "ok"} << QByteArray("日本語 テスト\nok");
  // A text that ends within a base64 run, which its end must close.
  QTest::newRow("UTF-7, ending in a base64 run")
      << QByteArray("[General]\nCipherKey=ownkey\nCodePage=UTF-7\n") << QStringList{"中"} << QByteArray("中");
  QTest::newRow("SCSU") << QByteArray("[General]\nCipherKey=ownkey\nCodePage=SCSU\n")
                        << QStringList{"テスト日本語テ", "ok"} << QByteArray("テスト日本語テ\nok");
}

void WindowFilterTest::sameCipherText() {
  QFETCH(QByteArray, settings);
  QFETCH(QStringList, lines);
  QFETCH(QByteArray, input);
  sandbox_.WriteUserFile(settings);
  form_->Memo1->clear();
  form_->Memo1->setFocus();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(form_->Memo1, Qt::Key_Return);
    // Characters beyond ASCII arrive as an input method gives them: text
    // with no key of its own.
    for (const QChar c : lines[i]) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(form_->Memo1, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, form_->Memo1, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  QCOMPARE(form_->Memo1->toPlainText(), lines.join(u'\n'));
  ClickAndWait(form_->Button1);
  const QString windowLetters = form_->Memo2->toPlainText();
  QVERIFY(!windowLetters.isEmpty());

  int status = -1;
  const QByteArray filterLetters = Filter({QStringLiteral("--crypt"), QStringLiteral("--quiet")}, input, &status);
  QCOMPARE(status, 0);
  QCOMPARE(QString::fromLatin1(filterLetters), windowLetters + u'\n');

  // Back: the filter's letters pasted into the lower box, and the filter's
  // own Decrypt of them.
  form_->Memo2->setPlainText(QString::fromLatin1(filterLetters));
  ClickAndWait(form_->Button2);
  const QByteArray filterText = Filter({QStringLiteral("--decrypt")}, filterLetters, &status);
  QCOMPARE(status, 0);
  QCOMPARE(form_->Memo1->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').toUtf8(), filterText);
}

QTEST_MAIN(WindowFilterTest)
#include "window_filter_test.moc"
