// Printing on a real default printer: a private CUPS scheduler with a PDF printer, the work
// window's real menu commands and prompt, and the job's PDF page rendered back to pixels.
// Needs root, cupsd, the cups-pdf backend and pdftoppm; otherwise it is skipped (exit 77).
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <tuple>

#include "support/export_fixtures.h"
#include "support/modal_dialog.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/startup/application_setup.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/work_form.h"

namespace {

const char* const Cupsd = "/usr/sbin/cupsd";
const char* const PdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const PdfDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const QString HeaderQuestion = QString::fromUtf8("Введите заголовок документа:");

QString SchedulerSocket;  // the private scheduler's socket, also in CUPS_SERVER
// cups-pdf names its files after the job's title, cut short, and the job's number; each run
// numbers its jobs from a number of its own, so that runs side by side keep their files apart.
qint64 FirstJobId = 1;
constexpr qint64 JobIdRange = 1000;

// Runs a CUPS command against the private scheduler; its exit status (-1: did not run).
int RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished(2000);
    return -1;
  }
  if (output) {
    *output = QString::fromLocal8Bit(process.readAll());
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Where cups-pdf puts the jobs of this user: its Out setting with ${HOME} replaced.
QString PdfFolder() {
  const passwd* user = getpwuid(geteuid());
  const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
  QString out = QStringLiteral("${HOME}/PDF");
  QFile config(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (config.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : config.readAll().split('\n')) {
      const QByteArray trimmed = line.trimmed();
      if (trimmed.startsWith("Out ")) {
        out = QString::fromLocal8Bit(trimmed.mid(4).trimmed());
      }
    }
  }
  return out.replace(QStringLiteral("${HOME}"), home);
}

QStringList PdfFiles() {
  return QDir(PdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Whether a file of cups-pdf ("<title>-job_<id>.pdf") holds a job of this run: the private
// scheduler numbers this run's jobs from FirstJobId on.
bool OurJob(const QString& fileName) {
  static const QRegularExpression jobFile(QStringLiteral("-job_(\\d+)\\.pdf$"));
  const QRegularExpressionMatch match = jobFile.match(fileName);
  if (!match.hasMatch()) {
    return false;
  }
  const qint64 id = match.captured(1).toLongLong();
  return id >= FirstJobId && id < FirstJobId + JobIdRange;
}

// The PDFs of this run's jobs: the folder is shared with whatever else prints meanwhile (the
// same tests of another build running side by side).
QStringList OurPdfFiles() {
  QStringList ours;
  for (const QString& name : PdfFiles()) {
    if (OurJob(name)) {
      ours << name;
    }
  }
  return ours;
}

// Waits for a PDF of this run that was not there before and has stopped growing.
std::optional<QString> WaitForNewPdf(const QStringList& before) {
  QElapsedTimer clock;
  clock.start();
  qint64 lastSize = -1;
  while (clock.elapsed() < 30000) {
    QTest::qWait(250);
    for (const QString& name : PdfFiles()) {
      if (before.contains(name) || !OurJob(name)) {
        continue;
      }
      const QString path = PdfFolder() + "/" + name;
      const qint64 size = QFileInfo(path).size();
      if (size > 0 && size == lastSize) {
        return path;
      }
      lastSize = size;
    }
  }
  return std::nullopt;
}

// The first page of a PDF as pixels.
QImage RenderPage(const QString& pdf, const QString& folder) {
  const QString base = folder + "/page";
  QFile::remove(base + ".png");
  if (RunTool(QStringLiteral("pdftoppm"),
              {"-png", "-r", "100", "-singlefile", "-f", "1", "-l", "1", pdf, base}) != 0) {
    return QImage();
  }
  return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// Anything but the paper, the grid's light grey lines included.
bool Ink(QRgb pixel) {
  return qGray(pixel) < 245;
}

// Ink's bounding box within an area of the page, leaving out another area (empty when there
// is none).
QRect InkBox(const QImage& page, const QRect& area, const QRect& without = QRect()) {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  const QRect inside = area.intersected(page.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (Ink(page.pixel(x, y)) && !without.contains(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The page: A4 on the PDF printer at 1200 dots per inch, 9917 x 14033 printer pixels, of which
// 9583 x 13699 from (167, 167) are printable. It is rendered back at 100 dots per inch.
constexpr int PaperWidth = 9917;
constexpr int PaperHeight = 14033;
const QRect Printable(167, 167, 9583, 13699);

// Where the header and the picture lie on the rendered page, in its pixels.
struct ExpectedPage {
  QRectF Header;   // the header's text box
  QRectF Picture;  // where the picture is stretched
};

// The header's box in the printer's font, measured as the printer measures it.
QRectF HeaderBox(const QString& header) {
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  QFont font(QString::fromUtf8("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(14);
  const QFontMetrics metrics(font, &printer);
  const int width = metrics.horizontalAdvance(header);
  return QRectF((Printable.width() - width) / 2, 12, width, metrics.height());
}

// The page as laid out on the printable area (printer pixels), on the rendered page.
ExpectedPage OnRenderedPage(const QImage& png, const QRectF& header, const QRectF& picture) {
  EXPECT_EQ(png.size(), QSize(827, 1170)) << "A4 at 100 dots per inch";
  const double scale = png.width() / double(PaperWidth);
  const auto onPng = [&](const QRectF& box) {
    return QRectF((Printable.x() + box.x()) * scale, (Printable.y() + box.y()) * scale,
                  box.width() * scale, box.height() * scale);
  };
  return ExpectedPage{onPng(header), onPng(picture)};
}

class PrintEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    Scratch = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(Scratch->isValid());
    Previous = QDir::currentPath();
    QDir::setCurrent(Scratch->path());
    Owned = std::make_unique<TWorkForm>(Desk, 1);
    Form = WorkWindow(Owned.get());
    Form->resize(800, 600);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PutSmallGraph(*Form);
    ASSERT_TRUE(Form.Action("mPrint")->isEnabled());
  }
  void TearDown() override {
    Owned.reset();
    QDir::setCurrent(Previous);
    // This run's jobs, also those that arrived too late.
    for (const QString& name : PdfFiles()) {
      if (OurJob(name)) {
        QFile::remove(PdfFolder() + "/" + name);
      }
    }
  }

  void SetPdfPrinter(bool present) {
    if (present) {
      ASSERT_EQ(RunTool(QStringLiteral("lpadmin"),
                        {"-p", "DugomerPDF", "-v", "cups-pdf:/", "-E", "-P", PdfDriver}),
                0);
      ASSERT_EQ(RunTool(QStringLiteral("lpadmin"), {"-d", "DugomerPDF"}), 0);
      ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull());
      // The page the worked values below are for.
      QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
      ASSERT_EQ(printer.paperRect(QPrinter::DevicePixel).toRect(),
                QRect(0, 0, PaperWidth, PaperHeight));
      ASSERT_EQ(printer.pageRect(QPrinter::DevicePixel).toRect(), Printable);
    } else {
      RunTool(QStringLiteral("lpadmin"), {"-x", "DugomerPDF"});
      ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    }
  }

  // Answers the header prompt that a print has just opened: text typed over the proposed
  // answer, or after it when keepProposed.
  void AnswerPrompt(const QString& text, bool keepProposed) {
    ASSERT_TRUE(Form.Asking());
    ASSERT_EQ(Form.Vopros()->text(), HeaderQuestion);
    QLineEdit* answer = Form.Otvet();
    Proposed = answer->text();
    answer->setFocus();
    if (keepProposed) {
      answer->end(false);
    } else {
      answer->selectAll();
      QTest::keyClick(answer, Qt::Key_Delete);
    }
    WorkWindow::TypeText(answer, text);
    Typed = answer->text();
    QTest::mouseClick(Form.Go(), Qt::LeftButton);
  }

  // Prints through a menu command and returns the job's page as pixels.
  QImage PrintPage(QAction* command, const QString& typed, bool keepProposed) {
    const QStringList before = PdfFiles();
    command->trigger();
    AnswerPrompt(typed, keepProposed);
    EXPECT_TRUE(Desk.Messages.empty());
    const std::optional<QString> pdf = WaitForNewPdf(before);
    if (!pdf) {
      ADD_FAILURE() << "no PDF arrived in " << PdfFolder().toStdString();
      return QImage();
    }
    return RenderPage(*pdf, Scratch->path());
  }

  // The header where the layout puts it, and ink nothing but the header and the picture;
  // returns the picture's ink box.
  QRect CheckPage(const QImage& page, const ExpectedPage& expected) {
    const QRect header = expected.Header.adjusted(-Slack, -Slack, Slack, Slack).toAlignedRect();
    const QRect picture = expected.Picture.adjusted(-Slack, -Slack, Slack, Slack).toAlignedRect();
    const QRect headerInk = InkBox(page, header);
    EXPECT_FALSE(headerInk.isEmpty()) << "no header";
    EXPECT_GE(headerInk.width(), expected.Header.width() * 0.8);
    EXPECT_NEAR(headerInk.center().x(), expected.Header.center().x(), 2 * Slack);
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (Ink(page.pixel(x, y)) && !header.contains(x, y) && !picture.contains(x, y)) {
          ADD_FAILURE() << "ink outside the header and the picture at " << x << ", " << y;
          return QRect();
        }
      }
    }
    // The header's descenders come within a rendered pixel of the picture's top.
    return InkBox(page, picture, expected.Header.adjusted(-1, -1, 1, 1).toAlignedRect());
  }

  // Prints through the graph command and then the matrix command (its panel opened first),
  // answering the header prompt; check looks at what each one showed.
  void PrintThroughBoth(const std::function<void()>& check) {
    for (QAction* command : {Form.Action("mPrint"), Form.Action("MtrPrint")}) {
      SCOPED_TRACE(command->objectName().toStdString());
      if (command == Form.Action("MtrPrint")) {
        Form.Trigger("mEditProp");
        QApplication::processEvents();
      }
      Desk.Messages.clear();
      command->trigger();
      AnswerPrompt(QStringLiteral("x"), false);
      check();
    }
  }

  static constexpr double Slack = 3;  // rendered pixels

  RecordingDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
  std::unique_ptr<QTemporaryDir> Scratch;
  QString Previous;
  QString Proposed;
  QString Typed;
};

TEST_F(PrintEndToEnd, WithoutAPrinterTheUserIsTold) {
  SetPdfPrinter(false);
  const QStringList before = OurPdfFiles();
  PrintThroughBoth([this] {
    ASSERT_EQ(Desk.Messages.size(), 1u);
    EXPECT_TRUE(Desk.Messages[0].Text.startsWith(QString::fromUtf8("Принтер не установлен")))
        << Desk.Messages[0].Text.toStdString();
  });
  QTest::qWait(500);
  EXPECT_EQ(OurPdfFiles(), before);
}

TEST_F(PrintEndToEnd, GraphPrintsUnderItsHeader) {
  SetPdfPrinter(true);
  const QString header = QString::fromUtf8("ГРАФ НА БУМАГЕ");
  const QImage page = PrintPage(Form.Action("mPrint"), header, false);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(Typed, header);
  // The graph's picture of 331 x 231: k = min(9583 / 662, 13699 / 462) = 14.4758, so
  // 331 x k = 4791.5, printed 4792 (the even neighbour) x 3344 (3343.9) at x
  // (9583 - 4792) div 2 = 2395, the header's height and 25 pixels below the top.
  ASSERT_EQ(QSize(Form.Graph().PictureWidth, Form.Graph().PictureHeight), QSize(331, 231));
  const QRectF box = HeaderBox(Typed);
  const ExpectedPage expected =
      OnRenderedPage(page, box, QRectF(2395, box.height() + 25, 4792, 3344));
  // The picture's frame runs along its edges.
  const QRect ink = CheckPage(page, expected);
  EXPECT_NEAR(ink.left(), expected.Picture.left(), Slack);
  EXPECT_NEAR(ink.top(), expected.Picture.top(), Slack);
  EXPECT_NEAR(ink.right() + 1, expected.Picture.right(), Slack);
  EXPECT_NEAR(ink.bottom() + 1, expected.Picture.bottom(), Slack);
}

TEST_F(PrintEndToEnd, MatrixPrintsWhiteUnderItsTitle) {
  SetPdfPrinter(true);
  Form.Trigger("mEditProp");
  QApplication::processEvents();
  ASSERT_TRUE(Form.Action("MtrPrint")->isEnabled());
  const QImage page = PrintPage(Form.Action("MtrPrint"), QString(), true);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(Proposed, Form.MatrixLabel()->text());
  // The grid control of 387 x 224: k = min(9583 / 774, 13699 / 448) = 12.3811, so
  // 387 x k = 4791.5, printed 4792 x 2773 (2773.4) at x 2395.
  ASSERT_EQ(Form.Grid()->size(), QSize(387, 224));
  const QRectF box = HeaderBox(Proposed);
  const ExpectedPage expected =
      OnRenderedPage(page, box, QRectF(2395, box.height() + 25, 4792, 2773));
  // The cells fill the grid control from its top left corner, their lines ending at the last
  // column's and the last row's far edges; the rest of the control prints white.
  const QRect ink = CheckPage(page, expected);
  ASSERT_FALSE(ink.isEmpty());
  // Three vertices: four columns of 34 and four rows of 19 pixels, 136 x 76 of the grid's
  // 387 x 224, each grid pixel printed over 4792 / 387 pixels.
  const double scale = expected.Picture.width() / 387;
  EXPECT_NEAR(ink.right() + 1, expected.Picture.left() + 136 * scale, scale + Slack);
  EXPECT_NEAR(ink.bottom() + 1, expected.Picture.top() + 76 * scale, scale + Slack);
  EXPECT_GE(ink.left(), expected.Picture.left() - Slack);
  EXPECT_LT(ink.left(), expected.Picture.left() + Form.Grid()->columnWidth(0) * scale / 2);
  EXPECT_GE(ink.top(), expected.Picture.top() - Slack);
  EXPECT_LT(ink.top(), expected.Picture.top() + Form.Grid()->rowHeight(0) * scale / 2);
  // White cells: only grid lines and texts darken the printed cells.
  int dark = 0;
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      dark += qGray(page.pixel(x, y)) < 240 ? 1 : 0;
    }
  }
  EXPECT_LT(dark, ink.width() * ink.height() * 0.35);
}

// The white sheet the preview shows on its grey surround, from its grab.
QImage PreviewedSheet(QPrintPreviewDialog* dialog) {
  auto* preview = dialog->findChild<QPrintPreviewWidget*>();
  if (preview == nullptr) {
    ADD_FAILURE() << "no preview in the dialog";
    return QImage();
  }
  EXPECT_EQ(preview->pageCount(), 1);
  dialog->resize(900, 1000);
  preview->fitInView();
  QApplication::processEvents();
  const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    ADD_FAILURE() << "no sheet in the preview";
    return QImage();
  }
  return shown.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Where the ink of a page lies, as shares of the page's width and height: the header's box
// above the picture's, and the picture's.
struct InkPlaces {
  QRectF Header;
  QRectF Picture;
};

InkPlaces PlacesOfInk(const QImage& page) {
  // The header's row of ink ends where a blank band begins; the picture's ink lies below.
  int headerBottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < page.width() && !ink; ++x) {
      ink = Ink(page.pixel(x, y));
    }
    if (ink) {
      headerBottom = y;
    } else if (headerBottom >= 0) {
      break;
    }
  }
  const QRect header = InkBox(page, QRect(0, 0, page.width(), headerBottom + 1));
  const QRect picture =
      InkBox(page, QRect(0, headerBottom + 1, page.width(), page.height() - headerBottom - 1));
  const auto share = [&page](const QRect& box) {
    return QRectF(box.x() / double(page.width()), box.y() / double(page.height()),
                  box.width() / double(page.width()), box.height() / double(page.height()));
  };
  return InkPlaces{share(header), share(picture)};
}

void ExpectSamePlaces(const InkPlaces& a, const InkPlaces& b, double slack) {
  for (const auto& [name, x, y] :
       {std::tuple{"header", a.Header, b.Header}, std::tuple{"picture", a.Picture, b.Picture}}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(x.isEmpty());
    EXPECT_NEAR(x.left(), y.left(), slack);
    EXPECT_NEAR(x.top(), y.top(), slack);
    EXPECT_NEAR(x.right(), y.right(), slack);
    EXPECT_NEAR(x.bottom(), y.bottom(), slack);
  }
}

// The preview shows the page of the print on the default printer, and printing from it on that
// printer gives that very page.
TEST_F(PrintEndToEnd, ThePreviewShowsAndPrintsTheDirectPrintsPage) {
  SetPdfPrinter(true);
  for (const char* direct : {"mPrint", "MtrPrint"}) {
    SCOPED_TRACE(direct);
    const bool matrix = QLatin1String(direct) == QLatin1String("MtrPrint");
    if (matrix) {
      Form.Trigger("mEditProp");
      QApplication::processEvents();
    }
    const QString header = QString::fromUtf8("ПРОСМОТР");
    const QImage page = PrintPage(Form.Action(direct), header, false);
    ASSERT_FALSE(page.isNull());

    QImage sheet;
    bool printDialogShown = false;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
      sheet = PreviewedSheet(dialog);
      // Printing from the preview asks the print dialog first, on the default printer.
      WhenShown<QPrintDialog>([&](QPrintDialog* print) {
        printDialogShown = true;
        print->accept();
      });
      auto* bar = dialog->findChild<QToolBar*>();
      ASSERT_NE(bar, nullptr);
      bar->actions().constLast()->trigger();
    });
    const QStringList before = PdfFiles();
    Form.Trigger(matrix ? "MtrPreview" : "mGraphPreview");
    AnswerPrompt(header, false);
    EXPECT_TRUE(printDialogShown);
    EXPECT_TRUE(Desk.Messages.empty());
    ASSERT_FALSE(sheet.isNull());
    // The sheet, as large as the preview shows it, has its ink where the job's page has.
    EXPECT_NEAR(sheet.width() / double(sheet.height()), page.width() / double(page.height()), 0.01);
    ExpectSamePlaces(PlacesOfInk(sheet), PlacesOfInk(page), 0.01);
    const std::optional<QString> printed = WaitForNewPdf(before);
    ASSERT_TRUE(printed.has_value()) << "no PDF from the preview";
    EXPECT_EQ(RenderPage(*printed, Scratch->path()), page);
  }
}

