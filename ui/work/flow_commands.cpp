// The two flow commands of the Algorithms menu. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::mFFClick() {}
void TWorkForm::mMinFlowClick() {}
