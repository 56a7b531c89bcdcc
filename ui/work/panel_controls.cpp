/*
 * Creates the side panels' labels and buttons, giving each an object name, and keeps the name a
 * screen reader hears equal to the text shown.
 */
#include "ui/work/panel_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "ui/work/texts.h"

QLabel* MakePanelLabel(QWidget* parent, const char* name, bool wraps, bool selectable) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(wraps);
  // Left to itself a QLabel guesses the format, and text that looks like markup would be shown as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  if (selectable) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  return label;
}

void SetPanelLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

QPushButton* MakePanelButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(button->text());
  button->setAutoDefault(false);
  return button;
}
