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
#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "paint/painter_surface.h"
#include "ui/work/picture_widget.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/work_form.h"
#include "view/protocol.h"

namespace {

// The docked protocol panel widens for its table up to this width.
constexpr int MaximumProtocolWidth = 720;

}  // namespace

ShownPicture TWorkForm::PictureShown() const {
  return ShownPicture{Graph->DisplayMode, ShownStep ? Doc->LastRun() : nullptr,
                      ShownStep.value_or(AllSteps)};
}

void TWorkForm::DrawPictureOn(DrawingSurface& surface) {
  DrawShownPicture(*Graph, PictureShown(), surface);
}

void TWorkForm::DrawPictureOn(DrawingSurface& surface, const PictureStyle& style) {
  DrawShownPicture(*Graph, PictureShown(), surface, style);
}

void TWorkForm::ShowRun(AlgorithmRun run) {
  Doc->SetLastRun(std::move(run));
  ShownStep = StepCount(*Doc->LastRun());
  DrawPictureOn(*ScrSurface);
  ShowPicture();
  if (Protocol->IsOpen()) {
    ShowProtocol();
    ProtocolPlaced();
  }
}

void TWorkForm::EndRun() {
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
        } else {
          return {MenuTexts::MinFlow, ResultLabels::FlowCost, static_cast<long long>(r.Cost)};
        }
      },
      *Doc->LastRun());
  return Text(heading.Command.Accessible) + ": " + Text(heading.Label) +
         QString::number(heading.Value);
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
  Protocol->show();
  ShowProtocol();
  ProtocolPlaced();
  RedrawGraph();
  Protocol->TakeFocus();
}

void TWorkForm::ProtocolStepChosen(std::size_t step) {
  if (!Doc->LastRun()) {
    return;
  }
  ShownStep = step;
  RedrawGraph();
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
  mProtocol->setChecked(false);
  SettleFocus();
}

void TWorkForm::ProtocolPlaced() {
  if (!Protocol->IsOpen() || Protocol->Floats()) {
    SetSideWidth(0);
    return;
  }
  if (layout() != nullptr) {
    layout()->activate();
  }
  // The docked panel widens until its whole table shows, as far as the screen has room beside
  // the picture; it never narrows by itself.
  const int separator = std::max(0, width() - Picture->width() - Protocol->width());
  const int room = ScreenRoom() - (width() - SideGrowth) - separator;
  const int wanted = std::min({Protocol->PreferredWidth(), room, MaximumProtocolWidth});
  if (wanted > Protocol->width()) {
    resizeDocks({Protocol}, {wanted}, Qt::Horizontal);
    if (layout() != nullptr) {
      layout()->activate();
    }
  }
  SetSideWidth(std::max(0, width() - Picture->width()));
}
