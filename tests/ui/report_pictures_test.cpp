// Pictures for reports: the graph and the matrix exported as PNG, SVG and PDF files through the
// picture menu's real items and keys, and the prints on a printer chosen in a dialog or from a
// preview, which lay out the same page as the prints on the default printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdlib>
#include <functional>
#include <optional>

#include "support/export_fixtures.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/small_file_system.h"
#include "support/work_window.h"
#include "ui/files/picture_file.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// What a program prints for the file (pdfinfo, pdftotext); empty when it did not run.
QString ToolOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) {
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of an SVG document's text elements, in document order; elements of kinds other
// than those given fail the test (the picture is to be lines, shapes and text, no pixels).
QStringList SvgTexts(const QByteArray& svg, QStringList* kinds = nullptr) {
  QXmlStreamReader reader(svg);
  QStringList texts;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const QString kind = reader.name().toString();
    if (kinds != nullptr && !kinds->contains(kind)) {
      *kinds << kind;
    }
    if (kind == QLatin1String("text")) {
      texts << reader.readElementText().trimmed();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return texts;
}

// The share of pixels of the two pictures of one size that differ by more than a shade.
double DifferentShare(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  if (a.size() != b.size() || a.isNull()) {
    return 1;
  }
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  long different = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row);
      const QRgb q = y.pixel(column, row);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
              std::abs(qBlue(p) - qBlue(q)) >
          96) {
        ++different;
      }
    }
  }
  return static_cast<double>(different) / (static_cast<double>(x.width()) * x.height());
}

// ---- The files by themselves ----

TEST(PictureFileChoice, TheNamesSuffixOrTheDialogsTypeDecides) {
  struct Case {
    const char* Name;
    int Type;
    PictureFormat Format;
    int Scale;
  };
  // The dialog's types: 0 PNG, 1 PNG 2x, 2 SVG, 3 PDF.
  const Case cases[] = {
      {"a.png", 0, PictureFormat::Png, 1}, {"a.png", 1, PictureFormat::Png, 2},
      {"a.svg", 2, PictureFormat::Svg, 1}, {"a.pdf", 3, PictureFormat::Pdf, 1},
      {"a.SVG", 0, PictureFormat::Svg, 1}, {"a.pdf", 1, PictureFormat::Pdf, 1},
      {"a.png", 2, PictureFormat::Png, 1}, {"a.png", 3, PictureFormat::Png, 1},
      {"a.txt", 2, PictureFormat::Svg, 1}, {"отчёт", 1, PictureFormat::Png, 2},
      {"a.png", 7, PictureFormat::Png, 1}, {"a.png.svg", 0, PictureFormat::Svg, 1},
  };
  ASSERT_EQ(PictureFileTypes().size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " under type " + std::to_string(c.Type));
    const PictureChoice choice = ChoosePicture(U(c.Name), c.Type);
    EXPECT_EQ(choice.File, U(c.Name));
    EXPECT_EQ(choice.Format, c.Format);
    EXPECT_EQ(choice.Scale, c.Scale);
  }
}

// A picture of 40 x 30: a navy frame and the number 7.
void PaintSeven(QPainter& painter) {
  painter.setPen(QColor(0, 0, 0x80));
  painter.drawRect(0, 0, 39, 29);
  painter.drawText(QPoint(15, 20), QStringLiteral("7"));
}

