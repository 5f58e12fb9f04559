// A notice beside a window: a small window of its own, as a tooltip is, that
// says something about the last command without asking anything. It takes
// no keyboard focus and no input (clicks and keys go where they would have
// gone without it). It stays as long as it takes to read (ReadingTime), and
// longer while the pointer rests on it; it follows the window it stands
// beside when that is moved or resized. It goes away when Escape is pressed
// while that window is active or the notice is clicked (the user closed it),
// and when the window is minimised, hidden or left for another window, or
// when the commands take it away. Screen readers find it as an alert, the
// role that is announced when it shows; its accessible name is its text.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>

class NoticePopup : public QLabel {
  Q_OBJECT

 public:
  // How a notice went away.
  enum class Closing {
    kRead,   // shown for its whole reading time
    kUser,   // Escape, or a click on it
    kOther,  // the window went, or the commands took it away (Dismiss)
  };

  // The time a notice of `text` stays at least, in milliseconds: about 10 s
  // plus 0.3 s per word.
  static int ReadingTime(const QString& text);

  // A notice for `window`: a window of its own, not a child of `window`,
  // which must outlive it.
  explicit NoticePopup(QWidget& window);

  // Shows `text` (plain text) just below `beside`, a control of the window,
  // as wide as it, kept on the screen; a notice shown before is replaced (it
  // closes with kOther).
  void Show(const QString& text, const QWidget& beside);
  void Dismiss();

 signals:
  // A notice that was shown went away.
  void Closed(NoticePopup::Closing how);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Close(Closing how);
  void Place();
  void ReadingTimeOver();

  QWidget& window_;
  QPointer<const QWidget> beside_;
  QTimer timer_;
};
