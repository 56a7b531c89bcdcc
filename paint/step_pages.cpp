// The pages of a run's steps.
#include "paint/step_pages.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>

#include "paint/graph_picture.h"
#include "view/protocol.h"
#include "view/reason_texts.h"
#include "view/step_reasons.h"

namespace {

// PaintStepPage lays its text out against this height: 4 pixels, two lines of 18 and a gap of 3
// put the reason 43 below the picture, and its 63 pixels leave 4 free at the foot. Change them
// together.
constexpr int CaptionHeight = 110;  // room for the heading, the row and two lines of reason
constexpr int LeastWidth = 480;
constexpr int Margin = 8;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<StepCaption> StepCaptions(const std::string& heading, const AlgorithmRun& run) {
  const ProtocolTable table = ProtocolOf(run);
  const std::size_t count = table.Rows.size();
  std::vector<StepCaption> captions;
  namespace R = ReasonTexts;
  const std::string of = R::Word(R::StepOf) + std::to_string(count);
  // Step 0 has no protocol row, so a run of 4 rows gives 5 captions and caption k belongs to step
  // k. WriteStepPictures relies on that match.
  captions.push_back(
      StepCaption{heading, R::Word(R::StepCaption) + "0" + of + R::Word(R::BeforeFirst), {}});
  for (std::size_t k = 0; k < count; ++k) {
    std::string row = R::Word(R::StepCaption) + std::to_string(k + 1) + of + ":";
    const std::vector<std::string>& cells = table.Rows[k];
    // The first cell is left out, and the loop ends at the shorter of the row and the column list,
    // so neither is read past its end.
    for (std::size_t c = 1; c < cells.size() && c < table.Columns.size(); ++c) {
      row += (c == 1 ? " " : ", ") + table.Columns[c] + " " + cells[c];
    }
    captions.push_back(
        StepCaption{heading, row, k < table.Reasons.size() ? table.Reasons[k] : std::string()});
  }
  return captions;
}

QSize StepPageSize(const PolyGraph& graph) {
  const QSize picture = GraphPictureSize(graph);
  return QSize(std::max(picture.width(), LeastWidth), picture.height() + CaptionHeight);
}

void PaintStepPage(PolyGraph& graph, QPainter& painter, ShownPicture shown, std::size_t step,
                   const StepCaption& caption) {
  // The picture is a copy, so setting the step here leaves the caller's unchanged for the next
  // page.
  shown.Step = step;
  PaintGraphPicture(graph, painter,
                    [&graph, &shown](DrawingSurface& surface, const PictureStyle& style) {
                      DrawShownPicture(graph, shown, surface, style);
                    });
  const QSize page = StepPageSize(graph);
  const int top = GraphPictureSize(graph).height();
  painter.save();
  painter.setPen(Qt::black);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  const int width = page.width() - 2 * Margin;
  QRect line(Margin, top + Margin / 2, width, 18);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(caption.Heading));
  font.setBold(false);
  // The painter holds its own copy of the font, so it must be set again after the change, and
  // before fontMetrics measures the row below.
  painter.setFont(font);
  line.translate(0, 18);
  const QString row =
      painter.fontMetrics().elidedText(FromUtf8(caption.Row), Qt::ElideRight, width);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, row);
  const QRect reason(Margin, line.bottom() + 4, width, page.height() - line.bottom() - 8);
  painter.drawText(reason, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   FromUtf8(caption.Reason));
  painter.restore();
}

// The number is padded to two digits: 3 gives "03" and 100 stays "100". Only the literal goes
// through arg, so a "%1" in the base name is left alone.
QString StepFileName(const QString& base, std::size_t step, const char* suffix) {
  return base +
         QStringLiteral("-step-%1.").arg(static_cast<qulonglong>(step), 2, 10, QLatin1Char('0')) +
         QString::fromLatin1(suffix);
}

bool WriteStepPictures(PolyGraph& graph, const ShownPicture& shown, const std::string& heading,
                       const PictureChoice& choice, const QString& title, QString* errorText) {
  if (!shown.Run) {
    return false;
  }
  const std::vector<StepCaption> captions = StepCaptions(heading, *shown.Run);
  const QSize size = StepPageSize(graph);
  if (choice.Format == PictureFormat::Pdf) {
    return WritePdfPages(
        choice.File, size, static_cast<int>(captions.size()), title,
        [&](QPainter& painter, int k) {
          PaintStepPage(graph, painter, shown, static_cast<std::size_t>(k),
                        captions[static_cast<std::size_t>(k)]);
        },
        errorText);
  }
  const QFileInfo chosen(choice.File);
  const QString suffix =
      choice.Format == PictureFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png");
  QString base = choice.File;
  // The suffix goes only when it matches the format: "run.PNG" becomes "run", while "run.v2" stays
  // whole and gives "run.v2-step-00.png". The extra 1 is the dot.
  if (chosen.suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
    base.chop(suffix.size() + 1);
  }
  for (std::size_t k = 0; k < captions.size(); ++k) {
    PictureChoice file = choice;
    file.File = StepFileName(base, k, suffix.toLatin1().constData());
    // The first failure ends the export, and the files of earlier steps are not removed here.
    if (!WritePictureFile(
            file, size, title,
            [&](QPainter& painter) { PaintStepPage(graph, painter, shown, k, captions[k]); },
            errorText)) {
      return false;
    }
  }
  return true;
}
