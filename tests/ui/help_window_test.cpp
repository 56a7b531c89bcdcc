// The help's own viewer reads the help as a browser shows it: every table spans the page with
// room for its text column, words wrap whole, and the pictures (the screenshots are 1280 px
// wide) fit the window's width, also after it is resized, so that at the window's own width no
// horizontal scrollbar appears.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <vector>

#include "support/gui_test_main.h"
#include "ui/shell/help_window.h"

namespace {

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      tables.push_back(table);
    }
    CollectTables(child, tables);
  }
}

std::vector<qreal> PictureWidths(QTextDocument* document) {
  std::vector<qreal> widths;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) {
        widths.push_back(it.fragment().charFormat().toImageFormat().width());
      }
    }
  }
  return widths;
}

TEST(HelpWindow, ShowsTheHelpAsABrowserDoes) {
  for (const char* page : {"help.html", "help_en.html"}) {
    SCOPED_TRACE(page);
    HelpWindow help;
    help.resize(820, 600);
    help.ShowDocument(QStringLiteral(DUGOMER_SOURCE_DIR "/docs/help/") + QLatin1String(page));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextDocument* document = help.Browser->document();
    EXPECT_EQ(help.Browser->wordWrapMode(), QTextOption::WordWrap);

    std::vector<QTextTable*> tables;
    CollectTables(document->rootFrame(), tables);
    ASSERT_GT(tables.size(), 5u);
    for (QTextTable* table : tables) {
      const QTextTableFormat format = table->format();
      EXPECT_EQ(format.width(), QTextLength(QTextLength::PercentageLength, 100));
      const QList<QTextLength> columns = format.columnWidthConstraints();
      ASSERT_EQ(columns.size(), table->columns());
      // The last column, which says what a command does, gets the most room.
      for (const QTextLength& column : columns) {
        EXPECT_EQ(column.type(), QTextLength::PercentageLength);
        EXPECT_LE(column.rawValue(), columns.last().rawValue());
      }
    }

    const std::vector<qreal> before = PictureWidths(document);
    ASSERT_GE(before.size(), 2u);
    // The window's own width, a narrow one and a wide one: the pictures always fit; at the
    // window's own width and wider nothing is wider than the page.
    for (const int width : {820, 460, 1000}) {
      help.resize(width, 600);
      // The page is laid out anew after the resize arrives; on a busy machine that takes a while.
      const auto fits = [&help, &document, width] {
        const int room = help.Browser->viewport()->width();
        for (const qreal picture : PictureWidths(document)) {
          if (picture > room) {
            return false;
          }
        }
        return width < 820 || help.Browser->horizontalScrollBar()->maximum() == 0;
      };
      (void)QTest::qWaitFor(fits, 3000);  // the checks below say what did not fit
      const int room = help.Browser->viewport()->width();
      for (const qreal picture : PictureWidths(document)) {
        EXPECT_LE(picture, room) << "window " << width;
        EXPECT_GT(picture, 0);
      }
      if (width >= 820) {
        EXPECT_EQ(help.Browser->horizontalScrollBar()->maximum(), 0) << "window " << width;
      }
    }
    // The icon keeps the size the page gives it.
    EXPECT_EQ(PictureWidths(document).front(), 48);
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
