// Practising a run ("Алгоритмы" → "Тренажёр"): the student does the steps on the picture and
// the practice (practice/practice_run.h) checks each. A right answer is drawn as the step; a
// wrong one is drawn apart for a moment and explained in the panel; any change of the
// document, or closing the panel, ends the practice.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <utility>

#include "paint/painter_surface.h"
#include "ui/work/picture_widget.h"
#include "ui/work/practice_panel.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"
#include "view/picking.h"
#include "view/protocol.h"

namespace {

// How long a wrong answer stays drawn apart.
constexpr int WrongShownMs = 900;
// TColor keeps red in its lowest byte, so 0x0000FF is red 255, green 0, blue 0.
constexpr TColor WrongColour = 0x0000FF;   // red
constexpr TColor PickedColour = 0x00A000;  // green: a vertex of the answer being given

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Runs once per form: the menu, the hidden panel and the connections stay for good, and a practice
// only comes and goes in Practice. The slots therefore have to cope with a signal that arrives
// while Practice is null.
void TWorkForm::BuildPracticeItems(QMenu* algorithms) {
  namespace T = TeachingTexts;
  mPractice = algorithms->addMenu(Text(T::Practice));
  mPractice->setObjectName("mPractice");
  mPractice->setAccessibleName(Text(T::Practice));
  mPractice->menuAction()->setObjectName("mPracticeItem");
  const std::pair<const char*, const char*> names[] = {{"mPracticePath", T::PracticePath},
                                                       {"mPracticeTree", T::PracticeTree},
                                                       {"mPracticeColours", T::PracticeColours},
                                                       {"mPracticeFlow", T::PracticeFlow}};
  // Matched with names by index: k = 2 joins mPracticeColours to Colouring. A new kind needs an
  // entry in both lists, a higher loop bound and a title in StartPractice.
  const PracticeKind kinds[] = {PracticeKind::ShortestPath, PracticeKind::SpanningTree,
                                PracticeKind::Colouring, PracticeKind::MaxFlow};
  for (int k = 0; k < 4; ++k) {
    QAction* action = mPractice->addAction(Text(names[k].second));
    action->setObjectName(QString::fromLatin1(names[k].first));
    const PracticeKind kind = kinds[k];
    // kind is captured by value because it ends with the loop's pass. The conditions are tested
    // when the item is chosen, not when the menu is built.
    connect(action, &QAction::triggered, this, [this, kind] {
      if (mAlgor->isEnabled() && Doc->Present()) {
        StartPractice(kind);
      }
    });
  }

  Practising = new PracticePanel(this);
  addDockWidget(Qt::LeftDockWidgetArea, Practising);
  Practising->hide();
  connect(Practising, &PracticePanel::ColourChosen, this, &TWorkForm::PracticeColour);
  connect(Practising, &PracticePanel::PathDone, this, &TWorkForm::PracticePathDone);
  connect(Practising, &PracticePanel::AmountGiven, this, &TWorkForm::PracticeAmount);
  connect(Practising, &PracticePanel::HintAsked, this, &TWorkForm::PracticeHint);
  connect(Practising, &PracticePanel::CopyAsked, this, &TWorkForm::PracticeCopyClick);
  connect(Practising, &PracticePanel::Closed, this, &TWorkForm::PracticeClosed);
  connect(Picture, &PictureWidget::MousePressed, this, &TWorkForm::PracticeMouse);
}

// Practice has to exist before the panel gets its counts and its question, since both are read
// from it. Vertices picked in an earlier practice are dropped, or they would begin the first
// answer of this one.
void TWorkForm::StartPractice(PracticeKind kind) {
  EndRun();
  Practice = std::make_unique<PracticeRun>(*Graph, kind, RunSource(), RunSink());
  PracticePicked.clear();
  // Indexed by the numeric value of kind, so the titles must stand in the order of PracticeKind's
  // values.
  const char* titles[] = {TeachingTexts::PracticePath, TeachingTexts::PracticeTree,
                          TeachingTexts::PracticeColours, TeachingTexts::PracticeFlow};
  Practising->Start(Text(titles[static_cast<int>(kind)]), kind == PracticeKind::Colouring,
                    kind == PracticeKind::MaxFlow);
  Practising->show();
  Practising->SetCounts(FromUtf8(Practice->Summary()));
  AskPractice();
  RedrawGraph();
}

// Builds what is to be drawn from a copy of the run so far, so the practice itself stays
// unchanged. Gives nullopt when no practice is on.
std::optional<ShownPicture> TWorkForm::PracticePicture() const {
  if (!Practice) {
    return std::nullopt;
  }
  ShownPicture shown;
  shown.View = Practice->Kind() == PracticeKind::MaxFlow ? FlowView : Graph->DisplayMode;
  AlgorithmRun run = Practice->RunSoFar();
  shown.Step = AllSteps;
  // The search under way is drawn as its replay draws it: every label beside its vertex.
  if (auto* path = std::get_if<ShortestPathResult>(&run);
      path != nullptr && !Practice->Finished()) {
    // The labels now (before the first step: the start's 0) as one more step, and another
    // after it, so that the picture is that of a search under way.
    ShortestPathStep now;
    // Both steps go into the local copy of the run. With 3 steps done the list grows to 5 and Step
    // becomes 4, so one step still lies ahead of the one shown.
    now.Labels = path->Labels;
    path->Steps.push_back(now);
    path->Steps.push_back(now);
    shown.Step = path->Steps.size() - 1;
  }
  shown.Run = std::make_shared<const AlgorithmRun>(std::move(run));
  // Until the end the whole graph lies faintly beneath, so that the student sees every arc the
  // next step may take, with its weight or its capacity; the colouring draws every edge of its
  // own. The end is the command's own picture.
  shown.Underlay = !Practice->Finished() && Practice->Kind() != PracticeKind::Colouring;
  if (Ends.Chosen()) {
    shown.SourceMark = RunSource();
    shown.SinkMark = RunSink();
  }
  return shown;
}

// Puts the next question from the current state of Practice and PracticePicked, so it has to be
// called after both are up to date. Vertices are counted from 0 inside and from 1 in the texts:
// vertex 4 is asked about as 5.
void TWorkForm::AskPractice() {
  namespace T = TeachingTexts;
  if (Practice->Finished()) {
    Practising->Finish(FromUtf8(Practice->Summary()));
    return;
  }
  switch (Practice->Kind()) {
    case PracticeKind::ShortestPath:
      Practising->Ask(Text(T::AskVertex));
      break;
    case PracticeKind::SpanningTree:
      // An edge is given in two clicks; an empty PracticePicked means that the first end is still
      // to come.
      Practising->Ask(PracticePicked.empty()
                          ? Text(T::AskEdge)
                          : Text(T::AskEdgeSecond).arg(PracticePicked.front() + 1));
      break;
    case PracticeKind::Colouring:
      Practising->Ask(Text(T::AskColour).arg(Practice->VertexAsked() + 1));
      break;
    case PracticeKind::MaxFlow:
      Practising->Ask(Practice->AsksAmount()
                          ? Text(T::AskAmount).arg(FromUtf8(VertexList(PracticePicked, " → ")))
                          : Text(T::AskPath).arg(FromUtf8(VertexList(PracticePicked, " → "))));
      break;
  }
}

// Every answer, clicked, typed or hinted, passes through here. The text is the line for the
// panel's list of steps and is used only when a right answer completes a step.
void TWorkForm::PracticeAnswered(const PracticeAnswer& answer, const QString& text) {
  const PracticeVerdict verdict = Practice->Answer(answer);
  Practising->SetCounts(FromUtf8(Practice->Summary()));
  if (verdict.Right) {
    Practising->Say(Text(TeachingTexts::Right));
    // A step of the flow practice takes two answers, the path and then its amount. If the amount
    // is asked after a right answer, only the path has been accepted: no line is added yet, and
    // the picked vertices are kept because the amount's line will name them.
    const bool flowPath = Practice->Kind() == PracticeKind::MaxFlow && Practice->AsksAmount();
    Practising->AskAmount(flowPath);
    if (!flowPath) {
      Practising->AddStep(text);
      PracticePicked.clear();
    }
    // A path whose amount is asked stays green.
    RedrawPractice();
    AskPractice();
    return;
  }
  Practising->Say(FromUtf8(verdict.Why));
  // The wrong answer drawn apart over the picture, until the next repaint a moment later.
  RedrawGraph();
  // The field that is filled in tells what was answered, so an answer must leave an unused Vertex
  // and Edge.first negative, or a later branch is never reached.
  if (answer.Vertex >= 0 && answer.Vertex < Graph->VertexCount) {
    DrawVertex(*Graph, *ScrSurface, answer.Vertex, WrongColour);
  } else if (answer.Edge.first >= 0) {
    // Red, so that it does not pass for an edge taken.
    PictureStyle wrong = StyleOf(*Graph);
    // Set on a local style, so the next redraw has the usual colour again.
    wrong.LabelFont.Color = WrongColour;
    DrawEdge(*Graph, *ScrSurface, wrong, true, answer.Edge.first, answer.Edge.second);
    DrawVertex(*Graph, *ScrSurface, answer.Edge.first, WrongColour);
    DrawVertex(*Graph, *ScrSurface, answer.Edge.second, WrongColour);
  } else if (Practice->Kind() == PracticeKind::Colouring) {
    // A colour answer names no vertex, so the one that was asked about is marked.
    DrawVertex(*Graph, *ScrSurface, Practice->VertexAsked(), WrongColour);
  } else {
    for (const int v : answer.Path) {
      if (v >= 0 && v < Graph->VertexCount) {
        DrawVertex(*Graph, *ScrSurface, v, WrongColour);
      }
    }
  }
  ShowPicture();
  // A wrong answer has to be given again from its first click. Only while an amount is asked does
  // the path stay, as it has already been accepted.
  if (Practice->Kind() != PracticeKind::MaxFlow || !Practice->AsksAmount()) {
    PracticePicked.clear();
  }
  // The vertices clicked meanwhile for the next answer stay green.
  QTimer::singleShot(WrongShownMs, this, [this] {
    // The practice may have been closed during the wait. With the form as context, the timer's
    // call is dropped if the form is destroyed first.
    if (Practice) {
      RedrawPractice();
    }
  });
  AskPractice();
}

// PracticePicture does not include the picked vertices, so they are painted over the graph after
// it is redrawn and before the picture is shown.
void TWorkForm::RedrawPractice() {
  RedrawGraph();
  for (const int v : PracticePicked) {
    DrawVertex(*Graph, *ScrSurface, v, PickedColour);
  }
  ShowPicture();
}

void TWorkForm::PracticeMouse(Qt::MouseButton button, bool, int x, int y) {
  if (!Practice || Graph->Editing || button != Qt::LeftButton || Practice->Finished()) {
    return;
  }
  const int v = PickVertex(*Graph, x, y);
  // A click beside the vertices is no answer and costs nothing.
  if (v < 0) {
    return;
  }
  namespace T = TeachingTexts;
  switch (Practice->Kind()) {
    case PracticeKind::ShortestPath: {
      PracticeAnswer answer;
      answer.Vertex = v;
      PracticeAnswered(answer, Text(T::VertexAnswer).arg(v + 1));
      break;
    }
    case PracticeKind::SpanningTree:
      if (PracticePicked.empty()) {
        PracticePicked.push_back(v);
        DrawVertex(*Graph, *ScrSurface, v, PickedColour);
        ShowPicture();
        AskPractice();
      } else {
        PracticeAnswer answer;
        // The edge is passed on in the order of the clicks, and only the text is sorted: clicks on
        // 4 and then 1 give the edge {4, 1}, written with 1 first.
        answer.Edge = {PracticePicked.front(), v};
        PracticeAnswered(
            answer,
            Text(T::EdgeAnswer)
                .arg(FromUtf8(EdgeText({std::min(answer.Edge.first, answer.Edge.second),
                                        std::max(answer.Edge.first, answer.Edge.second)}))));
      }
      break;
    // Colours are chosen in the panel and arrive through PracticeColour.
    case PracticeKind::Colouring:
      break;
    case PracticeKind::MaxFlow:
      // Clicks only lengthen the path, which is judged when PracticePathDone sends it. Once its
      // amount is asked, the path no longer changes.
      if (!Practice->AsksAmount()) {
        PracticePicked.push_back(v);
        DrawVertex(*Graph, *ScrSurface, v, PickedColour);
        ShowPicture();
        AskPractice();
      }
      break;
  }
}

void TWorkForm::PracticeColour(int colour) {
  if (!Practice || Practice->Kind() != PracticeKind::Colouring || Practice->Finished()) {
    return;
  }
  PracticeAnswer answer;
  answer.Colour = colour;
  // Read before the answer is given, so that the line names the vertex this colour was meant for.
  const int v = Practice->VertexAsked();
  PracticeAnswered(answer,
                   Text(TeachingTexts::ColourAnswer).arg(v + 1).arg(FromUtf8(ColourText(colour))));
}

void TWorkForm::PracticePathDone() {
  if (!Practice || Practice->Kind() != PracticeKind::MaxFlow || Practice->AsksAmount()) {
    return;
  }
  PracticeAnswer answer;
  answer.Path = PracticePicked;
  // No text is needed, because the step's line is written when the amount is right.
  PracticeAnswered(answer, QString());
}

void TWorkForm::PracticeAmount(std::int64_t amount) {
  if (!Practice || !Practice->AsksAmount()) {
    return;
  }
  PracticeAnswer answer;
  answer.Amount = amount;
  // Built while PracticePicked still holds the path, since a right amount clears it.
  const QString text =
      Text(TeachingTexts::FlowAnswer).arg(FromUtf8(VertexList(PracticePicked, " → "))).arg(amount);
  PracticeAnswered(answer, text);
}

// Gives the practice's own answer by the same way as the student's, so it is checked, drawn and
// listed like any other.
void TWorkForm::PracticeHint() {
  if (!Practice || Practice->Finished()) {
    return;
  }
  const PracticeAnswer answer = Practice->Hint();
  namespace T = TeachingTexts;
  switch (Practice->Kind()) {
    case PracticeKind::ShortestPath:
      PracticeAnswered(answer, Text(T::VertexAnswer).arg(answer.Vertex + 1));
      break;
    case PracticeKind::SpanningTree:
      // The hint brings both ends, so a first end already clicked is dropped.
      PracticePicked.clear();
      PracticeAnswered(answer, Text(T::EdgeAnswer).arg(FromUtf8(EdgeText(answer.Edge))));
      break;
    case PracticeKind::Colouring:
      PracticeColour(answer.Colour);
      break;
    case PracticeKind::MaxFlow:
      if (Practice->AsksAmount()) {
        PracticeAmount(answer.Amount);
      } else {
        // Taken over as if the student had clicked it, so that the path turns green and the
        // amount's question and line can name it.
        PracticePicked = answer.Path;
        PracticeAnswered(answer, QString());
      }
      break;
  }
  Practising->SetCounts(FromUtf8(Practice->Summary()));
}

void TWorkForm::PracticeCopyClick() {
  Dialogs.SetClipboardText(Practising->StepsText());
}

void TWorkForm::PracticeClosed() {
  // Dropped before the redraw, so that PracticePicture has nothing more to give.
  Practice.reset();
  PracticePicked.clear();
  RedrawGraph();
  SettleFocus();
}

// May be called when no practice is on. Practice is reset before the panel is hidden, so a slot
// that hiding might set off finds none. Unlike PracticeClosed, it leaves the redrawing and the
// focus to the caller.
void TWorkForm::EndPractice() {
  if (!Practice) {
    return;
  }
  Practice.reset();
  PracticePicked.clear();
  if (Practising->IsOpen()) {
    Practising->hide();
  }
}
