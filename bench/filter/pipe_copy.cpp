// The pipes alone, for the filter's benchmark: standard input to standard
// output in the filter's blocks and with its byte counts, doing nothing to
// the bytes. `pipe_copy double` writes each block read twice, as --crypt
// writes two letters for each byte; `pipe_copy half` writes the first half
// of each block, as --decrypt writes one byte for two letters. Like cat,
// in the filter's proportions: what the filter would take if its work cost
// nothing. Each writes as the filter does: `double` into a pipe as --crypt
// hands its letters over (app/filter/filter_streams.h, OutputBlock), copied
// into fresh blocks of a huge page that vmsplice hands to the pipe by
// reference; `half` with write(), as --decrypt writes.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The filter's block and pipe room (app/filter/).
constexpr std::size_t kBlockBytes = 256 << 10;
constexpr int kPipeBytes = 1 << 20;

// As the filter widens its pipes (app/filter/filter_streams.cpp), so that
// these are the same pipes as the filter's.
void WidenPipe(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  long room = kPipeBytes;
  if (std::FILE* limit = std::fopen("/proc/sys/fs/pipe-max-size", "re")) {
    long most = 0;
    if (std::fscanf(limit, "%ld", &most) == 1 && most > 0) room = std::min(room, most);
    std::fclose(limit);
  }
  if (fcntl(fd, F_GETPIPE_SZ) < room) fcntl(fd, F_SETPIPE_SZ, static_cast<int>(room));
}

// Reads until `size` bytes are in or the input ends; -1 on an error.
ssize_t Fill(char* into, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = read(STDIN_FILENO, into + filled, size - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(filled);
}

// Writes `count` pieces, each `size` bytes of `from`, in as few calls as
// the system takes; false on an error.
bool WriteRepeated(const char* from, std::size_t size, int count) {
  iovec pieces[2] = {{const_cast<char*>(from), size}, {const_cast<char*>(from), size}};
  std::size_t left = size * static_cast<std::size_t>(count);
  int first = 0;
  while (left > 0) {
    const ssize_t put = writev(STDOUT_FILENO, pieces + first, count - first);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    left -= static_cast<std::size_t>(put);
    // Skip what was written: whole pieces, then part of one.
    for (std::size_t done = static_cast<std::size_t>(put); done > 0;) {
      const std::size_t step = done < pieces[first].iov_len ? done : pieces[first].iov_len;
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + step;
      pieces[first].iov_len -= step;
      done -= step;
      if (pieces[first].iov_len == 0) ++first;
    }
  }
  return true;
}

// The filter's fresh blocks: 2 MiB, aligned to and asking for a huge page,
// each filled once, handed over and unmapped.
constexpr std::size_t kFreshBytes = 2 << 20;

class FreshBlocks {
 public:
  ~FreshBlocks() { Release(); }
  // Copies `size` bytes of `from` `count` times into the block and hands
  // them to the pipe; writes them where the system refuses vmsplice.
  bool Splice(const char* from, std::size_t size, int count) {
    if (refused_) return WriteRepeated(from, size, count);
    if (!block_ && !Map()) return WriteRepeated(from, size, count);
    char* const start = block_ + filled_;
    for (int i = 0; i < count; ++i) std::memcpy(block_ + filled_ + i * size, from, size);
    filled_ += size * static_cast<std::size_t>(count);
    for (iovec piece{start, size * static_cast<std::size_t>(count)}; piece.iov_len > 0;) {
      const ssize_t put = vmsplice(STDOUT_FILENO, &piece, 1, 0);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM)) {
        refused_ = true;
        return WriteRepeated(static_cast<const char*>(piece.iov_base), piece.iov_len, 1);
      }
      if (put < 0) return false;
      piece.iov_base = static_cast<char*>(piece.iov_base) + put;
      piece.iov_len -= static_cast<std::size_t>(put);
    }
    // The filter's blocks take its letters of whole input blocks.
    if (kFreshBytes - filled_ < 2 * kBlockBytes) Release();
    return true;
  }

 private:
  bool Map() {
    void* const mapping = mmap(nullptr, 2 * kFreshBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return false;
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t aligned = (start + kFreshBytes - 1) & ~std::uintptr_t{kFreshBytes - 1};
    if (aligned > start) munmap(mapping, aligned - start);
    if (const std::size_t after = start + kFreshBytes - aligned; after > 0) {
      munmap(reinterpret_cast<void*>(aligned + kFreshBytes), after);
    }
    block_ = reinterpret_cast<char*>(aligned);
    madvise(block_, kFreshBytes, MADV_HUGEPAGE);
    filled_ = 0;
    return true;
  }
  void Release() {
    if (block_) munmap(block_, kFreshBytes);
    block_ = nullptr;
  }

  char* block_ = nullptr;
  std::size_t filled_ = 0;
  bool refused_ = false;
};

bool IsPipe(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
  const bool twice = argc > 1 && std::strcmp(argv[1], "double") == 0;
  WidenPipe(STDIN_FILENO);
  WidenPipe(STDOUT_FILENO);
  const bool fresh = twice && IsPipe(STDOUT_FILENO);
  FreshBlocks blocks;
  std::vector<char> block(kBlockBytes);
  for (;;) {
    const ssize_t got = Fill(block.data(), block.size());
    if (got < 0) return 2;
    const auto size = static_cast<std::size_t>(got);
    const bool written = !twice  ? WriteRepeated(block.data(), size / 2, 1)
                         : fresh ? blocks.Splice(block.data(), size, 2)
                                 : WriteRepeated(block.data(), size, 2);
    if (!written) return 2;
    if (size < block.size()) return 0;
  }
}
