// The pipes alone, for the filter's benchmark: standard input to standard
// output in the filter's blocks and with its byte counts, doing nothing to
// the bytes. `pipe_copy double` writes each block read twice, as --crypt
// writes two letters for each byte; `pipe_copy half` writes the first half
// of each block, as --decrypt writes one byte for two letters. Like cat,
// in the filter's proportions: what the filter would take if its work cost
// nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

}  // namespace

int main(int argc, char** argv) {
  const bool twice = argc > 1 && std::strcmp(argv[1], "double") == 0;
  WidenPipe(STDIN_FILENO);
  WidenPipe(STDOUT_FILENO);
  std::vector<char> block(kBlockBytes);
  for (;;) {
    const ssize_t got = Fill(block.data(), block.size());
    if (got < 0) return 2;
    const auto size = static_cast<std::size_t>(got);
    if (!(twice ? WriteRepeated(block.data(), size, 2) : WriteRepeated(block.data(), size / 2, 1))) return 2;
    if (size < block.size()) return 0;
  }
}
