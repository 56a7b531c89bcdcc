// The File menu and closing: a new graph with a random layout, load, save, save as, close
// window and exit, and the save question that every command which could lose changes asks.
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>
#include <chrono>
#include <cmath>
#include <random>

#include "model/matrix_mending.h"
#include "paint/painter_surface.h"
#include "ui/files/file_names.h"
#include "ui/settings/recent_files.h"
#include "ui/work/import_names.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"

namespace {

// A file chosen in the Load or Save As dialog, once loaded or saved, makes its folder the
// current one; a refused or failed one leaves the current folder where it was, and so does a
// file that comes by any other way (the command line, a drop, the recent files).
void EnterFolderOf(const QString& name) {
  QDir::setCurrent(QFileInfo(QDir::current(), name).absolutePath());
}

// A fresh graph has zeros in its matrices; as a graph file would give them back, they are no
// arcs and the costs are none. Done in memory: a new graph writes no file.
void NormaliseNewGraph(PolyGraph& graph) {
  graph.FillMatrix(graph.Weights, NoEdge);
  graph.FillMatrix(graph.Costs, 0);
  graph.HasCosts = false;
  graph.EdgeCount = 0;
  graph.ComputeExtents();
}

}  // namespace

bool TWorkForm::HasUnsavedChanges() const {
  return Doc->Modified();
}

Answer TWorkForm::ConfirmSaveChanges() {
  if (!HasUnsavedChanges()) {
    return Answer::No;
  }
  // The question stands before its window: a minimised window comes back first.
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
  }
  const QString question =
      Text(WindowTexts::SaveQuestionStart) + Doc->FileName() + Text(WindowTexts::SaveQuestionEnd);
  const Answer answer =
      Dialogs.Message(this, MessageIcon::Warning, QString(), question, MessageButtons::YesNoCancel);
  if (answer == Answer::Yes && !mSaveClick()) {
    // The changes were not saved: going on would lose them.
    return Answer::Cancel;
  }
  return answer;
}

void TWorkForm::mNewClick() {
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return;
  }
  // A cancelled count leaves the document, its name included, as it was.
  AskNumber(VertexCountPrompt, 1, 10, false, [this](int count) {
    Doc->SetFileName(Text(WindowTexts::NewFileName));
    Doc->SetFile(QString());
    Doc->SetNeedsName(false);
    mEditOffClick();
    if (Doc->Present()) {
      ClearPicture(*Graph, *ScrSurface);
    }
    CreateGraph();
    // A new graph was never saved: no undo makes it unmodified.
    History->resetClean();

    std::mt19937 random(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto below = [&random](int bound) {
      return bound > 0 ? std::uniform_int_distribution<int>(0, bound - 1)(random) : 0;
    };
    const int width = PictureSize(Scr).width();
    const int height = PictureSize(Scr).height();
    for (int i = 1; i <= count; ++i) {
      // Vertex i lies within 60 % of the width and half the height, scaled by i / count.
      const int rx = static_cast<int>(std::nearbyint(i * width * 0.6 / count));
      const int ry = (i * height) / (2 * count);
      const int y = 30 + below(ry);
      const int x = 30 + below(rx);
      Graph->AddVertex(x, y);
    }
    Graph->ComputeExtents();
    NormaliseNewGraph(*Graph);
    UpdateMenus();
    mEditOnClick();
    UpdateCaptionAndStatus();
  });
}

void TWorkForm::mLoadClick() {
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return;
  }
  if (const std::optional<QString> chosen = Dialogs.OpenFileName(this)) {
    if (LoadFile(*chosen)) {
      EnterFolderOf(*chosen);
    }
  }
}

void TWorkForm::mRecentClick(const QString& file) {
  if (!RecentFiles().StillThere(file)) {
    Dialogs.Message(this, MessageIcon::None, QString(), RecentFiles::GoneText(file),
                    MessageButtons::Ok);
    return;
  }
  LoadAfterSaveQuestion(file);
}

void TWorkForm::LoadAfterSaveQuestion(const QString& file) {
  if (ConfirmSaveChanges() != Answer::Cancel) {
    LoadFile(file);
  }
}

