// The protocol panel: the run's heading, the table of its steps, the notes below it (the
// minimum cut), and the buttons that replay the run and copy the protocol.
#include "ui/work/protocol_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "ui/work/key_table.h"
#include "ui/work/panel_controls.h"
#include "ui/work/protocol_player.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/texts.h"

namespace {

// The size is passed along with the data, so a zero byte inside the text does not cut it short.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The closing call of ShowNoRun touches the player and nearly every widget, so all of them must
// exist by then. It also gives the panel its first consistent state: step 0, no rows, the buttons
// off.
ProtocolPanel::ProtocolPanel(QWidget* parent)
    : QDockWidget(Text(ProtocolPanelTexts::Caption), parent) {
  setObjectName("ProtocolPanel");
  setAccessibleName(windowTitle());
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);

  auto* body = new QWidget(this);
  body->setObjectName("ProtocolBody");
  body->setMinimumWidth(280);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(6, 4, 6, 6);

  ProtocolHeading = MakePanelLabel(body, "ProtocolHeading", true, true);
  QFont bold = ProtocolHeading->font();
  bold.setBold(true);
  ProtocolHeading->setFont(bold);
  ProtocolLegend = MakePanelLabel(body, "ProtocolLegend", true, true);

  ProtocolSteps = new QTableWidget(body);
  ProtocolSteps->setObjectName("ProtocolSteps");
  ProtocolSteps->setAccessibleName(Text(AccessibleNames::ProtocolSteps));
  ProtocolSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ProtocolSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
  ProtocolSteps->setSelectionMode(QAbstractItemView::SingleSelection);
  ProtocolSteps->setTabKeyNavigation(false);
  ProtocolSteps->verticalHeader()->hide();  // the step's number is a column of its own
  ProtocolSteps->verticalHeader()->setDefaultSectionSize(ProtocolSteps->fontMetrics().height() + 6);
  ProtocolSteps->horizontalHeader()->setHighlightSections(false);
  ProtocolSteps->setWordWrap(false);

  ProtocolNotes = MakePanelLabel(body, "ProtocolNotes", true, true);
  ProtocolReason = MakePanelLabel(body, "ProtocolReason", true, true);

  auto* buttons = new QHBoxLayout();
  ProtocolBack = MakePanelButton(body, "ProtocolBack", ControlTexts::Back);
  ProtocolPosition = MakePanelLabel(body, "ProtocolPosition", false, true);
  ProtocolPosition->setAlignment(Qt::AlignCenter);
  ProtocolForward = MakePanelButton(body, "ProtocolForward", ControlTexts::Forward);
  ProtocolCopy = MakePanelButton(body, "ProtocolCopy", ControlTexts::CopyProtocol);
  ProtocolCopy->setToolTip(Text(ProtocolPanelTexts::CopyHint));
  buttons->addWidget(ProtocolBack);
  buttons->addWidget(ProtocolPosition, 1);
  buttons->addWidget(ProtocolForward);
  buttons->addSpacing(12);
  buttons->addWidget(ProtocolCopy);

  // Playing the run: "Пуск"/"Пауза" and the pace.
  auto* playing = new QHBoxLayout();
  ProtocolPlay = MakePanelButton(body, "ProtocolPlay", TeachingTexts::Play);
  ProtocolPlay->setToolTip(Text(TeachingTexts::PlayHint));
  ProtocolSpeed = new QComboBox(body);
  ProtocolSpeed->setObjectName("ProtocolSpeed");
  ProtocolSpeed->setAccessibleName(Text(TeachingTexts::SpeedName));
  ProtocolSpeed->setToolTip(Text(TeachingTexts::SpeedName));
  // An item's position in the box is handed to SetSpeed as it is, so the names must stand in the
  // order of ProtocolPlayer::Speeds: item 2 plays at 2.0 steps a second.
  for (const char* speed : TeachingTexts::SpeedNames) {
    ProtocolSpeed->addItem(Text(speed));
  }
  Player = new ProtocolPlayer(this);
  // Set before the signal is connected below, so that showing the player's starting speed is not
  // taken for a choice of the user.
  ProtocolSpeed->setCurrentIndex(Player->Speed());
  playing->addWidget(ProtocolPlay);
  playing->addWidget(ProtocolSpeed);
  playing->addStretch(1);

  column->addWidget(ProtocolHeading);
  column->addWidget(ProtocolLegend);
  column->addWidget(ProtocolSteps, 1);
  column->addWidget(ProtocolReason);
  column->addWidget(ProtocolNotes);
  column->addLayout(playing);
  column->addLayout(buttons);
  setWidget(body);

