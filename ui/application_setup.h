// What the program sets up once at start, and what GUI tests set up the same way: the
// application's name, icon and title, Qt's Russian translation of the standard buttons, and
// fonts standing in for the faces the windows name.
#pragma once

class QApplication;

void SetUpApplication(QApplication& app);
