// (Being written.)
#include "ui/application_setup.h"

#include <QApplication>

void SetUpApplication(QApplication&) {}
