// "About nibblecrypt": the program's name as its heading, then the version,
// what it does, the licence, the maintainer's address, the version of Qt and
// where the settings files are, in plain text, in a box that stays inside
// the screen (plain_message.h).
#pragma once

#include <QString>

class QWidget;

// The box's heading: the program's name.
QString AboutHeading();

// The box's text below the heading, in the current language.
QString AboutText();

// Shows the box, modal to `window`; it deletes itself when closed.
void ShowAbout(QWidget& window);
