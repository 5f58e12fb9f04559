#include "filter_streams.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "byte_paths.h"

namespace {
// This file's messages, in the translators' context "FilterStreams".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(FilterStreams)
};
}  // namespace

// Output is written in pieces of this many bytes.
static constexpr qsizetype kOutputBuffer = 1 << 20;

static QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A pipe's room, where the system allows it: a larger pipe passes a stream
// in fewer, larger steps, with fewer switches between the processes. 1 MiB,
// or the most an unprivileged user may ask (/proc/sys/fs/pipe-max-size) if
// that is less; a pipe already wider is left as it is. Only a hint: a
// refusal (the per-user limit of pipe room) leaves the pipe as it was.
static void WidenPipe(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  long room = 1 << 20;
  if (std::FILE* limit = std::fopen("/proc/sys/fs/pipe-max-size", "re")) {
    long most = 0;
    if (std::fscanf(limit, "%ld", &most) == 1 && most > 0) room = std::min(room, most);
    std::fclose(limit);
  }
  if (fcntl(fd, F_GETPIPE_SZ) < room) fcntl(fd, F_SETPIPE_SZ, static_cast<int>(room));
}

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older systems refuse it, and the pages are touched by hand
#endif

OutputBlock OutputBlock::Heap(qsizetype size) {
  OutputBlock block;
  block.data_ = new char[static_cast<std::size_t>(size)];
  block.size_ = size;
  return block;
}

