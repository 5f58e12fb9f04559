#include "process_hardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

bool ForbidCoreDumps() {
  // Both: the limit alone would still let a core pattern that pipes to a
  // program (systemd-coredump, apport) collect the dump.
  const rlimit noCore{0, 0};
  const bool limited = setrlimit(RLIMIT_CORE, &noCore) == 0;
  const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
  return limited && undumpable;
}
