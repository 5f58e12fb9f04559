// The window's commands end to end (settings, conversion, cipher, setting the
// other box, laying it out), beside the toolkit's floor: a bare setPlainText
// of the same result into the same kind of box. Decrypt, whose cipher takes a
// share of the time that the floor leaves out, also beside the floor plus
// DecryptText alone. Then the boxes holding long texts (keystrokes, the cost
// of an idle focused box, copying, pasting), each beside the same action in a
// bare QPlainTextEdit. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "cipher/cipher.h"
#include "cipher_settings.h"
#include "form1.h"
#include "ratio_reporter.h"

namespace {

// Prose of `size` bytes in lines of about sixty characters.
QString Prose(std::int64_t size) {
  static const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and runs on ");
  QString text;
  text.reserve(size);
  while (text.size() < size) {
    text += words;
    if (text.size() % 64 < words.size()) text += QLatin1Char('\n');
  }
  text.truncate(size);
  return text;
}

// Two windows side by side: one runs the command, the other's box of the same
// kind takes the same result through a bare setPlainText.
struct Windows {
  TForm1 measured;
  TForm1 floor;
  Windows() {
    measured.show();
    floor.show();
    QApplication::processEvents();
  }
};

void Settle() { QApplication::processEvents(); }

void Crypt(benchmark::State& state) {
  Windows windows;
  windows.measured.Memo1->setPlainText(Prose(state.range(0)));
  for (auto _ : state) {
    windows.measured.Button1Click();
    Settle();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void CryptFloor(benchmark::State& state) {
  Windows windows;
  windows.measured.Memo1->setPlainText(Prose(state.range(0)));
  windows.measured.Button1Click();
  const QString letters = windows.measured.Memo2->toPlainText();
  for (auto _ : state) {
    windows.floor.Memo2->setPlainText(letters);
    Settle();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Decrypt(benchmark::State& state) {
  Windows windows;
  windows.measured.Memo1->setPlainText(Prose(state.range(0)));
  windows.measured.Button1Click();
  for (auto _ : state) {
    windows.measured.Button2Click();
    Settle();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void DecryptFloor(benchmark::State& state) {
  Windows windows;
  const QString text = Prose(state.range(0));
  for (auto _ : state) {
    windows.floor.Memo1->setPlainText(text);
    Settle();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The cipher alone on the letters that Decrypt deciphers, without the
// settings, the conversions or the window: with the floor, the part of
// Decrypt's time that is not its own overhead.
void DecryptText(benchmark::State& state) {
  TForm1 form;
  form.Memo1->setPlainText(Prose(state.range(0)));
  form.Button1Click();
  const QByteArray letters = form.Memo2->toPlainText().toLatin1();
  for (auto _ : state) {
    // The delivered key, which Decrypt uses here too; the time does not
    // depend on the key.
    cipher::DecryptText("zebrafinch", letters.constData(), static_cast<std::int32_t>(letters.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

#define SIZES                         \
  ->Arg(2 << 10)                      \
      ->Arg(64 << 10)                 \
      ->Arg(100 << 10)                \
      ->Arg(1 << 20)                  \
      ->Unit(benchmark::kMillisecond) \
      ->UseRealTime()                 \
      ->MinTime(0.5)                  \
      ->Repetitions(5)                \
      ->ReportAggregatesOnly(true)
BENCHMARK(Crypt) SIZES;
BENCHMARK(CryptFloor) SIZES;
BENCHMARK(Decrypt) SIZES;
BENCHMARK(DecryptFloor) SIZES;
BENCHMARK(DecryptText) SIZES;

// ---- Boxes holding long texts ----------------------------------------------

// Which box an action takes place in: the upper one holding 1 MB of prose, or
// the lower one holding the 2 M letters that Crypt makes of it.
enum Box : std::int64_t { kUpper = 1, kLower = 2 };

constexpr std::int64_t kLongText = 1 << 20;

// The letters of Prose(size), as Crypt puts them into the lower box.
QString LettersOf(std::int64_t size) {
  TForm1 form;
  form.Memo1->setPlainText(Prose(size));
  form.Button1Click();
  return form.Memo2->toPlainText();
}

// The window with `box` holding its long text, shown, active and with the
// focus in that box; or, for the floor, a bare QPlainTextEdit of the same
// size, font, wrapping and text.
struct LongTextBox {
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QPlainTextEdit> bare;
  QPlainTextEdit* box = nullptr;

  LongTextBox(Box which, bool floor) {
    const QString text = which == kUpper ? Prose(kLongText) : LettersOf(kLongText);
    if (floor) {
      bare = std::make_unique<QPlainTextEdit>();
      bare->setFont(TForm1::DesignedFont());
      bare->resize(313, 81);
      TForm1 reference;
      bare->setWordWrapMode((which == kUpper ? reference.Memo1 : reference.Memo2)->wordWrapMode());
      box = bare.get();
    } else {
      form = std::make_unique<TForm1>();
      box = which == kUpper ? form->Memo1 : form->Memo2;
    }
    box->setPlainText(text);
    QWidget* window = box->window();
    window->show();
    window->activateWindow();
    box->setFocus();
    QElapsedTimer waited;
    waited.start();
    while (!window->isActiveWindow() && waited.elapsed() < 2000) QApplication::processEvents();
    QApplication::processEvents();
  }
};

// One key typed and painted.
void Type(QWidget* box, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
  Settle();
}

// A letter typed at the start of the box and erased again: two keystrokes.
void Keystroke(benchmark::State& state, bool floor) {
  LongTextBox box(Box(state.range(0)), floor);
  for (auto _ : state) {
    Type(box.box, Qt::Key_X, QStringLiteral("x"));
    Type(box.box, Qt::Key_Backspace, QString());
  }
}
void Keystroke(benchmark::State& state) { Keystroke(state, false); }
void KeystrokeFloor(benchmark::State& state) { Keystroke(state, true); }

// The idle cost of a focused box: the processor time the program spends
// while the event loop runs for a fixed period with the text cursor blinking
// (it blinks twice a second), against IdleWallTime, that period itself.
constexpr int kIdlePeriodMs = 1000;

double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void RunIdlePeriod() {
  QEventLoop loop;
  QTimer::singleShot(kIdlePeriodMs, &loop, &QEventLoop::quit);
  loop.exec();
}

void FocusIdle(benchmark::State& state, bool floor) {
  LongTextBox box(Box(state.range(0)), floor);
  RunIdlePeriod();  // the first blinks shape what is to be kept
  for (auto _ : state) {
    const double start = ProcessorSeconds();
    RunIdlePeriod();
    state.SetIterationTime(ProcessorSeconds() - start);
  }
}
void FocusIdle(benchmark::State& state) { FocusIdle(state, false); }
void FocusIdleFloor(benchmark::State& state) { FocusIdle(state, true); }

void IdleWallTime(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    RunIdlePeriod();
    state.SetIterationTime(double(wall.nsecsElapsed()) * 1e-9);
  }
}

// Select all and copy in the lower box, by keys, against the same action in
// a bare box whose copy is QClipboard::setText of the text (the toolkit's own
// copy would build a formatted document of the selection first); and the
// copy alone against that setText, with the text copied once, as any copy
// must.
void SelectAll(QPlainTextEdit* box) {
  QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(box, &selectAll);
  Settle();
}

void Copy(QPlainTextEdit* box) {
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(box, &copy);
  Settle();
}

void SetClipboardText(const QString& text) {
  QApplication::clipboard()->setText(QString(text.constData(), text.size()));
  Settle();
}

void SelectAllAndCopy(benchmark::State& state) {
  LongTextBox box(kLower, false);
  for (auto _ : state) {
    SelectAll(box.box);
    Copy(box.box);
  }
}

void SelectAllAndCopyFloor(benchmark::State& state) {
  LongTextBox box(kLower, true);
  const QString letters = box.box->toPlainText();
  for (auto _ : state) {
    SelectAll(box.box);
    SetClipboardText(letters);
  }
}

void CopyAll(benchmark::State& state) {
  LongTextBox box(kLower, false);
  SelectAll(box.box);
  for (auto _ : state) Copy(box.box);
}

void CopyAllFloor(benchmark::State& state) {
  const QString letters = LettersOf(kLongText);
  for (auto _ : state) SetClipboardText(letters);
}

// Ctrl+V of a word of 2 MB without spaces over 2 MB of prose in the upper
// box, against the same paste into an empty bare box that wraps anywhere.
constexpr std::int64_t kPasted = 2 << 20;

void PasteLongWord(benchmark::State& state, bool floor) {
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QPlainTextEdit> bare;
  QPlainTextEdit* box = nullptr;
  if (floor) {
    bare = std::make_unique<QPlainTextEdit>();
    bare->setFont(TForm1::DesignedFont());
    bare->resize(313, 81);
    bare->setWordWrapMode(QTextOption::WrapAnywhere);
    box = bare.get();
  } else {
    form = std::make_unique<TForm1>();
    box = form->Memo1;
  }
  box->window()->show();
  box->setFocus();
  const QString prose = floor ? QString() : Prose(kPasted);
  QApplication::clipboard()->setText(QString(kPasted, QLatin1Char('w')));
  Settle();
  for (auto _ : state) {
    box->setPlainText(prose);
    box->selectAll();
    Settle();
    QElapsedTimer pasting;
    pasting.start();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &paste);
    Settle();
    state.SetIterationTime(double(pasting.nsecsElapsed()) * 1e-9);
  }
}
void PasteLongWord(benchmark::State& state) { PasteLongWord(state, false); }
void PasteLongWordFloor(benchmark::State& state) { PasteLongWord(state, true); }

#define REPEATED ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
BENCHMARK(Keystroke)->Arg(kUpper)->Arg(kLower)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(KeystrokeFloor)->Arg(kUpper)->Arg(kLower)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(SelectAllAndCopy)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(SelectAllAndCopyFloor)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(CopyAll)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(CopyAllFloor)->UseRealTime()->MinTime(0.5) REPEATED;
BENCHMARK(PasteLongWord)->UseManualTime()->MinTime(0.5) REPEATED;
BENCHMARK(PasteLongWordFloor)->UseManualTime()->MinTime(0.5) REPEATED;
BENCHMARK(FocusIdle)->Arg(kUpper)->Arg(kLower)->UseManualTime()->Iterations(1) REPEATED;
BENCHMARK(FocusIdleFloor)->Arg(kUpper)->Arg(kLower)->UseManualTime()->Iterations(1) REPEATED;
BENCHMARK(IdleWallTime)->UseManualTime()->Iterations(1) REPEATED;

std::vector<Ratio> LongTextRatios() {
  return {
      {"Keystroke, upper box with 1 MB / bare box", "Keystroke/1", "KeystrokeFloor/1", 0.0, 1.2},
      {"Keystroke, lower box with 1 MB / bare box", "Keystroke/2", "KeystrokeFloor/2", 0.0, 1.2},
      {"Focus idle, lower box with 1 MB: share of a core", "FocusIdle/2", "IdleWallTime", 0.0, 0.01},
      {"Focus idle, lower bare box with 1 MB: share of a core", "FocusIdleFloor/2", "IdleWallTime", 0.0, 0.0},
      {"Focus idle, upper box with 1 MB: share of a core", "FocusIdle/1", "IdleWallTime", 0.0, 0.0},
      {"Focus idle, upper bare box with 1 MB: share of a core", "FocusIdleFloor/1", "IdleWallTime", 0.0, 0.0},
      {"Select all and copy, lower box / bare box, setText", "SelectAllAndCopy", "SelectAllAndCopyFloor", 0.0, 1.2},
      {"Copy of all, lower box / QClipboard::setText", "CopyAll", "CopyAllFloor", 0.0, 1.2},
      {"Paste 2 MB word over 2 MB prose / into empty box", "PasteLongWord", "PasteLongWordFloor", 0.0, 1.5},
  };
}

std::vector<Ratio> Ratios() {
  std::vector<Ratio> ratios;
  for (const std::string size : {"2048", "65536", "1048576"}) {
    const bool target = size != "2048";
    ratios.push_back(
        {"Crypt / its toolkit floor, " + size + " B", "Crypt/" + size, "CryptFloor/" + size, 0.0, target ? 1.2 : 0.0});
    ratios.push_back({"Decrypt / (its floor + DecryptText), " + size + " B", "Decrypt/" + size, "DecryptFloor/" + size,
                      0.0, target ? 1.1 : 0.0, "DecryptText/" + size});
  }
  for (const std::string command : {"Crypt", "Decrypt"}) {
    for (const std::string& stage : {command, command + "Floor"}) {
      ratios.push_back(
          {stage + ", 1 MB time / 100 KB time (10.24 if linear)", stage + "/1048576", stage + "/102400", 0.0, 12.0});
    }
  }
  return ratios;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  UseNibblecryptSettings();
  // The delivered defaults of the source tree, an empty user folder of its
  // own, and a session bus that reaches no keyring: the figures stay those of
  // the program, whatever the developer's settings hold, and no unlock prompt
  // can stop a run. Each command still pays for asking the bus.
  QTemporaryDir user;
  qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
  qputenv("XDG_CONFIG_DIRS", NIBBLECRYPT_DEFAULTS_DIR);
  qputenv("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=%1/no-session-bus").arg(user.path()).toUtf8());

  InitializeInterleaved(argc, argv);
  std::vector<Ratio> ratios = Ratios();
  for (Ratio& ratio : LongTextRatios()) ratios.push_back(std::move(ratio));
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.PrintRatios() ? 0 : 1;
}
