// A console reporter for Google Benchmark that also prints ratios of one
// benchmark's time to another's (or to the sum of two others'), measured in
// the same run, and whether each ratio meets its target. Speed is only ever
// judged as such a ratio: absolute times on a shared machine say little.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// Benchmark's own initialisation, with the repetitions of all benchmarks run
// in random interleaved order, so that a change in the machine's load during
// the run falls on both sides of a ratio alike. Flags given on the command
// line still win.
inline void InitializeInterleaved(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static std::vector<char*> arguments;
  arguments.assign(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleave);
  arguments.push_back(nullptr);
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());
}

struct Ratio {
  std::string label;
  // "function/arguments", such as "Crypt/65536", for a benchmark's time; or
  // "function/arguments.counter", such as "LongSession.resident_late", for
  // one of its user counters.
  std::string numerator;
  std::string denominator;
  double at_least = 0.0;  // target: numerator / denominator >= at_least (0: none)
  double at_most = 0.0;   // target: numerator / denominator <= at_most (0: none)
  // When set, a second benchmark whose time adds to the denominator's, for a
  // whole measured against the sum of its parts.
  std::string plus_denominator = {};
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median of the repetitions stands for the run.
    for (const Run& run : runs) {
      const std::string& arguments = run.run_name.args;
      const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
      if (run.error_occurred) {
        failed_.insert(name);
        continue;
      }
      // Seconds, whatever unit each benchmark reports in.
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        Record(name, seconds, run);
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0) {
        Record(name, seconds, run);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints every ratio with its target, and "MISSED" beside a miss. A missed
  // target is a figure to look at, not a failure: the machines are shared.
  // Returns false only when a benchmark could not run: it stopped with an
  // error, or a whole run (no filter given) did not measure it.
  bool PrintRatios() const {
    const std::string filter = benchmark::GetBenchmarkFilter();
    const bool whole_run = filter.empty() || filter == "." || filter == "all";
    bool all_ran = failed_.empty();
    std::printf("\n%-58s %9s  %s\n", "ratio", "measured", "target");
    for (const Ratio& ratio : ratios_) {
      std::vector<std::string> names = {ratio.numerator, ratio.denominator};
      if (!ratio.plus_denominator.empty()) names.push_back(ratio.plus_denominator);
      std::string problem;  // why the ratio has no figure
      bool filtered_out = false;
      for (const std::string& name : names) {
        if (failed_.count(name.substr(0, name.find('.'))) != 0) {
          problem = name + " could not run";
          break;
        }
        if (seconds_.count(name) == 0) {
          if (whole_run) {
            problem = name + " was not measured";
          } else {
            filtered_out = true;
          }
        }
      }
      if (problem.empty() && filtered_out) continue;
      if (!problem.empty()) {
        std::printf("%-58s %9s  %s\n", ratio.label.c_str(), "-", problem.c_str());
        all_ran = false;
        continue;
      }
      double denominator = seconds_.at(ratio.denominator);
      if (!ratio.plus_denominator.empty()) denominator += seconds_.at(ratio.plus_denominator);
      const double measured = seconds_.at(ratio.numerator) / denominator;
      std::string target = "-";
      bool met = true;
      if (ratio.at_least > 0.0) {
        target = ">= " + Format(ratio.at_least);
        met = measured >= ratio.at_least;
      } else if (ratio.at_most > 0.0) {
        target = "<= " + Format(ratio.at_most);
        met = measured <= ratio.at_most;
      }
      std::printf("%-58s %9.2f  %s%s\n", ratio.label.c_str(), measured, target.c_str(),
                  target == "-" ? "" : (met ? "  met" : "  MISSED"));
    }
    return all_ran;
  }

 private:
  void Record(const std::string& name, double seconds, const Run& run) {
    seconds_[name] = seconds;
    for (const auto& [counter, value] : run.counters) seconds_[name + "." + counter] = value;
  }

  static std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }

  std::vector<Ratio> ratios_;
  std::map<std::string, double> seconds_;  // and the counters' values
  std::set<std::string> medians_;
  std::set<std::string> failed_;  // benchmarks that stopped with an error
};
