// The smallest Qt Widgets programs with a window, baselines for start-up:
// an empty window, or (with the argument "controls") one holding the same
// kinds of controls as nibblecrypt's, built by hand, which adds what any
// window with text costs (loading fonts, the style's text metrics).
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(435, 300);
  if (argc > 1 && std::strcmp(argv[1], "controls") == 0) {
    (new QPushButton(QStringLiteral("Crypt"), &window))->setGeometry(56, 8, 137, 49);
    (new QPlainTextEdit(QStringLiteral("Memo1\n"), &window))->setGeometry(64, 80, 313, 81);
    (new QPlainTextEdit(QStringLiteral("Memo2\n"), &window))->setGeometry(64, 176, 313, 81);
    (new QPushButton(QStringLiteral("Decrypt"), &window))->setGeometry(208, 8, 153, 49);
  }
  window.show();
  return QApplication::exec();
}
