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
  form.Graph->AddVertex(40, 50);
  form.Graph->AddVertex(300, 20);
  form.Graph->AddVertex(160, 200);
  form.Graph->SetEdge(0, 1, 5, 0);
  form.Graph->SetEdge(1, 2, 17, 0);
  form.Graph->ClearPicture();
  form.UpdateMenus();
  form.RedrawGraph();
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