OutputBlock OutputBlock::Fresh(bool touched) {
  // Twice the size, so that an aligned block lies within it; the rest is
  // given back at once.
  constexpr std::size_t kBytes = kFreshBytes;
  void* const mapping = mmap(nullptr, 2 * kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return Heap(kFreshBytes);
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  const std::uintptr_t aligned = (start + kBytes - 1) & ~std::uintptr_t{kBytes - 1};
  if (aligned > start) munmap(mapping, aligned - start);
  if (const std::size_t after = start + kBytes - aligned; after > 0) {
    munmap(reinterpret_cast<void*>(aligned + kBytes), after);
  }
  OutputBlock block;
  block.data_ = reinterpret_cast<char*>(aligned);
  block.size_ = kFreshBytes;
  block.mapped_ = true;
  // Both only hints: a system without huge pages for it gives small ones.
  madvise(block.data_, kBytes, MADV_HUGEPAGE);
  if (touched && madvise(block.data_, kBytes, MADV_POPULATE_WRITE) != 0) {
    const long page = sysconf(_SC_PAGESIZE);
    for (qsizetype at = 0; page > 0 && at < block.size_; at += page) block.data_[at] = 0;
  }
  return block;
}

OutputBlock::OutputBlock(OutputBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

OutputBlock& OutputBlock::operator=(OutputBlock&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

OutputBlock::~OutputBlock() { Release(); }

void OutputBlock::Release() {
  if (mapped_) {
    munmap(data_, static_cast<std::size_t>(size_));
  } else {
    delete[] data_;
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
}

FilterInput::~FilterInput() {
  if (owned_) close(fd_);
  if (interrupt_ >= 0) close(interrupt_);
}

std::optional<FilterOpenRefusal> FilterInput::Open(const QByteArray& path) {
  if (path.isEmpty()) {
    fd_ = STDIN_FILENO;
    WidenPipe(fd_);
    shownName_ = Text::tr("standard input");
  } else {
    shownName_ = ShownPath(path);
    fd_ = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return FilterOpenRefusal{FilterOpenRefusal::Kind::kInputNotOpened, shownName_, errno};
    owned_ = true;
  }
  if (fstat(fd_, &status_) != 0) status_ = {};
  if (S_ISDIR(status_.st_mode)) return FilterOpenRefusal{FilterOpenRefusal::Kind::kInputIsFolder, shownName_};
  // A read from a regular file never waits for long; one from a pipe or a
  // terminal may wait for ever, so it waits for the interruption too.
  if (!S_ISREG(status_.st_mode)) interrupt_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return {};
}

qsizetype FilterInput::Read(char* into, qsizetype size) {
  for (;;) {
    if (interrupt_ >= 0) {
      pollfd waits[2] = {{fd_, POLLIN, 0}, {interrupt_, POLLIN, 0}};
      const int ready = poll(waits, 2, -1);
      if (ready < 0 && errno == EINTR) continue;
      if (ready > 0 && (waits[1].revents & POLLIN) != 0) return -1;
      // Otherwise the input is ready, or poll failed and the read says why.
    }
    const ssize_t got = read(fd_, into, static_cast<size_t>(size));
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    error_ = Text::tr("The input (%1) cannot be read: %2.").arg(shownName_, ErrorText(errno));
    return -1;
  }
}

qsizetype FilterInput::Fill(char* into, qsizetype size) {
  qsizetype filled = 0;
  while (filled < size && !ended_) {
    // What came is handed on when nothing more waits: a pipe or a terminal
    // may give the rest much later.
    if (filled > 0 && interrupt_ >= 0) {
      pollfd ready = {fd_, POLLIN, 0};
      if (poll(&ready, 1, 0) <= 0) break;
    }
    const qsizetype got = Read(into + filled, size - filled);
    if (got < 0) return -1;
    if (got == 0) ended_ = true;
    filled += got;
  }
  return filled;
}

void FilterInput::Interrupt() {
  if (interrupt_ >= 0) eventfd_write(interrupt_, 1);
}

bool FilterInput::Rewind() {
  if (!S_ISREG(status_.st_mode) || lseek(fd_, 0, SEEK_SET) != 0) return false;
  ended_ = false;
  return true;
}

// The new file's path for the signal handler, prepared before the file is
// made: a handler may only call async-signal-safe functions, so it reads a
// fixed buffer and unlinks. One output per process.
static char pendingNewFile[PATH_MAX + 32];
static volatile sig_atomic_t newFilePending = 0;

// The signals that end the program and would leave the new file behind.
static constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// Removes the new file, then ends the program by the signal's own default
// action, so that the exit status still tells the signal.
static void RemoveNewFileAndEnd(int signal) {
  if (newFilePending != 0) unlink(pendingNewFile);
  newFilePending = 0;
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t just{};
  sigemptyset(&just);
  sigaddset(&just, signal);
  pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  raise(signal);
}

// Arms the handler for `path`; a signal that is ignored stays ignored.
static void RemoveOnEndingSignals(const QByteArray& path) {
  std::memcpy(pendingNewFile, path.constData(), static_cast<size_t>(path.size()) + 1);
  newFilePending = 1;
  for (const int signal : kEndingSignals) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction removing {};
    removing.sa_handler = RemoveNewFileAndEnd;
    sigemptyset(&removing.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&removing.sa_mask, other);
    sigaction(signal, &removing, nullptr);
  }
}

// The handler does nothing more once the new file is renamed or removed.
static void NewFileSettled() { newFilePending = 0; }

FilterOutput::~FilterOutput() {
  if (!newPath_.isEmpty()) {
    if (fd_ >= 0) close(fd_);
    unlink(newPath_.constData());
    NewFileSettled();
  }
}

// Whether `folder` lies on /proc, where a link (/proc/self/fd/N) names an
// open file rather than a path, so that a file named through it must not
// be replaced.
static bool OnProc(const QByteArray& folder) {
  struct statfs system {};
  return statfs(folder.constData(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// The links are followed at most this many times, as the kernel does.
static constexpr int kMostLinks = 40;

std::optional<FilterOpenRefusal> FilterOutput::Open(const QByteArray& path, const struct stat& input) {
  buffer_.reserve(kOutputBuffer);
  if (path.isEmpty()) {
    fd_ = STDOUT_FILENO;
    WidenPipe(fd_);
    return {};
  }
  path_ = path;
  std::optional<struct stat> existing;
  if (auto refused = FindTarget(existing)) return refused;
  if (existing) {
    if (auto refused = CheckReplaceable(*existing, input)) return refused;
  }
  return MakeNewFile(existing);
}

FilterOpenRefusal FilterOutput::Refusal(FilterOpenRefusal::Kind kind, int error) const {
  return FilterOpenRefusal{kind, ShownPath(path_), error};
}

std::optional<FilterOpenRefusal> FilterOutput::FindTarget(std::optional<struct stat>& existing) {
  using Kind = FilterOpenRefusal::Kind;
  // The last part's links, followed one at a time; the folders on the way
  // are the kernel's to resolve, so that "a/link/.." means what it means to
  // every other program (and what rename takes: it follows every part but
  // the last).
  target_ = path_;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target_.constData(), &status) != 0) {
      if (errno != ENOENT) return Refusal(Kind::kOutputNotLooked, errno);
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      existing = status;
      break;
    }
    if (links == kMostLinks) return Refusal(Kind::kOutputNotLooked, ELOOP);
    if (OnProc(FolderOf(target_))) return Refusal(Kind::kOutputNotRegular);
    const QByteArray link = LinkTargetAt(AT_FDCWD, target_.constData());
    if (link.isEmpty()) return Refusal(Kind::kOutputNotRegular);
    target_ = link.startsWith('/') ? link : JoinPath(FolderOf(target_), link);
  }
  if (OnProc(FolderOf(target_))) return Refusal(Kind::kOutputNotRegular);
  return {};
}

std::optional<FilterOpenRefusal> FilterOutput::CheckReplaceable(const struct stat& existing,
                                                                const struct stat& input) const {
  using Kind = FilterOpenRefusal::Kind;
  if (S_ISREG(input.st_mode) && existing.st_dev == input.st_dev && existing.st_ino == input.st_ino) {
    return Refusal(Kind::kOutputIsInput);
  }
  if (S_ISDIR(existing.st_mode)) return Refusal(Kind::kOutputIsFolder);
  if (!S_ISREG(existing.st_mode)) return Refusal(Kind::kOutputNotRegular);
  if (existing.st_nlink > 1) {
    FilterOpenRefusal refusal = Refusal(Kind::kOutputHardLinks);
    refusal.links = static_cast<qint64>(existing.st_nlink);
    return refusal;
  }
  if (faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0) return Refusal(Kind::kOutputNotWritable, errno);
  return {};
}

std::optional<FilterOpenRefusal> FilterOutput::MakeNewFile(const std::optional<struct stat>& existing) {
  mode_t mode = 0666;
  if (existing) {
    mode = existing->st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  // A short name of its own, whatever the length of FILE's: any name valid
  // in the folder leaves room for it.
  newPath_ = JoinPath(FolderOf(target_), ".nibblecrypt-XXXXXX");
  if (newPath_.size() >= qsizetype(sizeof pendingNewFile)) {
    newPath_.clear();
    return Refusal(FilterOpenRefusal::Kind::kNewFileNotMade, ENAMETOOLONG);
  }
  // Signals are held while the file is made and the handler armed, so that
  // none comes between them.
  sigset_t ending{};
  sigemptyset(&ending);
  for (const int signal : kEndingSignals) sigaddset(&ending, signal);
  sigset_t before{};
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  fd_ = mkostemp(newPath_.data(), O_CLOEXEC);
  const int error = errno;
  if (fd_ >= 0) RemoveOnEndingSignals(newPath_);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (fd_ < 0) {
    newPath_.clear();
    return Refusal(FilterOpenRefusal::Kind::kNewFileNotMade, error);
  }
  // The owner first, since a change of owner clears the set-user-ID bits
  // that the mode then sets; where the user may not give the file away
  // (anyone but root), the group alone, where the user is in it.
  if (existing && fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
    (void)!fchown(fd_, static_cast<uid_t>(-1), existing->st_gid);
  }
  fchmod(fd_, mode);
  return {};
}

QString FilterOutput::Failed(int error) {
  if (path_.isEmpty() && error == EPIPE) {
    // The reader has all it wanted; no message, but a run not done.
    error_.clear();
  } else {
    error_ = path_.isEmpty() ? Text::tr("Standard output cannot be written: %1.").arg(ErrorText(error))
                             : Text::tr("The output file %1 cannot be written: %2. It was left as it was.")
                                   .arg(ShownPath(path_), ErrorText(error));
  }
  return error_;
}

bool FilterOutput::Flush() {
  const char* from = buffer_.constData();
  qsizetype left = buffer_.size();
  while (left > 0) {
    const ssize_t put = write(fd_, from, static_cast<size_t>(left));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      Failed(errno);
      return false;
    }
    from += put;
    left -= put;
  }
  if (!buffer_.isEmpty()) flushed_ = true;
  buffer_.resize(0);
  return true;
}

bool FilterOutput::Write(const char* bytes, qsizetype size) {
  const bool large = size >= kOutputBuffer / 2;
  if ((large || buffer_.size() + size > kOutputBuffer) && !Flush()) return false;
  if (large) {
    buffer_ = QByteArray::fromRawData(bytes, size);
    const bool done = Flush();
    buffer_ = QByteArray();
    buffer_.reserve(kOutputBuffer);
    return done;
  }
  buffer_.append(bytes, size);
  return true;
}

bool FilterOutput::splices() {
  if (splicing_ == Splicing::kUnknown) {
    struct stat status {};
    const int access = fcntl(fd_, F_GETFL);
    const bool pipe = path_.isEmpty() && fstat(fd_, &status) == 0 && S_ISFIFO(status.st_mode) && access >= 0 &&
                      (access & O_ACCMODE) != O_RDONLY;
    splicing_ = pipe ? Splicing::kYes : Splicing::kNo;
  }
  return splicing_ == Splicing::kYes;
}

// Whether vmsplice's `error` says that the system does not splice into this
// pipe (or lets no process here do it), rather than anything about the
// pipe's state, which write() would meet too.
static bool SpliceRefused(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

bool FilterOutput::WriteFresh(const char* bytes, qsizetype size) {
  if (!splices()) return Write(bytes, size);
  if (!Flush()) return false;
  while (size > 0) {
    // vmsplice waits on a full pipe even where the pipe is non-blocking,
    // unless told: so that it does what write() would.
    const int status = fcntl(fd_, F_GETFL);
    const unsigned int flags = status >= 0 && (status & O_NONBLOCK) != 0 ? SPLICE_F_NONBLOCK : 0;
    iovec piece{const_cast<char*>(bytes), static_cast<size_t>(size)};
    const ssize_t put = vmsplice(fd_, &piece, 1, flags);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && SpliceRefused(errno)) {
      splicing_ = Splicing::kNo;
      return Write(bytes, size);
    }
    if (put < 0) {
      Failed(errno);
      return false;
    }
    flushed_ = true;
    bytes += put;
    size -= put;
  }
  return true;
}

bool FilterOutput::Rewind() {
  buffer_.resize(0);
  if (!flushed_) return true;
  if (newPath_.isEmpty()) return false;
  if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) return false;
  flushed_ = false;
  return true;
}

bool FilterOutput::Commit() {
  if (!Flush()) return false;
  if (newPath_.isEmpty()) return true;
  if (fsync(fd_) != 0 || close(fd_) != 0) {
    const int error = errno;
    fd_ = -1;
    Failed(error);
    return false;
  }
  fd_ = -1;
  if (rename(newPath_.constData(), target_.constData()) != 0) {
    Failed(errno);
    return false;
  }
  NewFileSettled();
  newPath_.clear();
  // The rename itself reaches the disk with the folder's own sync.
  if (const int folderFd = open(FolderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}
