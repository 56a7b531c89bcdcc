// The user's texts of the graph files of other tools and of shaping the graph by hand: the
// items of the File, Edit and Image menus, the steps of the undo history, the messages.
#pragma once

#include "ui/work/texts.h"

namespace ExchangeTexts {
extern const MenuText Import;        // "Импорт графа…", in the File menu
extern const MenuText Export;        // "Экспорт графа…"
extern const MenuText AddVertex;     // "Добавить вершину", in the Edit menu
extern const MenuText RemoveVertex;  // "Удалить вершину"
extern const MenuText CircleLayout;  // "Расставить по кругу", in the Image menu
extern const MenuText SpringLayout;  // "Расправить граф"
// The names of the steps of the undo history.
extern const char* const AddVertexStep;     // "Новая вершина"
extern const char* const RemoveVertexStep;  // "Удаление вершины"
extern const char* const CircleStep;        // "Расстановка по кругу"
extern const char* const SpringStep;        // "Расправление графа"
// What the status bar says while a vertex is to be pointed at, and the refusals.
extern const char* const PointNewVertex;  // "Щёлкните, где поставить вершину"
extern const char* const PointOldVertex;  // "Щёлкните вершину, которую удалить"
extern const char* const VertexLimit;  // "В графе уже 10 вершин: больше нельзя."
extern const char* const AllImportable;  // "Графы других программ", the import filter
extern const char* const AllFiles;       // "Все файлы (*)"
}  // namespace ExchangeTexts
