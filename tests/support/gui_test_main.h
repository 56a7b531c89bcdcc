// GUI test programs start a QApplication before their tests run.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QString>
#include <ostream>

#include "ui/language/language.h"
#include "ui/startup/application_setup.h"

// Failed expectations show texts as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// Defines main() for a GUI test program: one QApplication set up as the program's. Without a
// platform chosen and without a display it runs offscreen; under scripts/with-xvfb.sh it uses
// the real X server. The texts speak Russian; the translations built are found for the tests
// that ask for another language.
#define DUGOMER_GUI_TEST_MAIN()                                                                    \
  int main(int argc, char** argv) {                                                                \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) { \
      qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));                                         \
    }                                                                                              \
    QApplication app(argc, argv);                                                                  \
    SetTranslationFolder(QStringLiteral(DUGOMER_BINARY_DIR "/translations"));                      \
    SetUpApplication(app);                                                                         \
    ::testing::InitGoogleTest(&argc, argv);                                                        \
    return RUN_ALL_TESTS();                                                                        \
  }
