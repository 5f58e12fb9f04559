// Environment variables changed for the length of a scope: what stood
// before is put back when it ends, also when a check fails and returns early.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>
#include <vector>

class ScopedEnvironment {
 public:
  // Saves `names` as they are now: set to a value, or unset. The test then
  // changes them as it likes (with qputenv, qunsetenv or Put).
  explicit ScopedEnvironment(std::initializer_list<const char*> names) {
    for (const char* name : names) saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Each saved name set again to its value, or unset where it was unset.
  ~ScopedEnvironment() {
    for (const Saved& saved : saved_) Put(saved.name, saved.set ? saved.value : QByteArray());
  }

  // Sets `name` to `value`, or unsets it where `value` is null (an empty,
  // non-null value sets it empty).
  static void Put(const char* name, const QByteArray& value) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }

 private:
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};
