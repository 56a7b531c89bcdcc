// One step of a work window's undo history: the document and what the window showed of it
// before and after one change, under the step's Russian name. The window shows one of the two
// states when the step is taken back or made again; the step itself only keeps them.
#pragma once

#include <QSize>
#include <QString>
#include <QUndoCommand>

#include "model/document_state.h"

// The document and the parts of the window that show it and that a step may change; the
// status bar is worked out from the document shown.
struct WorkState {
  DocumentState Document;
  bool Editing = false;
  bool ImagesOn = true;  // the Image menu ("Задать ориентацию" switches it off)
  QSize MinimumSize;
  bool operator==(const WorkState& other) const = default;
};

class DocumentStep : public QUndoCommand {
 public:
  // gesture: the mouse gesture whose movements make one step (a drag from press to release),
  // 0 for a step of its own.
  DocumentStep(const QString& name, WorkState before, WorkState after, unsigned gesture);

  const WorkState& Before() const { return BeforeState; }
  const WorkState& After() const { return AfterState; }

  // The window shows the states itself; the stack only moves its index.
  void undo() override {}
  void redo() override {}
  // The movements of one gesture join the step they started.
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  WorkState BeforeState;
  WorkState AfterState;
  unsigned Gesture = 0;
};
