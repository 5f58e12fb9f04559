// Which of our settings a name in a settings file stands for, as another
// reader would see it or a person meant it: what a person would take for
// CipherKey or CodePage and is not must be refused, not passed over.
//
// A name stands for one of them when, once %XX and %UXXXX escapes are
// decoded, groups left out (a backslash counting as the group separator, as
// QSettings reads it), and separators and invisible characters dropped (a
// no-break space copied from a web page, a zero-width space, Cipher__Key,
// Cipher-Key, Cipher.Key), it is at most one slip from the setting's name (a
// letter left out, put in, changed, or two swapped), letters of other scripts
// that look alike taken for the Latin ones (Cyrillic і and е, by the
// confusable skeletons of Unicode's security mechanisms, UTS #39, through
// ICU's data), and without case.
#pragma once

#include <QString>
#include <QStringView>

// `name` as QSettings reads it: its %XX and %UXXXX escapes decoded and a
// backslash taken as the group separator '/'.
QString NameAsOtherReadersSeeIt(QStringView name);

// kCipherKeySetting or kCodePageSetting (settings_format.h), or an empty
// string when `name` stands for neither.
QString SettingMeantBy(const QString& name);

// The characters of a name that are not ASCII, as "U+0456, U+0435", each
// once, or an empty string: what makes a look-alike name differ from ours
// unseen.
QString CharactersOutsideAscii(QStringView name);

// "U+200B", as messages name a character.
QString CodePointName(char32_t c);
