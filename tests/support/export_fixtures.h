// What the picture-export tests share: a small graph put into a window, a test with such a
// window in a folder of its own, and the real desktop with its message boxes only recorded (a
// shown box would stop the test).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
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

// A test in a scratch folder of its own (the current folder while it runs, where the window
// writes its bitmaps) with a work window of 800 x 600 showing the small graph.
class SmallGraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Folder = QString::fromStdString(
        ScratchFolder(std::string(test->test_suite_name()) + "_" + test->name()));
    PreviousFolder = QDir::currentPath();
    QDir::setCurrent(Folder);
    Owned = std::make_unique<TWorkForm>(Desk, 1);
    Form = WorkWindow(Owned.get());
    Form->resize(800, 600);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PutSmallGraph(*Form);
  }
  void TearDown() override {
    Owned.reset();
    QDir::setCurrent(PreviousFolder);
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
  QString Folder;
  QString PreviousFolder;
};

class RecordingDesktop : public QtDesktop {
 public:
  Answer Message(QWidget*, MessageIcon icon, const QString&, const QString& text,
                 MessageButtons) override {
    Messages.push_back(ShownMessage{icon, QString(), text, MessageButtons::Ok});
    return Answer::Ok;
  }
  std::vector<ShownMessage> Messages;
};
