// What the picture-export tests share: a small graph put into a window, a test with such a
// window in a folder of its own, the real desktop with its message boxes only recorded (a
// shown box would stop the test), bitmaps read back by hand, and the header prompt answered.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/desktop/desktop.h"
#include "ui/work/work_form.h"

// Three vertices with a long and a short edge, drawn and shown; the picture menu is on.
inline void PutSmallGraph(TWorkForm& form) {
  PolyGraph& graph = form.Document();
  graph.AddVertex(40, 50);
  graph.AddVertex(300, 20);
  graph.AddVertex(160, 200);
  graph.SetEdge(0, 1, 5, 0);
  graph.SetEdge(1, 2, 17, 0);
  graph.ComputeExtents();
  form.ShowDocumentState();
  QApplication::processEvents();
}

// A test in a scratch folder of its own (the current folder while it runs, where the window
// writes its bitmaps) with a work window of 800 x 600 showing the small graph.
class SmallGraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Folder = QString::fromStdString(
        ScratchFolder(std::string(test->test_suite_name()) + "_" + test->name()));
    PreviousFolder = QDir::currentPath();
    QDir::setCurrent(Folder);
    Owned = std::make_unique<TWorkForm>(Desk, 1);
    Form = WorkWindow(Owned.get());
    Form->resize(800, 600);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PutSmallGraph(*Form);
  }
  void TearDown() override {
    Owned.reset();
    QDir::setCurrent(PreviousFolder);
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
  QString Folder;
  QString PreviousFolder;
};

class RecordingDesktop : public QtDesktop {
 public:
  Answer Message(QWidget*, MessageIcon icon, const QString&, const QString& text,
                 MessageButtons) override {
    Messages.push_back(ShownMessage{icon, QString(), text, MessageButtons::Ok});
    return Answer::Ok;
  }
  std::vector<ShownMessage> Messages;
};

inline bool IsWhite(QRgb pixel) {
  return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

inline bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!IsWhite(image.pixel(x, y))) {
        return true;
      }
    }
  }
  return false;
}

// A 24-bit uncompressed bitmap decoded by hand from its bytes; a null image when the file is
// not such a bitmap (the failure says why).
inline QImage ReadBitmap24(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = file.readAll();
  auto u16 = [&](int at) {
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1])
                                                                     << 8);
  };
  auto u32 = [&](int at) { return static_cast<quint32>(u16(at) | u16(at + 2) << 16); };
  if (bytes.size() < 54 || bytes.left(2) != "BM") {
    ADD_FAILURE() << "not a bitmap";
    return QImage();
  }
  EXPECT_EQ(u32(14), 40u) << "info header size";
  EXPECT_EQ(u16(28), 24) << "biBitCount";
  EXPECT_EQ(u32(30), 0u) << "biCompression";
  const int width = static_cast<int>(u32(18));
  const int height = static_cast<int>(u32(22));  // positive: rows bottom-up
  const int offset = static_cast<int>(u32(10));
  const int rowSize = (3 * width + 3) & ~3;
  if (u16(28) != 24 || u32(30) != 0 || width <= 0 || height <= 0 ||
      bytes.size() < offset + rowSize * height) {
    ADD_FAILURE() << "unexpected layout " << width << " x " << height;
    return QImage();
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const char* row = bytes.constData() + offset + (height - 1 - y) * rowSize;
    for (int x = 0; x < width; ++x) {
      const auto b = static_cast<quint8>(row[3 * x]);
      const auto g = static_cast<quint8>(row[3 * x + 1]);
      const auto r = static_cast<quint8>(row[3 * x + 2]);
      image.setPixel(x, y, qRgb(r, g, b));
    }
  }
  return image;
}

// The picture menu's tests: the small graph in its window, the header prompt answered as the
// user does, the matrix panel opened.
class PictureMenuTest : public SmallGraphWindowTest {
 protected:
  // Answers the header prompt that a print has just opened: the proposed answer is kept, then
  // text is typed over it and accepted, or, without text, the prompt is cancelled.
  void AnswerPrompt(std::optional<QString> text) {
    if (!Form.Asking() ||
        Form.Vopros()->text() != QString::fromUtf8("Введите заголовок документа:")) {
      return;
    }
    ProposedAnswer = Form.Otvet()->text();
    ++PromptsShown;
    if (!text) {
      QTest::mouseClick(Form.NotGo(), Qt::LeftButton);
      return;
    }
    Form.Otvet()->setFocus();
    Form.Otvet()->selectAll();
    QTest::keyClick(Form.Otvet(), Qt::Key_Delete);
    WorkWindow::TypeText(Form.Otvet(), *text);
    QTest::mouseClick(Form.Go(), Qt::LeftButton);
  }

  void OpenMatrixPanel() {
    Form.Trigger("mEditProp");
    QApplication::processEvents();
    ASSERT_TRUE(Form.Panel()->isVisible());
    ASSERT_TRUE(Form.Action("mCopyMatr")->isEnabled());
    ASSERT_TRUE(Form.Action("MtrPrint")->isEnabled());
  }

  // The graph as drawn, PictureWidth x PictureHeight from the top left of the picture.
  QImage GraphPicture() const {
    return Form->OffscreenPicture()
        .copy(0, 0, Form.Graph().PictureWidth, Form.Graph().PictureHeight)
        .convertToFormat(QImage::Format_RGB32);
  }

  QString ProposedAnswer;
  int PromptsShown = 0;
};
