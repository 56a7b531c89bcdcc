// The document of a work window: its graph, file, history, modified state and last run.
#include "ui/work/graph_document.h"

#include <QFile>
#include <string>
#include <utility>

#include "ui/files/file_names.h"

GraphDocument::GraphDocument(QObject* parent) : QObject(parent), History(this) {
  // Undo and redo move the history only; whatever moves it may change the modified state.
  connect(&History, &QUndoStack::indexChanged, this, [this] {
    Marked = false;
    TellModified();
    emit graphChanged();
  });
  connect(&History, &QUndoStack::cleanChanged, this, [this] { TellModified(); });
}

void GraphDocument::NewGraph() {
  Document = PolyGraph();
  GraphPresent = true;
}

void GraphDocument::Replace() {
  ++DocumentNumber;
  Run.reset();
  History.clear();
  // A cleared history keeps a clean state made unreachable before (a new or imported graph):
  // the document put in now is the clean one.
  History.setClean();
  Marked = false;
  TellModified();
  emit graphChanged();
}

bool GraphDocument::Load(const QString& name, QString* error, MatrixMending* mending) {
  std::string message;
  if (!Document.LoadFromFile(LocalFileName(name), &message, mending)) {
    if (error != nullptr) {
      *error = QString::fromStdString(message);
    }
    return false;
  }
  GraphPresent = true;
  Replace();
  return true;
}

bool GraphDocument::Save(const QString& name, QString* error) {
  std::string message;
  if (!Document.SaveToFile(LocalFileName(name), &message)) {
    if (error != nullptr) {
      *error = QString::fromStdString(message);
    }
    return false;
  }
  Saved();
  return true;
}

void GraphDocument::Saved() {
  History.setClean();
  Marked = false;
  TellModified();
}

void GraphDocument::Edit(const QString& name, const WorkState& before, const WorkState& after,
                         unsigned gesture) {
  if (after.Document == before.Document) {
    return;
  }
  Run.reset();
  History.push(new DocumentStep(name, before, after, gesture));
}

void GraphDocument::MarkModified() {
  Marked = true;
  TellModified();
}

void GraphDocument::SetFileName(const QString& name) {
  if (name == Name) {
    return;
  }
  Name = name;
  emit fileNameChanged(Name);
}

void GraphDocument::SetLastRun(AlgorithmRun run) {
  Run = std::make_shared<const AlgorithmRun>(std::move(run));
}

void GraphDocument::TellModified() {
  const bool modified = Modified();
  if (modified != ToldModified) {
    ToldModified = modified;
    emit modifiedChanged(modified);
  }
}
