/*
 * Has the widget paint itself afresh into an image instead of copying pixels from the screen.
 */
#include "ui/work/logical_grab.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

QImage GrabAtLogicalSize(QWidget& widget, const QRect& area) {
  QImage picture(area.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  // QPainter cannot paint on a null image.
  if (area.isEmpty()) {
    return picture;
  }
  QPainter painter(&picture);
  widget.render(&painter, QPoint(0, 0), QRegion(area),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return picture;
}
