// Waiting, in a window test, for a command of the window to end: it reads
// its key asynchronously, so its result comes after the click has returned.
#pragma once

#include <QAbstractButton>
#include <QTest>

#include "busy_feedback.h"

// Waits until no command of the window runs, its message (if any) answered;
// false when one still runs after half a minute.
inline bool WaitForCommand() {
  return QTest::qWaitFor([] { return !BusyFeedback::CommandRunning(); }, 30'000);
}

// Clicks `button` and waits for the command it starts.
inline void ClickAndWait(QAbstractButton* button) {
  button->click();
  if (!WaitForCommand()) qFatal("the command did not end");
}
