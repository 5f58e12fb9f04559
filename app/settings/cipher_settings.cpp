/*
 * Answers which code page and key a command runs with, or why it cannot run. ReadCipherSettings
 * reads the chain into a local ChainReading, settles the code page, then looks up and checks the
 * key; the first step that fails ends it with a refusal carrying both the message and its
 * structured reason. The code page comes from the override, else from the first file that holds
 * one, else from the default. The override is the state kept here between calls.
 */
#include "cipher_settings.h"

#include <vector>

#include "byte_paths.h"
#include "key_rules.h"
#include "settings_chain.h"
#include "settings_refusal.h"
#include "text_conversion.h"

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
      // Files after a refused one are not read, so refusal() must be looked at before any lookup:
      // files_ is then incomplete.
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
    // Both pointers lead into files_, so a Holder is valid only while its ChainReading lives.
    const QString* file = nullptr;
    const ParsedSettings::Found* found = nullptr;
    bool userFile = false;
  };
  // Each setting is looked up alone: if the first file holds just a code page and the second holds
  // both, the code page comes from index 0 and the key from index 1, with userFile false.
  Holder FirstHolding(std::optional<ParsedSettings::Found> ParsedSettings::*member) const {
    for (size_t i = 0; i < files_.size(); ++i) {
      const auto& setting = files_[i].parsed.*member;
      if (setting) return {&files_[i].path, &*setting, i == 0};
    }
    return {};
  }

  // Needs at least one file read: front() of an empty vector is undefined.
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

static CommandKey Refused(SettingsRefusal refusal) {
  // The text is made first, because the move below takes the refusal's contents.
  CommandKey refused = CommandKey::Refused(SettingsRefusalText(refusal));
  refused.settingsRefusal = std::move(refusal);
  return refused;
}

static SettingsRefusal RefusalOf(SettingsRefusal::Kind kind, const QString& path = {}, int line = 0,
                                 const QString& codePage = {}) {
  SettingsRefusal refusal;
  refusal.kind = kind;
  refusal.path = path;
  refusal.line = line;
  refusal.codePage = codePage;
  return refusal;
}

CommandKey ReadCipherSettings(KeyFromFiles keyFromFiles) {
  const ChainReading chain;
  if (chain.refusal()) {
    SettingsRefusal refusal = RefusalOf(SettingsRefusal::Kind::kFile);
    refusal.file = *chain.refusal();
    return Refused(std::move(refusal));
  }

  CommandKey settings;
  // Settled before the key, which is checked against this code page.
  settings.codePage = QString::fromLatin1(kDefaultCodePage);
  // An override hides the files' CodePage altogether, so a bad name there is not checked here.
  if (!codePageOverride.isEmpty()) {
    settings.codePage = codePageOverride;
    if (!CodePageProblem(settings.codePage).isEmpty()) {
      return Refused(RefusalOf(SettingsRefusal::Kind::kCodePageGiven, {}, 0, settings.codePage));
    }
  } else if (const auto codePage = chain.FirstHolding(&ParsedSettings::codePage); codePage.found) {
    settings.codePage = codePage.found->value;
    if (!CodePageProblem(settings.codePage).isEmpty()) {
      return Refused(
          RefusalOf(SettingsRefusal::Kind::kCodePageSetting, *codePage.file, codePage.found->line, settings.codePage));
    }
  }
  if (keyFromFiles == KeyFromFiles::kNotRead) return settings;

  const auto key = chain.FirstHolding(&ParsedSettings::cipherKey);
  if (!key.found) return Refused(RefusalOf(SettingsRefusal::Kind::kNoKey, chain.userFile()));
  // The key's own characters never go into a message: it is a secret.
  KeyCheck check = CheckKey(key.found->value, settings.codePage);
  if (check.problem != KeyProblem::kNone) {
    SettingsRefusal refusal =
        RefusalOf(SettingsRefusal::Kind::kKeySetting, *key.file, key.found->line, settings.codePage);
    refusal.keyProblem = check.problem;
    refusal.byteCount = check.byteCount;
    return Refused(std::move(refusal));
  }
  settings.key = std::move(check.bytes);
  settings.keyFile = *key.file;
  settings.source = key.userFile ? KeySource::kUserFile : KeySource::kDefaults;
  return settings;
}
