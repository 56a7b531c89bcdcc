#include "ui/work/picture_widget.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <utility>

PictureWidget::PictureWidget(const QImage* picture, QWidget* parent)
    : QWidget(parent), Picture(picture) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::ShowPicture() {
  Held.reset();
  if (Painting) {
    return;  // the paint under way copies the picture when the drawing is done
  }
  PictureOnly = true;
  update();
}

void PictureWidget::HoldShownPicture() {
  if (!Held) {
    Held = Picture->copy();
  }
}

const QImage& PictureWidget::Shown() const {
  return Held ? *Held : *Picture;
}

void PictureWidget::SetLogicalPicture(std::function<QImage()> picture) {
  LogicalPicture = std::move(picture);
}

QImage PictureWidget::ShownAt(qreal ratio) const {
  const QImage& shown = Shown();
  if (ratio != 1.0 || shown.devicePixelRatio() == 1.0) {
    return shown;
  }
  if (!Held && LogicalPicture) {
    return LogicalPicture();
  }
  // A picture held on the screen while a newer one was drawn is taken scaled down.
  QImage scaled = shown.scaled(shown.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(1.0);
  return scaled;
}

QImage PictureWidget::Grab(const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Grabbing = true;
  render(&painter, QPoint(0, 0), QRegion(area.intersected(rect())), DrawChildren);
  Grabbing = false;
  return image;
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  Painting = true;
  if (!PictureOnly && !Grabbing) {
    emit RepaintAsked();
  }
  PictureOnly = false;
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  // Rendered into a picture of ratio 1 (a grab), the picture is the one painted at that ratio,
  // not the screen's picture scaled down.
  painter.drawImage(0, 0, ShownAt(painter.paintEngine()->paintDevice()->devicePixelRatioF()));
  Painting = false;
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MousePressed(event->button(), event->modifiers().testFlag(Qt::ShiftModifier), p.x(), p.y());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMoved(event->modifiers().testFlag(Qt::ShiftModifier), p.x(), p.y());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->modifiers().testFlag(Qt::ShiftModifier));
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The left button's double click switches picture editing on; for every button the second
  // press of a double click is still a press.
  if (event->button() == Qt::LeftButton) {
    emit DoubleClicked();
  }
  mousePressEvent(event);
}
