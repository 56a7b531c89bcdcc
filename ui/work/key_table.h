// Where a key goes in a work window, decided in one place: the key, what has the focus, what
// the window does with it and whether the focused control then handles the key as well.
#pragma once

// What has the keyboard focus.
enum class KeyFocus {
  Answer,          // the prompt's edit box, Otvet
  PromptButton,    // "Принять" or "Отмена"
  CellEditor,      // the grid's in-place editor
  Grid,            // the grid itself, while its current cell takes no typing
  MatrixButton,    // "Применить" or "Готово"
  Protocol,        // the protocol panel's table of steps
  ProtocolButton,  // "Назад", "Вперёд" or "Копировать" of the protocol panel
  Window,          // the window, or a control that leaves these keys to it
};

enum class KeyEffect {
  None,          // the window does nothing with the key
  AcceptPrompt,  // as "Принять"
  CancelPrompt,  // as "Отмена"
  PressButton,   // a click on the focused button
  MatrixKey,     // the matrix panel's keys (MatrixKeyDown)
  StepBack,      // the protocol's replay one step back, as "Назад"
  StepForward,   // one step on, as "Вперёд"
  FirstStep,     // back to the state before the first step
  LastStep,      // on to the finished run
  PlayPause,     // the protocol's "Пуск" or "Пауза"
};

// Whether the focused control's own handling of the key follows the window's effect.
enum class OwnHandling {
  No,
  Yes,
  UnlessCellMoved,  // only when the effect left the grid's current cell where it was
};

struct KeyRoute {
  KeyEffect Effect = KeyEffect::None;
  OwnHandling Own = OwnHandling::Yes;
};

// key: a Qt::Key value (Enter on the keypad counts as Return, Backtab as Tab).
KeyRoute RouteKey(int key, KeyFocus focus);
