#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class FilterOutput;

// Writes blocks to a FilterOutput on a thread of its own, so that writing
// (and the work done just before it, such as text conversion) overlaps the
// cipher. At most kDepth blocks wait at once, so what is held stays a few
// blocks. While it runs, only its thread touches the output.
class BackgroundWriter {
 public:
  static constexpr int kDepth = 3;

  // Starts the thread that writes to `output`.
  explicit BackgroundWriter(FilterOutput& output);
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  // Drains what waits, and ends the thread.
  ~BackgroundWriter();

  // Queues `bytes` for writing, in order; waits while kDepth blocks wait.
  // False once a write has failed (the output's error() says why).
  bool Write(QByteArray bytes);
  // Queues `task`, which writes to the output and returns false when that
  // failed; it runs on the writer's thread, after the tasks queued before it.
  bool Run(std::function<bool()> task);
  // Waits until every queued block is written and ends the thread; false
  // when a write failed. The output is the caller's again afterwards.
  bool Finish();

 private:
  void WriteQueued();

  FilterOutput& output_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<bool()>> queue_;
  bool ending_ = false;
  bool failed_ = false;
  std::thread thread_;
};
