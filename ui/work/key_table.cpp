/*
 * Decides what a work window does with a key by looking up the key together with the kind of
 * control that has the focus. The rules are one constant table, and the lookup reads nothing else,
 * so the same key and focus give the same route whatever the state of the window. The lookup
 * performs no action: it hands back an effect and whether the focused control handles the key
 * afterwards, and carrying both out is left to the caller.
 */
#include "ui/work/key_table.h"

#include <Qt>
#include <iterator>

namespace {

// One row of the table: Key and Focus are what is matched, Effect and Own are what is returned.
struct KeyRule {
  // Rows are written with Return and Tab; a row for Enter or Backtab would never match, as the
  // lookup replaces both beforehand.
  int Key;
  KeyFocus Focus;
  KeyEffect Effect;
  OwnHandling Own;
};

using F = KeyFocus;
using E = KeyEffect;
using O = OwnHandling;

// Every key not in the table is the focused control's alone.
constexpr KeyRule KeyTable[] = {
    // key             focus            effect            own handling after it
    {Qt::Key_Return, F::Answer, E::AcceptPrompt, O::No},
    {Qt::Key_Escape, F::Answer, E::CancelPrompt, O::No},

    {Qt::Key_Return, F::PromptButton, E::PressButton, O::No},
    {Qt::Key_Escape, F::PromptButton, E::CancelPrompt, O::No},
    {Qt::Key_Home, F::PromptButton, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::PromptButton, E::MatrixKey, O::No},

    {Qt::Key_Return, F::CellEditor, E::MatrixKey, O::No},
    {Qt::Key_Escape, F::CellEditor, E::MatrixKey, O::No},
    {Qt::Key_Tab, F::CellEditor, E::MatrixKey, O::Yes},  // then the grid's own move
    {Qt::Key_Home, F::CellEditor, E::MatrixKey, O::UnlessCellMoved},
    {Qt::Key_Delete, F::CellEditor, E::MatrixKey, O::UnlessCellMoved},

    {Qt::Key_Return, F::Grid, E::MatrixKey, O::No},
    {Qt::Key_Escape, F::Grid, E::MatrixKey, O::No},
    {Qt::Key_Tab, F::Grid, E::MatrixKey, O::Yes},  // then the grid's own move
    {Qt::Key_Home, F::Grid, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::Grid, E::MatrixKey, O::No},

    {Qt::Key_Return, F::MatrixButton, E::PressButton, O::No},
    {Qt::Key_Escape, F::MatrixButton, E::MatrixKey, O::No},
    {Qt::Key_Home, F::MatrixButton, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::MatrixButton, E::MatrixKey, O::No},

    // The protocol panel replays the run by the arrows; the keys of the matrix panel it leaves
    // to the window, as the window's own controls do.
    {Qt::Key_Left, F::Protocol, E::StepBack, O::No},
    {Qt::Key_Up, F::Protocol, E::StepBack, O::No},
    {Qt::Key_Right, F::Protocol, E::StepForward, O::No},
    {Qt::Key_Down, F::Protocol, E::StepForward, O::No},
    {Qt::Key_Home, F::Protocol, E::FirstStep, O::No},
    {Qt::Key_End, F::Protocol, E::LastStep, O::No},
    {Qt::Key_Space, F::Protocol, E::PlayPause, O::No},
    {Qt::Key_Return, F::Protocol, E::MatrixKey, O::No},
    {Qt::Key_Escape, F::Protocol, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::Protocol, E::MatrixKey, O::No},

    {Qt::Key_Left, F::ProtocolButton, E::StepBack, O::No},
    {Qt::Key_Up, F::ProtocolButton, E::StepBack, O::No},
    {Qt::Key_Right, F::ProtocolButton, E::StepForward, O::No},
    {Qt::Key_Down, F::ProtocolButton, E::StepForward, O::No},
    {Qt::Key_Home, F::ProtocolButton, E::FirstStep, O::No},
    {Qt::Key_End, F::ProtocolButton, E::LastStep, O::No},
    {Qt::Key_Space, F::ProtocolButton, E::PlayPause, O::No},
    {Qt::Key_Return, F::ProtocolButton, E::PressButton, O::No},
    {Qt::Key_Escape, F::ProtocolButton, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::ProtocolButton, E::MatrixKey, O::No},

    {Qt::Key_Return, F::Window, E::MatrixKey, O::No},
    {Qt::Key_Escape, F::Window, E::MatrixKey, O::No},
    {Qt::Key_Home, F::Window, E::MatrixKey, O::No},
    {Qt::Key_Delete, F::Window, E::MatrixKey, O::No},
};

}  // namespace

KeyRoute RouteKey(int key, KeyFocus focus) {
  // Folding the twin keys first lets one row serve both: Backtab in the grid finds the Tab row and
  // gives MatrixKey with Yes. Only the local copy changes, and the route does not tell which twin
  // was pressed.
  if (key == Qt::Key_Enter) {
    key = Qt::Key_Return;
  } else if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
  }
  // The first match wins, so a second row for the same key and focus would have no effect; no pair
  // occurs twice now.
  for (const KeyRule& rule : KeyTable) {
    if (rule.Key == key && rule.Focus == focus) {
      return KeyRoute{rule.Effect, rule.Own};
    }
  }
  // The defaults are None and Yes: Home in the prompt's edit box has no row, so the box handles it
  // itself.
  return KeyRoute{};
}
