/*
 * Wraps a load function in an icon engine that runs it at the first request for a picture, size or
 * name, then passes that request and later ones to the loaded icon.
 */
#include "ui/startup/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> load) : Load(std::move(load)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  // Answers without loading, so a mere check for an icon does not cost the reading.
  bool isNull() override { return Loaded ? Icon().isNull() : false; }
  // A copy made before the first use loads for itself; a later one takes the loaded picture along.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  void virtual_hook(int id, void* data) override {
    if (id == QIconEngine::ScaledPixmapHook) {
      auto* argument = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
      // Passes the scale on, so the loaded icon can choose its picture for the screen's pixel
      // ratio.
      argument->pixmap =
          Icon().pixmap(argument->size, argument->scale, argument->mode, argument->state);
      return;
    }
    QIconEngine::virtual_hook(id, data);
  }

 private:
  const QIcon& Icon() {
    if (!Loaded) {
      Picture = Load();
      // Set even when the load gave a null icon, so it is not tried again.
      Loaded = true;
    }
    return Picture;
  }

  std::function<QIcon()> Load;
  QIcon Picture;
  bool Loaded = false;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> load) {
  return QIcon(new DeferredIconEngine(std::move(load)));
}
