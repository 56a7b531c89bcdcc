// The real desktop: message boxes speak Russian on their standard buttons, and the file
// dialogs offer the graph-file filter and move the current directory to the chosen file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
#include "ui/desktop.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Acts on the modal dialog as soon as it is up.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(dialog);
    }
  });
  timer->start();
}

TEST(QtDesktopTest, MessageBoxesSpeakRussian) {
  struct Case {
    MessageButtons Buttons;
    QStringList Captions;
    const char* Press;
    Answer Expected;
  };
  const std::vector<Case> cases = {
      {MessageButtons::YesNoCancel, {U("&Да"), U("&Нет"), U("Отмена")}, "&Нет", Answer::No},
      {MessageButtons::YesNo, {U("&Да"), U("&Нет")}, "&Да", Answer::Yes},
      {MessageButtons::Ok, {"OK"}, "OK", Answer::Ok},
  };
  QtDesktop desktop;
  for (const Case& c : cases) {
    QStringList captions;
    QString title;
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      QAbstractButton* press = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        captions << button->text();
        if (button->text() == U(c.Press)) {
          press = button;
        }
      }
      ASSERT_NE(press, nullptr);
      press->click();
    });
    const Answer answer = desktop.Message(nullptr, MessageIcon::Warning, QString(),
                                          U("Сохранить изменения?"), c.Buttons);
    EXPECT_EQ(answer, c.Expected);
    captions.sort();
    QStringList expected = c.Captions;
    expected.sort();
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(title, U("Дугомер"));
    EXPECT_EQ(text, U("Сохранить изменения?"));
  }
  // Closing a question box counts as Cancel.
  WhenShown<QMessageBox>([](QMessageBox* box) { box->reject(); });
  EXPECT_EQ(desktop.Message(nullptr, MessageIcon::Question, U("Вопрос"), U("?"),
                            MessageButtons::YesNoCancel),
            Answer::Cancel);
}

TEST(QtDesktopTest, OpenDialogOffersGraphFilesAndMovesTheCurrentDirectory) {
  const QString start = QDir::currentPath();
  const QString folder = QString::fromStdString(ScratchFolder("qt-desktop"));
  QFile file(QDir(folder).filePath("graph.tgr"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtDesktop desktop;

  QStringList filters;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    dialog->reject();
  });
  EXPECT_FALSE(desktop.OpenFileName(nullptr).has_value());
  EXPECT_EQ(filters, QStringList({U("Текстовые GRaph файлы (*.tgr)"), U("Все файлы (*.*)")}));
  EXPECT_EQ(QDir::currentPath(), start);

  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    dialog->setDirectory(folder);
    dialog->selectFile("graph.tgr");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const std::optional<QString> chosen = desktop.OpenFileName(nullptr);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir(*chosen).canonicalPath(), QDir(file.fileName()).canonicalPath());
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
  QDir::setCurrent(start);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