TEST(PictureFileBytes, EachFormatHoldsThePictureAtItsSize) {
  const QSize size(40, 30);
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QByteArray png =
        PictureBytes(PictureFormat::Png, size, scale, QStringLiteral("t"), PaintSeven);
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png, "PNG"));
    EXPECT_EQ(picture.size(), size * scale);
    EXPECT_EQ(picture.pixel(0, 0) | 0xFF000000, qRgb(0, 0, 0x80));
    EXPECT_EQ(picture.pixel(2 * scale, 2 * scale) | 0xFF000000, qRgb(255, 255, 255));
    // The same size on paper: twice the pixels, twice the pixels per inch.
    EXPECT_NEAR(picture.dotsPerMeterX(), 3780 * scale, 1);
    EXPECT_EQ(picture.text(QStringLiteral("Title")), QStringLiteral("t"));
  }
  const QByteArray svg = PictureBytes(PictureFormat::Svg, size, 2, U("Граф"), PaintSeven);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 40, 30));
  EXPECT_EQ(SvgTexts(svg), QStringList{QStringLiteral("7")});
  EXPECT_TRUE(svg.contains("<title>Граф</title>"));

  const QByteArray pdf = PictureBytes(PictureFormat::Pdf, size, 1, U("Граф"), PaintSeven);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // A picture without pixels is no picture.
  EXPECT_TRUE(PictureBytes(PictureFormat::Png, QSize(0, 30), 1, QString(), PaintSeven).isEmpty());
  EXPECT_TRUE(PictureBytes(PictureFormat::Svg, QSize(40, 0), 1, QString(), PaintSeven).isEmpty());
}

// ---- The window ----

class ReportPicturesTest : public PictureMenuTest {
 protected:
  QString File(const char* name) const { return QDir(Folder).filePath(QString::fromUtf8(name)); }

  // Exports the graph (or the matrix) as the dialog's next answer says.
  void Export(const char* command, const QString& file, PictureFormat format, int scale = 1) {
    Desk.PictureChoices.push_back(PictureChoice{file, format, scale});
    Form.Trigger(command);
    QApplication::processEvents();
  }

  // Moves the matrix panel off the picture, so that graph.bmp shows the picture alone.
  void PanelOffThePicture() {
    if (!Form.Panel()->isVisible()) {
      return;
    }
    QWidget* area = Form.Picture();
    Form.Panel()->move(area->width() - Form.Panel()->width(),
                       area->height() - Form.Panel()->height());
    QApplication::processEvents();
    ASSERT_FALSE(Form.Panel()->geometry().intersects(
        QRect(0, 0, Form.Graph().PictureWidth, Form.Graph().PictureHeight)));
  }

