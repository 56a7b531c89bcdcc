// A widget's area as the widget shows it, the widgets over it included, in the widget's own
// (logical) pixels whatever the scale of the screen: what the clipboard, the bitmap files and
// printing take. The picture of a work window in it is the one painted at a ratio of 1.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// The area is in the widget's coordinates; what the widget does not paint is white.
QImage GrabAtLogicalSize(QWidget& widget, const QRect& area);
