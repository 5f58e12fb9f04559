// The keyring's jobs and the commands, run to their end for a test: each
// starts the job and waits for its finished() in an event loop of its own,
// which a test may do (the program never does). The wait is longer than the
// keyring's bound, so that a job always ends by itself first.
#pragma once

#include <QSignalSpy>
#include <QTest>

#include "key_source.h"
#include "keyring.h"
#include "keyring_text.h"

// Starts `job` (a KeyringJob, a CommandKeyReading or a CommandRun) unless it
// has started, and waits for its finished(); false when it did not come.
template <typename Job>
inline bool AwaitFinished(Job& job, bool start = true) {
  QSignalSpy finished(&job, &Job::finished);
  if (start) job.start();
  return finished.count() > 0 || finished.wait(static_cast<int>(kKeyringBound.count()) * 3);
}

inline RememberedKey ReadRememberedKey(UnlockPrompt prompt = UnlockPrompt::kShown) {
  RememberedKeyReading reading(prompt);
  if (!AwaitFinished(reading)) qFatal("the keyring's read did not finish");
  return std::move(reading.result());
}

inline Remembering RememberKey(QByteArrayView key) {
  KeyRemembering remembering(key);
  if (!AwaitFinished(remembering)) qFatal("Remember did not finish");
  return remembering.result();
}

// The text of a Forget's problem, empty when it forgot: for a test that
// only clears the keyring and shows why when it cannot.
inline QString ForgetRememberedKey() {
  KeyForgetting forgetting;
  if (!AwaitFinished(forgetting)) qFatal("Forget did not finish");
  return ForgetProblemText(forgetting.result().problem);
}

inline Forgetting ForgetRememberedKeyFully() {
  KeyForgetting forgetting;
  if (!AwaitFinished(forgetting)) qFatal("Forget did not finish");
  return forgetting.result();
}

inline CommandKey ReadCommandKey() {
  CommandKeyReading reading;
  if (!AwaitFinished(reading)) qFatal("the command's key did not come");
  return std::move(reading.key());
}

// Why the keyring's key refuses a command now, if it does.
inline KeyRefusal ReadKeyRefusal() {
  CommandKeyReading reading;
  if (!AwaitFinished(reading)) qFatal("the command's key did not come");
  return reading.refusal();
}
