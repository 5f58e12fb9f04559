// Waiting, in a window test, for a command of the window to end: it reads
// its key asynchronously, so its result comes after the click has returned.
#pragma once

#include <QAbstractButton>
#include <QTest>

#include "busy_feedback.h"
#include "event_wait.h"

// Waits until no command of the window runs, its message (if any) answered;
// false when one still runs after kEventWaitMs.
inline bool WaitForCommand() {
  return QTest::qWaitFor([] { return !BusyFeedback::CommandRunning(); }, kEventWaitMs);
}

// Clicks `button` and waits for the command it starts.
inline void ClickAndWait(QAbstractButton* button) {
  button->click();
  if (!WaitForCommand()) qFatal("the command did not end");
}
