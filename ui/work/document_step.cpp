#include "ui/work/document_step.h"

#include <utility>

namespace {

// The id of every step that the next movement of the same gesture may join.
constexpr int GestureStepId = 1;

}  // namespace

DocumentStep::DocumentStep(const QString& name, WorkState before, WorkState after, unsigned gesture)
    : BeforeState(std::move(before)), AfterState(std::move(after)), Gesture(gesture) {
  setText(name);
}

int DocumentStep::id() const {
  return Gesture != 0 ? GestureStepId : -1;
}

bool DocumentStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const DocumentStep*>(other);
  if (next->Gesture != Gesture || next->text() != text()) {
    return false;
  }
  AfterState = next->AfterState;
  return true;
}
