// The picture menu: bitmap files, the clipboard and the printed page, driven through the
// window's real menu actions and prompt panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <functional>
#include <optional>

#include "support/export_fixtures.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/small_file_system.h"
#include "support/test_paths.h"
#include "support/unprivileged.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/print_layout.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

const QString HeaderQuestion = QString::fromUtf8("Введите заголовок документа:");
const QString AbortedText = QString::fromUtf8("Печать была прервана!");

// ---- The page layout as a pure function ----

struct LayoutCase {
  const char* Name;
  int PictureWidth, PictureHeight, PageWidth, PageHeight, HeaderWidth, HeaderHeight;
  int HeaderX;
  PrintRect Picture;
};

TEST(PageLayout, ScalesToHalfThePageCentredBelowTheHeader) {
  const LayoutCase cases[] = {
      // k = min(4800 / 800, 6600 / 600) = 6.
      {"width decides", 400, 300, 4800, 6600, 1000, 230, 1900, {1200, 255, 2400, 1800}},
      // k = 4097 / 512: 2048.5 goes to the even neighbour 2048.
      {"half to even", 256, 256, 4097, 6000, 97, 40, 2000, {1024, 65, 2048, 2048}},
      // The height decides: k = 1000 / 200 = 5.
      {"height decides", 100, 100, 4000, 1000, 0, 10, 2000, {1750, 35, 500, 500}},
      // A header wider than the page starts left of it; div truncates toward zero.
      {"wide header", 400, 300, 4800, 6600, 5000, 20, -100, {1200, 45, 2400, 1800}},
      {"wide odd header", 400, 300, 4800, 6600, 4805, 20, -2, {1200, 45, 2400, 1800}},
      // Nothing to scale: an empty rectangle, no division by zero.
      {"empty picture", 0, 300, 4800, 6600, 100, 20, 2350, {2400, 45, 0, 0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const PageLayout layout = LayOutPage(c.PictureWidth, c.PictureHeight, c.PageWidth, c.PageHeight,
                                         c.HeaderWidth, c.HeaderHeight);
    EXPECT_EQ(layout.HeaderX, c.HeaderX);
    EXPECT_EQ(layout.HeaderY, 12);
    EXPECT_EQ(layout.Picture.X, c.Picture.X);
    EXPECT_EQ(layout.Picture.Y, c.Picture.Y);
    EXPECT_EQ(layout.Picture.Width, c.Picture.Width);
    EXPECT_EQ(layout.Picture.Height, c.Picture.Height);
  }
}

// ---- The window ----

class PictureExportTest : public PictureMenuTest {
 protected:
  void SetUp() override {
    PictureMenuTest::SetUp();
    ASSERT_TRUE(Form.Action("mPrint")->isEnabled());
  }
};

// The printer's font as the page device measures it.
QFontMetrics PrintMetrics(QImage& page) {
  QFont font(QString::fromUtf8("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(14);
  return QFontMetrics(font, &page);
}

TEST_F(PictureExportTest, GraphCopyWritesTheBitmapAndTheClipboard) {
  const QImage expected = GraphPicture();
  ASSERT_TRUE(HasInk(expected));
  Form.Trigger("mCopy");
  const QImage written = ReadBitmap24(Folder + "/graph.bmp");
  ASSERT_FALSE(written.isNull());
  EXPECT_EQ(written.size(), QSize(Form.Graph().PictureWidth, Form.Graph().PictureHeight));
  EXPECT_EQ(written, expected);
  EXPECT_EQ(Desk.ClipboardWrites, 1);
  EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), expected);
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_FALSE(Form->HoldsSnapshot());

  // A second copy after a change replaces the file and the clipboard.
  Form.Graph().MoveVertex(200, 120, 2);
  Form->ShowDocumentState();
  QApplication::processEvents();
  const QImage changed = GraphPicture();
  ASSERT_NE(changed, expected);
  Form.Trigger("mCopy");
  EXPECT_EQ(ReadBitmap24(Folder + "/graph.bmp"), changed);
  EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), changed);
}

