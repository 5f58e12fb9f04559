// The filter through pipes against the cipher in memory: --crypt and
// --decrypt of 256 MB, text (lines of ASCII) and --binary (random bytes),
// each beside EncryptText or DecryptText of the same bytes in this process,
// so that the ratio shows what reading, converting and writing add; the
// pipes alone with the same byte counts, the ceiling that the machine sets.
// And the start-up of a filter run of one line beside `cat` of the same
// line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cipher/cipher.h"
#include "ratio_reporter.h"

extern char** environ;

namespace {

constexpr std::size_t kBytes = 256u << 20;
constexpr char kKey[] = "benchkey";

// The plain bytes of one kind, made once.
const std::string& Plain(bool binary) {
  static const std::string text = [] {
    const std::string line = "A line of plain ASCII text, as scripts pass it along, with digits 0123456789.\n";
    std::string bytes;
    bytes.reserve(kBytes);
    while (bytes.size() + line.size() <= kBytes) bytes += line;
    bytes.resize(kBytes, 'x');
    return bytes;
  }();
  static const std::string random = [] {
    std::mt19937 generator(7);
    std::string bytes(kBytes, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
  }();
  return binary ? random : text;
}

// The letters of the plain bytes, made once. For the text, whose line
// breaks the filter enciphers as 13 10, these decrypt to the same valid
// text with LF.
const std::string& Letters(bool binary) {
  static std::string letters[2];
  std::string& made = letters[binary];
  if (made.empty()) {
    const std::string& plain = Plain(binary);
    cipher::EncryptText(kKey, plain.data(), static_cast<std::int32_t>(plain.size()));
    made = cipher::ResultText;
  }
  return made;
}

// Runs `arguments` with `input` written to its standard input through a
// pipe and its standard output read through another; false when it fails.
bool RunThroughPipes(const std::vector<const char*>& arguments, const std::string& input) {
  int in[2];
  int out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  std::vector<char*> argv;
  for (const char* argument : arguments) argv.push_back(const_cast<char*>(argument));
  argv.push_back(nullptr);
  pid_t child = 0;
  const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  std::thread writer([&] {
    for (std::size_t at = 0; started && at < input.size();) {
      const ssize_t put = write(in[1], input.data() + at, std::min<std::size_t>(input.size() - at, 1 << 20));
      if (put <= 0) break;
      at += static_cast<std::size_t>(put);
    }
    close(in[1]);
  });
  static std::vector<char> sink(1 << 20);
  while (read(out[0], sink.data(), sink.size()) > 0) {
  }
  close(out[0]);
  writer.join();
  int status = 0;
  if (!started || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void InMemoryCrypt(benchmark::State& state, bool binary) {
  const std::string& plain = Plain(binary);
  for (auto _ : state) {
    cipher::EncryptText(kKey, plain.data(), static_cast<std::int32_t>(plain.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  cipher::ResultText = std::string();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBytes));
}

void InMemoryDecrypt(benchmark::State& state, bool binary) {
  const std::string& letters = Letters(binary);
  for (auto _ : state) {
    cipher::DecryptText(kKey, letters.data(), static_cast<std::int32_t>(letters.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  cipher::ResultText = std::string();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBytes));
}

void FilterCrypt(benchmark::State& state, bool binary) {
  const std::string& plain = Plain(binary);
  std::vector<const char*> arguments{NIBBLECRYPT_PROGRAM, "--crypt", "--quiet"};
  if (binary) arguments.push_back("--binary");
  for (auto _ : state) {
    if (!RunThroughPipes(arguments, plain)) state.SkipWithError("the filter failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBytes));
}

void FilterDecrypt(benchmark::State& state, bool binary) {
  const std::string& letters = Letters(binary);
  std::vector<const char*> arguments{NIBBLECRYPT_PROGRAM, "--decrypt", "--quiet"};
  if (binary) arguments.push_back("--binary");
  for (auto _ : state) {
    if (!RunThroughPipes(arguments, letters)) state.SkipWithError("the filter failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBytes));
}

// The pipes alone: pipe_copy through the same pipes, with --crypt's byte
// counts (256 MB in, 512 MB out) or --decrypt's (512 MB in, 256 MB out).
// No filter can be faster than its pipes, so this is the ceiling that the
// machine sets for the ratios above, measured in the same run.
void PipesAlone(benchmark::State& state, bool crypt) {
  const std::string& input = crypt ? Plain(true) : Letters(true);
  const std::vector<const char*> arguments{PIPE_COPY_PROGRAM, crypt ? "double" : "half"};
  for (auto _ : state) {
    if (!RunThroughPipes(arguments, input)) state.SkipWithError("pipe_copy failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBytes));
}

// A whole process on one line of input.
void StartUp(benchmark::State& state, std::vector<const char*> arguments) {
  const std::string line = "one line\n";
  for (auto _ : state) {
    if (!RunThroughPipes(arguments, line)) state.SkipWithError("the program failed");
  }
}

#define LARGE ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
BENCHMARK_CAPTURE(InMemoryCrypt, text, false) LARGE;
BENCHMARK_CAPTURE(FilterCrypt, text, false) LARGE;
BENCHMARK_CAPTURE(InMemoryDecrypt, text, false) LARGE;
BENCHMARK_CAPTURE(FilterDecrypt, text, false) LARGE;
BENCHMARK_CAPTURE(InMemoryCrypt, binary, true) LARGE;
BENCHMARK_CAPTURE(FilterCrypt, binary, true) LARGE;
BENCHMARK_CAPTURE(InMemoryDecrypt, binary, true) LARGE;
BENCHMARK_CAPTURE(FilterDecrypt, binary, true) LARGE;
BENCHMARK_CAPTURE(PipesAlone, crypt, true) LARGE;
BENCHMARK_CAPTURE(PipesAlone, decrypt, false) LARGE;
#define SMALL ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true)
BENCHMARK_CAPTURE(StartUp, filter, {NIBBLECRYPT_PROGRAM, "--crypt", "--quiet"}) SMALL;
BENCHMARK_CAPTURE(StartUp, cat, {"/bin/cat"}) SMALL;

}  // namespace

int main(int argc, char** argv) {
  // A key of its own, no display and no keyring: the filter as a script
  // runs it.
  char folder[] = "/tmp/filter_bench.XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const std::string settings = std::string(folder) + "/nibblecrypt";
  mkdir(settings.c_str(), 0700);
  if (FILE* file = std::fopen((settings + "/nibblecrypt.conf").c_str(), "w")) {
    std::fprintf(file, "[General]\nCipherKey=%s\n", kKey);
    std::fclose(file);
  }
  setenv("XDG_CONFIG_HOME", folder, 1);
  setenv("XDG_CONFIG_DIRS", folder, 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  InitializeInterleaved(argc, argv);
  RatioReporter reporter({
      {"--crypt throughput (text) / EncryptText's", "InMemoryCrypt/text", "FilterCrypt/text", 0.8},
      {"--decrypt throughput (text) / DecryptText's", "InMemoryDecrypt/text", "FilterDecrypt/text", 0.8},
      {"--crypt throughput (--binary) / EncryptText's", "InMemoryCrypt/binary", "FilterCrypt/binary", 0.8},
      {"--decrypt throughput (--binary) / DecryptText's", "InMemoryDecrypt/binary", "FilterDecrypt/binary", 0.8},
      {"the pipes alone at --crypt's byte counts / EncryptText's", "InMemoryCrypt/binary", "PipesAlone/crypt"},
      {"the pipes alone at --decrypt's byte counts / DecryptText's", "InMemoryDecrypt/binary", "PipesAlone/decrypt"},
      {"--crypt throughput (--binary) / the pipes alone's", "PipesAlone/crypt", "FilterCrypt/binary"},
      {"--decrypt throughput (--binary) / the pipes alone's", "PipesAlone/decrypt", "FilterDecrypt/binary"},
      {"start-up of a one-line filter run / cat's", "StartUp/filter", "StartUp/cat"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool ran = reporter.PrintRatios();
  std::remove((settings + "/nibblecrypt.conf").c_str());
  rmdir(settings.c_str());
  rmdir(folder);
  return ran ? 0 : 1;
}
