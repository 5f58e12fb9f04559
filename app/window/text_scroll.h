// The scroll area for a window's texts that may be taller than the screen:
// vertical only (the texts wrap at its width), without a frame of its own,
// and scrolled by the wheel, the arrow keys, Page Up and Down, Home and End.
#pragma once

class QScrollArea;
class QWidget;

// A scroll area in `parent` holding `texts`, which it resizes to its width.
QScrollArea* NewTextScroll(QWidget* texts, QWidget* parent);
