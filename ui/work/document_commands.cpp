// The File menu and closing: a new graph with a random layout, load, save, save as, close
// window and exit, and the save question that every command which could lose changes asks.
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cmath>
#include <random>

#include "ui/shell/main_form.h"
#include "ui/work/painter_surface.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

// The save question; the line break keeps the question on two lines.
const char* const SaveQuestionStart = "Сохранить изменения в файле \n";
const char* const SaveQuestionEnd = " ?";
// Asked before a file that did not come from this document is replaced.
const char* const ReplaceQuestionStart = "Файл ";
const char* const ReplaceQuestionEnd = " уже существует. Заменить его?";

std::string LocalName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

QString AbsoluteName(const QString& name) {
  return QFileInfo(QDir::current(), name).absoluteFilePath();
}

// A file loaded or saved through a dialog makes its folder the current one; a refused or
// failed one leaves the current folder where it was.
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

Answer TWorkForm::ConfirmSaveChanges() {
  if (!(GraphPresent && Modified)) {
    return Answer::No;
  }
  const QString question = Text(SaveQuestionStart) + CurrentFileName + Text(SaveQuestionEnd);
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
  int count = 10;
  if (!AskNumber(2, 1, count)) {
    return;  // a cancelled count leaves the document, its name included, as it was
  }
  CurrentFileName = Text(WindowTexts::NewFileName);
  DocumentFile.clear();
  mEditOffClick();
  if (GraphPresent) {
    Graph->ClearPicture();
  }
  CreateGraph();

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
}

void TWorkForm::mLoadClick() {
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return;
  }
  if (const std::optional<QString> chosen = Dialogs.OpenFileName(this)) {
    LoadFile(*chosen);
  }
}

bool TWorkForm::LoadFile(const QString& name) {
  std::string error;
  if (!Graph->LoadFromFile(LocalName(name), &error)) {
    // A refused file leaves the graph, its name, the caption and the size limits as they were.
    Dialogs.Message(this, MessageIcon::None, QString(), QString::fromStdString(error),
                    MessageButtons::Ok);
    return false;
  }
  if (GraphPresent) {
    Graph->ClearPicture();
  }
  CurrentFileName = name;
  DocumentFile = AbsoluteName(name);
  EnterFolderOf(name);
  FitMinimumSizeToPicture();
  mEditOffClick();
  Graph->Editing = false;
  UpdateMenus();
  GraphPresent = true;
  Modified = false;
  RedrawGraph();
  UpdateCaptionAndStatus();
  return true;
}

bool TWorkForm::mSaveClick() {
  const QString target = AbsoluteName(CurrentFileName);
  if (QFileInfo::exists(target) && target != DocumentFile) {
    const QString question =
        Text(ReplaceQuestionStart) + CurrentFileName + Text(ReplaceQuestionEnd);
    if (Dialogs.Message(this, MessageIcon::Warning, QString(), question, MessageButtons::YesNo) !=
        Answer::Yes) {
      return false;
    }
  }
  std::string error;
  if (!Graph->SaveToFile(LocalName(CurrentFileName), &error)) {
    Dialogs.Message(this, MessageIcon::None, QString(), QString::fromStdString(error),
                    MessageButtons::Ok);
    return false;
  }
  DocumentFile = target;
  RedrawGraph();
  Modified = false;
  return true;
}

void TWorkForm::mSaveAsClick() {
  const std::optional<QString> chosen = Dialogs.SaveFileName(this, CurrentFileName);
  if (!chosen) {
    return;
  }
  const QString oldName = CurrentFileName;
  const QString oldFile = DocumentFile;
  QString name = *chosen;
  const bool appended = !name.endsWith(QStringLiteral(".tgr"), Qt::CaseSensitive);
  if (appended) {
    name += QStringLiteral(".tgr");
  } else {
    // The dialog has already asked about replacing the very file chosen there.
    DocumentFile = AbsoluteName(name);
  }
  CurrentFileName = name;
  if (!mSaveClick()) {
    // The document still belongs to its old file.
    CurrentFileName = oldName;
    DocumentFile = oldFile;
    return;
  }
  EnterFolderOf(CurrentFileName);
  setWindowTitle(Text(WindowTexts::Caption) + QString::number(Tag()) + QStringLiteral(" - ") +
                 CurrentFileName);
  RedrawGraph();
}

void TWorkForm::mExiterClick() {
  AnswerCancelled = true;  // a prompt that waits in this window gives up
  close();
}

void TWorkForm::mExitAllClick() {
  if (ConfirmSaveChanges() != Answer::Cancel && Shell) {
    Shell->ExiterClick();
  }
}

bool TWorkForm::FormCloseQuery() {
  if (ClosingWithProgram) {
    return true;
  }
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return false;
  }
  if (Shell && Shell->WindowCount() == 1) {
    const Answer quit = Dialogs.Message(this, MessageIcon::Warning, QString(), Text(PromptTexts[4]),
                                        MessageButtons::YesNoCancel);
    if (quit == Answer::Cancel) {
      return false;
    }
    if (quit == Answer::Yes) {
      Shell->CloseProgram();
    }
  }
  return true;
}

void TWorkForm::FormClose() {
  if (Shell) {
    Shell->WindowClosed(Tag());
  }
}
