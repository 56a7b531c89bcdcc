#include "ui/work/exchange_texts.h"

namespace ExchangeTexts {
const MenuText Import{"&Импорт графа…", "Импорт графа",
                      "Открыть граф из файла GraphML, DOT или CSV"};
const MenuText Export{"&Экспорт графа…", "Экспорт графа",
                      "Записать граф в файл GraphML, DOT, CSV или рисунок TikZ"};
const MenuText AddVertex{"Добавить &вершину", "Добавить вершину",
                         "Поставить новую вершину там, где указатель"};
const MenuText RemoveVertex{"Удалить верши&ну", "Удалить вершину",
                            "Удалить вершину под указателем вместе с её дугами"};
const MenuText CircleLayout{"Расставить по &кругу", "Расставить по кругу",
                            "Расставить вершины по кругу в порядке номеров"};
const MenuText SpringLayout{"Рас&править граф", "Расправить граф",
                            "Раздвинуть вершины, стянув концы дуг"};
const char* const AddVertexStep = "Новая вершина";
const char* const RemoveVertexStep = "Удаление вершины";
const char* const CircleStep = "Расстановка по кругу";
const char* const SpringStep = "Расправление графа";
const char* const PointNewVertex = "Щёлкните, где поставить вершину";
const char* const PointOldVertex = "Щёлкните вершину, которую удалить";
const char* const VertexLimit = "В графе уже 10 вершин: больше нельзя.";
const char* const AllImportable = "Графы других программ";
const char* const AllFiles = "Все файлы (*)";
}  // namespace ExchangeTexts
