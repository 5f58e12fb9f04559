#include "cipher_settings.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStringDecoder>

#include "cipher/cipher.h"
#include "text_conversion.h"

static QString Tr(const char* text) { return QCoreApplication::translate("CipherSettings", text); }

static constexpr char kApplicationName[] = "nibblecrypt";

void UseNibblecryptSettings() {
  QCoreApplication::setOrganizationName(kApplicationName);
  QCoreApplication::setApplicationName(kApplicationName);
}

static CipherSettings Refused(const QString& message) { return {{}, {}, message}; }

// A setting's text, or why it is not plain text. The INI format reads an
// unquoted comma as a list separator, which would change a key silently.
static QString TextOf(const QVariant& value, const QString& name, const QString& file, QString& problem) {
  if (value.typeId() == QMetaType::QStringList) {
    problem = Tr("The setting %1 in %2 holds a comma, which the settings file reads as a list. "
                 "Put the value in double quotes, for example %1=\"a,b\".")
                  .arg(name, file);
  } else if (value.typeId() != QMetaType::QString) {
    problem = Tr("The setting %1 in %2 is not plain text. Write it as %1=text.").arg(name, file);
  }
  return value.toString();
}

// Whether `bytes` parse as an INI file. QSettings reports a malformed file
// only in the first object that parses it (later ones share a cache) and for
// all files of the chain at once; parsing a private copy tells exactly. The
// copy is an anonymous file in memory, since the bytes hold the key. The
// answer depends on the bytes alone, so each content is parsed once.
static bool IsValidIni(const QByteArray& bytes) {
  static QHash<QByteArray, bool> known;
  if (const auto found = known.constFind(bytes); found != known.constEnd()) return *found;
  const int copy = memfd_create("nibblecrypt-settings", MFD_CLOEXEC);
  if (copy < 0) return true;  // nothing to tell; QSettings reads the file as it can
  bool valid = true;
  if (write(copy, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size()) {
    QSettings parsed(QStringLiteral("/proc/self/fd/%1").arg(copy), QSettings::IniFormat);
    parsed.allKeys();  // parsing sets the status
    valid = parsed.status() == QSettings::NoError;
    known.insert(bytes, valid);
  }
  close(copy);
  return valid;
}

// What is wrong with one settings file, or an empty string when it is fine or
// absent. QSettings itself would pass over some of these: it reads invalid
// UTF-8 as U+FFFD and stops a value at a zero byte, which would change a key
// without a word, and a file it cannot read only hides the settings in it.
static QString FileProblem(const QString& path) {
  const QFileInfo info(path);
  const QString file = QDir::toNativeSeparators(path);
  if (!info.exists() && !info.isSymLink()) return {};
  if (info.isDir()) {
    return Tr("%1 is a folder, but the settings must be a file of that name. Move the folder away.").arg(file);
  }
  QFile settingsFile(path);
  if (!settingsFile.open(QIODevice::ReadOnly)) {
    return Tr("The settings file %1 cannot be read (%2). Check that it is a file you may read.")
        .arg(file, settingsFile.errorString());
  }
  const QByteArray bytes = settingsFile.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8.decode(bytes);  // the decoder works only when its result is taken
  if (bytes.contains('\0') || utf8.hasError()) {
    return Tr("The settings file %1 is not a text file in UTF-8. Correct it in a text editor, or remove it.").arg(file);
  }
  if (!IsValidIni(bytes)) {
    return Tr("The settings file %1 is not a valid settings file. Correct it, or remove it to use the delivered "
              "settings.")
        .arg(file);
  }
  return {};
}

// A setting that would be passed over, and the delivered default used
// instead without notice: under another [group] than [General], or written
// in another case (the names are case-sensitive).
static QString MisplacedSetting(const QSettings& settings, const QString& file) {
  for (const QString& key : settings.allKeys()) {
    const QString name = key.section(QLatin1Char('/'), -1);
    for (const QLatin1String setting : {QLatin1String("CipherKey"), QLatin1String("CodePage")}) {
      if (key != setting && name.compare(setting, Qt::CaseInsensitive) == 0) {
        return Tr("The settings hold “%1”, which is not read: write it as %2, at the top of %3 or under "
                  "[General].")
            .arg(key, setting, file);
      }
    }
  }
  return {};
}

CipherSettings ReadCipherSettings() {
  QSettings settings;
  const QString file = QDir::toNativeSeparators(settings.fileName());
  const QString systemFile =
      QSettings(QSettings::SystemScope, QCoreApplication::organizationName(), QCoreApplication::applicationName())
          .fileName();
  for (const QString& path : {settings.fileName(), systemFile}) {
    if (const QString problem = FileProblem(path); !problem.isEmpty()) return Refused(problem);
  }
  if (const QString problem = MisplacedSetting(settings, file); !problem.isEmpty()) return Refused(problem);

  QString problem;
  const QString codePage = TextOf(settings.value(QStringLiteral("CodePage"), QString::fromLatin1(kDefaultCodePage)),
                                  QStringLiteral("CodePage"), file, problem);
  if (!problem.isEmpty()) return Refused(problem);
  if (const QString codePageProblem = CodePageProblem(codePage); !codePageProblem.isEmpty()) {
    return Refused(Tr("The setting CodePage in %1 cannot be used: %2").arg(file, codePageProblem));
  }

  if (!settings.contains(QStringLiteral("CipherKey"))) {
    return Refused(Tr("No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example "
                      "CipherKey=mysecret, and try again.")
                       .arg(file));
  }
  const QString keyText =
      TextOf(settings.value(QStringLiteral("CipherKey")), QStringLiteral("CipherKey"), file, problem);
  if (!problem.isEmpty()) return Refused(problem);
  if (keyText.isEmpty()) {
    return Refused(Tr("The setting CipherKey in %1 is empty. Set it to a key of one to ten bytes.").arg(file));
  }
  // The key's own characters never go into a message: it is a secret.
  const EncodedText key = EncodeText(keyText, codePage);
  if (!key.error.isEmpty()) {
    return Refused(Tr("The setting CipherKey in %1 holds a character that the code page %2 cannot hold. "
                      "Change the key or the setting CodePage.")
                       .arg(file, codePage));
  }
  if (key.bytes.contains('\0')) {
    return Refused(Tr("The setting CipherKey in %1 holds a zero character, which would end the key early. "
                      "Change the key.")
                       .arg(file));
  }
  if (key.bytes.size() > cipher::kKeyBytes) {
    return Refused(Tr("The setting CipherKey in %1 is %2 bytes long in the code page %3, but a key has at most "
                      "%4. Choose a shorter key.")
                       .arg(file)
                       .arg(key.bytes.size())
                       .arg(codePage)
                       .arg(cipher::kKeyBytes));
  }
  return {key.bytes, codePage, {}};
}
