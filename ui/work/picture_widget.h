// The client area of a work window: shows the window's off-screen picture at (0, 0) and says
// by signals what the mouse did over it and when it must be repainted.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  // picture: the window's off-screen picture, which the widget shows.
  PictureWidget(const QImage* picture, QWidget* parent);

  // Copies the off-screen picture onto the screen as it is, without redrawing the graph, so
  // that what a command drew on top of the graph stays visible.
  void ShowPicture();
  // Keeps what the screen shows while the off-screen picture is drawn without being shown,
  // until the next ShowPicture.
  void HoldShownPicture();
  // The area of the window as the window shows it: the picture last shown and every panel
  // lying over it, in the picture's own pixels whatever the screen's scale. What lies beyond
  // the widget is white.
  QImage Grab(const QRect& area);
  // How the off-screen picture looks painted at a device pixel ratio of 1: what a grab takes
  // from a picture painted at another ratio for a scaled screen.
  void SetLogicalPicture(std::function<QImage()> picture);

 signals:
  // A repaint that the window system asked for: the whole graph is to be redrawn (FormPaint).
  void RepaintAsked();
  void Resized();
  void MousePressed(Qt::MouseButton button, bool shift, int x, int y);
  void MouseMoved(bool shift, int x, int y);
  void MouseReleased(bool shift);
  // The left button's double click.
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const QImage& Shown() const;
  // What is shown, for a device of the ratio.
  QImage ShownAt(qreal ratio) const;

  const QImage* Picture;
  std::function<QImage()> LogicalPicture;
  std::optional<QImage> Held;  // what the screen shows while the picture differs from it
  bool Painting = false;
  bool PictureOnly = false;
  bool Grabbing = false;
};
