// The texts of the window's teaching aids: the chosen ends of the runs, playing a run in the
// protocol panel, the practice of a run and the export of its steps.
#pragma once

#include "ui/work/texts.h"

namespace TeachingTexts {

// The ends of the runs.
extern const MenuText Ends;           // "Начало и конец…" in the Algorithms menu
extern const char* const MakeSource;  // "Сделать началом", the picture's menu on a vertex
extern const char* const MakeSink;     // "Сделать концом"
extern const char* const PictureMenu;  // the accessible name of that menu
extern const char* const EndsQuestion;
extern const char* const EndsRefused;   // %1: the number of vertices
extern const char* const EndsChosen;    // %1, %2: the ends
extern const char* const EndsFellBack;  // %1: the last vertex
extern const char* const EndsReset;     // another document
extern const char* const EndsSuffix;    // " (%1→%2)" after a result

// Playing a run in the protocol panel.
extern const char* const Play;           // "Пуск"
extern const char* const Pause;          // "Пауза"
extern const char* const PlayHint;       // its tip, with the key
extern const char* const SpeedName;      // the speed's accessible name and tip
extern const char* const SpeedNames[4];  // by ProtocolPlayer::Speeds

}  // namespace TeachingTexts
