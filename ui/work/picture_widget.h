// The client area of a work window: shows the off-screen picture at (0, 0) and passes the
// mouse to the window's handlers.
#pragma once

#include <QWidget>

class TWorkForm;

class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureWidget(TWorkForm* form);

  // Copies the off-screen picture onto the screen as it is, without redrawing the graph, so
  // that what a command drew on top of the graph stays visible.
  void ShowPicture();

 protected:
  // A repaint that the window system asks for redraws the whole graph first (FormPaint).
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TWorkForm* Form;
  bool Painting = false;
  bool PictureOnly = false;
};
