#include "filter_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

FilterInput::~FilterInput() {
  if (owned_) close(fd_);
  if (interrupt_ >= 0) close(interrupt_);
}

QString FilterInput::Open(const QString& path) {
  if (path.isEmpty()) {
    fd_ = STDIN_FILENO;
    WidenPipe(fd_);
    shownName_ = Text::tr("standard input");
  } else {
    shownName_ = path;
    fd_ = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
      return Text::tr("The input file %1 cannot be opened: %2. Nothing was written.").arg(path, ErrorText(errno));
    }
    owned_ = true;
  }
  if (fstat(fd_, &status_) != 0) status_ = {};
  if (S_ISDIR(status_.st_mode)) {
    return Text::tr("The input (%1) is a folder, not a file. Nothing was written.").arg(shownName_);
  }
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

FilterOutput::~FilterOutput() {
  if (!newPath_.isEmpty()) {
    close(fd_);
    unlink(newPath_.constData());
  }
}

QString FilterOutput::Open(const QString& path, const struct stat& input) {
  buffer_.reserve(kOutputBuffer);
  if (path.isEmpty()) {
    fd_ = STDOUT_FILENO;
    WidenPipe(fd_);
    return {};
  }
  path_ = QFile::encodeName(path);
  struct stat existing {};
  mode_t mode = 0666;
  if (stat(path_.constData(), &existing) == 0) {
    if (S_ISREG(input.st_mode) && existing.st_dev == input.st_dev && existing.st_ino == input.st_ino) {
      return Text::tr(
                 "The output file %1 is the input itself, which would be lost: write to another file, and "
                 "rename it afterwards.")
          .arg(path);
    }
    if (!S_ISREG(existing.st_mode)) {
      return Text::tr("The output %1 is not a regular file, so it cannot be replaced. Nothing was written.").arg(path);
    }
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  const qsizetype slash = path_.lastIndexOf('/');
  newPath_ = path_.left(slash + 1) + '.' + path_.mid(slash + 1) + ".nibblecrypt-XXXXXX";
  fd_ = mkostemp(newPath_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    newPath_.clear();
    return Text::tr("A new file beside %1 cannot be made: %2. Nothing was written.").arg(path, ErrorText(error));
  }
  fchmod(fd_, mode);
  return {};
}

QString FilterOutput::Failed(int error) {
  error_ = path_.isEmpty() ? Text::tr("Standard output cannot be written: %1.").arg(ErrorText(error))
                           : Text::tr("The output file %1 cannot be written: %2. It was left as it was.")
                                 .arg(QFile::decodeName(path_), ErrorText(error));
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
  if (rename(newPath_.constData(), path_.constData()) != 0) {
    Failed(errno);
    return false;
  }
  newPath_.clear();
  // The rename itself reaches the disk with the folder's own sync.
  const qsizetype slash = path_.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path_.left(slash);
  if (const int folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}
