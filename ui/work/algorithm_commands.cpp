// The commands of the Algorithms menu that draw a path, a tree or a colouring. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::mDejkstraClick() {}
void TWorkForm::mPrimClick() {}
void TWorkForm::mColorsClick() {}
