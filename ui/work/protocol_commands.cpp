// The protocol panel's part of the window: the last run of an algorithm, what the picture
// shows of it, the replay step by step, and the protocol's copy.
//
// When a run's picture ends:
//   - a path, a tree or a colouring at the next repaint, a flow when its view ends (the matrix
//     panel closed), as without the panel;
//   - while the protocol panel is open, never by a repaint: the picture shows the step chosen
//     in the panel, until the panel closes or another run replaces it;
//   - at once with the run itself, on any change of the document (an edit, an undo, a new
//     graph, a load) and when picture editing begins.
#include <QAction>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "paint/painter_surface.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/work_form.h"
#include "view/protocol.h"

namespace {

// The docked protocol panel widens for its table up to this width.
constexpr int MaximumProtocolWidth = 720;

}  // namespace

ShownPicture TWorkForm::PictureShown() const {
  if (std::optional<ShownPicture> practice = PracticePicture()) {
    return *practice;
  }
  ShownPicture shown{Graph->DisplayMode, ShownStep ? Doc->LastRun() : nullptr,
                     ShownStep.value_or(AllSteps)};
  if (Ends.Chosen()) {
    shown.SourceMark = RunSource();
    shown.SinkMark = RunSink();
  }
  return shown;
}

void TWorkForm::DrawPictureOn(DrawingSurface& surface) {
  DrawShownPicture(*Graph, PictureShown(), surface);
}

void TWorkForm::DrawPictureOn(DrawingSurface& surface, const PictureStyle& style) {
  DrawShownPicture(*Graph, PictureShown(), surface, style);
}

void TWorkForm::ShowRun(AlgorithmRun run) {
  EndPractice();  // a command's run takes the picture
  Doc->SetLastRun(std::move(run));
  // The ends a path or a flow ran between, where the user chose them.
  LastRunEnds = std::holds_alternative<SpanningTreeResult>(*Doc->LastRun()) ||
                        std::holds_alternative<ColouringResult>(*Doc->LastRun()) ||
                        std::holds_alternative<ComponentsResult>(*Doc->LastRun()) ||
                        std::holds_alternative<AllDistancesResult>(*Doc->LastRun())
                    ? QString()
                    : EndsSuffix();
  ShownStep = StepCount(*Doc->LastRun());
  DrawPictureOn(*ScrSurface);
  ShowPicture();
  if (Protocol->IsOpen()) {
    ShowProtocol();
    ProtocolPlaced();
  }
}

void TWorkForm::EndRun() {
  EndPractice();
  if (!Doc->LastRun()) {
    return;
  }
  const bool shown = ShownStep.has_value();
  Doc->EndRun();
  ShownStep.reset();
  Protocol->ShowNoRun();
  // The picture no longer shows what the run found, also where the change itself has already
  // redrawn it.
  if (shown) {
    RedrawGraph();
  }
}

bool TWorkForm::ReplayOnScreen() const {
  return Doc->LastRun() != nullptr && Protocol != nullptr && Protocol->IsOpen();
}

void TWorkForm::EndPassingRun() {
  if (!ShownStep || ReplayOnScreen()) {
    return;
  }
  const std::uint8_t view = Doc->LastRun() ? ViewOf(*Doc->LastRun()) : 0;
  if (view == 0 || view != Graph->DisplayMode) {
    ShownStep.reset();
  }
}

QString TWorkForm::RunHeading() const {
  if (std::optional<QString> heading = GraphRunHeading(*Doc->LastRun())) {
    return *heading;
  }
  struct Heading {
    const MenuText& Command;
    const char* Label;
    long long Value;
  };
  const Heading heading = std::visit(
      [](const auto& r) -> Heading {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, ShortestPathResult>) {
          return {MenuTexts::Dejkstra, ResultLabels::ShortestPath, r.Length};
        } else if constexpr (std::is_same_v<R, SpanningTreeResult>) {
          return {MenuTexts::Prim, ResultLabels::SpanningTree, r.Weight};
        } else if constexpr (std::is_same_v<R, ColouringResult>) {
          return {MenuTexts::Colors, ResultLabels::Colours, r.Colours};
        } else if constexpr (std::is_same_v<R, MaxFlowResult>) {
          return {MenuTexts::FF, ResultLabels::MaxFlow, r.Value};
        } else if constexpr (std::is_same_v<R, MinCostFlowResult>) {
          return {MenuTexts::MinFlow, ResultLabels::FlowCost, static_cast<long long>(r.Cost)};
        } else {
          return {MenuTexts::Algor, "", 0};  // headed by GraphRunHeading above
        }
      },
      *Doc->LastRun());
  return Text(heading.Command.Accessible) + ": " + Text(heading.Label) +
         QString::number(heading.Value) + LastRunEnds;
}

