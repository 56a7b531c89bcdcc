// The printed page of the picture menu's prints: the header line in the printer's font at the
// top and the picture scaled below it (LayOutPage), whichever printer the page goes to.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class MatrixGrid;

// Paints the page on the painter of a printer whose printable area is page (device pixels): the
// source rectangle of the picture stretched over the size of pictureWidth x pictureHeight
// scaled as LayOutPage says.
void PaintPrintPage(QPainter& painter, const QRect& page, const QString& header,
                    const QImage& picture, const QRect& source, int pictureWidth,
                    int pictureHeight);

// The grid as printed: its whole control with every cell on white, without the in-place editor
// that lies over the current cell; the grid shows its own colours again afterwards.
QImage GridPictureForPrint(MatrixGrid& grid);

// The part of the grid's picture that the page shows: all but its bottom rows.
QRect PrintedGridArea(const QImage& gridPicture);
