// The hand-over of blocks between the filter's threads: each stage (reading
// and converting, the cipher, checking, writing) runs on a thread of its own
// and passes its blocks on through queues, so that the stages overlap.
//
// What is held stays bounded without a bound on the queues themselves: the
// buffers circulate. A stage takes an empty buffer from a pool (a queue
// filled with a fixed number of buffers at the start), fills it and passes
// it on; the last stage to use it gives it back to the pool. A stage that
// finds the pool empty waits, so the stages ahead can never run further
// than the pool's buffers allow, and the buffers keep their allocation from
// one block to the next.
//
// A pipeline ends in one of two ways. Normally: its first stage closes its
// queue, each stage drains what waits and closes its own. Or stopped: a
// stage that fails stops the whole pipeline, and every call on any of its
// queues returns at once (Pop with nothing, Push with false), so that no
// stage waits for a block that will not come or for room that will not
// free; each thread then ends, and its owner joins it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// The lock and the stop shared by the queues of one pipeline: a handful of
// operations per block of a few hundred kilobytes, so one lock for all
// costs nothing worth splitting. The wake-ups are each queue's own, so
// that a block passed on wakes only a stage that waits for it: a wake-up
// of a thread costs a system call and, where the thread slept, an
// interrupt of another processor, which one shared wake-up for all paid
// several times over for every block.
class PipelineStop {
 public:
  // `onStop` runs once, on the thread that stops the pipeline first, after
  // the queues are woken: for a stage that may wait outside the queues (a
  // read from a pipe).
  explicit PipelineStop(std::function<void()> onStop = {}) : onStop_(std::move(onStop)) {}
  PipelineStop(const PipelineStop&) = delete;
  PipelineStop& operator=(const PipelineStop&) = delete;

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      if (stopped_) return;
      stopped_ = true;
      for (std::condition_variable* changed : queues_) changed->notify_all();
    }
    if (onStop_) onStop_();
  }
  bool stopped() {
    const std::lock_guard lock(mutex_);
    return stopped_;
  }

 private:
  template <typename Block>
  friend class BlockQueue;

  std::mutex mutex_;
  std::vector<std::condition_variable*> queues_;  // each queue's wake-up, for Stop
  bool stopped_ = false;
  std::function<void()> onStop_;
};

// A queue of blocks from one stage to the next (or a pool of empty
// buffers), in order. It lives no longer than its PipelineStop.
template <typename Block>
class BlockQueue {
 public:
  explicit BlockQueue(PipelineStop& stop) : stop_(stop) {
    const std::lock_guard lock(stop_.mutex_);
    stop_.queues_.push_back(&changed_);
  }
  BlockQueue(const BlockQueue&) = delete;
  BlockQueue& operator=(const BlockQueue&) = delete;
  ~BlockQueue() {
    const std::lock_guard lock(stop_.mutex_);
    std::erase(stop_.queues_, &changed_);
  }

  // Appends `block`; false once the pipeline is stopped (the block is
  // dropped).
  bool Push(Block block) {
    {
      const std::lock_guard lock(stop_.mutex_);
      if (stop_.stopped_) return false;
      blocks_.push_back(std::move(block));
    }
    // One block for one waiting stage.
    changed_.notify_one();
    return true;
  }
  // No more blocks will come: Pop gives what waits, then nothing.
  void Close() {
    {
      const std::lock_guard lock(stop_.mutex_);
      closed_ = true;
    }
    changed_.notify_all();
  }
  // The next block, waiting for it; nothing once the queue is closed and
  // empty, or at once when the pipeline is stopped.
  std::optional<Block> Pop() {
    std::unique_lock lock(stop_.mutex_);
    changed_.wait(lock, [this] { return stop_.stopped_ || closed_ || !blocks_.empty(); });
    if (stop_.stopped_ || blocks_.empty()) return std::nullopt;
    std::optional<Block> block(std::move(blocks_.front()));
    blocks_.pop_front();
    return block;
  }
  // Whether a block waits, at this moment.
  bool waiting() {
    const std::lock_guard lock(stop_.mutex_);
    return !blocks_.empty();
  }

 private:
  PipelineStop& stop_;
  std::condition_variable changed_;
  std::deque<Block> blocks_;
  bool closed_ = false;
};