// The graph copy is the picture area as the window shows it: a result drawn over the graph
// stays in it after the pointer moved (which redraws the hidden picture plain), and a panel
// lying over the picture is copied too.
TEST_F(PictureExportTest, TheGraphCopyIsThePictureAreaAsTheWindowShowsIt) {
  const QSize area(Form.Graph().PictureWidth, Form.Graph().PictureHeight);
  // What the window shows there, from its own surface.
  const auto shown = [this, area] {
    QApplication::processEvents();
    const QPoint origin = Form.Picture()->mapTo(Form.get(), QPoint(0, 0));
    return Form->screen()
        ->grabWindow(Form->winId(), origin.x(), origin.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const QImage plain = shown();
  for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    Form->ShowDocumentState();
    QTest::keyClick(Form.get(), key);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150),
                     Form.Picture()->mapToGlobal(QPointF(150, 150)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Form.Picture(), &move);
    const QImage window = shown();
    ASSERT_EQ(window.size(), area);
    EXPECT_NE(window, plain) << "the result shows";
    Form.Trigger("mCopy");
    EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), window);
    EXPECT_EQ(ReadBitmap24(Folder + "/graph.bmp"), window);
  }

  // The prompt panel lies over the picture's lower left part.
  Form->ShowDocumentState();
  Form.Trigger("mNew");
  ASSERT_TRUE(Form.Asking());
  ASSERT_LT(Form.Prompt()->y(), area.height());
  const QImage withPanel = shown();
  QTest::keyClick(Form.Otvet(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), withPanel);
  EXPECT_NE(withPanel, plain);
  QTest::keyClick(Form.Otvet(), Qt::Key_Escape);
}

TEST_F(PictureExportTest, MatrixCopyIsTheGridAsDisplayed) {
  OpenMatrixPanel();
  MatrixGrid* grid = Form.Grid();
  const QImage shown = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);

  Form.Trigger("mCopyMatr");
  const QImage written = ReadBitmap24(Folder + "/matrix.bmp");
  ASSERT_FALSE(written.isNull());
  // Three vertices: four columns of 34 pixels and four rows of 19, header included, with 10
  // and 12 pixels more: 10 + 4 x 34 = 146 by 12 + 4 x 19 = 88.
  EXPECT_EQ(written.size(), QSize(146, 88));
  const QRect common = QRect(QPoint(0, 0), written.size()).intersected(shown.rect());
  EXPECT_EQ(written.copy(common), shown.copy(common));
  EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), written);
  EXPECT_TRUE(Desk.Messages.empty());
}

// The clipboard is what the user asked for: it gets the picture even where the bitmap file
// cannot be written, and the failed file is reported with its full path and the cause.
TEST_F(PictureExportTest, AnUnwritableBitmapIsReportedAndTheClipboardStillGetsThePicture) {
  OpenMatrixPanel();
  struct Case {
    const char* FileName;
    QAction* Command;
  };
  const Case cases[] = {{"graph.bmp", Form.Action("mCopy")},
                        {"matrix.bmp", Form.Action("mCopyMatr")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.FileName);
    // A folder of the file's name cannot be replaced by a file, not even by root.
    ASSERT_TRUE(QDir(Folder).mkdir(QString::fromUtf8(c.FileName)));
    QImage earlier(3, 3, QImage::Format_RGB32);
    earlier.fill(Qt::red);
    Desk.Clipboard = earlier;
    Desk.ClipboardWrites = 0;
    Desk.Messages.clear();
    c.Command->trigger();
    EXPECT_EQ(Desk.ClipboardWrites, 1);
    EXPECT_NE(Desk.Clipboard, earlier);
    EXPECT_GT(Desk.Clipboard.width(), 3);
    ASSERT_EQ(Desk.Messages.size(), 1u);
    EXPECT_EQ(Desk.Messages[0].Text, QString::fromUtf8("Не удалось записать файл «") + Folder +
                                         "/" + c.FileName +
                                         QString::fromUtf8("»: это папка, а не файл."));
    EXPECT_TRUE(QFileInfo(Folder + "/" + c.FileName).isDir());
  }
}

