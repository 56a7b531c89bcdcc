// GraphDocument: the one document of a work window. It owns the graph, the name it shows and
// the file it belongs to, its number (which document of the window it is), the undo history,
// whether it has unsaved changes, and the last run of an algorithm on it; it says by signals
// what changed, and the window listens and shows.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

#include "model/poly_graph.h"
#include "ui/work/document_step.h"
#include "view/shown_picture.h"

class GraphDocument : public QObject {
  Q_OBJECT

 public:
  explicit GraphDocument(QObject* parent = nullptr);

  PolyGraph& Graph() { return Document; }
  const PolyGraph& Graph() const { return Document; }
  // Whether the window holds a graph at all (none before the first new graph or load).
  bool Present() const { return GraphPresent; }

  // An empty graph in place of the old one; Replace then makes it another document.
  void NewGraph();
  // The graph was filled in place (an imported file): the window holds a graph now.
  void MarkPresent() { GraphPresent = true; }
  // Another document was put into the graph (a load, a new graph): its number changes, the
  // last run ends and the history starts afresh, clean.
  void Replace();
  // Reads the file into the graph; a refused file leaves the document as it was. On success
  // the document is replaced by the file's; on failure error holds the Russian message.
  bool Load(const QString& name, QString* error, MatrixMending* mending = nullptr);
  // Writes the graph into the file; on success the document is saved.
  bool Save(const QString& name, QString* error);
  // The document as it stands is the one in its file: the history's state now is the clean one.
  void Saved();

  // A change from before to after under its name: one step of the history (the movements of one
  // mouse gesture join one step). A change that changed nothing records nothing.
  void Edit(const QString& name, const WorkState& before, const WorkState& after, unsigned gesture);
  // A change that is no step of the history but must not close unasked (picture editing begins).
  void MarkModified();

  // Unsaved changes: the history stands off its clean state, or a change was marked since the
  // last step, save or load.
  bool Modified() const { return GraphPresent && (Marked || !History.isClean()); }
  QUndoStack& Steps() { return History; }
  const QUndoStack& Steps() const { return History; }

  // The name the caption shows, as it was given, and the file (absolute) the document was last
  // loaded from or saved to, empty for none.
  const QString& FileName() const { return Name; }
  const QString& File() const { return AbsoluteFile; }
  void SetFileName(const QString& name);
  void SetFile(const QString& file) { AbsoluteFile = file; }
  // A document that came from another tool's file: Save asks for a .tgr name first.
  bool NeedsName() const { return MustBeNamed; }
  void SetNeedsName(bool needs) { MustBeNamed = needs; }
  // Counts the documents the window has held, so that an answer never reaches another one.
  unsigned Number() const { return DocumentNumber; }

  // The last run of an algorithm on this document; none before the first and after a change.
  const std::shared_ptr<const AlgorithmRun>& LastRun() const { return Run; }
  void SetLastRun(AlgorithmRun run);
  void EndRun() { Run.reset(); }

 signals:
  void modifiedChanged(bool modified);
  // The graph is another or was changed (an edit, an undo or redo, a load).
  void graphChanged();
  void fileNameChanged(const QString& name);

 private:
  // Sends modifiedChanged when the state differs from the one last told.
  void TellModified();

  PolyGraph Document;
  bool GraphPresent = false;
  QString Name;
  QString AbsoluteFile;
  bool MustBeNamed = false;
  unsigned DocumentNumber = 0;
  QUndoStack History;
  bool Marked = false;
  bool ToldModified = false;
  std::shared_ptr<const AlgorithmRun> Run;
};
