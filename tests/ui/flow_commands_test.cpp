// The maximum-flow and minimum-cost-flow commands, driven through the real window: the
// orientation question, the required-flow prompt, the status bar and the read-only flow grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

// An arc between vertices numbered from 1, as the user sees them.
struct Arc {
  int From;
  int To;
  std::int32_t Capacity;
  std::int32_t Cost;
};

// The worked examples.
const std::vector<Arc> Diamond = {{1, 2, 3, 0}, {2, 4, 2, 0}, {1, 3, 2, 0}, {3, 4, 3, 0}};
const std::vector<Arc> CostDiamond = {{1, 2, 2, 1}, {2, 4, 2, 1}, {1, 3, 2, 2}, {3, 4, 2, 2}};
// The second search has to send flow back against the arc 2 -> 4.
const std::vector<Arc> Reroute = {{1, 2, 1, 1}, {2, 4, 1, 1}, {4, 6, 1, 1}, {1, 3, 1, 1},
                                  {3, 4, 1, 1}, {2, 5, 1, 1}, {5, 6, 1, 1}};

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = QString::fromStdString(ScratchFolder(
        std::string("flow_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    PreviousFolder = QDir::currentPath();
    QDir::setCurrent(Folder);  // the minimum-cost flow writes its scratch file here
  }
  void TearDown() override {
    Owned.reset();
    QDir::setCurrent(PreviousFolder);
  }

  // A window of its own holding a document of n vertices with the given arcs (both ways when
  // undirected), as after a load.
  void MakeGraph(int n, const std::vector<Arc>& arcs, bool undirected = false, bool costs = true) {
    Owned = ShowNewWindow(Desk);
    Form = WorkWindow(Owned.get());
    PolyGraph g;
    for (int i = 0; i < n; ++i) {
      g.AddVertex(40 + 70 * i, 60 + 40 * (i % 2));
    }
    g.ComputeExtents();
    g.FillMatrix(g.Weights, NoEdge);
    g.Undirected = undirected;
    for (const Arc& a : arcs) {
      g.SetEdge(a.From - 1, a.To - 1, a.Capacity, a.Cost);
    }
    g.EdgeCount = static_cast<int>(arcs.size());
    g.HasCosts = costs;
    Form.Put(g);
    ASSERT_FALSE(Form->HasUnsavedChanges());
  }

  // Answers the required-flow question as it stands open: the text typed and Enter, or, with
  // std::nullopt, "Отмена". The question asked is kept in LastQuestion.
  void AnswerPrompt(const std::optional<QString>& answer) {
    ASSERT_TRUE(Form.Asking());
    LastQuestion = Form.Vopros()->text();
    if (!answer) {
      QTest::mouseClick(Form.NotGo(), Qt::LeftButton);
      return;
    }
    Form.Answer(*answer);
  }

  QString Cell(int col, int row) { return Form.Grid()->CellText(col, row); }
  // The flow of the arc between two vertices numbered from 1.
  std::int32_t Flow(int from, int to) { return Form.Graph().Flows[from - 1][to - 1]; }

  void ExpectFlowPanel() {
    EXPECT_TRUE(Form.Panel()->isVisible());
    EXPECT_EQ(Form.MatrixLabel()->text(), Utf8("Матрица потоков по дугам"));
    EXPECT_FALSE(Form.Apply()->isEnabled());
    EXPECT_FALSE(Form.Grid()->isEnabled());
    EXPECT_TRUE(Form.Done()->hasFocus());
    EXPECT_TRUE(Form.Action("mCopyMatr")->isEnabled());
    EXPECT_TRUE(Form.Action("MtrPrint")->isEnabled());
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
  QString Folder;
  QString PreviousFolder;
  QString LastQuestion;
};

TEST_F(FlowTest, MaximumFlowOnTheWorkedExamples) {
  struct Case {
    const char* Name;
    int Vertices;
    const std::vector<Arc>* Arcs;
    int Value;
    std::vector<Arc> Flows;  // From, To, expected flow
  };
  const std::vector<Arc> oneArc = {{1, 2, 5, 0}};
  const std::vector<Arc> cutOff = {{1, 2, 5, 0}, {3, 2, 4, 0}};
  const Case cases[] = {
      {"two paths", 4, &Diamond, 4, {{1, 2, 2, 0}, {1, 3, 2, 0}, {2, 4, 2, 0}, {3, 4, 2, 0}}},
      {"sent back", 6, &Reroute, 2, {{2, 4, 0, 0}, {4, 2, 0, 0}, {2, 5, 1, 0}, {3, 4, 1, 0}}},
      {"one arc", 2, &oneArc, 5, {{1, 2, 5, 0}, {2, 1, -5, 0}}},
      {"unreachable sink", 3, &cutOff, 0, {{1, 2, 0, 0}, {3, 2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(c.Vertices, *c.Arcs);
    const ContMatrix weights = Form.Graph().Weights;
    Form.Trigger("mFF");
    EXPECT_TRUE(Desk.Messages.empty()) << "a digraph is not asked about";
    EXPECT_EQ(Form.Status(0), Utf8("Максимальный поток = "));
    EXPECT_EQ(Form.Status(1), QString::number(c.Value));
    EXPECT_EQ(Form.Graph().DisplayMode, FlowView);
    EXPECT_EQ(Form->SavedView(), WeightsView);
    for (const Arc& f : c.Flows) {
      EXPECT_EQ(Flow(f.From, f.To), f.Capacity) << f.From << " -> " << f.To;
      EXPECT_EQ(Cell(f.To, f.From), QString::number(f.Capacity)) << f.From << " -> " << f.To;
    }
    EXPECT_EQ(Form.Graph().Weights, weights);
    EXPECT_FALSE(Form->HasUnsavedChanges());
    ExpectFlowPanel();

    // "Готово" brings the weights back.
    QTest::mouseClick(Form.Done(), Qt::LeftButton);
    EXPECT_FALSE(Form.Panel()->isVisible());
    EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
    EXPECT_TRUE(Form.Apply()->isEnabled());
  }
}

TEST_F(FlowTest, AnUndirectedGraphIsAskedAboutItsOrientation) {
  struct Case {
    const char* Name;
    const char* Command;
    Answer Reply;
  };
  const Case cases[] = {
      {"max yes", "mFF", Answer::Yes},       {"max no", "mFF", Answer::No},
      {"max cancel", "mFF", Answer::Cancel}, {"min yes", "mMinFlow", Answer::Yes},
      {"min no", "mMinFlow", Answer::No},    {"min cancel", "mMinFlow", Answer::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A path 1 - 2 - 3 of capacities 4 and 3, cost 1 each.
    MakeGraph(3, {{1, 2, 4, 1}, {2, 3, 3, 1}}, true);
    const QString status = Form.Status(0);
    Desk.Messages.clear();
    Desk.Answers = {c.Reply};
    const bool minimum = QString::fromLatin1(c.Command) == QLatin1String("mMinFlow");
    Form.Trigger(c.Command);
    if (minimum && c.Reply != Answer::Cancel) {
      AnswerPrompt(Utf8("3"));
    }
    ASSERT_FALSE(Desk.Messages.empty());
    EXPECT_EQ(Desk.Messages[0].Text, Utf8("Граф не ориентирован. Задать ориентацию по умолчанию?"));
    EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Question);
    EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(Desk.Messages.size(), 1u);
    if (c.Reply == Answer::Cancel) {
      EXPECT_FALSE(Form.Panel()->isVisible());
      EXPECT_EQ(Form.Status(0), status);
      EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
      EXPECT_TRUE(Form.Graph().Undirected);
      EXPECT_FALSE(Form.Asking());
      EXPECT_FALSE(Form->HasUnsavedChanges());
      continue;
    }
    // Yes makes the graph directed for good: a change the document must not lose unasked.
    EXPECT_EQ(Form.Graph().Undirected, c.Reply == Answer::No);
    EXPECT_EQ(Form->HasUnsavedChanges(), c.Reply == Answer::Yes);
    EXPECT_EQ(Form.Status(1), minimum ? QString::number(6) : QString::number(3));
    EXPECT_EQ(Flow(1, 2), 3);
    EXPECT_EQ(Flow(2, 3), 3);
    if (c.Reply == Answer::No) {
      // Every edge acts as two opposite arcs of its weight.
      EXPECT_EQ(Form.Graph().Weights[1][0], 4);
      if (!minimum) {
        EXPECT_EQ(Cell(1, 2), QStringLiteral("-3")) << "the mirrored cell shows the negative";
      }
    } else {
      EXPECT_EQ(Form.Graph().Weights[1][0], NoEdge);
    }
    ExpectFlowPanel();
    Form.Trigger("mEditOff");
  }
}

TEST_F(FlowTest, MinimumCostFlowSendsTheRequiredAmountAlongCheapestPaths) {
  struct Case {
    const char* Name;
    int Vertices;
    const std::vector<Arc>* Arcs;
    const char* Required;
    const char* Cost;
    bool Failed;
    std::vector<Arc> Flows;  // From, To, expected flow
  };
  const std::vector<Arc> single = {{1, 2, 1, 7}};
  const std::vector<Arc> outOfRangeCost = {{1, 3, 2, NoEdge}, {1, 2, 1, 1}, {2, 3, 1, 1}};
  const Case cases[] = {
      {"three of four",
       4,
       &CostDiamond,
       "3",
       "8",
       false,
       {{1, 2, 2, 0}, {2, 4, 2, 0}, {1, 3, 1, 0}, {3, 4, 1, 0}}},
      {"all four",
       4,
       &CostDiamond,
       "4",
       "12",
       false,
       {{1, 2, 2, 0}, {2, 4, 2, 0}, {1, 3, 2, 0}, {3, 4, 2, 0}}},
      // A maximum flow of 1 can be asked for and is sent at its cost.
      {"maximum of one", 2, &single, "1", "7", false, {{1, 2, 1, 0}}},
      // The second unit takes back the first one's flow on 2 -> 4: both are sent, along
      // 1 -> 2 -> 5 -> 6 and 1 -> 3 -> 4 -> 6 in the end.
      {"needs rerouting",
       6,
       &Reroute,
       "2",
       "6",
       false,
       {{1, 2, 1, 0}, {2, 4, 0, 0}, {4, 6, 1, 0}, {1, 3, 1, 0}, {3, 4, 1, 0}, {2, 5, 1, 0}}},
      // An arc whose cost no cell may hold carries no flow at least cost: the maximum flow of
      // 3 cannot all be sent; reported, and the part sent is costed.
      {"cost out of range",
       3,
       &outOfRangeCost,
       "3",
       "2",
       true,
       {{1, 2, 1, 0}, {2, 3, 1, 0}, {1, 3, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(c.Vertices, *c.Arcs);
    const PolyGraph before = Form.Graph();
    Desk.Messages.clear();
    Form.Trigger("mMinFlow");
    AnswerPrompt(Utf8(c.Required));
    EXPECT_EQ(LastQuestion, Utf8("Введите требуемый поток"));
    EXPECT_EQ(Form.Status(0), Utf8("Стоимость потока = "));
    EXPECT_EQ(Form.Status(1), Utf8(c.Cost));
    if (c.Failed) {
      ASSERT_EQ(Desk.Messages.size(), 1u);
      EXPECT_EQ(Desk.Messages[0].Text, Utf8("Ошибка в данных.\nПоток не был досчитан."));
      EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
    } else {
      EXPECT_TRUE(Desk.Messages.empty());
    }
    for (const Arc& f : c.Flows) {
      EXPECT_EQ(Flow(f.From, f.To), f.Capacity) << f.From << " -> " << f.To;
      EXPECT_EQ(Cell(f.To, f.From), QString::number(f.Capacity)) << f.From << " -> " << f.To;
    }
    // The capacities and costs are exactly as before.
    EXPECT_EQ(Form.Graph().Weights, before.Weights);
    EXPECT_EQ(Form.Graph().Costs, before.Costs);
    EXPECT_EQ(Form.Graph().EdgeCount, before.EdgeCount);
    EXPECT_EQ(Form.Graph().DisplayMode, CostFlowView);
    EXPECT_FALSE(Form->HasUnsavedChanges());
    ExpectFlowPanel();
    QTest::mouseClick(Form.Done(), Qt::LeftButton);
    EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
  }
}

TEST_F(FlowTest, TheRequiredFlowPromptTakesOneToTheMaximum) {
  MakeGraph(4, CostDiamond);
  Form.Trigger("mMinFlow");
  for (const char* answer : {"5", "0", "x", "1"}) {
    AnswerPrompt(Utf8(answer));
  }
  EXPECT_FALSE(Form.Asking());
  ASSERT_EQ(Desk.Messages.size(), 3u);
  EXPECT_EQ(Desk.Messages[0].Text, Utf8("Требуемый поток превышает максимальный = 4"));
  EXPECT_EQ(Desk.Messages[1].Text, Utf8("Введите число, больше чем 0"));
  EXPECT_EQ(Desk.Messages[2].Text, Text(ErrorTexts[NotANumberError]));
  EXPECT_EQ(Form.Status(1), Utf8("2"));

  // Cancelling ends the command with nothing shown.
  QTest::mouseClick(Form.Done(), Qt::LeftButton);
  Form.Trigger("mMinFlow");
  AnswerPrompt(std::nullopt);
  EXPECT_FALSE(Form.Panel()->isVisible());
  EXPECT_EQ(Form.Status(0), Text(StatusLabels::HasCosts));
  EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
}

TEST_F(FlowTest, NoPromptWithoutCostsOrWithoutAnyFlow) {
  struct Case {
    const char* Name;
    bool Costs;
    bool Undirected;
    const char* Message;
  };
  const Case cases[] = {
      {"no costs", false, true,
       "Матрица стоимостей не задана!\nНет всех данных для решения задачи."},
      {"sink unreachable", true, false, "Требуемый поток превышает максимальный = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(3, {{1, 2, 4, 1}, {3, 2, 1, 1}}, c.Undirected, c.Costs);
    Desk.Messages.clear();
    Form.Trigger("mMinFlow");
    ASSERT_EQ(Desk.Messages.size(), 1u) << "neither the orientation question nor a prompt";
    EXPECT_EQ(Desk.Messages[0].Text, Utf8(c.Message));
    EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_FALSE(Form.Asking());
    EXPECT_FALSE(Form.Panel()->isVisible());
    EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
  }
}

TEST_F(FlowTest, TheGraphComesBackExactlyWhenTheScratchFileCannotBeWritten) {
  // A folder in the scratch file's place: it can be neither written nor read.
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("newgraph.tgr.bak")));
  // Costs that make the total exceed 32 bits.
  MakeGraph(3, {{1, 2, 200000000, 200000000}, {2, 3, 200000000, 1}, {1, 3, 5, MaxWeight}});
  Form.Graph().Costs[2][0] = 123;  // a cost where there is no arc survives too
  const PolyGraph before = Form.Graph();
  Form.Trigger("mMinFlow");
  AnswerPrompt(Utf8("200000005"));
  EXPECT_TRUE(Desk.Messages.empty());
  // The path 1 -> 2 -> 3 at 200000001 a unit goes first, then 1 -> 3 at MaxWeight:
  // 200000000 x 200000001 + 5 x 214748363, far beyond 32 bits.
  EXPECT_EQ(Form.Status(1), Utf8("40000001273741815"));
  EXPECT_EQ(Form.Graph().Weights, before.Weights);
  EXPECT_EQ(Form.Graph().Costs, before.Costs);
  EXPECT_EQ(Flow(1, 2), 200000000);
  EXPECT_EQ(Flow(1, 3), 5);
}

// A link named like the scratch file never sends the graph into the file it points at: the
// name gets a scratch copy of its own, and the command works as ever.
TEST_F(FlowTest, TheScratchFileNeverWritesThroughALink) {
  const QString victim = QDir(Folder).filePath(Utf8("victim.txt"));
  const QString scratch = QDir(Folder).filePath(Utf8("newgraph.tgr.bak"));
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "a dangling link" : "a link to the user's file");
    QFile::remove(scratch);
    QFile::remove(victim);
    if (!dangling) {
      QFile file(victim);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("the user's own text");
    }
    ASSERT_TRUE(QFile::link(Utf8("victim.txt"), scratch));
    MakeGraph(4, CostDiamond);
    Form.Trigger("mMinFlow");
    AnswerPrompt(Utf8("3"));
    EXPECT_EQ(Form.Status(0), Utf8("Стоимость потока = "));
    EXPECT_EQ(Form.Status(1), Utf8("8"));
    EXPECT_FALSE(QFileInfo(scratch).isSymLink());
    PolyGraph copy;
    EXPECT_TRUE(copy.LoadFromFile(scratch.toStdString()));
    EXPECT_EQ(copy.VertexCount, 4);
    if (dangling) {
      EXPECT_FALSE(QFileInfo::exists(victim));
    } else {
      QFile file(victim);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), QByteArray("the user's own text"));
    }
    QTest::mouseClick(Form.Done(), Qt::LeftButton);
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
