// What the key dialog draws and sizes by hand, where Qt's own does not
// serve: the eye that shows the key, and a message box as wide as its
// texts need.
#pragma once

#include <QColor>
#include <QIcon>
#include <QMessageBox>

// An eye, struck through for "hide", in `colour`.
QIcon EyeIcon(bool struckThrough, const QColor& colour);

// Gives the labels of `box` the width that its title, question and
// explanation need, within the screen.
void SizeToTexts(QMessageBox& box);
