#include "ui/work/picture_widget.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "ui/work/painter_surface.h"
#include "ui/work/work_form.h"

PictureWidget::PictureWidget(TWorkForm* form) : QWidget(form), Form(form) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::ShowPicture() {
  if (Painting) {
    return;  // the paint under way copies the picture when the drawing is done
  }
  PictureOnly = true;
  update();
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  Painting = true;
  if (!PictureOnly) {
    Form->FormPaint();
  }
  PictureOnly = false;
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  // Rendered into a picture of ratio 1 (a grab at the logical size), the picture is the one
  // painted at that ratio, not the screen's picture scaled down.
  const qreal target = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  if (target == 1.0 && Form->Scr.devicePixelRatio() != 1.0) {
    painter.drawImage(0, 0, Form->ScrSurface->LogicalPicture());
  } else {
    painter.drawImage(0, 0, Form->Scr);
  }
  Painting = false;
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form->FormResize();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Form->ScrMouseDown(event->button(), event->modifiers().testFlag(Qt::ShiftModifier), p.x(), p.y());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Form->ScrMouseMove(event->modifiers().testFlag(Qt::ShiftModifier), p.x(), p.y());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  Form->ScrMouseUp(event->modifiers().testFlag(Qt::ShiftModifier));
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The left button's double click switches picture editing on; for every button the second
  // press of a double click is still a press.
  if (event->button() == Qt::LeftButton) {
    Form->FormDblClick();
  }
  mousePressEvent(event);
}
