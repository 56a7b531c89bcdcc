#include "ui/work/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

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
  painter.drawImage(0, 0, Shown());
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