  connect(ProtocolBack, &QPushButton::clicked, this, &ProtocolPanel::BackClick);
  connect(ProtocolForward, &QPushButton::clicked, this, &ProtocolPanel::ForwardClick);
  connect(ProtocolCopy, &QPushButton::clicked, this, &ProtocolPanel::CopyClick);
  connect(ProtocolPlay, &QPushButton::clicked, this, &ProtocolPanel::PlayClick);
  connect(ProtocolSpeed, &QComboBox::currentIndexChanged, Player, &ProtocolPlayer::SetSpeed);
  connect(Player, &ProtocolPlayer::Tick, this, &ProtocolPanel::PlayTick);
  // The caption follows the player and not the click, so the button also turns back when the
  // playing ends by itself at the last step or is stopped by a new run.
  connect(Player, &ProtocolPlayer::PlayingChanged, this, [this](bool playing) {
    const char* caption = playing ? TeachingTexts::Pause : TeachingTexts::Play;
    ProtocolPlay->setText(Text(caption));
    ProtocolPlay->setAccessibleName(Text(caption));
    emit PlayingChanged(playing);
  });
  // The signal comes for moves made by the panel's own code as well as by the user; RowChosen
  // tells them apart by Moving.
  connect(ProtocolSteps, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { RowChosen(row); });
  connect(this, &QDockWidget::topLevelChanged, this, &ProtocolPanel::Placed);
  connect(this, &QDockWidget::dockLocationChanged, this, &ProtocolPanel::Placed);
  // The keys of every control of the panel that can hold the focus pass the key table first.
  for (QWidget* control : std::initializer_list<QWidget*>{
           ProtocolSteps, ProtocolBack, ProtocolForward, ProtocolCopy, ProtocolPlay}) {
    control->installEventFilter(this);
  }
  ShowNoRun();
}

// Fills the table, the notes and the reasons first and calls ShowStep last, since that reads the
// row count, Reasons and CurrentStep. StepChosen is not emitted: the caller named the step itself.
void ProtocolPanel::ShowRun(const QString& heading, const ProtocolTable& table, std::size_t step) {
  StopPlaying();
  // Asked before anything changes, because ShowStep may switch off the very button that has the
  // keyboard.
  const bool focused = HoldsFocus();
  SetPanelLabel(ProtocolHeading, heading);
  SetPanelLabel(ProtocolLegend, FromUtf8(table.Legend));
  ProtocolLegend->show();

  // Rebuilding the table can change its current cell. Without the flag RowChosen would take that
  // for a click and choose a step in a half-filled table.
  Moving = true;
  ProtocolSteps->clear();
  ProtocolSteps->setColumnCount(static_cast<int>(table.Columns.size()));
  ProtocolSteps->setRowCount(static_cast<int>(table.Rows.size()));
  QStringList headings;
  for (const std::string& column : table.Columns) {
    headings << FromUtf8(column);
  }
  ProtocolSteps->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    // Bounded by the row and by the headings: cells beyond the last heading are dropped, and a
    // short row leaves its last cells without items.
    for (std::size_t c = 0; c < table.Rows[r].size() && c < table.Columns.size(); ++c) {
      auto* cell = new QTableWidgetItem(FromUtf8(table.Rows[r][c]));
      cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      ProtocolSteps->setItem(static_cast<int>(r), static_cast<int>(c), cell);
    }
  }
  // The columns as wide as their contents.
  ProtocolSteps->resizeColumnsToContents();
  // Kept for PreferredWidth as measured here, so columns the user drags later do not alter it.
  // Columns of 40, 60 and 80 pixels give 180.
  ColumnsWidth = 0;
  for (int c = 0; c < ProtocolSteps->columnCount(); ++c) {
    ColumnsWidth += ProtocolSteps->columnWidth(c);
  }
  ProtocolSteps->show();
  Moving = false;

  QString notes = FromUtf8(table.NotesTitle);
  for (const std::string& note : table.Notes) {
    // The line break goes in only after some text, so without a title the first note starts the
    // label; with neither title nor notes the label is hidden.
    notes += (notes.isEmpty() ? "" : "\n") + FromUtf8(note);
  }
  Reasons.clear();
  for (const std::string& reason : table.Reasons) {
    Reasons.push_back(FromUtf8(reason));
  }
  SetPanelLabel(ProtocolNotes, notes);
  ProtocolNotes->setVisible(!notes.isEmpty());
  ProtocolPosition->show();
  ProtocolCopy->setEnabled(true);

  // A step past the end means the finished run: 12 asked of a table with 9 rows becomes 9.
  CurrentStep = std::min(step, StepCount());
  ShowStep();
  // The panel that held the keyboard gives it to the new table, where the arrows replay.
  if (focused) {
    ProtocolSteps->setFocus();
  }
}

