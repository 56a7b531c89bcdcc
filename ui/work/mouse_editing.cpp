// Editing the picture with the mouse. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::ScrMouseDown(Qt::MouseButton, bool, int, int) {}
void TWorkForm::ScrMouseMove(bool, int, int) {}
void TWorkForm::ScrMouseUp(bool) {}
void TWorkForm::EdgeClick(Qt::MouseButton, int, int) {}
