// The ways into the key dialog: Ctrl+K anywhere in the window, and the
// window entry that the boxes' context menus show (box_context_menu_test.cpp
// opens the dialog from there), attached without changing the window's own
// controls.
#include "key_dialog_opener.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "event_wait.h"
#include "form1.h"
#include "key_dialog.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "window_controls.h"

// A text box's Ctrl+K as the desktops' key bindings have it (delete to the
// end of the line), which the offscreen platform lacks: the box claims the
// key ahead of the window's shortcuts, then deletes.
class DesktopTextKeys : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_K)) {
      return false;
    }
    if (event->type() == QEvent::KeyPress) {
      QTextCursor cursor = static_cast<QPlainTextEdit*>(watched)->textCursor();
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
    event->accept();
    return true;
  }
};

class KeyDialogOpenerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void windowKeepsItsControls();
  void ctrlKOpensTheDialogFromEveryControl();
  void entryForTheBoxMenus();

 private:
  // The open key dialog, or null.
  KeyDialog* OpenDialog() const { return form_->findChild<KeyDialog*>(); }

  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void KeyDialogOpenerTest::init() {
  sandbox_.RemoveUserFile();
  QVERIFY(ShowWindowWith<KeyDialogOpener>(form_, ShownUntil::kActive));
}

void KeyDialogOpenerTest::cleanup() { form_.reset(); }

void KeyDialogOpenerTest::windowKeepsItsControls() {
  TForm1 bare;
  QCOMPARE(ControlClassesOf(*form_), ControlClassesOf(bare));  // no menu bar, no new control
}

void KeyDialogOpenerTest::ctrlKOpensTheDialogFromEveryControl() {
  // Built afresh, so that the boxes get their desktop key bindings before
  // the opener attaches, as the boxes' own handling comes first there too.
  form_ = std::make_unique<TForm1>();
  DesktopTextKeys desktopKeys;
  form_->Memo1->installEventFilter(&desktopKeys);
  form_->Memo2->installEventFilter(&desktopKeys);
  new KeyDialogOpener(*form_);
  ShowAtDesignedBounds(*form_);

  for (QWidget* control : {static_cast<QWidget*>(form_->Button1), static_cast<QWidget*>(form_->Memo1),
                           static_cast<QWidget*>(form_->Memo2), static_cast<QWidget*>(form_->Button2)}) {
    form_->activateWindow();  // offscreen, no window manager gives it back
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
    control->setFocus();
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) box->moveCursor(QTextCursor::Start);
    QTest::keyClick(control, Qt::Key_K, Qt::ControlModifier);
    KeyDialog* dialog = OpenDialog();
    QVERIFY2(dialog && dialog->isVisible(), control->objectName().toLatin1());
    QVERIFY(dialog->isModal());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dialog, kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->WaitsForKeyring(), kEventWaitMs);  // Escape would stop the wait first
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!OpenDialog(), kEventWaitMs);  // closed, and gone
  }
  QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("Memo1\n"));
  QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("Memo2\n"));
}

void KeyDialogOpenerTest::entryForTheBoxMenus() {
  const QList<QAction*> entries = form_->actions();
  QCOMPARE(entries.size(), 1);
  QCOMPARE(entries.constFirst()->text(), QStringLiteral("&Key and Code Page…"));
  QCOMPARE(entries.constFirst()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  entries.constFirst()->trigger();
  QVERIFY(OpenDialog() && OpenDialog()->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!OpenDialog()->WaitsForKeyring(), kEventWaitMs);  // Cancel would stop the wait first
  OpenDialog()->reject();
  QTRY_VERIFY_WITH_TIMEOUT(!OpenDialog(), kEventWaitMs);
}

QTEST_MAIN(KeyDialogOpenerTest)
#include "key_dialog_opener_test.moc"
