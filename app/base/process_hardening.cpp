#include "process_hardening.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

bool ForbidCoreDumps() {
  // Both: the limit alone would still let a core pattern that pipes to a
  // program (systemd-coredump, apport) collect the dump.
  const rlimit noCore{0, 0};
  const bool limited = setrlimit(RLIMIT_CORE, &noCore) == 0;
  const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
  return limited && undumpable;
}

bool HoldClosedStandardStreams() {
  bool held = true;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Inherited by the programs this one starts, which then find the
    // descriptor as closed to them as it was to this one.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (opened < 0) {
      held = false;
    } else if (opened != fd) {  // a lower one was free after all
      held = dup2(opened, fd) == fd && held;
      close(opened);
    }
  }
  return held;
}