  QImage Png(const QString& file) const {
    QImage picture;
    EXPECT_TRUE(picture.load(file, "PNG")) << file.toStdString();
    return picture.convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ReportPicturesTest, ThePictureMenuOffersTheExportsAndPrintsBesideItsOwnItems) {
  struct Item {
    const char* Name;
    const char* Menu;
    const char* Caption;
    QKeySequence Key;
    bool WithMatrixOnly;
  };
  const QKeySequence none;
  const Item items[] = {
      {"mExportGraph", "mImg", "Экспорт изображения графа…", QKeySequence(U("Ctrl+Shift+E")),
       false},
      {"mExportMatr", "mImg", "Экспорт изображения матрицы…", QKeySequence(U("Ctrl+Shift+M")),
       true},
      {"mGraphPreview", "mGraphPrinting", "Предварительный просмотр печати…",
       QKeySequence(U("Ctrl+Shift+R")), false},
      {"mGraphPrintTo", "mGraphPrinting", "Печать…", QKeySequence(U("Ctrl+Shift+P")), false},
      {"MtrPreview", "MtrPrinting", "Предварительный просмотр печати…", none, true},
      {"MtrPrintTo", "MtrPrinting", "Печать…", none, true},
  };
  EXPECT_EQ(Form.Menu("mGraphPrinting")->title(), U("Печать графа с выбором принтера"));
  EXPECT_EQ(Form.Menu("MtrPrinting")->title(), U("Печать матрицы с выбором принтера"));
  // The menu's own items keep their places: the new ones follow them.
  const QList<QAction*> picture = Form.Menu("mImg")->actions();
  ASSERT_GE(picture.size(), 7);
  EXPECT_EQ(picture[5]->objectName(), QStringLiteral("MtrPrint"));
  for (const bool matrixShown : {false, true}) {
    if (matrixShown) {
      OpenMatrixPanel();
    }
    for (const Item& item : items) {
      SCOPED_TRACE(std::string(item.Name) + (matrixShown ? " with the matrix" : ""));
      QAction* action = Form.Action(item.Name);
      ASSERT_NE(action, nullptr);
      EXPECT_EQ(action->text(), U(item.Caption));
      EXPECT_EQ(action->shortcut(), item.Key);
      EXPECT_TRUE(Form.Menu(item.Menu)->actions().contains(action));
      EXPECT_FALSE(action->property("accessibleName").toString().isEmpty());
      const bool available = action->isEnabled() && Form.Menu(item.Menu)->menuAction()->isEnabled();
      EXPECT_EQ(available, !item.WithMatrixOnly || matrixShown);
    }
  }
}

// The PNG at 1x is graph.bmp pixel for pixel, in whichever view the window shows the graph.
TEST_F(ReportPicturesTest, ThePngIsGraphBmpInEveryView) {
  PolyGraph& graph = Form.Graph();
  graph.Costs[0][1] = graph.Costs[1][0] = 3;
  graph.Costs[1][2] = graph.Costs[2][1] = 8;
  graph.HasCosts = true;
  struct View {
    const char* Name;
    std::function<void()> Show;
  };
  const View views[] = {
      {"weights", [] {}},
      // What a run found stays on the picture while its protocol is open, a step of its
      // replay too.
      {"a tree's replay at its first step",
       [this] {
         Form.Trigger("mPrim");
         Form.Trigger("mProtocol");
         ASSERT_NE(QApplication::focusWidget(), nullptr);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
         ASSERT_TRUE(Form->PictureShown().Run);
         ASSERT_EQ(Form->PictureShown().Step, 1u);
       }},
      {"costs", [this] { Form.Trigger("mEditPrice"); }},
      {"editing, all edges dimmed", [this] { Form.Trigger("mEditOn"); }},
      {"the maximum flow with its minimum cut",
       [this] {
         Desk.Answers.push_back(Answer::No);
         Form.Trigger("mFF");
       }},
  };
  int n = 0;
  for (const View& view : views) {
    SCOPED_TRACE(view.Name);
    view.Show();
    QApplication::processEvents();
    PanelOffThePicture();
    ASSERT_TRUE(QFile::remove(Folder + "/graph.bmp") || !QFile::exists(Folder + "/graph.bmp"));
    Form.Trigger("mCopy");
    const QImage bitmap = ReadBitmap24(Folder + "/graph.bmp");
    ASSERT_FALSE(bitmap.isNull());
    const QString file = File("view") + QString::number(n++) + ".png";
    Export("mExportGraph", file, PictureFormat::Png);
    ASSERT_TRUE(Desk.Messages.empty()) << Desk.Messages.back().Text.toStdString();
    const QImage exported = Png(file);
    ASSERT_EQ(exported.size(), bitmap.size());
    EXPECT_EQ(exported, bitmap);
    EXPECT_TRUE(HasInk(exported));
  }
}

TEST_F(ReportPicturesTest, TheKeyAsksTheDialogWithTheDocumentsNameAndTwiceIsSharperNotOther) {
  Desk.PictureChoices.push_back(PictureChoice{File("one.png"), PictureFormat::Png, 1});
  Desk.PictureChoices.push_back(PictureChoice{File("two.png"), PictureFormat::Png, 2});
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(Form.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
  }
  EXPECT_EQ(Desk.PictureCaptions, QStringList(2, U("Экспорт изображения графа")));
  // A document without a name proposes "graph".
  EXPECT_EQ(Desk.ProposedPictureNames, QStringList(2, QStringLiteral("graph")));
  const QImage one = Png(File("one.png"));
  const QImage two = Png(File("two.png"));
  ASSERT_EQ(two.size(), one.size() * 2);
  // Halved again, the picture of twice the pixels is the same picture.
  const QImage halved = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_LT(DifferentShare(halved, one), 0.02);
  EXPECT_NE(halved, one);
  // A document loaded from "лаба 1.tgr" proposes "лаба 1".
  const QString saved = File("лаба 1.tgr");
  ASSERT_TRUE(Form.Graph().SaveToFile(QFile::encodeName(saved).toStdString()));
  ASSERT_TRUE(Form->LoadFile(saved));
  Desk.PictureChoices.push_back(std::nullopt);
  Form.Trigger("mExportGraph");
  EXPECT_EQ(Desk.ProposedPictureNames.back(), U("лаба 1"));
}

TEST_F(ReportPicturesTest, TheSvgIsLinesCirclesAndTheNumbersAsText) {
  const QString file = File("graph.svg");
  Export("mExportGraph", file, PictureFormat::Svg);
  ASSERT_TRUE(Desk.Messages.empty());
  const QByteArray svg = FileBytes(file);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  ASSERT_EQ(renderer.viewBox(), QRect(0, 0, 331, 231));
  QStringList kinds;
  QStringList texts = SvgTexts(svg, &kinds);
  texts.sort();
  // The three vertices and the weights 5 and 17.
  EXPECT_EQ(texts, QStringList({"1", "17", "2", "3", "5"}));
  EXPECT_FALSE(kinds.contains(QStringLiteral("image"))) << kinds.join(' ').toStdString();
  EXPECT_TRUE(kinds.contains(QStringLiteral("circle")) || kinds.contains(QStringLiteral("ellipse")))
      << kinds.join(' ').toStdString();
  // The numbers name the face the window draws them in, which other programs find.
  EXPECT_TRUE(svg.contains("font-family=\"DejaVu Sans\"")) << svg.left(2000).toStdString();
  // Drawn at the picture's size, it is the window's picture, up to the smoothing of its lines.
  QImage drawn(331, 231, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  Export("mExportGraph", File("graph.png"), PictureFormat::Png);
  EXPECT_LT(DifferentShare(drawn, Png(File("graph.png"))), 0.01);
}

TEST_F(ReportPicturesTest, ThePdfIsOnePageOfThePicturesSizeWithTheNumbersAsText) {
  const QString file = File("graph.pdf");
  Export("mExportGraph", file, PictureFormat::Pdf);
  ASSERT_TRUE(Desk.Messages.empty());
  const QString info = ToolOutput(QStringLiteral("pdfinfo"), {file});
  if (info.isEmpty()) {
    GTEST_SKIP() << "pdfinfo (poppler-utils) did not run";
  }
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
      << info.toStdString();
  // The picture at 96 dots per inch in whole points: 331 x 231 pixels are 248.25 x 173.25.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+249 x 174 pts"))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(U("Creator:\\s+Дугомер\\n")))) << info.toStdString();
  const QStringList words =
      ToolOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
          .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  for (const char* number : {"1", "2", "3", "5", "17"}) {
    EXPECT_TRUE(words.contains(QLatin1String(number)))
        << number << " in " << words.join(' ').toStdString();
  }
  // Rendered at 96 dots per inch, the page is the window's picture, with less than a pixel of
  // white beyond it to make up the whole points.
  const QString stem = File("page");
  ToolOutput(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
              QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
              QStringLiteral("-W"), QStringLiteral("331"), QStringLiteral("-H"),
              QStringLiteral("231"), QStringLiteral("-singlefile"), file, stem});
  Export("mExportGraph", File("graph.png"), PictureFormat::Png);
  EXPECT_LT(DifferentShare(Png(stem + ".png"), Png(File("graph.png"))), 0.01);
}

TEST_F(ReportPicturesTest, TheMatrixExportsAsMatrixBmpAndAsText) {
  OpenMatrixPanel();
  Form.Trigger("mCopyMatr");
  const QImage bitmap = ReadBitmap24(Folder + "/matrix.bmp");
  ASSERT_FALSE(bitmap.isNull());
  Desk.PictureChoices.push_back(PictureChoice{File("m.png"), PictureFormat::Png, 1});
  QTest::keyClick(Form.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(Desk.PictureCaptions, QStringList{U("Экспорт изображения матрицы")});
  EXPECT_EQ(Desk.ProposedPictureNames, QStringList{QStringLiteral("graph-matrix")});
  EXPECT_EQ(Png(File("m.png")), bitmap);

  Export("mExportMatr", File("m.svg"), PictureFormat::Svg);
  ASSERT_TRUE(Desk.Messages.empty());
  const QByteArray svg = FileBytes(File("m.svg"));
  ASSERT_TRUE(QSvgRenderer(svg).isValid());
  const QStringList texts = SvgTexts(svg);
  // The headers of the vertices' rows and columns, and the weights.
  for (const char* cell : {"X1", "X2", "X3", "5", "17"}) {
    EXPECT_TRUE(texts.contains(QLatin1String(cell)))
        << cell << " in " << texts.join(' ').toStdString();
  }
}

// A cancelled dialog writes nothing; a file that cannot be written is reported with its path;
// on a full disk the earlier file stays whole and nothing is left beside it.
TEST_F(ReportPicturesTest, AFailedExportIsReportedAndKeepsTheEarlierFile) {
  Desk.PictureChoices.push_back(std::nullopt);
  Form.Trigger("mExportGraph");
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList());

  ASSERT_TRUE(QDir(Folder).mkdir(QStringLiteral("folder.svg")));
  Export("mExportGraph", File("folder.svg"), PictureFormat::Svg);
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Error);
  EXPECT_EQ(Desk.Messages[0].Text,
            U("Не удалось записать файл «") + File("folder.svg") + U("»: это папка, а не файл."));

