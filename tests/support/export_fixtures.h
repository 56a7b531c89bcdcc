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

// A test that works in a scratch folder of its own (the current folder while it runs, where
// the window writes its bitmaps) with a work window of 800 x 600 showing the small graph.
class SmallGraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Folder = QString::fromStdString(
        ScratchFolder(std::string(test->test_suite_name()) + "_" + test->name()));
    PreviousFolder = QDir::currentPath();
    QDir::setCurrent(Folder);
    Form = std::make_unique<TWorkForm>(nullptr, Desk, 1);
    Form->resize(800, 600);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PutSmallGraph(*Form);
  }
  void TearDown() override {
    Form.reset();
    QDir::setCurrent(PreviousFolder);
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Form;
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
