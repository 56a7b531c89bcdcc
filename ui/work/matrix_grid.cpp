#include "ui/work/matrix_grid.h"

MatrixGrid::MatrixGrid(TWorkForm* form, QWidget* parent) : QTableWidget(parent), Form(form) {}
