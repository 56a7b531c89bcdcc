// The File menu and closing. (Being written.)
#include "ui/work/work_form.h"

Answer TWorkForm::ConfirmSaveChanges() {
  return Answer::No;
}
void TWorkForm::mNewClick() {}
void TWorkForm::mLoadClick() {}
bool TWorkForm::mSaveClick() {
  return false;
}
void TWorkForm::mSaveAsClick() {}
void TWorkForm::mExiterClick() {}
void TWorkForm::mExitAllClick() {}
bool TWorkForm::FormCloseQuery() {
  return true;
}
void TWorkForm::FormClose() {}
