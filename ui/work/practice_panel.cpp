// The practice panel: the question, the word on the last answer, the counts, the palette row,
// the flow path's controls, the student's steps, "Подсказка" and "Копировать".
#include "ui/work/practice_panel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "algorithms/vertex_palette.h"
#include "ui/work/panel_controls.h"
#include "ui/work/teaching_texts.h"
#include "view/protocol.h"

namespace {

// $BBGGRR as a Qt colour.
QString CssColour(TColor colour) {
  // Red sits in the low byte, so the bytes are written lowest first: 0xCC9966 becomes "#6699cc".
  // Each is padded to two digits, because a bare "5" for 0x05 would shorten the string and change
  // the colour.
  return QStringLiteral("#%1%2%3")
      .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

// Builds all the controls once, for every kind of practice; Start then only shows, hides and
// enables them. The widgets belong to their Qt parents, so the member pointers are never deleted
// here.
PracticePanel::PracticePanel(QWidget* parent)
    : QDockWidget(Text(TeachingTexts::PracticeCaption), parent) {
  setObjectName("PracticePanel");
  setAccessibleName(windowTitle());
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
  auto* body = new QWidget(this);
  body->setObjectName("PracticeBody");
  body->setMinimumWidth(260);
  auto* column = new QVBoxLayout(body);
  PracticeTask = MakePanelLabel(body, "PracticeTask", true, false);
  QFont bold = PracticeTask->font();
  bold.setBold(true);
  PracticeTask->setFont(bold);
  PracticeWord = MakePanelLabel(body, "PracticeWord", true, false);
  PracticeCounts = MakePanelLabel(body, "PracticeCounts", true, false);

  PracticePalette = new QWidget(body);
  PracticePalette->setObjectName("PracticePalette");
  PracticePalette->setAccessibleName(Text(TeachingTexts::PaletteName));
  auto* palette = new QHBoxLayout(PracticePalette);
  palette->setContentsMargins(0, 0, 0, 0);
  palette->setSpacing(2);
  for (int c = 0; c < static_cast<int>(VertexPalette.size()); ++c) {
    auto* swatch = new QPushButton(PracticePalette);
    swatch->setObjectName(QStringLiteral("PracticeColour%1").arg(c));
    // A swatch carries no caption, so the colour's name is given to screen readers and repeated as
    // the tooltip.
    swatch->setAccessibleName(QString::fromStdString(ColourText(c)));
    swatch->setToolTip(swatch->accessibleName());
    swatch->setFixedSize(22, 22);
    swatch->setAutoDefault(false);
    swatch->setStyleSheet(QStringLiteral("background-color: %1;")
                              .arg(CssColour(VertexPalette[static_cast<std::size_t>(c)])));
    palette->addWidget(swatch);
    // c is captured by value, since the loop variable is gone by the time of a click. The signal
    // carries the index into VertexPalette, counted from 0.
    connect(swatch, &QPushButton::clicked, this, [this, c] { emit ColourChosen(c); });
  }
  palette->addStretch(1);

  PracticeFlowRow = new QWidget(body);
  PracticeFlowRow->setObjectName("PracticeFlowRow");
  auto* flow = new QHBoxLayout(PracticeFlowRow);
  flow->setContentsMargins(0, 0, 0, 0);
  PracticePathDone = MakePanelButton(PracticeFlowRow, "PracticePathDone", TeachingTexts::PathDone);
  PracticeAmount = new QLineEdit(PracticeFlowRow);
  PracticeAmount->setObjectName("PracticeAmount");
  PracticeAmount->setAccessibleName(Text(TeachingTexts::AmountName));
  PracticeAmountGo =
      MakePanelButton(PracticeFlowRow, "PracticeAmountGo", TeachingTexts::AmountAccept);
  flow->addWidget(PracticePathDone);
  flow->addWidget(PracticeAmount, 1);
  flow->addWidget(PracticeAmountGo);

  PracticeSteps = new QTableWidget(0, 2, body);
  PracticeSteps->setObjectName("PracticeSteps");
  PracticeSteps->setAccessibleName(Text(TeachingTexts::StudentSteps));
  PracticeSteps->setHorizontalHeaderLabels(
      {Text(TeachingTexts::StepColumn), Text(TeachingTexts::AnswerColumn)});
  // StepsText reads its rows back from these cells, so typing in the table would alter the copied
  // steps.
  PracticeSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PracticeSteps->verticalHeader()->hide();
  PracticeSteps->horizontalHeader()->setStretchLastSection(true);

  auto* buttons = new QHBoxLayout();
  PracticeHint = MakePanelButton(body, "PracticeHint", TeachingTexts::HintButton);
  PracticeCopy = MakePanelButton(body, "PracticeCopy", ControlTexts::CopyProtocol);
  buttons->addWidget(PracticeHint);
  buttons->addStretch(1);
  buttons->addWidget(PracticeCopy);

  column->addWidget(PracticeTask);
  column->addWidget(PracticeWord);
  // The layout gives a hidden row no space, so the column closes up when Start hides the palette
  // or the flow controls.
  column->addWidget(PracticePalette);
  column->addWidget(PracticeFlowRow);
  column->addWidget(PracticeCounts);
  column->addWidget(PracticeSteps, 1);
  column->addLayout(buttons);
  setWidget(body);

  connect(PracticeHint, &QPushButton::clicked, this, &PracticePanel::HintAsked);
  connect(PracticeCopy, &QPushButton::clicked, this, &PracticePanel::CopyAsked);
  connect(PracticePathDone, &QPushButton::clicked, this, &PracticePanel::PathDone);
  // Shared by the button and the Enter key. An empty box, other text or a number beyond 64 bits
  // sends nothing and leaves the text in place; " 12 " sends 12. Zero and negative numbers do
  // pass, so the range is left to the receiver.
  const auto amount = [this] {
    bool ok = false;
    const qlonglong value = PracticeAmount->text().trimmed().toLongLong(&ok);
    if (ok) {
      emit AmountGiven(value);
    }
  };
  connect(PracticeAmountGo, &QPushButton::clicked, this, amount);
  connect(PracticeAmount, &QLineEdit::returnPressed, this, amount);
}

// Clears what the last practice left in the table, the word and the summary. The question and the
// counts keep their old text until Ask and SetCounts replace them.
void PracticePanel::Start(const QString& title, bool palette, bool flow) {
  setWindowTitle(Text(TeachingTexts::PracticeCaption) + ": " + title);
  PracticeSteps->setRowCount(0);
  PracticePalette->setVisible(palette);
  PracticeFlowRow->setVisible(flow);
  // Undoes the disabling done by Finish. Enabling the flow row does not override its children's
  // own states, which AskAmount sets.
  PracticePalette->setEnabled(true);
  PracticeFlowRow->setEnabled(true);
  AskAmount(false);
  Say(QString());
  // While Summary is empty, StepsText takes the running counts instead.
  Summary.clear();
  PracticeHint->setEnabled(true);
}

void PracticePanel::Ask(const QString& question) {
  SetPanelLabel(PracticeTask, question);
}

void PracticePanel::Say(const QString& word) {
  SetPanelLabel(PracticeWord, word);
}

void PracticePanel::AddStep(const QString& answer) {
  // The count before the insertion is the new row's index: with two steps present the row is 2 and
  // its number shows as 3.
  const int row = PracticeSteps->rowCount();
  PracticeSteps->insertRow(row);
  PracticeSteps->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
  PracticeSteps->setItem(row, 1, new QTableWidgetItem(answer));
  PracticeSteps->scrollToBottom();
}

void PracticePanel::SetCounts(const QString& counts) {
  SetPanelLabel(PracticeCounts, counts);
}

// Switches the flow row between its two phases: either the path can be declared done or its amount
// can be entered, never both. The box is emptied both ways, so no earlier amount is left to be
// sent again.
void PracticePanel::AskAmount(bool asked) {
  PracticePathDone->setEnabled(!asked);
  PracticeAmount->setEnabled(asked);
  PracticeAmountGo->setEnabled(asked);
  PracticeAmount->clear();
  if (asked) {
    // Comes after the enabling above, because a disabled widget does not take the focus.
    PracticeAmount->setFocus();
  }
}

void PracticePanel::Finish(const QString& summary) {
  Summary = summary;
  Ask(Text(TeachingTexts::Finished) + summary);
  // The rows stay visible but take no more answers. The copy button is left enabled, so the
  // finished steps can still be copied.
  PracticePalette->setEnabled(false);
  PracticeFlowRow->setEnabled(false);
  PracticeHint->setEnabled(false);
}

QString PracticePanel::StepsText() const {
  // The counts at the end, or those so far.
  QString text = windowTitle() + '\n';
  const QString counts = Summary.isEmpty() ? PracticeCounts->text() : Summary;
  // Without counts the line is left out rather than written blank, and the column headings follow
  // the title directly.
  if (!counts.isEmpty()) {
    text += counts + '\n';
  }
  text += Text(TeachingTexts::StepColumn) + '\t' + Text(TeachingTexts::AnswerColumn) + '\n';
  for (int row = 0; row < PracticeSteps->rowCount(); ++row) {
    // Relies on AddStep filling both cells of every row, since item() returns null for a cell
    // never set.
    text += PracticeSteps->item(row, 0)->text() + '\t' + PracticeSteps->item(row, 1)->text() + '\n';
  }
  return text;
}

void PracticePanel::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  if (event->isAccepted()) {
    // Qt would hide the panel only after this handler returns. Hiding it first makes IsOpen()
    // false for whoever receives Closed.
    hide();
    emit Closed();
  }
}
