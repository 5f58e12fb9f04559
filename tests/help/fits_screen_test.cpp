// The help, About and a long message fit the screen, whatever its size, the
// scale factor and the font's resolution (the test runs under each, see
// CMakeLists.txt): the window's frame stays inside the screen's available
// area, every paragraph is reached by scrolling (by Page Down, the wheel and
// End), and the window opens at the size that shows as much as fits.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "about_box.h"
#include "event_wait.h"
#include "form1.h"
#include "help_opener.h"
#include "help_window.h"
#include "plain_message.h"
#include "settings_sandbox.h"
#include "shown_window.h"
#include "user_language.h"

// How far a frame edge may stand from the screen's edge and still count as
// filling it: the window manager rounds, a scale factor halves.
static constexpr int kEdgeSlack = 4;

class FitsScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void windowFitsAndEveryParagraphIsReached_data();
  void windowFitsAndEveryParagraphIsReached();

 private:
  SettingsSandbox sandbox_;
  std::unique_ptr<TForm1> form_;
};

void FitsScreenTest::init() { QVERIFY(ShowWindowWith<HelpOpener>(form_, ShownUntil::kExposed)); }

void FitsScreenTest::cleanup() {
  form_.reset();
  UseUserLanguage(QLocale(QLocale::English));
}

enum class Shown { kHelp, kAbout, kLongWarning };

void FitsScreenTest::windowFitsAndEveryParagraphIsReached_data() {
  QTest::addColumn<Shown>("shown");
  QTest::addColumn<QString>("locale");
  for (const char* locale : {"en", "de", "fr", "es"}) {
    QTest::addRow("help, %s", locale) << Shown::kHelp << locale;
    QTest::addRow("About, %s", locale) << Shown::kAbout << locale;
  }
  QTest::addRow("a long warning") << Shown::kLongWarning << "en";
}

// Scrolls `scroll` from its top to its end by Page Down, checking that the
// bottom of every label in it was in view at some step and that the wheel
// moves it too.
static void ReachEveryLabel(QScrollArea& scroll) {
  QScrollBar* bar = scroll.verticalScrollBar();
  bar->setValue(bar->minimum());
  QList<QLabel*> labels = scroll.widget()->findChildren<QLabel*>();
  QVERIFY(!labels.isEmpty());
  const auto seeBottoms = [&] {
    const QRect view = scroll.viewport()->rect();
    labels.removeIf([&](QLabel* label) {
      const QPoint bottom = label->mapTo(scroll.viewport(), label->rect().bottomLeft());
      return label->text().isEmpty() || view.contains(bottom);
    });
  };
  seeBottoms();
  scroll.setFocus();
  for (int page = 0; page < 100 && bar->value() < bar->maximum(); ++page) {
    QTest::keyClick(&scroll, Qt::Key_PageDown);
    seeBottoms();
  }
  QCOMPARE(bar->value(), bar->maximum());
  QVERIFY2(labels.isEmpty(), qPrintable(labels.value(0) ? labels.value(0)->text() : QString()));
  QTest::keyClick(&scroll, Qt::Key_Home);
  QCOMPARE(bar->value(), bar->minimum());
  QTest::keyClick(&scroll, Qt::Key_End);
  QCOMPARE(bar->value(), bar->maximum());
  if (bar->maximum() > 0) {
    bar->setValue(bar->minimum());
    const QPointF centre = scroll.viewport()->rect().center();
    QWheelEvent wheel(centre, scroll.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll.viewport(), &wheel);
    QVERIFY(bar->value() > bar->minimum());
  }
}

void FitsScreenTest::windowFitsAndEveryParagraphIsReached() {
  QFETCH(Shown, shown);
  QFETCH(QString, locale);
  UseUserLanguage(QLocale(locale));
  const QRect area = form_->screen()->availableGeometry();

  QWidget* window = nullptr;
  QScrollArea* scroll = nullptr;
  std::unique_ptr<PlainMessageBox> warning;
  switch (shown) {
    case Shown::kHelp:
      form_->findChild<HelpOpener*>()->OpenHelp();
      window = form_->findChild<HelpWindow*>();
      QVERIFY(window);
      scroll = static_cast<HelpWindow*>(window)->Scroll();
      break;
    case Shown::kAbout:
      ShowAbout(*form_);
      window = form_->findChild<PlainMessageBox*>();
      break;
    case Shown::kLongWarning: {
      QStringList sentences;
      for (int line = 1; line <= 80; ++line) {
        sentences << QStringLiteral(
                         "Line %1 of /home/user/.config/nibblecrypt/nibblecrypt.conf holds a setting "
                         "that cannot be used.")
                         .arg(line);
      }
      warning = std::make_unique<PlainMessageBox>(QMessageBox::Warning, QStringLiteral("nibblecrypt"),
                                                  QStringLiteral("The settings cannot be used."),
                                                  sentences.join(QLatin1Char(' ')), form_.get());
      warning->setStandardButtons(QMessageBox::Ok);
      warning->open();
      window = warning.get();
      break;
    }
  }
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window, kEventWaitMs));
  // The window manager frames and places it.
  QTRY_VERIFY2_WITH_TIMEOUT(area.contains(window->frameGeometry()),
                            qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                           .arg(window->frameGeometry().x())
                                           .arg(window->frameGeometry().y())
                                           .arg(window->frameGeometry().width())
                                           .arg(window->frameGeometry().height())
                                           .arg(area.width())
                                           .arg(area.height())),
                            kEventWaitMs);
  if (auto* box = qobject_cast<PlainMessageBox*>(window)) {
    scroll = box->TextScroll();
    if (!scroll) {
      // Fits as it is: every label wholly inside the box.
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect inBox(label->mapTo(box, QPoint()), label->size());
        QVERIFY2(box->rect().contains(inBox), qPrintable(label->text()));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
      }
    }
  }
  if (scroll) {
    ReachEveryLabel(*scroll);
    // Opened as large as the screen lets it, where the texts need scrolling.
    if (scroll->verticalScrollBar()->maximum() > 0) {
      QVERIFY2(window->frameGeometry().height() >= area.height() - kEdgeSlack,
               qPrintable(QString::number(window->frameGeometry().height())));
    }
  }
  window->close();
}

QTEST_MAIN(FitsScreenTest)
#include "fits_screen_test.moc"
