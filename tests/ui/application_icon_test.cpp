// The program's own icon is built into the program and is what its windows and the tray show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

// The icon's centre is its green vertex; a stand-in picture has no green there.
bool CentreIsGreen(const QImage& image) {
  const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
  return c.alpha() > 200 && c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

QImage IconImage(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage();
}

TEST(ApplicationIcon, IsBuiltIntoTheProgram) {
  const QImage picture(QStringLiteral(":/dugomer/dugomer.png"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(256, 256));
  EXPECT_TRUE(CentreIsGreen(picture));
}

TEST(ApplicationIcon, WindowsAndTrayShowIt) {
  ScriptedDesktop desktop;
  TMainForm shell(desktop, false);
  ASSERT_NE(shell.Window(1), nullptr);
  const auto* tray = shell.findChild<QSystemTrayIcon*>("TrayIcon");
  ASSERT_NE(tray, nullptr);
  for (int size : {16, 32, 64}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(CentreIsGreen(IconImage(QApplication::windowIcon(), size)));
    EXPECT_TRUE(CentreIsGreen(IconImage(tray->icon(), size)));
    EXPECT_TRUE(CentreIsGreen(IconImage(shell.Window(1)->windowIcon(), size)));
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
