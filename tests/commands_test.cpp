// The commands apart from the window: texts far beyond the designed sizes,
// and nothing of a text or a key ever reaching the output streams or a log.
#include "commands.h"

#include <unistd.h>

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "cipher/cipher.h"
#include "settings_sandbox.h"

// Captures what is written to standard output and standard error, by this
// process's file descriptors (so C, C++ and Qt output alike), and every Qt
// message, while it lives.
class OutputCapture {
 public:
  OutputCapture() {
    QVERIFY(file_.open());
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut_ = dup(STDOUT_FILENO);
    savedErr_ = dup(STDERR_FILENO);
    dup2(file_.handle(), STDOUT_FILENO);
    dup2(file_.handle(), STDERR_FILENO);
    messages_ = &collected_;
    previousHandler_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      *messages_ += message + QLatin1Char('\n');
    });
  }
  ~OutputCapture() { Stop(); }

  // Everything captured so far: the streams' bytes and the Qt messages.
  QByteArray Stop() {
    if (savedOut_ >= 0) {
      std::fflush(stdout);
      std::fflush(stderr);
      dup2(savedOut_, STDOUT_FILENO);
      dup2(savedErr_, STDERR_FILENO);
      close(savedOut_);
      close(savedErr_);
      savedOut_ = savedErr_ = -1;
      qInstallMessageHandler(previousHandler_);
      file_.seek(0);
      collected_ = QString::fromUtf8(file_.readAll()) + collected_;
    }
    return collected_.toUtf8();
  }

 private:
  static inline QString* messages_ = nullptr;
  QTemporaryFile file_;
  int savedOut_ = -1;
  int savedErr_ = -1;
  QString collected_;
  QtMessageHandler previousHandler_ = nullptr;
};

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void hugeTextsRoundTrip();
  void noTextOrKeyReachesTheOutput();
  void keyIsClearedFromTheCipherAfterACommand();

 private:
  SettingsSandbox sandbox_;
};

void CommandsTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
}

void CommandsTest::hugeTextsRoundTrip() {
  // 16 MB of text with line breaks and non-ASCII characters, 32 MB of letters.
  const QString line = QStringLiteral("Zeile mit Umlauten äöü und einem Euro € am Ende\n");
  const QString text = line.repeated((16 << 20) / line.toUtf8().size());
  const CommandResult letters = CryptText(text);
  QVERIFY2(letters.error.isEmpty(), qPrintable(letters.error));
  QCOMPARE(letters.text.size(), 2 * text.toUtf8().replace("\n", "\r\n").size());
  const CommandResult back = DecryptLetters(letters.text);
  QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
  QVERIFY(back.text == text);
}

void CommandsTest::noTextOrKeyReachesTheOutput() {
  const QByteArray secretText = "Meet me at the old mill";
  const QByteArray keys[] = {"sesame1234", "sesameABCDEF" /* too long */, "ses,ame" /* a list */};
  OutputCapture capture;
  QStringList messages;
  for (const QByteArray& key : keys) {
    sandbox_.WriteUserFile("CipherKey=" + key + "\n");
    const CommandResult letters = CryptText(QString::fromUtf8(secretText));
    const CommandResult back = DecryptLetters(letters.error.isEmpty() ? letters.text : QStringLiteral("abcd"));
    messages << letters.error << back.error;
  }
  sandbox_.WriteUserFile("CodePage=windows-1252\nCipherKey=sesame1234\n");
  messages << CryptText(QString::fromUtf8(secretText) + QStringLiteral(" Ω")).error;
  const QByteArray output = capture.Stop();

  QCOMPARE(messages.filter(QStringLiteral("CipherKey")).size(), 4);  // the refusals name the setting
  for (const QByteArray& secret : {secretText, QByteArray("sesame"), QByteArray("mill")}) {
    QVERIFY2(!output.contains(secret), output.constData());
    QVERIFY2(!messages.join(QLatin1Char('\n')).contains(QString::fromUtf8(secret)),
             qPrintable(messages.join(QLatin1Char('\n'))));
  }
}

void CommandsTest::keyIsClearedFromTheCipherAfterACommand() {
  sandbox_.WriteUserFile("CipherKey=sesame1234\n");
  // Long enough for the table path, short enough for the byte-by-byte one.
  for (const qsizetype length : {4, 4000}) {
    const CommandResult letters = CryptText(QString(length, QLatin1Char('x')));
    QVERIFY2(letters.error.isEmpty(), qPrintable(letters.error));
    const auto* state = reinterpret_cast<const unsigned char*>(&cipher::State);
    QVERIFY(std::all_of(state, state + sizeof cipher::State, [](unsigned char byte) { return byte == 0; }));
    QCOMPARE(DecryptLetters(letters.text).text, QString(length, QLatin1Char('x')));  // and the next one still works
  }
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
