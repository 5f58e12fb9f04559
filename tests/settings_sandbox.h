// Points QSettings at temporary folders for the user's and the system-wide
// settings, so that no test reads or touches the real user's files.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "cipher_settings.h"

class SettingsSandbox {
 public:
  // The system-wide folder starts out as the source tree's delivered defaults.
  SettingsSandbox() {
    UseNibblecryptSettings();
    QVERIFY(user_.isValid() && emptySystem_.isValid() && ownSystem_.isValid());
    qputenv("XDG_CONFIG_HOME", user_.path().toUtf8());
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, user_.path());
    }
    UseDeliveredDefaults(true);
  }

  // With `delivered` false, no defaults file exists anywhere.
  void UseDeliveredDefaults(bool delivered) {
    const QString system = delivered ? QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR) : emptySystem_.path();
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::SystemScope, system);
    }
  }

  // Makes `contents` the system-wide defaults file instead of the delivered one.
  void UseSystemFile(const QByteArray& contents) {
    Write(SystemFile(), contents);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::SystemScope, ownSystem_.path());
    }
  }

  QString UserFile() const { return user_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")); }
  QString SystemFile() const { return ownSystem_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")); }

  // Replaces the user's settings file with `contents` (raw bytes).
  void WriteUserFile(const QByteArray& contents) const { Write(UserFile(), contents); }

  // Removes whatever stands where the user's settings file belongs.
  void RemoveUserFile() const {
    QFile::remove(UserFile());
    QDir().rmdir(UserFile());
  }

 private:
  static void Write(const QString& path, const QByteArray& contents) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
  }

  QTemporaryDir user_;
  QTemporaryDir emptySystem_;
  QTemporaryDir ownSystem_;
};
