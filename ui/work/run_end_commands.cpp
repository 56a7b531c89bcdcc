// The ends of the window's runs: chosen on the picture's menu of a vertex ("Сделать началом",
// "Сделать концом") or by "Начало и конец…" through the prompt panel, marked on the picture,
// followed through the document's changes, used by the shortest path and both flows.
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <algorithm>

#include "ui/work/picture_widget.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/work_form.h"
#include "view/picking.h"

namespace {

// How long the status bar shows a word about the ends.
constexpr int EndsWordMs = 6000;

}  // namespace

int TWorkForm::RunSource() const {
  return Ends.Source(Graph->VertexCount);
}

int TWorkForm::RunSink() const {
  return Ends.Sink(Graph->VertexCount);
}

QString TWorkForm::EndsSuffix() const {
  if (!Ends.Chosen()) {
    return QString();
  }
  return Text(TeachingTexts::EndsSuffix).arg(RunSource() + 1).arg(RunSink() + 1);
}

void TWorkForm::BuildRunEndItems(QMenu* algorithms) {
  mEnds = new QAction(Text(TeachingTexts::Ends.Caption), algorithms);
  mEnds->setObjectName("mEnds");
  mEnds->setToolTip(Text(TeachingTexts::Ends.Hint));
  mEnds->setStatusTip(Text(TeachingTexts::Ends.Hint));
  mEnds->setProperty("accessibleName", Text(TeachingTexts::Ends.Accessible));
  algorithms->addAction(mEnds);
  connect(mEnds, &QAction::triggered, this, [this] {
    if (mEnds->isEnabled() && mAlgor->isEnabled()) {
      mEndsClick();
    }
  });

  PictureMenu = new QMenu(this);
  PictureMenu->setObjectName("PictureMenu");
  PictureMenu->setAccessibleName(Text(TeachingTexts::PictureMenu));
  mMakeSource = PictureMenu->addAction(Text(TeachingTexts::MakeSource));
  mMakeSource->setObjectName("mMakeSource");
  mMakeSink = PictureMenu->addAction(Text(TeachingTexts::MakeSink));
  mMakeSink->setObjectName("mMakeSink");
  connect(mMakeSource, &QAction::triggered, this, [this] { ChooseEnds(MenuVertex, -1); });
  connect(mMakeSink, &QAction::triggered, this, [this] { ChooseEnds(-1, MenuVertex); });
  Picture->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Picture, &QWidget::customContextMenuRequested, this, &TWorkForm::PictureMenuAsked);
}

void TWorkForm::PictureMenuAsked(const QPoint& at) {
  // Only on a vertex, and only while the algorithms may run (not while editing the picture).
  if (!mAlgor->isEnabled() || Graph->Editing) {
    return;
  }
  const int vertex = PickVertex(*Graph, at.x(), at.y());
  if (vertex < 0) {
    return;
  }
  MenuVertex = vertex;
  PictureMenu->popup(Picture->mapToGlobal(at));
}

void TWorkForm::mEndsClick() {
  const QString proposed = QStringLiteral("%1 %2").arg(RunSource() + 1).arg(RunSink() + 1);
  AskText(Text(TeachingTexts::EndsQuestion), proposed, [this](const QString& answer) {
    const QStringList parts =
        answer.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    bool sourceOk = false;
    bool sinkOk = false;
    const int source = parts.size() == 2 ? parts[0].toInt(&sourceOk) : 0;
    const int sink = parts.size() == 2 ? parts[1].toInt(&sinkOk) : 0;
    if (!sourceOk || !sinkOk || source < 1 || sink < 1) {
      SayAboutEnds(Text(TeachingTexts::EndsRefused).arg(Graph->VertexCount));
      return;
    }
    ChooseEnds(source - 1, sink - 1);
  });
}

void TWorkForm::ChooseEnds(int source, int sink) {
  if (!Ends.Choose(*Graph, source, sink)) {
    SayAboutEnds(Text(TeachingTexts::EndsRefused).arg(Graph->VertexCount));
    return;
  }
  // A run's picture shows what it found between the ends it had: it gives way.
  EndRun();
  RedrawGraph();
  SayAboutEnds(Text(TeachingTexts::EndsChosen).arg(RunSource() + 1).arg(RunSink() + 1));
}

void TWorkForm::FollowRunEnds() {
  const int source = Ends.SourceChosen();
  const int sink = Ends.SinkChosen();
  if (Ends.Follow(*Graph)) {
    SayAboutEnds(Text(TeachingTexts::EndsFellBack).arg(std::max(1, Graph->VertexCount)));
  }
  // The marks go where their vertices now are.
  if (source != Ends.SourceChosen() || sink != Ends.SinkChosen()) {
    RedrawGraph();
  }
}

void TWorkForm::ResetRunEnds() {
  if (Ends.Chosen()) {
    Ends.Reset();
    SayAboutEnds(Text(TeachingTexts::EndsReset));
  }
}

void TWorkForm::SayAboutEnds(const QString& word) {
  Status->showMessage(word, EndsWordMs);
}
