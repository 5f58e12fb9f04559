/*
 * Callers append tasks and one thread runs them in order, both sides sharing one mutex and
 * condition variable, until Finish or a failed task.
 */
#include "background_writer.h"

#include <utility>

#include "filter_streams.h"

// thread_ is declared last, so the mutex, queue and flags exist before WriteQueued uses them.
BackgroundWriter::BackgroundWriter(FilterOutput& output) : output_(output), thread_([this] { WriteQueued(); }) {}

BackgroundWriter::~BackgroundWriter() { Finish(); }

bool BackgroundWriter::Write(QByteArray bytes) {
  return Run([this, bytes = std::move(bytes)] { return output_.Write(bytes); });
}

bool BackgroundWriter::Run(std::function<bool()> task) {
  std::unique_lock lock(mutex_);
  // The running task has left the queue, so three can wait while a fourth runs.
  changed_.wait(lock, [this] { return failed_ || static_cast<int>(queue_.size()) < kDepth; });
  if (failed_) return false;
  queue_.push_back(std::move(task));
  changed_.notify_all();
  return true;
}

bool BackgroundWriter::Finish() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  // Already joined when the destructor follows Finish.
  if (thread_.joinable()) thread_.join();
  return !failed_;
}

void BackgroundWriter::WriteQueued() {
  for (;;) {
    std::function<bool()> task;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return ending_ || !queue_.empty(); });
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    changed_.notify_all();
    // Runs unlocked, so callers can queue meanwhile.
    if (!task()) {
      const std::lock_guard lock(mutex_);
      failed_ = true;
      // Waiting tasks are dropped unrun; a caller blocked in Run wakes and gets false.
      queue_.clear();
      changed_.notify_all();
      return;
    }
  }
}
