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

namespace TeachingTexts {

// Practising a run ("Тренажёр").
extern const char* const Practice;      // the submenu "Тренажёр"
extern const char* const PracticePath;  // its items, one a run
extern const char* const PracticeTree;
extern const char* const PracticeColours;
extern const char* const PracticeFlow;
extern const char* const PracticeCaption;  // the panel's title
extern const char* const AskVertex;        // what the panel asks, by run
extern const char* const AskEdge;
extern const char* const AskEdgeSecond;  // %1: the first vertex clicked
extern const char* const AskColour;      // %1: the vertex to be coloured
extern const char* const AskPath;        // %1: the path so far
extern const char* const AskAmount;      // %1: the path
extern const char* const Right;
extern const char* const Finished;
extern const char* const HintButton;    // "Подсказка"
extern const char* const PathDone;      // "Путь готов"
extern const char* const AmountAccept;  // "Принять"
extern const char* const AmountName;    // the amount's accessible name
extern const char* const PaletteName;   // the palette row's accessible name
extern const char* const StudentSteps;  // the student's steps table
extern const char* const StepColumn;    // "№"
extern const char* const AnswerColumn;  // "Ответ"
extern const char* const VertexAnswer;  // "вершина %1"
extern const char* const EdgeAnswer;    // "ребро %1"
extern const char* const ColourAnswer;  // "вершина %1 — %2"
extern const char* const FlowAnswer;    // "путь %1, поток %2"

// A run as pictures, one a step.
extern const MenuText ExportSteps;  // "Экспорт шагов алгоритма…"
extern const char* const NoRunToExport;

}  // namespace TeachingTexts
