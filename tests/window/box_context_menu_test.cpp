// The text boxes' context menus: the box's own menu with the window's entries
// on top, in the order they were attached, each doing what it names; and the
// window keeps its own controls with everything attached.
#include "box_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "form1.h"
#include "help_opener.h"
#include "help_window.h"
#include "key_dialog.h"
#include "key_dialog_opener.h"
#include "keyboard_commands.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "user_language.h"
#include "window_controls.h"

// The texts of a menu's entries, separators as empty strings.
static QStringList EntriesOf(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) entries << (action->isSeparator() ? QString() : action->text());
  return entries;
}

class BoxContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void windowKeepsItsControls();
  void menusStartWithTheWindowEntries_data();
  void menusStartWithTheWindowEntries();
  void everyEntryOfOursHasAnAccessKeyOfItsOwn_data();
  void everyEntryOfOursHasAnAccessKeyOfItsOwn();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void BoxContextMenuTest::init() {
  sandbox_.RemoveUserFile();
  // As start-up attaches them.
  QVERIFY((ShowWindowWith<KeyDialogOpener, HelpOpener, BoxContextMenu, KeyboardCommands>(form_, ShownUntil::kActive)));
}

void BoxContextMenuTest::cleanup() { form_.reset(); }

void BoxContextMenuTest::windowKeepsItsControls() {
  TForm1 bare;
  QCOMPARE(ControlClassesOf(*form_), ControlClassesOf(bare));  // no menu bar, no new control
}

void BoxContextMenuTest::menusStartWithTheWindowEntries_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("byKeyboard");  // the menu key reaches the box, a right click its viewport
  QTest::addColumn<int>("entry");        // the entry triggered
  QTest::newRow("Memo1, right click, key dialog") << "Memo1" << false << 0;
  QTest::newRow("Memo1, menu key, help") << "Memo1" << true << 1;
  QTest::newRow("Memo2, right click, about") << "Memo2" << false << 2;
  QTest::newRow("Memo2, menu key, key dialog") << "Memo2" << true << 0;
}

void BoxContextMenuTest::menusStartWithTheWindowEntries() {
  QFETCH(QString, box);
  QFETCH(bool, byKeyboard);
  QFETCH(int, entry);
  auto* textBox = form_->findChild<QPlainTextEdit*>(box);
  QVERIFY(textBox);
  const std::unique_ptr<QMenu> standard(textBox->createStandardContextMenu());

  QWidget* receiver = byKeyboard ? static_cast<QWidget*>(textBox) : textBox->viewport();
  QContextMenuEvent event(byKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, QPoint(10, 10),
                          receiver->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(receiver, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QCOMPARE(EntriesOf(*menu), QStringList({QStringLiteral("&Key and Code Page…"), QStringLiteral("&Help"),
                                          QStringLiteral("&About nibblecrypt"), QString()}) +
                                 EntriesOf(*standard));
  QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  QCOMPARE(menu->actions().at(1)->shortcut(), QKeySequence(Qt::Key_F1));

  menu->actions().at(entry)->trigger();
  menu->close();
  QWidget* opened = nullptr;
  switch (entry) {
    case 0:
      opened = form_->findChild<KeyDialog*>();
      break;
    case 1:
      opened = form_->findChild<HelpWindow*>();
      break;
    case 2:
      opened = form_->findChild<QMessageBox*>();
      break;
  }
  QVERIFY(opened);
  QTRY_VERIFY_WITH_TIMEOUT(opened->isVisible(), kEventWaitMs);
  opened->close();
  QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), kEventWaitMs);
}

void BoxContextMenuTest::everyEntryOfOursHasAnAccessKeyOfItsOwn_data() {
  QTest::addColumn<QString>("locale");
  for (const char* locale : {"en", "de", "fr", "es"}) QTest::newRow(locale) << locale;
}

// Alt and a letter reach one entry of the menu alone: each of ours has an
// access key, none the same as another entry's (Qt's own, such as Undo and
// Paste, among them), in every language.
void BoxContextMenuTest::everyEntryOfOursHasAnAccessKeyOfItsOwn() {
  QFETCH(QString, locale);
  UseUserLanguage(QLocale(locale));
  // Built after the language is chosen, as start-up does.
  TForm1 form;
  new KeyDialogOpener(form);
  new HelpOpener(form);
  new BoxContextMenu(form);
  ShowAtDesignedBounds(form);
  QVERIFY(QTest::qWaitForWindowExposed(&form, kEventWaitMs));
  for (QPlainTextEdit* box : {form.Memo1, form.Memo2}) {
    box->setFocus();
    box->selectAll();  // Qt's entries all enabled, as they are where they clash
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), box->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QMap<QKeySequence, QString> owners;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      if (form.actions().contains(action)) QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
      if (key.isEmpty()) continue;
      QVERIFY2(!owners.contains(key), qPrintable(owners.value(key) + QStringLiteral(" / ") + action->text()));
      owners.insert(key, action->text());
    }
    menu->close();
  }
  UseUserLanguage(QLocale(QLocale::English));
}

QTEST_MAIN(BoxContextMenuTest)
#include "box_context_menu_test.moc"
#include "event_wait.h"
