// libFuzzer target for the settings file format. Any input must parse
// without a crash; an input that is accepted must mean what QSettings reads
// from the same file (the two settings present or absent, as plain text, with
// the same value), and a refused one must name the file.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  static QTemporaryDir folder;
  static unsigned files = 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(input), static_cast<qsizetype>(size));
  const QString name = QStringLiteral("fuzzed.conf");
  const ParsedSettings parsed = ParseSettings(bytes, name);
  if (!parsed.error.isEmpty()) {
    if (!parsed.error.contains(name) || parsed.cipherKey || parsed.codePage || !parsed.lines.isEmpty()) std::abort();
    return 0;
  }

  // A new name for every file: QSettings caches what it read by name.
  const QString path = folder.filePath(QString::number(++files) + QStringLiteral(".conf"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) std::abort();
  file.close();
  {
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) std::abort();
    for (const auto& [setting, found] :
         {std::pair{kCipherKeySetting, parsed.cipherKey}, std::pair{kCodePageSetting, parsed.codePage}}) {
      const QVariant value = settings.value(QLatin1String(setting));
      if (value.isValid() != found.has_value()) std::abort();
      if (found && (value.typeId() != QMetaType::QString || value.toString() != found->value)) std::abort();
    }
  }
  QFile::remove(path);
  return 0;
}
