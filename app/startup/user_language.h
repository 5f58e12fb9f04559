// The user's language: the program's own translations, built in, and Qt's
// own (qtbase_*.qm from the system's Qt translations folder, for the texts of
// Qt's menus, buttons and key names), for the first of the user's languages
// that the program has been translated into.
#pragma once

#include <QLocale>

// Installs the translations for the first of `locale`'s languages (by
// default the user's, as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that has one, in place of those an earlier call installed. English,
// the language the texts are written in, ends the search: a user who prefers
// it over a translated language sees the texts as written. Needs the
// application object; call it before any window is made.
void UseUserLanguage(const QLocale& locale = QLocale::system());