  SmallFileSystem disk("report_pictures_full", "1m");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const QString folder = QString::fromStdString(disk.Folder);
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
    const QString file = folder + "/picture";
    Desk.Messages.clear();
    Export("mExportGraph", file, format);
    ASSERT_TRUE(Desk.Messages.empty());
    const QByteArray earlier = FileBytes(file);
    ASSERT_FALSE(earlier.isEmpty());
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    Form.Graph().MoveVertex(200, 120, 2);
    Form->ShowDocumentState();
    Export("mExportGraph", file, format);
    ASSERT_EQ(Desk.Messages.size(), 1u);
    EXPECT_TRUE(Desk.Messages[0].Text.contains(file)) << Desk.Messages[0].Text.toStdString();
    EXPECT_TRUE(Desk.Messages[0].Text.contains(U("на диске нет места")));
    EXPECT_EQ(FileBytes(file), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"filler", "picture"}));
    ASSERT_TRUE(QFile::remove(folder + "/filler"));
  }
}

// tgr-report draws a file's picture with the window's code, without a display: its PNG is the
// window's graph.bmp of that file.
TEST_F(ReportPicturesTest, TheReportsPictureOfAFileIsTheWindowsGraphBmp) {
  // Loaded from the test's folder, which the load makes current.
  const QString graph = File("example.tgr");
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(DUGOMER_SOURCE_DIR "/tests/fixtures/report/example.tgr"), graph));
  ASSERT_TRUE(Form->LoadFile(graph));
  QApplication::processEvents();
  Form.Trigger("mCopy");
  const QImage bitmap = ReadBitmap24(Folder + "/graph.bmp");
  ASSERT_FALSE(bitmap.isNull());
  QProcess report;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  report.setProcessEnvironment(environment);
  report.start(QStringLiteral(DUGOMER_BINARY_DIR "/tgr-report"),
               {QStringLiteral("--picture"), Folder + "/pictures", graph});
  ASSERT_TRUE(report.waitForFinished(20000));
  EXPECT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
  EXPECT_EQ(Png(Folder + "/pictures/example.png"), bitmap);
  EXPECT_TRUE(QSvgRenderer(Folder + "/pictures/example.svg").isValid());
}