void TWorkForm::ShowProtocol() {
  if (!Doc->LastRun()) {
    Protocol->ShowNoRun();
    return;
  }
  // A run whose picture has gone comes back as its command drew it.
  if (!ShownStep) {
    ShownStep = StepCount(*Doc->LastRun());
  }
  Protocol->ShowRun(RunHeading(), ProtocolOf(*Doc->LastRun()), *ShownStep);
}

void TWorkForm::mProtocolClick() {
  if (Protocol->IsOpen()) {
    Protocol->close();  // as its own button: Closed follows
    return;
  }
  // A floating panel comes back where it was, wherever the window system would place it anew.
  const QPoint floatingPlace = Protocol->pos();
  Protocol->show();
  if (Protocol->isFloating()) {
    Protocol->move(floatingPlace);
  }
  ShowProtocol();
  ProtocolPlaced();
  RedrawGraph();
  Protocol->TakeFocus();
}

void TWorkForm::ProtocolStepChosen(std::size_t step) {
  if (!Doc->LastRun()) {
    return;
  }
  if (Protocol->Playing() && Graph->DisplayMode != PlayedView) {
    Protocol->StopPlaying();
  }
  ShownStep = step;
  RedrawGraph();
  ShowDistancesStep();
  ShowStepFlows();
}

void TWorkForm::ShowStepFlows() {
  if (!Doc->LastRun() || !MtrPanel->IsShown() || MtrPanel->IsApplicable() ||
      (Graph->DisplayMode != FlowView && Graph->DisplayMode != CostFlowView)) {
    return;
  }
  const std::size_t step = ShownStep.value_or(AllSteps);
  std::optional<ContMatrix> flows = std::visit(
      [step](const auto& r) -> std::optional<ContMatrix> {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MaxFlowResult> || std::is_same_v<R, MinCostFlowResult>) {
          return step >= r.Paths.size() ? r.Flows : r.FlowsAfter(step);
        } else {
          return std::nullopt;
        }
      },
      *Doc->LastRun());
  if (!flows) {
    return;
  }
  // The graph keeps its final flows; the grid is filled with the step's.
  Graph->FillGrid(MtrPanel->Grid(), *flows);
}

void TWorkForm::ProtocolCopyClick() {
  if (!Doc->LastRun()) {
    return;
  }
  const std::string text = ProtocolText(RunHeading().toStdString(), ProtocolOf(*Doc->LastRun()));
  Dialogs.SetClipboardText(QString::fromStdString(text));
}

void TWorkForm::ProtocolClosed() {
  // The replay ends: a flow whose view lasts shows as its command drew it, a path, a tree or a
  // colouring goes with the repaint.
  if (ShownStep && Doc->LastRun()) {
    ShownStep = StepCount(*Doc->LastRun());
  }
  SetSideWidth(0);
  RedrawGraph();
  ShowDistancesStep();
  ShowStepFlows();
  mProtocol->setChecked(false);
  SettleFocus();
}

void TWorkForm::ProtocolPlaced() {
  if (!Protocol->IsOpen() || Protocol->Floats()) {
    SetSideWidth(0);
    // A floating panel widens until its whole table shows, as far as its screen allows.
    if (Protocol->IsOpen() && Protocol->screen() != nullptr) {
      const int room = Protocol->screen()->availableGeometry().width() -
                       (Protocol->frameGeometry().width() - Protocol->width());
      const int wanted = std::min(Protocol->PreferredWidth(), room);
      if (wanted > Protocol->width()) {
        Protocol->resize(wanted, Protocol->height());
      }
    }
    return;
  }
  if (layout() != nullptr) {
    layout()->activate();
  }
  // The docked panel widens until its whole table shows, as far as the screen has room beside
  // the picture; it never narrows by itself.
  const int separator = std::max(0, width() - Picture->width() - Protocol->width());
  // Where the screen has too little room for the window to grow, the panel takes what the
  // picture can spare above the least width it keeps.
  const int room = ScreenRoom() - (minimumWidth() - SideWidth) - separator;
  const int wanted = std::max(Protocol->width(),
                              std::min({Protocol->PreferredWidth(), room, MaximumProtocolWidth}));
  // The window grows first, so that the panel takes its room from the window's new width and
  // not from the picture; then the panel widens into it.
  SetSideWidth(wanted + separator);
  if (wanted > Protocol->width()) {
    resizeDocks({Protocol}, {wanted}, Qt::Horizontal);
    if (layout() != nullptr) {
      layout()->activate();
    }
  }
}