// The print dialog offers printing to a PDF file, which gets the page of the print on the
// default printer.
TEST_F(PrintEndToEnd, TheDialogsPdfPrinterWritesTheDirectPrintsPage) {
  SetPdfPrinter(true);
  const QString header = QString::fromUtf8("В ФАЙЛ");
  const QImage page = PrintPage(Form.Action("mPrint"), header, false);
  ASSERT_FALSE(page.isNull());
  const QString file = Scratch->path() + "/printed.pdf";
  QStringList printers;
  WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
    auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(name, nullptr);
    for (int i = 0; i < choice->count(); ++i) {
      if (!choice->itemText(i).isEmpty()) {  // not the separator
        printers << choice->itemText(i);
      }
    }
    // The last entry is printing to a file.
    choice->setCurrentIndex(choice->count() - 1);
    name->setText(file);
    dialog->accept();
  });
  Form.Trigger("mGraphPrintTo");
  AnswerPrompt(header, false);
  EXPECT_TRUE(Desk.Messages.empty());
  // Every printer of the system, and the file.
  EXPECT_EQ(printers,
            QStringList({QStringLiteral("DugomerPDF"), QString::fromUtf8("Печать в файл (PDF)")}));
  QString info;
  ASSERT_EQ(RunTool(QStringLiteral("pdfinfo"), {file}, &info), 0) << "no PDF written";
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
      << info.toStdString();
  const QImage written = RenderPage(file, Scratch->path());
  ASSERT_EQ(written.size(), page.size());
  ExpectSamePlaces(PlacesOfInk(written), PlacesOfInk(page), 0.005);
}

