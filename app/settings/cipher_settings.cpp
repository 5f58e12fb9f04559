#include "cipher_settings.h"

#include <QCoreApplication>
#include <vector>

#include "byte_paths.h"
#include "key_rules.h"
#include "settings_chain.h"
#include "text_conversion.h"

namespace {
// This file's messages, in the translators' context "CipherSettings".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(CipherSettings)
};
}  // namespace

// The code page of this run in place of the files', or empty.
static QString codePageOverride;

void OverrideCodePage(const QString& codePage) { codePageOverride = codePage; }

namespace {

// The files of the chain as read; each parsed file clears itself when it goes.
class ChainReading {
 public:
  ChainReading() {
    for (const QByteArray& path : SettingsFileChain()) {
      SettingsFileReading reading = ReadSettingsFile(path);
      files_.push_back({ShownPath(path), std::move(reading.parsed)});
      if (reading.refusal) {
        refusal_ = std::move(reading.refusal);
        return;
      }
    }
  }
  ChainReading(const ChainReading&) = delete;
  ChainReading& operator=(const ChainReading&) = delete;

  // Why a file of the chain cannot be used, if one cannot.
  const std::optional<SettingsFileRefusal>& refusal() const { return refusal_; }

  // The first file that holds the setting `member` points to, or null.
  struct Holder {
    const QString* file = nullptr;
    const ParsedSettings::Found* found = nullptr;
    bool userFile = false;
  };
  Holder FirstHolding(std::optional<ParsedSettings::Found> ParsedSettings::*member) const {
    for (size_t i = 0; i < files_.size(); ++i) {
      const auto& setting = files_[i].parsed.*member;
      if (setting) return {&files_[i].path, &*setting, i == 0};
    }
    return {};
  }

  const QString& userFile() const { return files_.front().path; }

 private:
  struct File {
    QString path;
    ParsedSettings parsed;
  };
  std::vector<File> files_;  // move-only, as the parsed files are
  std::optional<SettingsFileRefusal> refusal_;
};

}  // namespace

CommandKey ReadCipherSettings(KeyFromFiles keyFromFiles) {
  const ChainReading chain;
  if (chain.refusal()) {
    CommandKey refused = CommandKey::Refused(SettingsFileRefusalText(*chain.refusal()));
    refused.fileRefusal = chain.refusal();
    return refused;
  }

  CommandKey settings;
  settings.codePage = QString::fromLatin1(kDefaultCodePage);
  if (!codePageOverride.isEmpty()) {
    settings.codePage = codePageOverride;
    if (const QString problem = CodePageProblem(settings.codePage); !problem.isEmpty()) {
      return CommandKey::Refused(Text::tr("The code page given for this run cannot be used. %1").arg(problem));
    }
  } else if (const auto codePage = chain.FirstHolding(&ParsedSettings::codePage); codePage.found) {
    settings.codePage = codePage.found->value;
    if (const QString problem = CodePageProblem(settings.codePage); !problem.isEmpty()) {
      return CommandKey::Refused(Text::tr("The setting CodePage in %1, line %2, cannot be used. %3")
                                     .arg(*codePage.file, QString::number(codePage.found->line), problem));
    }
  }
  if (keyFromFiles == KeyFromFiles::kNotRead) return settings;

  const auto key = chain.FirstHolding(&ParsedSettings::cipherKey);
  if (!key.found) {
    return CommandKey::Refused(Text::tr("No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example "
                                        "CipherKey=mysecret, and try again.")
                                   .arg(chain.userFile()));
  }
  // The key's own characters never go into a message: it is a secret.
  KeyCheck check = CheckKey(key.found->value, settings.codePage);
  if (check.problem != KeyProblem::kNone) {
    return CommandKey::Refused(
        KeyProblemText(check, settings.codePage, KeySubject::kSetting, {*key.file, key.found->line, QString()}));
  }
  settings.key = std::move(check.bytes);
  settings.keyFile = *key.file;
  settings.source = key.userFile ? KeySource::kUserFile : KeySource::kDefaults;
  return settings;
}