// The print dialog and the preview lay out the page of the print on the default printer: the
// same header asked the same way, the same picture, the same places.
TEST_F(ReportPicturesTest, PreviewAndDialogPrintTheDirectPrintsPage) {
  const QString saved = File("lab.tgr");
  ASSERT_TRUE(Form.Graph().SaveToFile(QFile::encodeName(saved).toStdString()));
  ASSERT_TRUE(Form->LoadFile(saved));
  OpenMatrixPanel();
  PanelOffThePicture();
  struct Print {
    const char* Direct;
    const char* Preview;
    const char* Dialog;
    QString Header;
  };
  const Print prints[] = {
      {"mPrint", "mGraphPreview", "mGraphPrintTo", U("Граф")},
      {"MtrPrint", "MtrPreview", "MtrPrintTo", U("Матрица")},
  };
  for (const Print& print : prints) {
    SCOPED_TRACE(print.Direct);
    Desk.Pages.clear();
    Desk.PreviewPages.clear();
    Desk.DialogPages.clear();
    Desk.DialogTitles.clear();
    for (const char* command : {print.Direct, print.Preview, print.Dialog}) {
      PromptsShown = 0;
      Form.Trigger(command);
      AnswerPrompt(print.Header);
      EXPECT_EQ(PromptsShown, 1) << command;
    }
    ASSERT_EQ(Desk.Pages.size(), 1u);
    ASSERT_EQ(Desk.PreviewPages.size(), 1u);
    ASSERT_EQ(Desk.DialogPages.size(), 2u);  // printed from the preview, and from the dialog
    EXPECT_TRUE(HasInk(Desk.Pages[0]));
    EXPECT_EQ(Desk.PreviewPages[0], Desk.Pages[0]);
    EXPECT_EQ(Desk.DialogPages[0], Desk.Pages[0]);
    EXPECT_EQ(Desk.DialogPages[1], Desk.Pages[0]);
    // The dialogs name the job after the file, whose name they propose for a PDF file.
    EXPECT_EQ(Desk.JobTitles.back(), U("Дугомер (") + saved + ")");
    EXPECT_EQ(Desk.DialogTitles, QStringList(2, QStringLiteral("lab.tgr")));
    EXPECT_TRUE(Desk.Messages.empty());
    EXPECT_FALSE(Form.Grid()->PrintColours());
  }
}

