// Dragging a panel by its caption: a press on the caption grips the panel, the pointer carries
// it over its parent while the button is held, and the release drops it. Part of the panel
// always stays inside the parent, so that it can be caught again.
#pragma once

#include <QPoint>

class QEvent;
class QWidget;

class CaptionDrag {
 public:
  enum class Step { None, Gripped, Carried, Dropped };

  // keep: how many pixels of the panel stay inside its parent, across and down (the whole
  // panel when they are its size).
  explicit CaptionDrag(QPoint keep) : Keep(keep) {}

  // Follows a mouse event on the caption of the panel; None for any other event.
  Step Follow(QWidget& panel, QWidget& caption, QEvent* event);

 private:
  QPoint Keep;
  bool Dragging = false;
  QPoint Grip;  // where the caption was grabbed, in the panel's coordinates
};
