// Keeping a top-level window inside the screen's available area (the screen
// less the desktop's panels), its frame included: a window whose content is
// taller than that area scrolls the content instead of running off the
// screen, whatever the scale factor, the font or the screen's size.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The available area of the screen `window` is on (of its parent's while it
// has none of its own yet), in device-independent pixels.
QRect AvailableAreaFor(const QWidget& window);

// The window manager's frame around `window`: its own once it is shown with
// one, otherwise that of its parent's window (the same window manager draws
// both), otherwise none.
QMargins FrameOf(const QWidget& window);

// The largest client size (the frame left out) that keeps `window` inside
// its available area.
QSize LargestClientSize(const QWidget& window);

// Moves `window` so that its frame lies inside its available area, its top
// left corner first where the window is larger than the area.
void KeepInsideScreen(QWidget& window);

// Keeps `window` inside its available area each time it is shown, while the
// window manager frames and places it (the frame is known only then); after
// that the user may move it where they like. The window itself calls
// KeepInsideScreen in its showEvent, once it has placed itself. Owned by
// `window`.
void KeepInsideScreenWhilePlaced(QWidget& window);
