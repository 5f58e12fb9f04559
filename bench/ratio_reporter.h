// A console reporter for Google Benchmark that also prints ratios of one
// benchmark's time to another's, measured in the same run, and whether each
// ratio meets its target. Speed is only ever judged as such a ratio: absolute
// times on a shared machine say little.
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
  std::string numerator;  // "function/arguments", such as "Crypt/65536"
  std::string denominator;
  double at_least = 0.0;  // target: numerator / denominator >= at_least (0: none)
  double at_most = 0.0;   // target: numerator / denominator <= at_most (0: none)
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median of the repetitions stands for the run.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& arguments = run.run_name.args;
      const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = run.GetAdjustedRealTime();
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0) {
        seconds_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints every ratio whose two benchmarks ran; returns false when one of
  // them misses its target.
  bool PrintRatios() const {
    bool all_met = true;
    std::printf("\n%-58s %9s  %s\n", "ratio", "measured", "target");
    for (const Ratio& ratio : ratios_) {
      const auto numerator = seconds_.find(ratio.numerator);
      const auto denominator = seconds_.find(ratio.denominator);
      if (numerator == seconds_.end() || denominator == seconds_.end()) continue;
      const double measured = numerator->second / denominator->second;
      std::string target = "-";
      bool met = true;
      if (ratio.at_least > 0.0) {
        target = ">= " + Format(ratio.at_least);
        met = measured >= ratio.at_least;
      } else if (ratio.at_most > 0.0) {
        target = "<= " + Format(ratio.at_most);
        met = measured <= ratio.at_most;
      }
      all_met = all_met && met;
      std::printf("%-58s %9.2f  %s%s\n", ratio.label.c_str(), measured, target.c_str(),
                  target == "-" ? "" : (met ? "  met" : "  MISSED"));
    }
    return all_met;
  }

 private:
  static std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }

  std::vector<Ratio> ratios_;
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};
