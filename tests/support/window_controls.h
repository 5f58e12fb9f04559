// What a window holds, for the tests that attach something to it from
// outside: the class of every widget inside it, in order, to compare with a
// bare window's.
#pragma once

#include <QStringList>
#include <QWidget>

inline QStringList ControlClassesOf(const QWidget& window) {
  QStringList classes;
  for (const QWidget* widget : window.findChildren<QWidget*>()) classes << widget->metaObject()->className();
  return classes;
}