// A printer that rejects jobs (also while it is stopped) gets none, and the user is told so
// instead of being left to wait for paper.
TEST_F(PrintEndToEnd, APrinterThatRejectsJobsIsReported) {
  const QString refused = QString::fromUtf8("Не удалось начать печать на принтере «DugomerPDF».");
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "rejecting and stopped" : "rejecting");
    SetPdfPrinter(true);
    ASSERT_EQ(RunTool(QStringLiteral("cupsreject"), {"DugomerPDF"}), 0);
    if (stopped) {
      ASSERT_EQ(RunTool(QStringLiteral("cupsdisable"), {"DugomerPDF"}), 0);
    }
    const QStringList before = OurPdfFiles();
    PrintThroughBoth([&] {
      ASSERT_EQ(Desk.Messages.size(), 1u);
      EXPECT_EQ(Desk.Messages[0].Text, refused);
      EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Error);
      EXPECT_FALSE(Form.Grid()->PrintColours());
    });
    QTest::qWait(500);
    EXPECT_EQ(OurPdfFiles(), before);
    QTest::mouseClick(Form.Done(), Qt::LeftButton);  // closes the matrix panel for the next round
  }
}

// A stopped printer keeps the job in its queue: the user learns that it waits, and it prints
// once the printer is started again.
TEST_F(PrintEndToEnd, AStoppedPrinterSaysTheJobWaits) {
  SetPdfPrinter(true);
  ASSERT_EQ(RunTool(QStringLiteral("cupsdisable"), {"DugomerPDF"}), 0);
  const QStringList before = OurPdfFiles();
  Form.Trigger("mPrint");
  AnswerPrompt(QStringLiteral("x"), false);
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Text,
            QString::fromUtf8("Принтер «DugomerPDF» остановлен: задание ждёт в очереди и будет "
                              "напечатано, когда принтер снова включат."));
  EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Information);
  QTest::qWait(500);
  EXPECT_EQ(OurPdfFiles(), before);
  ASSERT_EQ(RunTool(QStringLiteral("cupsenable"), {"DugomerPDF"}), 0);
  EXPECT_TRUE(WaitForNewPdf(before).has_value()) << "the waiting job never printed";
}