// In a folder a group shares, another member can plant graph.bmp or matrix.bmp as a link to a
// file of the user working there: the copy replaces the link with the bitmap and leaves the
// file it named alone.
TEST_F(PictureExportTest, ABitmapReplacesALinkPlantedAtItsName) {
  const TestUser& user = UnprivilegedUser();
  if (::geteuid() != 0 || !user.SharedGroup) {
    GTEST_SKIP() << "a folder shared with another user needs root and the group \"users\"";
  }
  OpenMatrixPanel();
  const std::string folder = Folder.toStdString();
  ASSERT_EQ(::chown(folder.c_str(), 0, *user.SharedGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
  const std::string precious = folder + "/precious.txt";
  const QByteArray text("the user's own notes");
  {
    QFile file(QString::fromStdString(precious));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  ASSERT_EQ(::chown(precious.c_str(), user.Uid, user.Gid), 0);
  for (const char* name : {"graph.bmp", "matrix.bmp"}) {
    ASSERT_TRUE(QFile::link(QStringLiteral("precious.txt"), Folder + "/" + name));
  }
  const ChildResult copied = RunUnprivileged([this] {
    Form.Trigger("mCopy");
    Form.Trigger("mCopyMatr");
    std::string said;
    for (const ShownMessage& message : Desk.Messages) {
      said += message.Text.toStdString() + "\n";
    }
    return said;
  });
  if (copied.NoUser) {
    GTEST_SKIP() << copied.Why;
  }
  ASSERT_TRUE(copied.Ran) << copied.Why;
  EXPECT_EQ(copied.Output, "");
  QFile file(QString::fromStdString(precious));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), text);
  for (const char* name : {"graph.bmp", "matrix.bmp"}) {
    SCOPED_TRACE(name);
    const QFileInfo written(Folder + "/" + name);
    EXPECT_FALSE(written.isSymLink());
    EXPECT_EQ(written.ownerId(), user.Uid);
    EXPECT_FALSE(ReadBitmap24(Folder + "/" + name).isNull());
  }
  EXPECT_EQ(QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"graph.bmp", "matrix.bmp", "precious.txt"}));
}

// On a full disk a copy leaves the earlier bitmap whole, or none where there was none, and no
// temporary file beside it.
TEST_F(PictureExportTest, AFailedBitmapWriteKeepsTheEarlierBitmap) {
  SmallFileSystem disk("picture_export_full", "1m");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const QString folder = QString::fromStdString(disk.Folder);
  QDir::setCurrent(folder);
  Form.Trigger("mCopy");
  ASSERT_TRUE(Desk.Messages.empty());
  const QImage earlier = ReadBitmap24(folder + "/graph.bmp");
  ASSERT_FALSE(earlier.isNull());
  // Takes every block that is left.
  const auto fillUp = [&folder] {
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  };
  fillUp();
  Form.Graph().MoveVertex(200, 120, 2);
  Form->ShowDocumentState();
  QApplication::processEvents();
  const QImage changed = GraphPicture();
  for (const bool hadOne : {true, false}) {
    SCOPED_TRACE(hadOne ? "an earlier bitmap" : "no earlier bitmap");
    if (!hadOne) {
      ASSERT_TRUE(QFile::remove(folder + "/graph.bmp"));
      fillUp();
    }
    Desk.Messages.clear();
    Form.Trigger("mCopy");
    ASSERT_EQ(Desk.Messages.size(), 1u);
    EXPECT_TRUE(Desk.Messages[0].Text.contains(folder + "/graph.bmp"))
        << Desk.Messages[0].Text.toStdString();
    EXPECT_TRUE(Desk.Messages[0].Text.contains(QString::fromUtf8("на диске нет места")));
    EXPECT_EQ(Desk.Messages[0].Text.contains(QString::fromUtf8("Прежний файл не изменён")), hadOne);
    EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), changed);
    if (hadOne) {
      EXPECT_EQ(ReadBitmap24(folder + "/graph.bmp"), earlier);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              hadOne ? QStringList({"filler", "graph.bmp"}) : QStringList({"filler"}));
  }
  QDir::setCurrent(Folder);
}

