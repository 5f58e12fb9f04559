// The commands run to their end for a test, as awaited_keyring.h runs the
// keyring's jobs.
#pragma once

#include <memory>

#include "awaited_keyring.h"
#include "commands.h"

inline CommandResult AwaitCommand(CommandRun* started) {
  const std::unique_ptr<CommandRun> run(started);
  QSignalSpy finished(run.get(), &CommandRun::finished);
  if (!finished.wait(static_cast<int>(kKeyringBound.count()) * 3)) qFatal("the command did not finish");
  return run->result();
}

inline CommandResult CryptText(const QString& plainText, const ResultRoom& room = {}) {
  return AwaitCommand(CommandRun::Crypt(plainText, room));
}

inline CommandResult DecryptLetters(const QString& cipherText, const ResultRoom& room = {}) {
  return AwaitCommand(CommandRun::Decrypt(cipherText, room));
}
