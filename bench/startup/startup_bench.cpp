// Start-up to the window shown: nibblecrypt beside a hand-built Qt window with
// the same controls and beside an empty one, each run as a whole process
// (offscreen) that quits once its window is exposed.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "ratio_reporter.h"

extern char** environ;

namespace {

void StartUp(benchmark::State& state, const char* program, const char* argument) {
  char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}

#define OPTIONS ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true)
BENCHMARK_CAPTURE(StartUp, nibblecrypt, NIBBLECRYPT_STARTUP_PROBE, nullptr) OPTIONS;
BENCHMARK_CAPTURE(StartUp, bare_window, BARE_WINDOW_PROBE, nullptr) OPTIONS;
BENCHMARK_CAPTURE(StartUp, bare_window_with_controls, BARE_WINDOW_PROBE, "controls") OPTIONS;

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_DIRS", NIBBLECRYPT_DEFAULTS_DIR, 0);
  InitializeInterleaved(argc, argv);
  RatioReporter reporter({
      {"start-up / a hand-built window's with the same controls", "StartUp/nibblecrypt",
       "StartUp/bare_window_with_controls", 0.0, 1.2},
      // Any window with text pays for loading fonts, which an empty one does not.
      {"start-up / an empty Qt window's", "StartUp/nibblecrypt", "StartUp/bare_window"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.PrintRatios() ? 0 : 1;
}
