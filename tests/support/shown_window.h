// The window with what a test attaches to it from outside, as start-up
// attaches it, shown at its designed bounds: the set-up of the tests of
// what is attached.
#pragma once

#include <QTest>
#include <memory>

#include "event_wait.h"
#include "form1.h"

// What the window must have become before the test goes on: exposed, or
// also the active window (which a window manager may not grant at once).
enum class ShownUntil { kExposed, kActive };

// Replaces `form` with a fresh window, attaches one of each `Attachments` to
// it in the order given (the window owns them) and shows it at its designed
// bounds. Returns whether it became what `until` says; use it as
// QVERIFY(ShowWindowWith<HelpOpener>(form_, ShownUntil::kActive)).
template <typename... Attachments>
[[nodiscard]] bool ShowWindowWith(std::unique_ptr<TForm1>& form, ShownUntil until) {
  form = std::make_unique<TForm1>();
  (new Attachments(*form), ...);
  ShowAtDesignedBounds(*form);
  return until == ShownUntil::kActive ? QTest::qWaitForWindowActive(form.get(), kEventWaitMs)
                                      : QTest::qWaitForWindowExposed(form.get(), kEventWaitMs);
}
