// The window's commands end to end (settings, conversion, cipher, setting the
// other box, laying it out), beside the toolkit's floor: a bare setPlainText
// of the same result into the same kind of box. Decrypt, whose cipher takes a
// share of the time that the floor leaves out, also beside the floor plus
// DecryptText alone. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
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
  // The delivered defaults of the source tree; a user file of its own.
  QTemporaryDir user;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR));

  InitializeInterleaved(argc, argv);
  RatioReporter reporter(Ratios());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.PrintRatios() ? 0 : 1;
}