void ProtocolPanel::ShowNoRun() {
  StopPlaying();
  // The keyboard stays with the panel while its table is hidden.
  if (HoldsFocus()) {
    setFocus();
  }
  SetPanelLabel(ProtocolHeading, Text(ProtocolPanelTexts::NoRun));
  ProtocolLegend->hide();
  Moving = true;
  ProtocolSteps->clear();
  ProtocolSteps->setRowCount(0);
  ProtocolSteps->setColumnCount(0);
  Moving = false;
  ProtocolSteps->hide();
  ProtocolNotes->hide();
  ProtocolPosition->hide();
  Reasons.clear();
  CurrentStep = 0;
  // With no rows and step 0 this switches off back, forward and play and hides the reason. The
  // copy button is not its concern, so ShowRun and ShowNoRun set that one themselves.
  ShowStep();
  ProtocolCopy->setEnabled(false);
}

// Room for the vertical scroll bar is counted whether it shows or not. With columns of 240, a
// frame of 1, a bar of 16 and side margins of 6 and 6 the result is 240 + 2 + 16 + 12 = 270. The
// body's minimum width is not applied here.
int ProtocolPanel::PreferredWidth() const {
  const QMargins margins = widget()->layout()->contentsMargins();
  return ColumnsWidth + 2 * ProtocolSteps->frameWidth() +
         ProtocolSteps->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

// The table itself holds the count, one row a step, so there is no second number to keep in
// agreement.
std::size_t ProtocolPanel::StepCount() const {
  return static_cast<std::size_t>(ProtocolSteps->rowCount());
}

bool ProtocolPanel::HoldsFocus() const {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr && (focused == this || isAncestorOf(focused));
}

// A hidden table cannot take the keyboard, so with no run listed the panel itself does.
void ProtocolPanel::TakeFocus() {
  if (ProtocolSteps->isVisible()) {
    ProtocolSteps->setFocus();
  } else {
    setFocus();
  }
}

// Brings the widgets in line with CurrentStep and emits no StepChosen. Step n stands on row n - 1,
// and step 0 has no row.
void ProtocolPanel::ShowStep() {
  const std::size_t count = StepCount();
  SetPanelLabel(ProtocolPosition, Text(ProtocolPanelTexts::Position)
                                      .arg(static_cast<qulonglong>(CurrentStep))
                                      .arg(static_cast<qulonglong>(count)));
  // A button that goes off while it holds the keyboard hands it to the table.
  for (auto [button, enabled] : {std::pair{ProtocolBack, CurrentStep > 0},
                                 std::pair{ProtocolForward, CurrentStep < count}}) {
    // Must come before setEnabled: once the button is off, Qt has already passed the focus on by
    // its own order.
    if (!enabled && button->hasFocus()) {
      ProtocolSteps->setFocus();
    }
    button->setEnabled(enabled);
  }
  ProtocolPlay->setEnabled(count > 0);
  // The upper bound covers a run with fewer reasons than rows, whose later steps show none. Step 3
  // reads Reasons[2].
  const bool reason = CurrentStep > 0 && CurrentStep <= Reasons.size();
  SetPanelLabel(ProtocolReason, reason ? Reasons[CurrentStep - 1] : QString());
  ProtocolReason->setVisible(reason);
  Moving = true;
  if (CurrentStep == 0) {
    // Row -1 means no current cell; the selection is cleared separately, so no row stays marked
    // before the first step.
    ProtocolSteps->setCurrentCell(-1, -1);
    ProtocolSteps->clearSelection();
  } else {
    const int row = static_cast<int>(CurrentStep) - 1;
    ProtocolSteps->setCurrentCell(row, 0);
    ProtocolSteps->selectRow(row);
    ProtocolSteps->scrollToItem(ProtocolSteps->item(row, 0));
  }
  Moving = false;
}

// The buttons, the keys, a clicked row and the player's ticks all come through here. The playing
// is stopped before the test for an unchanged step, so choosing the step already shown still ends
// it.
void ProtocolPanel::ChooseStep(std::size_t step) {
  step = std::min(step, StepCount());
  // A step the user chose ends the playing.
  if (!Ticking) {
    StopPlaying();
  }
  // This also absorbs a move past the end: at step 9 of 9 forward asks for 10, the clamp makes it
  // 9, and nothing is emitted.
  if (step == CurrentStep) {
    return;
  }
  CurrentStep = step;
  ShowStep();
  // Emitted last, so a slot that asks Step() gets the new step and the table already shows it.
  emit StepChosen(CurrentStep);
}

void ProtocolPanel::BackClick() {
  // The step is unsigned: 0 - 1 would wrap to a huge number, which ChooseStep would clamp to the
  // last step.
  if (CurrentStep > 0) {
    ChooseStep(CurrentStep - 1);
  }
}

void ProtocolPanel::ForwardClick() {
  ChooseStep(CurrentStep + 1);
}

void ProtocolPanel::CopyClick() {
  emit CopyAsked();
}

bool ProtocolPanel::Playing() const {
  return Player->Playing();
}

void ProtocolPanel::StopPlaying() {
  Player->Stop();
}

void ProtocolPanel::PlayClick() {
  if (Player->Playing()) {
    Player->Stop();
    return;
  }
  // The play key comes here without passing through the button, so its being switched off is not
  // enough.
  if (StepCount() == 0) {
    return;
  }
  // From the finished run the playing starts again before the first step.
  if (CurrentStep >= StepCount()) {
    // Must precede Start, because ChooseStep stops the player outside a tick. Step 0 then stays
    // for one interval before the first tick shows step 1.
    ChooseStep(0);
  }
  Player->Start();
}

void ProtocolPanel::PlayTick() {
  // Tells ChooseStep that the player made this move; otherwise the first tick would end the
  // playing.
  Ticking = true;
  ChooseStep(CurrentStep + 1);
  Ticking = false;
  // Stops together with showing the last step, not one tick later: with 5 rows the tick from 4 to
  // 5 is the last.
  if (CurrentStep >= StepCount()) {
    Player->Stop();
  }
}

void ProtocolPanel::RowChosen(int row) {
  // A negative row is reported when the table has no current cell, and that is no choice of a
  // step.
  if (!Moving && row >= 0) {
    ChooseStep(static_cast<std::size_t>(row) + 1);
  }
}

// The effect is carried out here, and the result says whether the control still gets the key: true
// keeps it away, false lets the control handle it too.
bool ProtocolPanel::KeyPressed(QObject* watched, int key) {
  const KeyFocus focus = watched == ProtocolSteps ? KeyFocus::Protocol : KeyFocus::ProtocolButton;
  const KeyRoute route = RouteKey(key, focus);
  switch (route.Effect) {
    case KeyEffect::StepBack:
      BackClick();
      break;
    case KeyEffect::StepForward:
      ForwardClick();
      break;
    case KeyEffect::FirstStep:
      ChooseStep(0);
      break;
    case KeyEffect::LastStep:
      ChooseStep(StepCount());
      break;
    case KeyEffect::PlayPause:
      PlayClick();
      break;
    case KeyEffect::PressButton:
      // The cast needs a button, so the key table must give PressButton only for
      // KeyFocus::ProtocolButton. A click() on a disabled button does nothing.
      static_cast<QPushButton*>(watched)->click();
      break;
    case KeyEffect::MatrixKey:
      // The keypad's Enter is passed on as Return, so listeners need to know only one of them.
      emit CommandKey(key == Qt::Key_Enter ? Qt::Key_Return : key);
      break;
    default:
      return false;
  }
  return route.Own == OwnHandling::No;
}

bool ProtocolPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    return KeyPressed(watched, static_cast<QKeyEvent*>(event)->key());
  }
  // The filter runs before the table has handled its new font, so the measuring is queued until
  // the event loop comes round. Without columns there is nothing to measure.
  if (watched == ProtocolSteps && event->type() == QEvent::FontChange &&
      ProtocolSteps->columnCount() > 0) {
    // Floating, the panel is a window of its own in the desktop's face, docked again in the
    // work window's: the columns fit their contents anew, and the panel the columns.
    QMetaObject::invokeMethod(
        this,
        [this] {
          ProtocolSteps->resizeColumnsToContents();
          ColumnsWidth = 0;
          for (int c = 0; c < ProtocolSteps->columnCount(); ++c) {
            ColumnsWidth += ProtocolSteps->columnWidth(c);
          }
          // Sent after ColumnsWidth is renewed, so that a listener asking PreferredWidth gets the
          // new width.
          emit Placed();
        },
        Qt::QueuedConnection);
  }
  return false;
}

void ProtocolPanel::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  // The base class handles the event first; if the close is not accepted, the panel stays and a
  // run goes on playing.
  if (event->isAccepted()) {
    StopPlaying();
    hide();  // closed before it says so, so that the window sees it closed
    emit Closed();
  }
}
