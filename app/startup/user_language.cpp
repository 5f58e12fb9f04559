#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

// Marks the translators installed here, so that a later call replaces them.
static constexpr char kInstalledName[] = "nibblecrypt user language";

// Where qt_add_translations puts the program's .qm files among its resources.
static constexpr char kOwnTranslations[] = ":/i18n";

static void Install(std::unique_ptr<QTranslator> translator) {
  translator->setObjectName(QLatin1String(kInstalledName));
  QCoreApplication::installTranslator(translator.get());
  translator.release()->setParent(QCoreApplication::instance());
}

void UseUserLanguage(const QLocale& locale) {
  for (QTranslator* installed : QCoreApplication::instance()->findChildren<QTranslator*>(QLatin1String(kInstalledName),
                                                                                         Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  for (const QString& language : locale.uiLanguages()) {
    const QLocale candidate(language);
    if (candidate.language() == QLocale::English) return;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(candidate, QStringLiteral("nibblecrypt"), QStringLiteral("_"), QLatin1String(kOwnTranslations))) {
      continue;
    }
    // Qt's texts in the same language as ours, never in another one; when
    // Qt's translations are not installed, Qt's texts stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      Install(std::move(qt));
    }
    Install(std::move(own));
    return;
  }
}