// The header prompt cancelled opens no dialog; a dialog closed without printing says nothing; a
// busy printer prints nothing; how a printed job ended is told as for the default printer.
TEST_F(ReportPicturesTest, PrintsThroughTheDialogsEndAsTheDirectOnes) {
  OpenMatrixPanel();
  struct Case {
    const char* Name;
    std::function<void(ScriptedDesktop&)> Setup;
    bool Accept;
    int Dialogs;
    std::optional<QString> Message;
  };
  const Case cases[] = {
      {"cancelled prompt", [](ScriptedDesktop&) {}, false, 0, std::nullopt},
      {"dialog closed", [](ScriptedDesktop& d) { d.DialogPrints = false; }, true, 1, std::nullopt},
      {"busy printer", [](ScriptedDesktop& d) { d.Busy = true; }, true, 0, std::nullopt},
      {"aborted job",
       [](ScriptedDesktop& d) {
         d.JobOutcome = PrintOutcome{false, QString()};
       },
       true, 1, U("Печать была прервана!")},
      {"held job",
       [](ScriptedDesktop& d) {
         d.JobOutcome = PrintOutcome{true, U("Принтер остановлен.")};
       },
       true, 1, U("Принтер остановлен.")},
  };
  for (const char* command : {"mGraphPreview", "mGraphPrintTo", "MtrPreview", "MtrPrintTo"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command) + ": " + c.Name);
      Desk.Busy = false;
      Desk.DialogPrints = true;
      Desk.JobOutcome = PrintOutcome{};
      Desk.DialogTitles.clear();
      Desk.Messages.clear();
      c.Setup(Desk);
      Form.Trigger(command);
      AnswerPrompt(c.Accept ? std::optional<QString>(QStringLiteral("x")) : std::nullopt);
      EXPECT_EQ(Desk.DialogTitles.size(), static_cast<qsizetype>(c.Dialogs));
      if (c.Message) {
        ASSERT_EQ(Desk.Messages.size(), 1u);
        EXPECT_EQ(Desk.Messages[0].Text, *c.Message);
      } else {
        EXPECT_TRUE(Desk.Messages.empty());
      }
      EXPECT_FALSE(Form.Asking());
    }
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