// A job the scheduler holds or stops while the printer itself runs is reported as that job's
// state, never as a stopped printer; the job prints once it is released.
TEST_F(PrintEndToEnd, AJobHeldOnARunningPrinterIsReportedAsHeld) {
  SetPdfPrinter(true);
  ASSERT_EQ(RunTool(QStringLiteral("lpadmin"),
                    {"-p", "DugomerPDF", "-o", "job-hold-until-default=indefinite"}),
            0);
  const QStringList before = OurPdfFiles();
  Form.Trigger("mPrint");
  AnswerPrompt(QStringLiteral("x"), false);
  RunTool(QStringLiteral("lpadmin"), {"-p", "DugomerPDF", "-R", "job-hold-until-default"});
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Text,
            QString::fromUtf8("Задание на принтере «DugomerPDF» задержано: оно ждёт в очереди и "
                              "будет напечатано, когда его отпустят."));
  EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Information);
  QTest::qWait(500);
  EXPECT_EQ(OurPdfFiles(), before);
  QString jobs;
  RunTool(QStringLiteral("lpstat"), {"-o", "DugomerPDF"}, &jobs);
  const QString job = jobs.section(QChar(' '), 0, 0);
  ASSERT_FALSE(job.isEmpty()) << "the held job is in the queue";
  ASSERT_EQ(RunTool(QStringLiteral("lp"), {"-i", job, "-H", "resume"}), 0);
  EXPECT_TRUE(WaitForNewPdf(before).has_value()) << "the released job never printed";
}

