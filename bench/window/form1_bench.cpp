// The window's commands end to end (settings, conversion, cipher, setting the
// other box, laying it out), beside the toolkit's floor: a bare setPlainText
// of the same result into the same kind of box. Decrypt, whose cipher takes a
// share of the time that the floor leaves out, also beside the floor plus
// DecryptText alone, and Decrypt of a result that is not valid text beside
// Decrypt of one that is. Then the boxes holding long texts (keystrokes, the cost
// of an idle focused box, copying, pasting), each beside the same action in a
// bare QPlainTextEdit. And the resident memory of a long session of commands,
// beside a bare pair of boxes whose texts are set the same way. Offscreen,
// unless QT_QPA_PLATFORM names another platform (xcb, say, on a display):
// the long session's processes run on it too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "busy_feedback.h"
#include "cipher/cipher.h"
#include "form1.h"
#include "large_blocks.h"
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

// Until the command has finished (it reads its key asynchronously) and the
// window has laid out its result.
void Settle() {
  QApplication::processEvents();
  while (BusyFeedback::CommandRunning()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();
}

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
  Settle();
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
  Settle();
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

// Letters of prose written in windows-1252, with an "é" among its first
// words, under the key that Decrypt uses: in UTF-8, its result is a text as
// long as the prose that is not valid text, so Decrypt also looks for the
// fault and tries the other code page and the keys at hand on the whole of
// it before it gives its notice.
QString LettersInAnotherCodePage(std::int64_t size) {
  QByteArray prose = Prose(size).toLatin1();
  prose[10] = '\xe9';
  cipher::EncryptText("zebrafinch", prose.constData(), static_cast<std::int32_t>(prose.size()));
  return QString::fromLatin1(cipher::ResultText);
}

void DecryptOtherCodePage(benchmark::State& state) {
  Windows windows;
  windows.measured.Memo2->setPlainText(LettersInAnotherCodePage(state.range(0)));
  for (auto _ : state) {
    windows.measured.Button2Click();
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
  Settle();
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
BENCHMARK(DecryptOtherCodePage) SIZES;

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
  Settle();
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

// ---- A long session ----------------------------------------------------------

// Crypt and Decrypt of the same 100 KB of prose, round after round, in one
// window; against a bare pair of QPlainTextEdit boxes that take the same two
// texts through setPlainText, which keeps no undo history. The resident size
// after 20 rounds and after 200 tells whether anything grows per command; the
// highest after any round past the 20th, whether it grows and falls back
// (the C library's heap gives back what lies free at its top now and then).
// Each runs in a process of its own (this program, started with the option
// below), so that what other benchmarks left in the heap hides no growth.
constexpr std::int64_t kSessionText = 100 << 10;
constexpr int kEarlyRounds = 20;
constexpr int kSessionRounds = 200;
constexpr char kSessionOption[] = "--long-session=";

double ResidentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 0.0;
  // Sizes in pages: the whole program, then its resident part.
  const QList<QByteArray> pages = statm.readAll().split(' ');
  return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
}

// Runs the session in this process and prints the resident sizes, in bytes,
// after the early rounds, after all of them and the highest after any round
// past the early ones.
int RunSession(bool floor) {
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QPlainTextEdit> upper, lower;
  const QString prose = Prose(kSessionText);
  const QString letters = LettersOf(kSessionText);
  std::function<void()> round;
  if (floor) {
    upper = std::make_unique<QPlainTextEdit>();
    lower = std::make_unique<QPlainTextEdit>();
    TForm1 reference;  // the boxes' wrapping
    upper->setWordWrapMode(reference.Memo1->wordWrapMode());
    lower->setWordWrapMode(reference.Memo2->wordWrapMode());
    for (QPlainTextEdit* box : {upper.get(), lower.get()}) {
      box->setFont(TForm1::DesignedFont());
      box->resize(313, 81);
      box->show();
    }
    round = [&] {
      lower->setPlainText(letters);
      Settle();
      upper->setPlainText(prose);
      Settle();
    };
  } else {
    form = std::make_unique<TForm1>();
    form->show();
    form->Memo1->setPlainText(prose);
    round = [&] {
      form->Button1Click();
      Settle();
      form->Button2Click();
      Settle();
    };
  }
  Settle();
  double early = 0.0;
  double highest = 0.0;
  for (int done = 1; done <= kSessionRounds; ++done) {
    round();
    if (done == kEarlyRounds) early = ResidentBytes();
    if (done > kEarlyRounds) highest = std::max(highest, ResidentBytes());
  }
  if (!floor && (form->Memo1->toPlainText() != prose || form->Memo2->toPlainText() != letters)) return 1;
  std::printf("%.0f %.0f %.0f\n", early, ResidentBytes(), highest);
  return 0;
}

void LongSession(benchmark::State& state, bool floor) {
  for (auto _ : state) {
    QProcess session;
    session.start(QCoreApplication::applicationFilePath(),
                  {QLatin1String(kSessionOption) + (floor ? QStringLiteral("floor") : QStringLiteral("window"))});
    if (!session.waitForFinished(-1) || session.exitStatus() != QProcess::NormalExit || session.exitCode() != 0) {
      state.SkipWithError("the session did not run to its end");
      return;
    }
    const QList<QByteArray> sizes = session.readAllStandardOutput().trimmed().split(' ');
    state.counters["resident_early"] = sizes.value(0).toDouble();
    state.counters["resident_late"] = sizes.value(1).toDouble();
    state.counters["resident_highest"] = sizes.value(2).toDouble();
  }
}
void LongSession(benchmark::State& state) { LongSession(state, false); }
void LongSessionFloor(benchmark::State& state) { LongSession(state, true); }

BENCHMARK(LongSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(LongSessionFloor)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
      {"Resident memory, 200 rounds / 20 rounds of 100 KB", "LongSession.resident_late", "LongSession.resident_early",
       0.0, 1.1},
      {"Resident memory, bare pair, 200 rounds / 20 rounds", "LongSessionFloor.resident_late",
       "LongSessionFloor.resident_early", 0.0, 0.0},
      {"Resident memory, highest past 20 rounds / 20 rounds", "LongSession.resident_highest",
       "LongSession.resident_early", 0.0, 1.1},
      {"Resident memory, bare pair, highest past 20 rounds / 20", "LongSessionFloor.resident_highest",
       "LongSessionFloor.resident_early", 0.0, 0.0},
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
    // What the search behind a notice adds to a result of the same length.
    ratios.push_back({"Decrypt with a notice / Decrypt, " + size + " B", "DecryptOtherCodePage/" + size,
                      "Decrypt/" + size, 0.0, target ? 1.5 : 0.0});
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
  // As the program's start-up does, before any box holds text.
  MapLargeBlocksApart();
  QApplication application(argc, argv);

  // The delivered defaults of the source tree, an empty user folder and a
  // state folder of its own, and a session bus that reaches no keyring: the
  // figures stay those of the program, whatever the developer's settings and
  // keyring record hold, and no unlock prompt can stop a run. Each command
  // still pays for asking the bus.
  QTemporaryDir user;
  qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
  qputenv("XDG_STATE_HOME", (user.path() + QStringLiteral("/state")).toUtf8());
  qputenv("XDG_CONFIG_DIRS", NIBBLECRYPT_DEFAULTS_DIR);
  qputenv("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=%1/no-session-bus").arg(user.path()).toUtf8());
  if (argc == 2 && QByteArray(argv[1]).startsWith(kSessionOption)) {
    // A session started by LongSession.
    return RunSession(QByteArray(argv[1]).sliced(qstrlen(kSessionOption)) == "floor");
  }

  InitializeInterleaved(argc, argv);
  std::vector<Ratio> ratios = Ratios();
  for (Ratio& ratio : LongTextRatios()) ratios.push_back(std::move(ratio));
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.PrintRatios() ? 0 : 1;
}
