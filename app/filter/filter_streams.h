// The filter's two ends: the input it reads in blocks, and the output it
// writes, to standard output or to a file that is replaced only once the
// run has succeeded; and the memory of blocks that the output may hand to a
// pipe by reference.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

#include "filter_messages.h"

// The input: a file, or standard input.
class FilterInput {
 public:
  FilterInput() = default;
  FilterInput(const FilterInput&) = delete;
  FilterInput& operator=(const FilterInput&) = delete;
  ~FilterInput();

  // Opens `path` (bytes, as the kernel takes them), or takes standard input
  // when it is empty; why not when it cannot (kInputNotOpened,
  // kInputIsFolder).
  std::optional<FilterOpenRefusal> Open(const QByteArray& path);
  // Reads up to `size` bytes into `into`: their number, 0 at the end, or -1
  // with error() set (or, after Interrupt, with error() as it was).
  qsizetype Read(char* into, qsizetype size);
  // Reads up to `size` bytes into `into`, as many as the input holds ready
  // (from a pipe or a terminal: at least one read's, and then more while
  // more waits): their number, or -1 as Read. At the input's end, ended()
  // is set.
  qsizetype Fill(char* into, qsizetype size);
  // Whether a read met the input's end.
  bool ended() const { return ended_; }
  // Ends a Read that waits for a pipe or a terminal, and every later one,
  // with -1; from any thread.
  void Interrupt();
  // Starts reading again from the beginning, where the input is a regular
  // file; false where it is not.
  bool Rewind();
  const QString& error() const { return error_; }
  // What the input is, for messages: the file's name, or "standard input".
  const QString& shownName() const { return shownName_; }
  const struct stat& status() const { return status_; }

 private:
  int fd_ = -1;
  bool owned_ = false;
  int interrupt_ = -1;  // an eventfd that Interrupt makes readable; not for regular files
  bool ended_ = false;
  struct stat status_ {};
  QString shownName_;
  QString error_;
};

// Memory for output on its way, filled by the caller and written by
// FilterOutput: heap memory (Heap), filled again after each write, or fresh
// memory (Fresh) that FilterOutput::WriteFresh may hand to a pipe by
// reference (vmsplice) instead of copying it in. The pipe then holds
// references to the block's pages, not copies of its bytes, until its
// reader has read them, so that a fresh block is filled once: no byte of it
// is written after it was handed to WriteFresh, and the block is unmapped
// (destroyed) once written, never filled again. Only for cipher text: plain
// bytes and keys are never handed to a pipe (the pages, out of our hands
// until the reader reads them, could not be wiped).
class OutputBlock {
 public:
  // The size of a fresh block: one huge page (x86-64's 2 MiB), so that the
  // pipe's reader copies from few pages, and that one block's page faults
  // are one.
  static constexpr qsizetype kFreshBytes = 2 << 20;

  // No memory (data() null).
  OutputBlock() = default;
  // `size` bytes from the heap.
  static OutputBlock Heap(qsizetype size);
  // kFreshBytes of fresh anonymous memory, aligned to and where the system
  // allows backed by a huge page; with `touched`, its pages are made
  // resident now, so that whoever fills it takes no page faults. Heap
  // memory of the same size (fresh() false) where no mapping can be made.
  static OutputBlock Fresh(bool touched);
  OutputBlock(OutputBlock&& other) noexcept;
  OutputBlock& operator=(OutputBlock&& other) noexcept;
  OutputBlock(const OutputBlock&) = delete;
  OutputBlock& operator=(const OutputBlock&) = delete;
  // Unmaps or frees the memory.
  ~OutputBlock();

  char* data() const { return data_; }
  qsizetype size() const { return size_; }
  // Whether the memory is a fresh mapping, for WriteFresh.
  bool fresh() const { return mapped_; }

 private:
  void Release();

  char* data_ = nullptr;
  qsizetype size_ = 0;
  bool mapped_ = false;
};

// The output: standard output, or --output's file, which is written to a
// new file beside it (in the same folder, so that the rename cannot cross
// file systems) and renamed over it only by Commit, after an fsync; a run
// that ends otherwise, by an error or by SIGINT, SIGTERM, SIGHUP or SIGXFSZ,
// removes the new file and leaves FILE as it was.
//
// FILE is what a shell's `> FILE` would write: a symbolic link is followed
// (as the kernel follows it) and the file it names is replaced, keeping its
// mode and, where the user may, its owner and group. Refused, since a rename
// cannot do what `> FILE` does there: anything but a regular file (a
// device, a pipe, /dev/stdout, /proc/self/fd/N), a file with more than one
// hard link, a file the user may not write.
class FilterOutput {
 public:
  FilterOutput() = default;
  FilterOutput(const FilterOutput&) = delete;
  FilterOutput& operator=(const FilterOutput&) = delete;
  // Removes the new file when Commit has not run.
  ~FilterOutput();

  // Standard output when `path` (bytes, as the kernel takes them) is empty,
  // else a new file beside the file it names; refuses `path` when it is the
  // input itself (`input`, from fstat). Why not when it cannot (the kinds
  // kOutput... and kNewFileNotMade); nothing is made then.
  std::optional<FilterOpenRefusal> Open(const QByteArray& path, const struct stat& input);
  // Writes through a buffer, or at once when `size` is large (after what
  // the buffer holds), without copying; false with error() set.
  bool Write(const char* bytes, qsizetype size);
  bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
  // Whether WriteFresh hands fresh blocks to a pipe: standard output is a
  // pipe open for writing and the system has not refused a vmsplice.
  bool splices();
  // Writes `size` bytes of a fresh OutputBlock (after what the buffer
  // holds): where splices(), by reference into the pipe, and the bytes must
  // then never change (see OutputBlock); else, or where the system refuses
  // vmsplice (EINVAL, ENOSYS, EOPNOTSUPP, EPERM: from then on for the whole
  // run), as Write. A non-blocking pipe that is full fails as Write fails
  // there (EAGAIN). False with error() set.
  bool WriteFresh(const char* bytes, qsizetype size);
  // Starts the output again, empty, where nothing has reached standard
  // output yet or the output is a new file; false where it cannot.
  bool Rewind();
  // Writes what is buffered, and for a file syncs it, closes it and renames
  // it over FILE; false with error() set.
  bool Commit();
  // Why the output failed; empty where standard output was closed by its
  // reader (a pipe to `head`), where a filter stays silent.
  const QString& error() const { return error_; }

 private:
  // The steps of Open: the file that FILE names, found by following the
  // links of its last part into target_ (`existing` is its status, unset
  // when nothing is there yet); whether that file may be replaced; the new
  // file beside it, with the mode and owner of `existing`.
  std::optional<FilterOpenRefusal> FindTarget(std::optional<struct stat>& existing);
  std::optional<FilterOpenRefusal> CheckReplaceable(const struct stat& existing, const struct stat& input) const;
  std::optional<FilterOpenRefusal> MakeNewFile(const std::optional<struct stat>& existing);
  // A refusal of `kind` naming FILE.
  FilterOpenRefusal Refusal(FilterOpenRefusal::Kind kind, int error = 0) const;

  bool Flush();
  QString Failed(int error);

  int fd_ = -1;
  QByteArray path_;     // FILE as given, empty for standard output
  QByteArray target_;   // the file FILE names, its links followed
  QByteArray newPath_;  // the new file beside target_, until renamed
  bool flushed_ = false;
  enum class Splicing { kUnknown, kYes, kNo } splicing_ = Splicing::kUnknown;
  QByteArray buffer_;
  QString error_;
};
