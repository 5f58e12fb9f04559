#include "cipher_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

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

CipherSettings ReadCipherSettings() {
  QSettings settings;
  const QString file = QDir::toNativeSeparators(settings.fileName());
  switch (settings.status()) {
    case QSettings::NoError:
      break;
    case QSettings::AccessError:
      return Refused(Tr("The settings file %1 cannot be read. Check that it is a readable file.").arg(file));
    case QSettings::FormatError:
      return Refused(Tr("The settings file %1 is not a valid settings file. Correct it, or remove it to use the "
                        "delivered settings.")
                         .arg(file));
  }

  QString problem;
  const QString codePage =
      TextOf(settings.value(QStringLiteral("CodePage"), QString::fromLatin1(kDefaultCodePage)),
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
  const QString keyText = TextOf(settings.value(QStringLiteral("CipherKey")), QStringLiteral("CipherKey"), file,
                                 problem);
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
