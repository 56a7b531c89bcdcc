// The controls the side panels (the protocol, the practice) are made of: a label a screen reader
// reads as what it shows, and a push button named by its caption.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

// A plain-text label with its object name; wraps or not, and its text selectable or not.
QLabel* MakePanelLabel(QWidget* parent, const char* name, bool wraps, bool selectable);
// Shows the text and makes it the label's accessible name, so a screen reader reads what the
// eye reads.
void SetPanelLabel(QLabel* label, const QString& text);
// A button with the window's text for the caption, read by a screen reader by its caption, that
// Enter in another control of the panel does not press.
QPushButton* MakePanelButton(QWidget* parent, const char* name, const char* caption);
