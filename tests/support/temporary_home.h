// A fresh temporary folder to stand as a home or configuration folder, with
// the environment variables that a test points into it put back and the
// folder removed when it ends, also when a check fails and returns early.
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>
#include <initializer_list>

#include "scoped_environment.h"

class TemporaryHome {
 public:
  // Makes the folder (mode 0700) in the temporary files' folder and saves
  // `names` (see ScopedEnvironment); sets none of them.
  explicit TemporaryHome(std::initializer_list<const char*> names) : environment_(names) {
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/nibblecrypt-home-XXXXXX";
    QVERIFY2(mkdtemp(pattern.data()), pattern.constData());
    path_ = pattern;
  }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  // The folder goes (see RemoveTree); then the environment is put back.
  ~TemporaryHome() {
    if (!path_.isEmpty()) RemoveTree(path_);
  }

  // The folder's path, as the kernel takes it.
  const QByteArray& Path() const { return path_; }

  // Removes `path` and everything below it, without following links: also
  // names that are not UTF-8 (QTemporaryDir cannot remove those) and folders
  // a test made unreadable or unenterable (each is made its owner's again
  // first).
  static void RemoveTree(const QByteArray& path) {
    struct stat status {};
    if (lstat(path.constData(), &status) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
      unlink(path.constData());
      return;
    }
    chmod(path.constData(), 0700);
    if (DIR* folder = opendir(path.constData())) {
      while (const dirent* entry = readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") RemoveTree(path + '/' + name);
      }
      closedir(folder);
    }
    rmdir(path.constData());
  }

 private:
  QByteArray path_;
  ScopedEnvironment environment_;
};