// Starts the private scheduler; stops it when the test program ends, even by a crash.
class Scheduler {
 public:
  bool Start(const QString& folder, QString* why) {
    const QString conf = folder + "/cupsd.conf";
    const QString files = folder + "/cups-files.conf";
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) {
      QDir(folder).mkpath(QString::fromLatin1(sub));
    }
    QFile confFile(conf);
    QFile filesFile(files);
    if (!confFile.open(QIODevice::WriteOnly) || !filesFile.open(QIODevice::WriteOnly)) {
      *why = QStringLiteral("cannot write the scheduler's configuration");
      return false;
    }
    confFile.write(QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                  "</Location>\n")
                       .arg(SchedulerSocket)
                       .toLocal8Bit());
    filesFile.write(QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                   "StateDir %1/state\nTempDir %1/spool/tmp\n"
                                   "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                   "PageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                                   "DataDir /usr/share/cups\nSystemGroup root\n")
                        .arg(folder)
                        .toLocal8Bit());
    confFile.close();
    filesFile.close();
    QFile jobCache(folder + "/cache/job.cache");
    if (!jobCache.open(QIODevice::WriteOnly)) {
      *why = QStringLiteral("cannot write the scheduler's job cache");
      return false;
    }
    jobCache.write(QStringLiteral("NextJobId %1\n").arg(FirstJobId).toLatin1());
    jobCache.close();
    Daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    Daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    Daemon.start(QString::fromLatin1(Cupsd), {"-f", "-c", conf, "-s", files});
    if (!Daemon.waitForStarted(5000)) {
      *why = QStringLiteral("cupsd did not start");
      return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
      QString output;
      if (RunTool(QStringLiteral("lpstat"), {"-r"}, &output) == 0 &&
          output.contains(QStringLiteral("is running"))) {
        return true;
      }
      if (Daemon.state() == QProcess::NotRunning) {
        break;
      }
      QThread::msleep(100);
    }
    *why = QStringLiteral("the scheduler did not come up (see %1/log/error_log)").arg(folder);
    return false;
  }
  ~Scheduler() {
    if (Daemon.state() != QProcess::NotRunning) {
      Daemon.terminate();
      if (!Daemon.waitForFinished(10000)) {
        Daemon.kill();
        Daemon.waitForFinished(2000);
      }
    }
  }

 private:
  QProcess Daemon;
};

