#include "application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <map>

namespace {

constexpr std::array kIconSizes{NIBBLECRYPT_ICON_SIZES};

// The built-in renderings of the icon, each read when first asked for. Adding
// them to a QIcon as files would read and decode every one at start-up (and
// have Qt load its image format plug-ins to find out what they are), for an
// icon that most runs never draw at most sizes.
class BuiltInIconEngine : public QIconEngine {
 public:
  explicit BuiltInIconEngine(QString id) : id_(std::move(id)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int wanted = qMax(size.width(), size.height());
    // The smallest rendering as large as asked, else the largest there is.
    int chosen = kIconSizes.back();
    for (const int built : kIconSizes) {
      if (built >= wanted) {
        chosen = built;
        break;
      }
    }
    QPixmap& rendering = renderings_[chosen];
    if (rendering.isNull()) {
      // The format named, so that reading takes Qt's own PNG reader at once.
      rendering =
          QPixmap::fromImage(QImage(QStringLiteral(":/icons/%1-%2.png").arg(id_, QString::number(chosen)), "PNG"));
    }
    if (rendering.isNull() || rendering.size() == size) return rendering;
    return rendering.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(qMin(size.width(), size.height()), kIconSizes.back());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int built : kIconSizes) sizes.append(QSize(built, built));
    return sizes;
  }

  QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }

  QString key() const override { return QStringLiteral("nibblecrypt-built-in"); }

 private:
  QString id_;
  std::map<int, QPixmap> renderings_;
};

}  // namespace

void UseApplicationIdentity() {
  const QString id = QString::fromLatin1(kDesktopId);
  QGuiApplication::setDesktopFileName(id);
  // The same renderings as the installed theme icon, built in: a theme
  // lookup would cost start-up time and find the same pictures.
  QApplication::setWindowIcon(QIcon(new BuiltInIconEngine(id)));
}
