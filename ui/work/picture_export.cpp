// Printing, the clipboard and bitmap files. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::GrabPicture() {}
void TWorkForm::mCopyClick() {}
void TWorkForm::mCopyMatrClick() {}
void TWorkForm::mPrintClick() {}
void TWorkForm::MtrPrintClick() {}
