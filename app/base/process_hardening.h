// The process's own protection: keeping the key off the disk when the
// program crashes (a core dump would hold the key, and every earlier one
// still in memory, and a debugger of the same user could read it from the
// running process), and keeping its text off descriptors it never meant to
// write.
#pragma once

// Makes this process non-dumpable (no core file, no ptrace attach by other
// processes of the same user) and sets its core file size limit to zero.
// Returns false when the system refused either.
bool ForbidCoreDumps();

// Holds each of standard input, output and error that the program was started
// with closed (`<&-`, `>&-`) open on /dev/null the wrong way round, standard
// input for writing and the outputs for reading, so that reading or writing
// them fails as on the closed descriptor (EBADF). Otherwise the next
// descriptor the process opens takes the lowest free number, and Qt's event
// loop, a settings file or the output file would be read or written as
// standard input or output. Must run before anything opens a descriptor.
// Returns false when one of them could not be held.
bool HoldClosedStandardStreams();
