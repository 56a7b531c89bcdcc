// What the picture-export tests share: a small graph put into a window, and the real desktop
// with its message boxes only recorded (a shown box would stop the test).
#pragma once

#include <QApplication>
#include <vector>

#include "support/scripted_desktop.h"
#include "ui/desktop.h"
#include "ui/work/work_form.h"

// Three vertices with a long and a short edge, drawn and shown; the picture menu is on.
inline void PutSmallGraph(TWorkForm& form) {
  PolyGraph& graph = form.Document();
  graph.AddVertex(40, 50);
  graph.AddVertex(300, 20);
  graph.AddVertex(160, 200);
  graph.SetEdge(0, 1, 5, 0);
  graph.SetEdge(1, 2, 17, 0);
  graph.ClearPicture();
  form.ShowDocumentState();
  QApplication::processEvents();
}

class RecordingDesktop : public QtDesktop {
 public:
  Answer Message(QWidget*, MessageIcon icon, const QString&, const QString& text,
                 MessageButtons) override {
    Messages.push_back(ShownMessage{icon, QString(), text, MessageButtons::Ok});
    return Answer::Ok;
  }
  std::vector<ShownMessage> Messages;
};
