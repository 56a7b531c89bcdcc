// A run as pictures, one a step: the graph's picture after step k (0: before the first, the
// last: the run as its command draws it) with the heading, the step's row of the protocol and
// its reason written under it. Written as one PDF with a page a step, or as numbered PNG or SVG
// files NAME-step-00.png, NAME-step-01.png, ...; each page is the PNG of its step. The work
// window's "Экспорт шагов алгоритма…" and tgr-report's --picture with --steps write them so.
#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "ui/files/picture_file.h"
#include "view/shown_picture.h"

class PolyGraph;
class QPainter;

// The words under the picture of one step.
struct StepCaption {
  std::string Heading;  // the run's heading, as the protocol panel shows it
  std::string Row;      // "Шаг 2 из 4: Вершина 3, Расстояние 3, …"
  std::string Reason;   // why the step was taken; empty for step 0
};

// The captions of steps 0 to the last.
std::vector<StepCaption> StepCaptions(const std::string& heading, const AlgorithmRun& run);

// The size of a step's page: the picture's own with room for the caption below.
QSize StepPageSize(const PolyGraph& graph);
// Paints step `step` of the run shown, with its caption.
void PaintStepPage(PolyGraph& graph, QPainter& painter, ShownPicture shown, std::size_t step,
                   const StepCaption& caption);

// The file of one step: "DIR/NAME-step-03.png" for base "DIR/NAME".
QString StepFileName(const QString& base, std::size_t step, const char* suffix);

// Writes every step: a PDF of one page a step into file, or for PNG and SVG the numbered files
// beside the name chosen (its suffix taken off). False with a Russian message in errorText.
bool WriteStepPictures(PolyGraph& graph, const ShownPicture& shown, const std::string& heading,
                       const PictureChoice& choice, const QString& title, QString* errorText);
