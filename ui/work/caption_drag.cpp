/*
 * Turns the caption's mouse events into moves of the panel, with Grip and Dragging carried from
 * press to release.
 */
#include "ui/work/caption_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

CaptionDrag::Step CaptionDrag::Follow(QWidget& panel, QWidget& caption, QEvent* event) {
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (mouse == nullptr) {
    return Step::None;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      Grip = caption.mapTo(&panel, mouse->position().toPoint());
      Dragging = true;
      return Step::Gripped;
    case QEvent::MouseMove:
      if (Dragging) {
        const QWidget* client = panel.parentWidget();
        QPoint place = client->mapFromGlobal(mouse->globalPosition().toPoint()) - Grip;
        // With a Keep of 40 across and a panel 200 wide, left is -160; the inner max keeps clamp's
        // bounds in order when the parent is too small.
        const int left = std::min(Keep.x(), panel.width()) - panel.width();
        place.setX(std::clamp(place.x(), left, std::max(left, client->width() - Keep.x())));
        place.setY(std::clamp(place.y(), 0, std::max(0, client->height() - Keep.y())));
        panel.move(place);
      }
      return Step::Carried;
    case QEvent::MouseButtonRelease:
      if (!Dragging) {
        // A release with no grip before it drops nothing.
        return Step::Carried;
      }
      Dragging = false;
      return Step::Dropped;
    default:
      return Step::None;
  }
}
