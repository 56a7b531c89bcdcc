// The client area of a work window: shows the off-screen picture at (0, 0) and passes the
// mouse to the window's handlers.
#pragma once

#include <QWidget>

class TWorkForm;

class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureWidget(TWorkForm* form);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TWorkForm* Form;
};
