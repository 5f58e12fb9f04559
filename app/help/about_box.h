// "About nibblecrypt": the version, the licence, the version of Qt and where
// the settings files are, in plain text.
#pragma once

#include <QString>

class QWidget;

// The box's text, in the current language.
QString AboutText();

// Shows the box, modal to `window`; it deletes itself when closed.
void ShowAbout(QWidget& window);
