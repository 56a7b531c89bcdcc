// "Экспорт шагов алгоритма…": the last run as one PDF with a page a step, or as numbered PNG
// files; each step's picture is the picture of that step of the replay, the last one the
// picture the command drew, with the step's row and reason under it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "paint/graph_picture.h"
#include "paint/step_pages.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/work_form.h"

namespace {

const std::vector<QPoint> Diamond = {{40, 140}, {160, 50}, {160, 230}, {300, 140}};
const std::vector<Arc> DiamondArcs = {{0, 1, 3}, {1, 3, 2}, {0, 2, 2}, {2, 3, 3}};

class StepExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window.Put(GraphOf(false, Diamond, DiamondArcs));
  }
  QString File(const QString& name) const { return QDir(Folder.path()).filePath(name); }
  void Export(const char* command, const QString& file, PictureFormat format) {
    Desk.PictureChoices.push_back(PictureChoice{file, format, 1});
    Window.Trigger(command);
    QApplication::processEvents();
  }

  QTemporaryDir Folder;
  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

TEST_F(StepExportTest, EveryStepAsAPicture) {
  Window.Trigger("mDejkstra");
  Export("mExportGraph", File("whole.png"), PictureFormat::Png);
  Export("mExportSteps", File("g.png"), PictureFormat::Png);
  ASSERT_TRUE(Desk.Messages.empty());
  for (int k = 0; k <= 4; ++k) {
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("g-step-%1.png").arg(k, 2, 10, QChar('0')))))
        << k;
  }
  EXPECT_FALSE(QFile::exists(File("g-step-05.png")));
  EXPECT_FALSE(QFile::exists(File("g.png")));
  // The last step's picture is the command's, the first the start of the replay.
  const QImage whole = QImage(File("whole.png")).convertToFormat(QImage::Format_RGB32);
  const QImage last = QImage(File("g-step-04.png")).convertToFormat(QImage::Format_RGB32);
  const QImage first = QImage(File("g-step-00.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(whole.isNull());
  EXPECT_EQ(last.size(), StepPageSize(Window.Graph()));
  EXPECT_EQ(last.copy(QRect(QPoint(0, 0), whole.size())), whole);
  EXPECT_NE(first.copy(QRect(QPoint(0, 0), whole.size())), whole);
  EXPECT_NE(last.copy(0, whole.height(), last.width(), last.height() - whole.height()),
            QImage(last.width(), last.height() - whole.height(), QImage::Format_RGB32))
      << "the caption is written";

  // One PDF, a page a step.
  Export("mExportSteps", File("g.pdf"), PictureFormat::Pdf);
  QFile pdf(File("g.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_EQ(
      bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 5);
  // Every page as large on paper as the PNG of its step at 96 dots per inch (a point at most
  // for the rounding to whole points).
  const QSize page = StepPageSize(Window.Graph());
  const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  int pages = 0;
  for (auto match = box.globalMatch(QString::fromLatin1(bytes)); match.hasNext(); ++pages) {
    const QRegularExpressionMatch found = match.next();
    EXPECT_NEAR(found.captured(1).toDouble(), page.width() * 72.0 / 96.0, 1.0);
    EXPECT_NEAR(found.captured(2).toDouble(), page.height() * 72.0 / 96.0, 1.0);
  }
  EXPECT_EQ(pages, 5);
}

TEST_F(StepExportTest, WithoutARunItSaysHowOneComes) {
  Window.Trigger("mExportSteps");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages.front().Text, Text(TeachingTexts::NoRunToExport));
}

// The caption of each step: the heading, the row, the reason.
TEST(StepCaptions, TheRowAndTheReasonOfEachStep) {
  PolyGraph graph = GraphOf(false, Diamond, DiamondArcs);
  const std::vector<StepCaption> captions =
      StepCaptions("Дейкстра: Путь min веса = 5", ShortestPath(graph, 0, 3));
  ASSERT_EQ(captions.size(), 5u);
  EXPECT_EQ(captions[0].Row, "Шаг 0 из 4: до первого шага");
  EXPECT_EQ(captions[0].Reason, "");
  EXPECT_EQ(captions[2].Row.find("Шаг 2 из 4: Вершина 3, Расстояние 2, Предшественник 1, 1 0*"),
            0u);
  EXPECT_EQ(captions[2].Reason,
            "Вершина 3 становится постоянной: её метка 2 — наименьшая среди временных (путь "
            "через вершину 1)");
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
