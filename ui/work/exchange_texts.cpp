/*
 * Defines the Russian wording of graph import and export, vertex editing and layout as constants
 * that other code reads through the header. QT_TRANSLATE_NOOP only marks each literal for
 * extraction under the "WorkTexts" context and yields it unchanged, so translation is left to the
 * point of use, and a lookup has to name that same context.
 */
#include "ui/work/exchange_texts.h"

namespace ExchangeTexts {
const MenuText Import{QT_TRANSLATE_NOOP("WorkTexts", "&Импорт графа…"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Импорт графа"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Открыть граф из файла GraphML, DOT или CSV")};
const MenuText Export{
    QT_TRANSLATE_NOOP("WorkTexts", "&Экспорт графа…"),
    QT_TRANSLATE_NOOP("WorkTexts", "Экспорт графа"),
    QT_TRANSLATE_NOOP("WorkTexts", "Записать граф в файл GraphML, DOT, CSV или рисунок TikZ")};
const MenuText AddVertex{
    QT_TRANSLATE_NOOP("WorkTexts", "Добавить &вершину"),
    QT_TRANSLATE_NOOP("WorkTexts", "Добавить вершину"),
    QT_TRANSLATE_NOOP("WorkTexts", "Поставить новую вершину там, где указатель")};
// The ampersand makes the next letter the menu mnemonic: "н" here, because "Добавить &вершину" in
// the same menu already takes "в".
const MenuText RemoveVertex{
    QT_TRANSLATE_NOOP("WorkTexts", "Удалить верши&ну"),
    QT_TRANSLATE_NOOP("WorkTexts", "Удалить вершину"),
    QT_TRANSLATE_NOOP("WorkTexts", "Удалить вершину под указателем вместе с её дугами")};
const MenuText CircleLayout{
    QT_TRANSLATE_NOOP("WorkTexts", "Расставить по &кругу"),
    QT_TRANSLATE_NOOP("WorkTexts", "Расставить по кругу"),
    QT_TRANSLATE_NOOP("WorkTexts", "Расставить вершины по кругу в порядке номеров")};
const MenuText SpringLayout{QT_TRANSLATE_NOOP("WorkTexts", "Рас&править граф"),
                            QT_TRANSLATE_NOOP("WorkTexts", "Расправить граф"),
                            QT_TRANSLATE_NOOP("WorkTexts", "Раздвинуть вершины, стянув концы дуг")};
// DocumentStep::mergeWith compares step texts, so movements of one gesture join only under the
// same name.
const char* const AddVertexStep = QT_TRANSLATE_NOOP("WorkTexts", "Новая вершина");
const char* const RemoveVertexStep = QT_TRANSLATE_NOOP("WorkTexts", "Удаление вершины");
const char* const CircleStep = QT_TRANSLATE_NOOP("WorkTexts", "Расстановка по кругу");
const char* const SpringStep = QT_TRANSLATE_NOOP("WorkTexts", "Расправление графа");
const char* const PointNewVertex =
    QT_TRANSLATE_NOOP("WorkTexts", "Щёлкните, где поставить вершину");
const char* const PointOldVertex =
    QT_TRANSLATE_NOOP("WorkTexts", "Щёлкните вершину, которую удалить");
// The 10 is spelled out in the text and has to change together with the limit, which mNewClick
// also passes to AskNumber.
const char* const VertexLimit =
    QT_TRANSLATE_NOOP("WorkTexts", "В графе уже 10 вершин: больше нельзя.");
const char* const AllImportable = QT_TRANSLATE_NOOP("WorkTexts", "Графы других программ");
// Qt takes the pattern of a name filter from the brackets, so a translation must keep "(*)".
const char* const AllFiles = QT_TRANSLATE_NOOP("WorkTexts", "Все файлы (*)");
}  // namespace ExchangeTexts