int Skip(const char* why) {
  std::fprintf(stderr, "print_e2e skipped: %s\n", why);
  return 77;
}

}  // namespace

int main(int argc, char** argv) {
  if (geteuid() != 0) {
    return Skip("needs root to run a CUPS scheduler");
  }
  if (!QFileInfo(QString::fromLatin1(Cupsd)).isExecutable() ||
      !QFileInfo::exists(QString::fromLatin1(PdfBackend)) ||
      !QFileInfo::exists(QString::fromLatin1(PdfDriver))) {
    return Skip("cupsd or the cups-pdf printer is not installed");
  }
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty()) {
    return Skip("pdftoppm or lpadmin is missing");
  }
  // A short private folder: the scheduler's socket path must stay short.
  QTemporaryDir folder(QStringLiteral("/tmp/dugomer-cups-XXXXXX"));
  if (!folder.isValid()) {
    return Skip("no temporary folder");
  }
  SchedulerSocket = folder.path() + "/cups.sock";
  // (Job numbers are 32-bit in the scheduler.)
  FirstJobId = (QCoreApplication::applicationPid() % 2000000) * JobIdRange + 1;
  // The program, lpadmin and lpstat all talk to the private scheduler only.
  qputenv("CUPS_SERVER", SchedulerSocket.toLocal8Bit());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QApplication app(argc, argv);
  SetUpApplication(app);
  Scheduler scheduler;
  QString why;
  if (!scheduler.Start(folder.path(), &why)) {
    std::fprintf(stderr, "print_e2e: %s\n", qPrintable(why));
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
