// The commands of the Algorithms menu. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::mDejkstraClick() {}
void TWorkForm::mPrimClick() {}
void TWorkForm::mColorsClick() {}
void TWorkForm::mFFClick() {}
void TWorkForm::mMinFlowClick() {}
