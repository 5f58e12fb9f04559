#include "settings_chain.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "secret_wipe.h"

static QString Tr(const char* text) { return QCoreApplication::translate("SettingsChain", text); }

static constexpr char kSettingsFileInFolder[] = "nibblecrypt/nibblecrypt.conf";

// The folders of the chain. QStandardPaths passes relative and empty entries
// on as they are; the XDG base directory rules say to ignore them, and a
// relative XDG_CONFIG_HOME means the default.
// The user's home folder: HOME as the XDG rules have it, else (unset, empty
// or relative) the one the system's user database names, rather than the
// root folder or the working folder that Qt would take then.
static QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (QDir::isAbsolutePath(home)) return QDir::cleanPath(home);
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return QDir::cleanPath(QFile::decodeName(user->pw_dir));
  }
  return QDir::rootPath();
}

static QStringList ConfigFolders() {
  // The user's folder first, worked out here: for an unset XDG_CONFIG_HOME
  // QStandardPaths would build it on Qt's home folder.
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  QStringList folders{QDir::isAbsolutePath(configHome) ? QDir::cleanPath(configHome)
                                                       : HomeFolder() + QStringLiteral("/.config")};
  const QStringList listed = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  for (qsizetype i = 1; i < listed.size(); ++i) {
    if (QDir::isAbsolutePath(listed[i])) folders.append(QDir::cleanPath(listed[i]));
  }
  return folders;
}

QString UserSettingsFile() { return SettingsFileChain().constFirst(); }

QStringList SettingsFileChain() {
  QStringList files;
  for (const QString& folder : ConfigFolders()) files.append(folder + QLatin1Char('/') + kSettingsFileInFolder);
  return files;
}

static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

static QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

static SettingsFileReading Refused(const QString& message) {
  SettingsFileReading reading;
  reading.exists = true;
  reading.parsed.error = message;
  return reading;
}

static QString UnreadableMessage(const QString& file, const QString& reason) {
  return Tr("The settings file %1 cannot be read (%2). Check that it is a file you may read.").arg(file, reason);
}

// What kind of thing a non-regular file is, for a message.
static QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return Tr("a folder");
  if (S_ISFIFO(mode)) return Tr("a named pipe");
  if (S_ISSOCK(mode)) return Tr("a socket");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("a device");
  return Tr("not a regular file");
}

static QString NotRegularMessage(const QString& file, mode_t mode) {
  return Tr("%1 is %2, but the settings must be a regular file of that name. Move it away.").arg(file, KindOf(mode));
}

// Why the folders from the chain's folder down to the file's own cannot be
// looked into, or an empty string. `found` says whether they all exist.
static QString FolderProblem(const QString& path, bool& found) {
  found = true;
  const QString ownFolder = QFileInfo(path).path();
  for (const QString& folder : {QFileInfo(ownFolder).path(), ownFolder}) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (stat(name.constData(), &status) != 0) {
      struct stat link {};
      if (errno == ENOENT && lstat(name.constData(), &link) == 0) {
        return Tr("The folder %1 is a link to %2, which does not exist, so the settings there cannot be read. "
                  "Make the link point to your settings folder again, or remove it.")
            .arg(Native(folder), Native(QFile::symLinkTarget(folder)));
      }
      if (errno == ENOENT) {
        found = false;
        return {};
      }
      if (errno == ENOTDIR) {
        return Tr("A part of the path %1 is a file where a folder belongs, so the settings there cannot be read. "
                  "Move that file away.")
            .arg(Native(folder));
      }
      return Tr("The folder %1 cannot be looked into (%2), so the settings in it cannot be checked. Make it "
                "readable for yourself (chmod u+rx), or move it away.")
          .arg(Native(folder), ErrnoText(errno));
    }
    if (!S_ISDIR(status.st_mode)) {
      return Tr("%1 is %2, but the settings belong in a folder of that name. Move it away.")
          .arg(Native(folder), KindOf(status.st_mode));
    }
    if (access(name.constData(), R_OK | X_OK) != 0) {
      return Tr("The folder %1 cannot be read (%2), so the settings in it cannot be checked. Make it readable for "
                "yourself (chmod u+rx), or move it away.")
          .arg(Native(folder), ErrnoText(errno));
    }
  }
  return {};
}

SettingsFileReading ReadSettingsFile(const QString& path) {
  const QString file = Native(path);
  bool foldersFound = false;
  if (const QString problem = FolderProblem(path, foldersFound); !problem.isEmpty()) return Refused(problem);
  if (!foldersFound) return {};

  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (stat(name.constData(), &status) != 0) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && lstat(name.constData(), &link) == 0) {
      return Refused(Tr("The settings file %1 is a link to %2, which does not exist. Remove the link, or make it "
                        "point to your settings file.")
                         .arg(file, Native(QFile::symLinkTarget(path))));
    }
    if (error == ENOENT) return {};
    return Refused(UnreadableMessage(file, ErrnoText(error)));
  }
  // Checked before opening: opening a pipe would wait for a writer, and a
  // device may act on being opened.
  if (S_ISDIR(status.st_mode)) {
    return Refused(Tr("%1 is a folder, but the settings must be a file of that name. Move the folder away.").arg(file));
  }
  if (!S_ISREG(status.st_mode)) return Refused(NotRegularMessage(file, status.st_mode));
  const QString tooLarge =
      Tr("The settings file %1 is larger than %2 KB, which no settings file of nibblecrypt needs. Remove what does "
         "not belong in it.")
          .arg(file, QString::number(kMaxSettingsFileBytes / 1024));
  if (status.st_size > kMaxSettingsFileBytes) return Refused(tooLarge);

  // O_NONBLOCK: should a pipe have taken the file's place since the check,
  // the open does not wait; the second check below then refuses it.
  const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return Refused(UnreadableMessage(file, ErrnoText(errno)));
  }
  QByteArray bytes;  // may hold the key: cleared below whichever way
  QString problem;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = NotRegularMessage(file, status.st_mode);
  } else {
    // Up to one byte more than allowed, to tell a file that grew since the
    // check; unbuffered and into room reserved first, so that no buffer or
    // reallocation on the way leaves a copy of the key behind.
    QFile opened;
    bytes.resize(kMaxSettingsFileBytes + 1);
    qint64 size = 0;
    if (opened.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
      for (qint64 got = 0; size < bytes.size(); size += got) {
        got = opened.read(bytes.data() + size, bytes.size() - size);
        if (got <= 0) break;
      }
    }
    if (opened.error() != QFileDevice::NoError) {
      problem = UnreadableMessage(file, opened.errorString());
    }
    bytes.truncate(size);
  }
  close(descriptor);
  if (problem.isEmpty() && bytes.size() > kMaxSettingsFileBytes) problem = tooLarge;
  SettingsFileReading reading;
  reading.exists = true;
  if (problem.isEmpty()) reading.parsed = ParseSettings(bytes, file);
  WipeSecret(bytes);
  if (!problem.isEmpty()) return Refused(problem);
  return reading;
}
