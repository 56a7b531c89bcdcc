// The help in a window of the program's own, for a desktop that cannot open the help document
// itself (no browser, or the desktop's opener fails).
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
};
