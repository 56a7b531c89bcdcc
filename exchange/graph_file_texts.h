// The texts of the graph files of other tools (exchange/graph_files.h): the file dialogs' filters
// and why a file was not imported. UTF-8.
#pragma once

#include "model/message_words.h"

namespace GraphFileTexts {

// The filters of the file dialogs.
inline constexpr MessageText GraphmlFilter{
    "GraphFileTexts", QT_TRANSLATE_NOOP("GraphFileTexts", "GraphML (*.graphml)")};
inline constexpr MessageText DotFilter{
    "GraphFileTexts", QT_TRANSLATE_NOOP("GraphFileTexts", "DOT Graphviz (*.gv *.dot)")};
inline constexpr MessageText CsvFilter{
    "GraphFileTexts", QT_TRANSLATE_NOOP("GraphFileTexts", "Матрица весов CSV (*.csv)")};
inline constexpr MessageText TikzFilter{
    "GraphFileTexts", QT_TRANSLATE_NOOP("GraphFileTexts", "Рисунок TikZ для LaTeX (*.tex)")};

// %1: the quoted file name.
inline constexpr MessageText UnknownFormat{
    "GraphFileTexts",
    QT_TRANSLATE_NOOP(
        "GraphFileTexts",
        "Файл %1 не импортирован: по его расширению не понять, граф какого формата в нём.")};
// %1: the quoted file name; %2: the limit in KiB.
inline constexpr MessageText TooLong{
    "GraphFileTexts",
    QT_TRANSLATE_NOOP("GraphFileTexts",
                      "Файл %1 не импортирован: он длиннее %2 КиБ, такого графа не бывает.")};
// %1: the quoted file name; %2: the problem.
inline constexpr MessageText NotImported{
    "GraphFileTexts", QT_TRANSLATE_NOOP("GraphFileTexts", "Файл %1 не импортирован: %2.")};

}  // namespace GraphFileTexts
