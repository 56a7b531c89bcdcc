// What the program sets up once at start, and what GUI tests set up the same way: the
// application's name, icon and title, Qt's Russian translation of the standard buttons, and
// fonts standing in for the faces the windows name.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

void SetUpApplication(QApplication& app);

// The font for a face that the windows name (faces of another desktop), in pixels: the face
// itself where it is installed, otherwise its stand-in with Cyrillic letters.
QFont DesignFont(const QString& face, int pixels, bool bold);
