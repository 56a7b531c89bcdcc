// The help in a window of the program's own, for a desktop that cannot open the help document
// itself (no browser, or the desktop's opener fails). It reads as a browser shows the page: the
// tables span the page with room for their text columns, and the pictures fit the window's
// width as it is resized.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the HTML document (its pictures are found beside it) and brings the window forward.
  void ShowDocument(const QString& path);

  QTextBrowser* Browser = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Spreads the tables over the width and scales the pictures down to the width shown.
  void FitDocument();
  qreal FittedWidth = -1;  // the width the pictures were last fitted to
};
