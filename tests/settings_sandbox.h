// Points QSettings at temporary folders for the user's and the system-wide
// settings, so that no test reads or touches the real user's files.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "cipher_settings.h"

class SettingsSandbox {
 public:
  // The system-wide folder starts out as the source tree's delivered defaults.
  SettingsSandbox() {
    UseNibblecryptSettings();
    QVERIFY(user_.isValid() && emptySystem_.isValid());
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

  QString UserFile() const { return user_.filePath(QStringLiteral("nibblecrypt/nibblecrypt.conf")); }

  // Replaces the user's settings file with `contents` (raw bytes).
  void WriteUserFile(const QByteArray& contents) const {
    QDir(user_.path()).mkpath(QStringLiteral("nibblecrypt"));
    QFile file(UserFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
  }

  void RemoveUserFile() const { QFile::remove(UserFile()); }

 private:
  QTemporaryDir user_;
  QTemporaryDir emptySystem_;
};
