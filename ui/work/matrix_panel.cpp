// The matrix panel and the Edit menu. (Being written.)
#include "ui/work/work_form.h"

void TWorkForm::BuildMatrixPanel() {}
bool TWorkForm::MatrixEventFilter(QObject*, QEvent*) {
  return false;
}
void TWorkForm::ShowMatrixPanel() {}
void TWorkForm::SelectMatrixCell(int, int) {}
bool TWorkForm::CellEditable(int, int) const {
  return true;
}
bool TWorkForm::MatrixSelectCell(int column, int row) const {
  return CellEditable(column, row);
}
void TWorkForm::MatrixSetEditText(int, int, const QString&) {}
void TWorkForm::MatrixKeyDown(int) {}
void TWorkForm::MatrixLabelMouseDown() {}
void TWorkForm::MtrSetNewClick() {}
void TWorkForm::MtrGotovoClick() {}
void TWorkForm::FormDblClick() {}
void TWorkForm::mEditPropClick() {}
void TWorkForm::mEditPriceClick() {}
void TWorkForm::mOrientClick() {}
void TWorkForm::mUnOrientClick() {}
void TWorkForm::mEditOnClick() {}
void TWorkForm::mEditOffClick() {}
void TWorkForm::mAlgorClick() {}