bool TWorkForm::LoadFile(const QString& name) {
  // A file of another tool is imported, wherever it comes from (a dialog, the command line, a
  // drop, the recent files, a later start).
  if (IsImportableName(name)) {
    return ImportFile(name);
  }
  QString error;
  MatrixMending mending;
  if (!Doc->Load(name, &error, &mending)) {
    // A refused file leaves the graph, its name, the caption and the size limits as they were.
    Dialogs.Message(this, MessageIcon::None, QString(), error, MessageButtons::Ok);
    return false;
  }
  DocumentSwapped();
  if (Doc->Present()) {
    ClearPicture(*Graph, *ScrSurface);
  }
  Doc->SetFileName(name);
  // The document keeps its file by its full path, whatever the current folder does later.
  Doc->SetFile(AbsoluteFileName(name));
  Doc->SetNeedsName(false);
  FitMinimumSizeToPicture();
  mEditOffClick();
  Graph->Editing = false;
  UpdateMenus();
  RedrawGraph();
  UpdateCaptionAndStatus();
  RecentFiles().Add(Doc->File());
  if (mending.Any()) {
    // Said once, after the graph shows: the picture, the counts and a save are of the mended
    // graph.
    Dialogs.Message(this, MessageIcon::Information, QString(),
                    Text(WindowTexts::MendedStart) + name + Text(WindowTexts::MendedEnd) +
                        QString::fromStdString(MendingText(mending, ";\n")) + ".",
                    MessageButtons::Ok);
  }
  return true;
}

bool TWorkForm::mSaveClick() {
  if (Doc->FileName().isEmpty() || Doc->NeedsName()) {
    // A document never named (or imported) is given a name first.
    return mSaveAsClick();
  }
  // A document loaded or saved before is written to its own file; a new one (or one renamed by
  // Save As) to its name in the current folder, asking before it replaces another file.
  const QString target = Doc->File().isEmpty() ? AbsoluteFileName(Doc->FileName()) : Doc->File();
  if (Doc->File().isEmpty() && QFileInfo::exists(target)) {
    const QString question = Text(WindowTexts::ReplaceQuestionStart) + Doc->FileName() +
                             Text(WindowTexts::ReplaceQuestionEnd);
    if (Dialogs.Message(this, MessageIcon::Warning, QString(), question, MessageButtons::YesNo) !=
        Answer::Yes) {
      return false;
    }
  }
  QString error;
  if (!Doc->Save(target, &error)) {
    Dialogs.Message(this, MessageIcon::None, QString(), error, MessageButtons::Ok);
    return false;
  }
  Doc->SetFile(target);
  RecentFiles().Add(Doc->File());
  RedrawGraph();
  DocumentSaved();
  return true;
}

bool TWorkForm::mSaveAsClick() {
  const std::optional<QString> chosen = Dialogs.SaveFileName(this, Doc->FileName());
  if (!chosen) {
    return false;
  }
  const QString oldName = Doc->FileName();
  const QString oldFile = Doc->File();
  const bool neededName = Doc->NeedsName();
  Doc->SetNeedsName(false);
  QString name = *chosen;
  const bool appended = !name.endsWith(QStringLiteral(".tgr"), Qt::CaseSensitive);
  if (appended) {
    // The name saved is not the one the dialog asked about: the save asks if it is taken.
    name += QStringLiteral(".tgr");
    Doc->SetFile(QString());
  } else {
    // The dialog has already asked about replacing the very file chosen there.
    Doc->SetFile(AbsoluteFileName(name));
  }
  Doc->SetFileName(name);
  if (!mSaveClick()) {
    // The document still belongs to its old file.
    Doc->SetFileName(oldName);
    Doc->SetFile(oldFile);
    Doc->SetNeedsName(neededName);
    return false;
  }
  EnterFolderOf(Doc->FileName());
  SetCaption();
  RedrawGraph();
  return true;
}

void TWorkForm::mExiterClick() {
  close();
}

void TWorkForm::mExitAllClick() {
  if (ConfirmSaveChanges() != Answer::Cancel) {
    emit ExitAsked();
  }
}

void TWorkForm::SetLastOpenWindow(bool last, bool programLivesOn) {
  LastOpen = last;
  ProgramLivesOn = programLivesOn;
}

void TWorkForm::CloseWithProgram() {
  ClosingWithProgram = true;
  close();
}

bool TWorkForm::FormCloseQuery() {
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return false;
  }
  if (!LastOpen) {
    return true;
  }
  const Answer quit = Dialogs.Message(this, MessageIcon::Warning, QString(),
                                      Text(PromptTexts[QuitQuestion]), MessageButtons::YesNoCancel);
  if (quit == Answer::Cancel) {
    return false;
  }
  if (quit == Answer::Yes) {
    // The shell ends the program, closing this window with the others, unless a save question
    // of another window was cancelled.
    emit ProgramEndAsked();
    return ClosingWithProgram;
  }
  // With nowhere for the program to live on, the last window stays.
  return ProgramLivesOn;
}

void TWorkForm::FormClose() {
  // A question still waiting here gives up instead of waiting on a hidden window; a floating
  // protocol panel goes with the window.
  VprPanel->Cancel();
  Protocol->hide();
  hide();
  emit Closed(Tag());
}
