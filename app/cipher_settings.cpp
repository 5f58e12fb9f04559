/*
 * Reads the chain of settings files, takes each setting from the first file that holds it, and
 * checks the code page before the key, since the key is checked in that code page. The outcome is
 * either usable settings or a message alone. What was parsed lives only as long as one call.
 */
#include "cipher_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

#include "key_rules.h"
#include "secret_wipe.h"
#include "settings_chain.h"
#include "text_conversion.h"

static QString Tr(const char* text) { return QCoreApplication::translate("CipherSettings", text); }

void UseNibblecryptSettings() {
  QCoreApplication::setOrganizationName(QStringLiteral("nibblecrypt"));
  QCoreApplication::setApplicationName(QStringLiteral("nibblecrypt"));
}

namespace {

// The files of the chain as read, wiped when done with: they hold the key.
class ChainReading {
 public:
  ChainReading() {
    for (const QString& path : SettingsFileChain()) {
      SettingsFileReading reading = ReadSettingsFile(path);
      files_.append({QDir::toNativeSeparators(path), std::move(reading.parsed)});
      // The file is appended before its error is looked at, so the destructor wipes a failed one
      // too. An error in a later file refuses the command even if an earlier file holds both
      // settings.
      if (!files_.last().parsed.error.isEmpty()) {
        error_ = files_.last().parsed.error;
        return;
      }
    }
  }
  ~ChainReading() {
    for (File& file : files_) WipeSettings(file.parsed);
  }
  ChainReading(const ChainReading&) = delete;
  ChainReading& operator=(const ChainReading&) = delete;

  const QString& error() const { return error_; }

  // The first file that holds the setting `member` points to, or null.
  struct Holder {
    // Both pointers reach into files_, so a Holder must not outlive its ChainReading.
    const QString* file = nullptr;
    const ParsedSettings::Found* found = nullptr;
    bool userFile = false;
  };
  // Each setting is sought on its own: the key may come from the first file and the code page from
  // the second. userFile is true only for index 0.
  Holder FirstHolding(std::optional<ParsedSettings::Found> ParsedSettings::*member) const {
    for (qsizetype i = 0; i < files_.size(); ++i) {
      const auto& setting = files_[i].parsed.*member;
      if (setting) return {&files_[i].path, &*setting, i == 0};
    }
    return {};
  }

  // Needs a chain of at least one file.
  const QString& userFile() const { return files_.constFirst().path; }

 private:
  struct File {
    QString path;
    ParsedSettings parsed;
  };
  QList<File> files_;
  QString error_;
};

}  // namespace

static CipherSettings Refused(const QString& message) {
  CipherSettings refused;
  refused.error = message;
  return refused;
}

CipherSettings ReadCipherSettings(KeyFromFiles keyFromFiles) {
  const ChainReading chain;
  if (!chain.error().isEmpty()) return Refused(chain.error());

  CipherSettings settings;
  settings.codePage = QString::fromLatin1(kDefaultCodePage);
  if (const auto codePage = chain.FirstHolding(&ParsedSettings::codePage); codePage.found) {
    settings.codePage = codePage.found->value;
    if (const QString problem = CodePageProblem(settings.codePage); !problem.isEmpty()) {
      return Refused(Tr("The setting CodePage in %1, line %2, cannot be used: %3")
                         .arg(*codePage.file, QString::number(codePage.found->line), problem));
    }
  }
  // Leaves before the key is looked for, so a missing or unusable key is no error here; a bad code
  // page still is.
  if (keyFromFiles == KeyFromFiles::kNotRead) return settings;

  const auto key = chain.FirstHolding(&ParsedSettings::cipherKey);
  if (!key.found) {
    return Refused(Tr("No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example "
                      "CipherKey=mysecret, and try again.")
                       .arg(chain.userFile()));
  }
  // The key's own characters never go into a message: it is a secret.
  KeyCheck check = CheckKey(key.found->value, settings.codePage);
  if (check.problem != KeyProblem::kNone) {
    return Refused(Tr("The setting CipherKey in %1, line %2, %3")
                       .arg(*key.file, QString::number(key.found->line), KeyProblemText(check, settings.codePage)));
  }
  settings.key = std::move(check.bytes);
  // Copied out, as key.file points into `chain`, which ends with this call.
  settings.keyFile = *key.file;
  settings.keyFromUserFile = key.userFile;
  return settings;
}
