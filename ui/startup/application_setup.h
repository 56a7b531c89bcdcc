// What the program sets up once at start, and what GUI tests set up the same way: the
// application's name, icon and title, the language of the texts and of Qt's standard buttons, and
// fonts standing in for the faces the windows name.
#pragma once

#include <QFont>
#include <QString>

#include "ui/language/language.h"

class QApplication;

// The texts, Qt's own included, speak the language (Russian in the tests unless they ask).
void SetUpApplication(QApplication& app, Language language = Language::Russian);

// The font for a face that the windows name (faces of another desktop), in pixels: the face
// itself where it is installed, otherwise its stand-in with Cyrillic letters.
QFont DesignFont(const QString& face, int pixels, bool bold);
