// Points the settings chain at temporary folders for the user's and the
// system-wide settings, through XDG_CONFIG_HOME and XDG_CONFIG_DIRS as a
// desktop session sets them, so that no test reads or touches the real
// user's files.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "cipher_settings.h"

class SettingsSandbox {
 public:
  // The system-wide folder starts out as the source tree's delivered defaults.
  SettingsSandbox() {
    QVERIFY(user_.isValid() && emptySystem_.isValid() && ownSystem_.isValid());
    qputenv("XDG_CONFIG_HOME", user_.path().toUtf8());
    UseDeliveredDefaults(true);
  }

  // With `delivered` false, no defaults file exists anywhere.
  void UseDeliveredDefaults(bool delivered) {
    UseSystemFolders({delivered ? QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR) : emptySystem_.path()});
  }

  // Makes `contents` the system-wide defaults file instead of the delivered one.
  void UseSystemFile(const QByteArray& contents) {
    Write(SystemFile(), contents);
    UseSystemFolders({ownSystem_.path()});
  }

  // XDG_CONFIG_DIRS, first folder first.
  static void UseSystemFolders(const QStringList& folders) { qputenv("XDG_CONFIG_DIRS", folders.join(':').toUtf8()); }

  QString UserFolder() const { return user_.path(); }
  QString UserFile() const { return user_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")); }
  QString SystemFolder() const { return ownSystem_.path(); }
  QString SystemFile() const { return ownSystem_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")); }

  // Replaces the user's settings file with `contents` (raw bytes).
  void WriteUserFile(const QByteArray& contents) const { Write(UserFile(), contents); }

  // The user's settings file's bytes, or a null array when it cannot be read.
  QByteArray UserFileContents() const {
    QFile file(UserFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Removes whatever stands where the user's settings file belongs, and
  // makes its folder an ordinary one again.
  void RemoveUserFile() const {
    const QString folder = QFileInfo(UserFile()).path();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(UserFile());
    QDir().rmdir(UserFile());
  }

  static void Write(const QString& path, const QByteArray& contents) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
  }

 private:
  QTemporaryDir user_;
  QTemporaryDir emptySystem_;
  QTemporaryDir ownSystem_;
};