TEST_F(PictureExportTest, GraphPrintLaysOutHeaderAndPicture) {
  const QImage picture = GraphPicture();
  ASSERT_TRUE(HasInk(picture));
  const QString header = QString::fromUtf8("ШАПКА ГРАФА");
  Form.Trigger("mPrint");
  AnswerPrompt(header);
  ASSERT_EQ(PromptsShown, 1);
  ASSERT_EQ(Desk.Pages.size(), 1u);
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(Desk.JobTitles, QStringList{QString::fromUtf8("Дугомер (") + ")"})
      << "a graph never named";
  QImage page = Desk.Pages[0].convertToFormat(QImage::Format_RGB32);
  const QFontMetrics metrics = PrintMetrics(page);
  const int textWidth = metrics.horizontalAdvance(header);
  const int textHeight = metrics.height();
  // The picture of 331 x 231 on the page of 4800 x 6600: k = min(4800 / 662, 6600 / 462)
  // = 7.2508, so 331 x k = 2400 and 231 x k = 1674.92, printed 2400 x 1675 at x
  // (4800 - 2400) div 2 = 1200, below the header.
  ASSERT_EQ(picture.size(), QSize(331, 231));
  const QRect target(1200, textHeight + 25, 2400, 1675);
  const int headerX = (4800 - textWidth) / 2;

  // The header: ink only inside its text box at y 12, spread over nearly all of it.
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < target.y(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!IsWhite(page.pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no header printed";
  EXPECT_GE(top, 12);
  EXPECT_LT(bottom, 12 + textHeight);
  EXPECT_GE(left, headerX);
  EXPECT_LE(right, headerX + textWidth);
  const int glyph = metrics.horizontalAdvance(QChar(0x0428));
  EXPECT_LE(left - headerX, glyph / 2);
  EXPECT_LE(headerX + textWidth - right, glyph / 2);

  // The picture: every source pixel at the centre of its stretched block, white around it.
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const int pageX = target.x() + (2 * x + 1) * target.width() / (2 * picture.width());
      const int pageY = target.y() + (2 * y + 1) * target.height() / (2 * picture.height());
      ASSERT_EQ(page.pixel(pageX, pageY), picture.pixel(x, y)) << "source " << x << ", " << y;
    }
  }
  const QRect ring = target.adjusted(-1, -1, 1, 1);
  for (int x = ring.left(); x <= ring.right(); ++x) {
    EXPECT_TRUE(IsWhite(page.pixel(x, ring.top())) && IsWhite(page.pixel(x, ring.bottom())));
  }
  for (int y = ring.top(); y <= ring.bottom(); ++y) {
    EXPECT_TRUE(IsWhite(page.pixel(ring.left(), y)) && IsWhite(page.pixel(ring.right(), y)));
  }
  for (int y = ring.bottom() + 1; y < page.height(); y += 7) {
    for (int x = 0; x < page.width(); x += 7) {
      ASSERT_TRUE(IsWhite(page.pixel(x, y))) << "ink below the picture at " << x << ", " << y;
    }
  }
  EXPECT_FALSE(Form->HoldsSnapshot());
}

