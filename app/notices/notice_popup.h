// A notice beside a window: a small window of its own, as a tooltip is, that
// says something about the last command without asking anything. It takes
// no keyboard focus and no input (clicks and keys go where they would have
// gone without it), and it goes away after kShownMilliseconds, or once the
// window it stands beside is moved, resized, minimised, hidden or left for
// another window, or when Escape is pressed while that window is active.
// Screen readers find it as an alert, the role that is announced when it
// shows; its accessible name is its text.
#pragma once

#include <QLabel>
#include <QTimer>

class NoticePopup : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kShownMilliseconds = 10'000;

  // A notice for `window`: a window of its own, not a child of `window`,
  // which must outlive it.
  explicit NoticePopup(QWidget& window);

  // Shows `text` (plain text) just below `beside`, a control of the window,
  // as wide as it, kept on the screen; a notice shown before is replaced.
  void Show(const QString& text, const QWidget& beside);
  void Dismiss();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QTimer timer_;
};
