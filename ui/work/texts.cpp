#include "ui/work/texts.h"

const char* const PromptTexts[7] = {
    "",
    "Введите № конечной вершины",
    "Введите количество вершин",
    "Введите требуемый поток",
    "Завершить РАБОТУ всего приложения ?",
    "Введите заголовок документа:",
    "Введите пропускную способность",
};

const char* const ErrorTexts[7] = {
    "Строка должна содержать одно\nцелое положительное число!",
    "Кол-во вершин в графе всего ",
    "Число вершин должно быть от 2 до ",
    "Требуемый поток превышает максимальный = ",
    "Матрица стоимостей не задана!\nНет всех данных для решения задачи.",
    "Ошибка в данных.\nПоток не был досчитан.",
    "Максимальное значение для\nпропускной способности = ",
};

const char* const NumberTooSmallText = "Введите число, больше чем ";

namespace StatusLabels {
const char* const HasCosts = "Матрица стоимостей задана; ";
const char* const NoCosts = "Нет матрицы стоимостей; ";
const char* const UndirectedKind = "Граф";
const char* const DirectedKind = "Орграф";
const char* const VertexCount = "Кол-во вершин = ";
const char* const EdgeCount = "Кол-во ребер = ";
const char* const ArcCount = "Количество дуг = ";
const char* const VertexSelected = "Выделена вершина №";
const char* const EdgeSelected = "Выделено ребро ";
const char* const ArcSelected = "Выделена дуга ";
}  // namespace StatusLabels

namespace ResultLabels {
const char* const ShortestPath = "Путь min веса = ";
const char* const SpanningTree = "Остов min веса = ";
const char* const Colours = "Количество цветов = ";
const char* const MaxFlow = "Максимальный поток = ";
const char* const FlowCost = "Стоимость потока = ";
}  // namespace ResultLabels

namespace MatrixTitles {
const char* const Design = "Матрица весов дуг ";
const char* const Capacities = "Матрица пропускных способностей";
const char* const Costs = "Матрица стоимостей дуг";
const char* const Flows = "Матрица потоков по дугам";
}  // namespace MatrixTitles

namespace WindowTexts {
const char* const DesignCaption = "Дугомер. Рабочее окно";
const char* const Caption = "Дугомер. Окно №";
const char* const OrientQuestion = "Граф не ориентирован. Задать ориентацию по умолчанию?";
const char* const NewFileName = "new.tgr";
const char* const ScratchFileName = "newgraph.tgr.bak";
const char* const FileFilter = "Текстовые GRaph файлы|*.tgr|Все файлы|*.*";
}  // namespace WindowTexts