TEST_F(PictureExportTest, HeaderWiderThanThePageIsCutAtBothEdges) {
  Desk.PageSize = QSize(600, 900);
  const QString header = QString(70, QChar(0x0428));  // 70 x "Ш"
  Form.Trigger("mPrint");
  AnswerPrompt(header);
  ASSERT_EQ(Desk.Pages.size(), 1u);
  QImage page = Desk.Pages[0].convertToFormat(QImage::Format_RGB32);
  const QFontMetrics metrics = PrintMetrics(page);
  ASSERT_GT(metrics.horizontalAdvance(header), page.width());
  // The header runs off both edges: ink in its first and last columns.
  bool leftInk = false;
  bool rightInk = false;
  for (int y = 12; y < 12 + metrics.height(); ++y) {
    leftInk = leftInk || !IsWhite(page.pixel(0, y)) || !IsWhite(page.pixel(1, y));
    rightInk = rightInk || !IsWhite(page.pixel(page.width() - 1, y)) ||
               !IsWhite(page.pixel(page.width() - 2, y));
  }
  EXPECT_TRUE(leftInk);
  EXPECT_TRUE(rightInk);
  // The picture keeps its place, centred below the header: k = min(600 / 662, 900 / 462)
  // = 0.9063, so 331 x 231 prints as 300 x 209 (209.36) at x (600 - 300) div 2 = 150.
  const QImage picture = GraphPicture();
  const QRect target(150, metrics.height() + 25, 300, 209);
  EXPECT_EQ(page.pixel(target.left(), target.top()), picture.pixel(0, 0));
  EXPECT_EQ(page.pixel(target.right(), target.bottom()),
            picture.pixel(picture.width() - 1, picture.height() - 1));
  EXPECT_TRUE(IsWhite(page.pixel(target.left() - 1, target.top())));
  EXPECT_TRUE(IsWhite(page.pixel(target.right() + 1, target.bottom())));
}

