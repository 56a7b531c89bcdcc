// The copies on a real X display: the program's clipboard holds what the bitmap files hold,
// and the protocol's text.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/export_fixtures.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/work/work_form.h"

namespace {

// Each copy command leaves a bitmap in the current folder as well as an image on the clipboard, so
// the file just written serves as the expected picture.
TEST(ClipboardExport, CopiesReachTheClipboardAsWritten) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString previous = QDir::currentPath();
  // The file names are relative, so the working folder decides where the bitmaps land; it is
  // process-wide, hence the saved path.
  QDir::setCurrent(folder.path());
  {
    // Declared before the form that refers to it, so it is destroyed after the form.
    RecordingDesktop desktop;
    TWorkForm form(desktop, 1);
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    WorkWindow window(&form);
    form.Document().AddVertex(60, 40);
    form.Document().AddVertex(220, 150);
    form.Document().SetEdge(0, 1, 9, 0);
    form.Document().ComputeExtents();
    form.ShowDocumentState();
    window.Trigger("mEditProp");
    QApplication::processEvents();
    ASSERT_TRUE(window.Action("mCopyMatr")->isEnabled());

    struct Case {
      QAction* Command;
      const char* FileName;
    };
    for (const Case& c : {Case{window.Action("mCopy"), "graph.bmp"},
                          Case{window.Action("mCopyMatr"), "matrix.bmp"}}) {
      SCOPED_TRACE(c.FileName);
      c.Command->trigger();
      QApplication::processEvents();
      // Read back before the next command runs, since the next copy replaces the clipboard's
      // image.
      const QImage written(folder.path() + "/" + QString::fromLatin1(c.FileName));
      ASSERT_FALSE(written.isNull());
      // QImage equality also compares pixel formats, so both sides are brought to RGB32 first.
      EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                written.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(desktop.Messages.empty());

    // The protocol goes to the clipboard as text, in place of the picture.
    window.Trigger("mEditOff");
    window.Trigger("mPrim");
    window.Trigger("mProtocol");
    QTest::mouseClick(Named<QPushButton>(&form, "ProtocolCopy"), Qt::LeftButton);
    QApplication::processEvents();
    // Two vertices joined by one edge of weight 9 give a single row, and the tree's weight equals
    // the edge's. Vertices 0 and 1 are printed as 1 and 2.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("Прим-Краскал: Остов min веса = 9\n"
                                "Шаги: рёбра по возрастанию веса\n"
                                "№\tРебро\tВес\tРешение\tВес остова\tПричина\n"
                                "1\t1–2\t9\tвзято\t9\tРебро 1–2 (вес 9) взято: самое лёгкое из "
                                "оставшихся, соединяет два разных дерева\n"));
    // A null image means the matrix picture did not stay beside the text.
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
  }
  QDir::setCurrent(previous);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
