// Keeping the key off the disk when the program crashes: a core dump would
// hold the key (and every earlier one still in memory), and a debugger of the
// same user could read it from the running process.
#pragma once

// Makes this process non-dumpable (no core file, no ptrace attach by other
// processes of the same user) and sets its core file size limit to zero.
// Returns false when the system refused either.
bool ForbidCoreDumps();
