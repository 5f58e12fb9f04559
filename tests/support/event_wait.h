// How long a test waits for an event that is sure to come: a window
// exposed or made active, a window manager's move, a dialog's first read of
// the keyring, which the keyring's bound ends at the latest, a command's
// end, a layout after a resize. A safety net against a hang, long enough
// for a loaded machine, where Qt Test's own five seconds are not; never a
// bound the test checks. A wait that checks that something does not happen,
// or happens within a time the program promises, keeps its own number.
// In milliseconds, for the timeouts of QTRY_*_WITH_TIMEOUT, QTest::qWaitFor
// and QTest::qWaitForWindowExposed/Active.
#pragma once

inline constexpr int kEventWaitMs = 60'000;
