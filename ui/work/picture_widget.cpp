#include "ui/work/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/work/work_form.h"

PictureWidget::PictureWidget(TWorkForm* form) : QWidget(form), Form(form) {
  setMouseTracking(true);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  Form->FormPaint();
  QPainter painter(this);
  painter.drawImage(0, 0, Form->Scr);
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

void PictureWidget::mouseDoubleClickEvent(QMouseEvent*) {
  Form->FormDblClick();
}
