// GUI test programs start a QApplication before their tests run.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include "ui/application_setup.h"

// Defines main() for a GUI test program: offscreen, Russian, one QApplication.
#define DUGOMER_GUI_TEST_MAIN()                         \
  int main(int argc, char** argv) {                     \
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen")); \
    QApplication app(argc, argv);                       \
    SetUpApplication(app);                              \
    ::testing::InitGoogleTest(&argc, argv);             \
    return RUN_ALL_TESTS();                             \
  }
