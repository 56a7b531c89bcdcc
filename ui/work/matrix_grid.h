// The matrix panel's string grid. (Being written.)
#pragma once

#include <QTableWidget>

class TWorkForm;

class MatrixGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit MatrixGrid(TWorkForm* form, QWidget* parent);

 private:
  TWorkForm* Form;
};