TEST_F(PictureExportTest, MatrixPrintIsWhiteAndProposesTheTitle) {
  OpenMatrixPanel();
  const QString title = Form.MatrixLabel()->text();
  ASSERT_FALSE(title.isEmpty());
  const QPalette colours = Form.Grid()->palette();
  Form.Trigger("MtrPrint");
  AnswerPrompt(QString::fromUtf8("Матрица"));
  ASSERT_EQ(PromptsShown, 1);
  EXPECT_EQ(ProposedAnswer, title);
  ASSERT_EQ(Desk.Pages.size(), 1u);
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_FALSE(Form.Grid()->PrintColours());
  EXPECT_EQ(Form.Grid()->palette(), colours);

  QImage page = Desk.Pages[0].convertToFormat(QImage::Format_RGB32);
  const QFontMetrics metrics = PrintMetrics(page);
  // The whole grid control, 387 x 224, on the page of 4800 x 6600: k = min(4800 / 774,
  // 6600 / 448) = 6.2016, printed 2400 x 1389 (1389.15) at x 1200, below the header.
  ASSERT_EQ(Form.Grid()->size(), QSize(387, 224));
  const QRect target(1200, metrics.height() + 25, 2400, 1389);
  // Printed, the grid holds only white, the grey of its lines and navy texts with their
  // shades: no cell colour and nothing of the in-place editor's selection.
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  int ink = 0;
  for (int y = target.top(); y < page.height(); y += 2) {
    for (int x = 0; x < page.width(); x += 2) {
      const QRgb pixel = page.pixel(x, y) | 0xFF000000;
      if (IsWhite(pixel)) {
        continue;
      }
      ++ink;
      ASSERT_TRUE(target.contains(x, y)) << "ink outside the picture at " << x << ", " << y;
      ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qBlue(pixel) >= qRed(pixel) && pixel != silver)
          << "coloured pixel " << std::hex << pixel << std::dec << " at " << x << ", " << y;
    }
  }
  EXPECT_GT(ink, 0);
  // The cells' last grid lines: four columns of 34 and four rows of 19 pixels, 136 x 76. The
  // grid's bottom five rows are left out and the rest, 387 x 219, is stretched over the printed
  // 2400 x 1389, so the lines sit lower than a plain scaling puts them: the right one at
  // 1200 + 136 x 2400 / 387 = 2043.4, the bottom one 76 x 1389 / 219 = 482.0 below the top.
  int right = -1;
  int bottom = -1;
  for (int y = target.top(); y <= target.bottom(); ++y) {
    for (int x = target.left(); x <= target.right(); ++x) {
      if (!IsWhite(page.pixel(x, y))) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_NEAR(right + 1, 2043.4, 1);
  EXPECT_NEAR(bottom + 1, target.top() + 482.0, 1);
  // Back on screen the grid shows its header colour again.
  const QImage shown = Form.Grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  bool headerColour = false;
  for (int y = 0; y < shown.height() && !headerColour; ++y) {
    for (int x = 0; x < shown.width() && !headerColour; ++x) {
      headerColour = (shown.pixel(x, y) | 0xFF000000) == qRgb(0xCF, 0xBF, 0xAF);
    }
  }
  EXPECT_TRUE(headerColour);
}

// What each print does when the prompt is cancelled, the printer is busy, missing, refuses or
// holds the job, or the job ends aborted.
TEST_F(PictureExportTest, PrintRefusalsAndAbortedJobs) {
  OpenMatrixPanel();
  struct Case {
    const char* Name;
    std::function<void(ScriptedDesktop&)> Setup;
    bool Accept;
    size_t Pages;
    std::optional<MessageIcon> Icon;  // the one message expected, if any
    QString Text;                     // empty: the desktop's own text
  };
  const Case cases[] = {
      {"cancelled prompt", [](ScriptedDesktop&) {}, false, 0, std::nullopt, QString()},
      {"busy printer", [](ScriptedDesktop& d) { d.Busy = true; }, true, 0, std::nullopt, QString()},
      {"no printer", [](ScriptedDesktop& d) { d.HasPrinter = false; }, true, 0, MessageIcon::Error,
       QString::fromUtf8("Принтер не установлен.")},
      {"aborted job",
       [](ScriptedDesktop& d) {
         d.JobOutcome = PrintOutcome{false, QString()};
       },
       true, 1, MessageIcon::Information, AbortedText},
      // What the printer said about the job handed to it is shown as it said it.
      {"refused job",
       [](ScriptedDesktop& d) {
         d.JobOutcome = PrintOutcome{false, QString::fromUtf8("Не удалось начать печать.")};
       },
       true, 1, MessageIcon::Error, QString::fromUtf8("Не удалось начать печать.")},
      {"held job",
       [](ScriptedDesktop& d) {
         d.JobOutcome = PrintOutcome{true, QString::fromUtf8("Принтер остановлен.")};
       },
       true, 1, MessageIcon::Information, QString::fromUtf8("Принтер остановлен.")},
  };
  for (QAction* command : {Form.Action("mPrint"), Form.Action("MtrPrint")}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(command->objectName().toStdString() + ": " + c.Name);
      Desk.Busy = false;
      Desk.HasPrinter = true;
      Desk.JobOutcome = PrintOutcome{};
      Desk.Pages.clear();
      Desk.Messages.clear();
      c.Setup(Desk);
      PromptsShown = 0;
      command->trigger();
      AnswerPrompt(c.Accept ? std::optional<QString>(QStringLiteral("x")) : std::nullopt);
      EXPECT_EQ(PromptsShown, 1);
      EXPECT_EQ(Desk.Pages.size(), c.Pages);
      if (c.Icon) {
        ASSERT_EQ(Desk.Messages.size(), 1u);
        EXPECT_EQ(Desk.Messages[0].Icon, *c.Icon);
        EXPECT_EQ(Desk.Messages[0].Text, c.Text);
        EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
      } else {
        EXPECT_TRUE(Desk.Messages.empty());
      }
      EXPECT_FALSE(Form.Grid()->PrintColours());
      EXPECT_FALSE(Form.Asking());
    }
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
