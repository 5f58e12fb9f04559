// The user's language: our translations and Qt's own load together for each
// language, English wins where it comes first, and the window's fixed
// texts (its caption, the buttons' captions, the boxes' first texts) stay as they
// are in every language.
#include "user_language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "about_box.h"
#include "form1.h"
#include "help_window.h"

// Switches the language with UseUserLanguage and compares the texts read afterwards with those a
// data row gives for its locale. The language belongs to the whole process, not to a widget, so
// cleanup returns to English after every row, a failed one included. The first test looks at texts
// that follow the language, in our translations and in Qt's; the second at captions that must not,
// beside a few that must. Widgets are made after the switch, so that they are built with the row's
// language in force.
class UserLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void oursAndQtsLoadTogether_data();
  void oursAndQtsLoadTogether();
  void fixedWindowTextsStayInEveryLanguage_data();
  void fixedWindowTextsStayInEveryLanguage();
};

void UserLanguageTest::cleanup() { UseUserLanguage(QLocale(QLocale::English)); }

void UserLanguageTest::oursAndQtsLoadTogether_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("menuEntry");  // ours: the boxes' entry for the key dialog
  QTest::addColumn<QString>("undo");       // Qt's: the first entry of a text box's own menu
  QTest::addColumn<QString>("cancel");     // Qt's: a dialog's Cancel
  // Qt Test reads a const char* given to a QString column as UTF-8, so the umlauts and the
  // ellipsis arrive whole.
  QTest::newRow("de") << "de"
                      << "&Schlüssel und Codepage…"
                      << "&Rückgängig"
                      << "Abbrechen";
  QTest::newRow("de_AT, a country without a file of its own") << "de_AT"
                                                              << "&Schlüssel und Codepage…"
                                                              << "&Rückgängig"
                                                              << "Abbrechen";
  QTest::newRow("fr") << "fr_FR"
                      << "&Clé et page de code…"
                      << "&Annuler"
                      << "Annuler";
  QTest::newRow("es") << "es_ES"
                      << "Cla&ve y página de códigos…"
                      << "&Deshacer"
                      << "Cancelar";
  QTest::newRow("en: as written") << "en_GB"
                                  << "&Key and Code Page…"
                                  << "&Undo"
                                  << "Cancel";
  // All three texts are English: where ours have no translation, Qt's own must not load alone, or
  // a dialog would mix two languages.
  QTest::newRow("pt: not translated, as written") << "pt_BR"
                                                  << "&Key and Code Page…"
                                                  << "&Undo"
                                                  << "Cancel";
}

void UserLanguageTest::oursAndQtsLoadTogether() {
  QFETCH(QString, locale);
  QFETCH(QString, menuEntry);
  QFETCH(QString, undo);
  QFETCH(QString, cancel);
  UseUserLanguage(QLocale(QLocale::German));  // replaced by the next call, never added to
  UseUserLanguage(QLocale(locale));
  // The lookup goes by context and exact source text, the ellipsis character included, and gives
  // the source text back when nothing is found, as the en and pt rows expect.
  QCOMPARE(QCoreApplication::translate("KeyDialogOpener", "&Key and Code Page…"), menuEntry);

  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("text"));
  box.document()->setModified(false);
  // The caller owns the menu that createStandardContextMenu makes.
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  // An entry such as "&Undo", a tab and "Ctrl+Z" gives "&Undo", so the row need not know the
  // platform's shortcut.
  QCOMPARE(menu->actions().constFirst()->text().section(u'\t', 0, 0), undo);  // before its shortcut
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
}

void UserLanguageTest::fixedWindowTextsStayInEveryLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("plainTextName");
  QTest::addColumn<QString>("helpStart");
  QTest::addColumn<QString>("aboutLicence");
  QTest::newRow("de") << "de"
                      << "Klartext"
                      << "Geben Sie Text"
                      << "MIT-Lizenz";
  QTest::newRow("fr") << "fr"
                      << "Texte en clair"
                      << "Saisissez"
                      << "licence MIT";
  QTest::newRow("es") << "es"
                      << "Texto en claro"
                      << "Escriba o pegue"
                      << "licencia MIT";
}

void UserLanguageTest::fixedWindowTextsStayInEveryLanguage() {
  QFETCH(QString, locale);
  QFETCH(QString, plainTextName);
  QFETCH(QString, helpStart);
  QFETCH(QString, aboutLicence);
  UseUserLanguage(QLocale(locale));
  // Built after the switch and not shown: the texts compared here are set once the constructor
  // ends.
  TForm1 form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
  QCOMPARE(form.Button1->text(), QStringLiteral("Crypt"));
  QCOMPARE(form.Button2->text(), QStringLiteral("Decrypt"));
  QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1\n"));
  QCOMPARE(form.Memo2->toPlainText(), QStringLiteral("Memo2\n"));
  // This name is translated, which shows that the language did load; without it the fixed captions
  // above would pass even with no translation at all.
  QCOMPARE(form.Memo1->accessibleName(), plainTextName);
  // The help and the messages name the buttons by their captions.
  const QString help = HelpWindow::Sections().constFirst().text;
  // The row gives just the first words, enough to tell one language from another.
  QVERIFY2(help.startsWith(helpStart), qPrintable(help));
  QVERIFY(help.contains(QStringLiteral(" Crypt")) && help.contains(QStringLiteral(" Decrypt")));
  QVERIFY2(AboutText().contains(aboutLicence), qPrintable(AboutText()));
}

QTEST_MAIN(UserLanguageTest)
#include "user_language_test.moc"
