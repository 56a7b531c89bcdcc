// The prompt panel. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::BuildPromptPanel() {}
bool TWorkForm::PromptEventFilter(QObject*, QEvent*) {
  return false;
}
bool TWorkForm::AskNumber(int, int, int&) {
  return false;
}
bool TWorkForm::AskText(QString&) {
  return false;
}
void TWorkForm::GoClick() {}
void TWorkForm::NotGoClick() {}
bool TWorkForm::OtvetKeyDown(int) {
  return false;
}
void TWorkForm::VoprosMouseDown() {}
