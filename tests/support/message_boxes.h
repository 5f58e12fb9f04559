// Answering the message boxes that a step of a window or dialog test shows.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

// Runs `action`; every message box that opens meanwhile is handed to
// `answer`, which must close it. Boxes are looked for every 10 ms, from the
// box's own event loop.
inline void AnswerMessageBoxes(const std::function<void(QMessageBox&)>& answer, const std::function<void()>& action) {
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&answer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) answer(*box);
  });
  watcher.start(10);
  action();
}

// A message box's text and informative text, as one string.
inline QString WholeText(const QMessageBox& box) { return box.text() + QLatin1Char(' ') + box.informativeText(); }

// Clicks the button of `box` captioned `caption` (its mnemonic left out);
// false when there is none.
inline bool ClickButton(QMessageBox& box, const QString& caption) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text().remove(QLatin1Char('&')) == caption) {
      button->click();
      return true;
    }
  }
  return false;
}
