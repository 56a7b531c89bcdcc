// ProtocolPanel: the panel beside the picture that lists the steps of the last run as a table,
// under the run's result, and replays the run on the picture step by step ("Назад",
// "Вперёд", the arrow keys, a click on a row). It says by signals which step the user chose
// and that the protocol is to be copied; what the picture shows is the window's business.
#pragma once

#include <QDockWidget>
#include <QString>
#include <cstddef>
#include <vector>

#include "view/protocol.h"

class ProtocolPlayer;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class ProtocolPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit ProtocolPanel(QWidget* parent);

  // The protocol of a run under its heading, at the step given (0: before the first; the
  // number of rows: the finished run).
  void ShowRun(const QString& heading, const ProtocolTable& table, std::size_t step);
  // No run to list: the panel says how one comes.
  void ShowNoRun();

  // The step the picture shows, 0 before the first; of so many.
  std::size_t Step() const { return CurrentStep; }
  std::size_t StepCount() const;

  // The panel is open, docked beside the picture or floating.
  bool IsOpen() const { return !isHidden(); }
  bool Floats() const { return isFloating(); }
  // The run plays step by step ("Пуск"); any other step chosen, a new run or none, and
  // closing the panel stop it.
  bool Playing() const;
  void StopPlaying();

  // Gives the keyboard to the table of steps.
  void TakeFocus();
  // The width at which the whole table shows without scrolling sideways.
  int PreferredWidth() const;

 signals:
  // The user chose the step the picture is to show.
  void StepChosen(std::size_t step);
  // "Копировать".
  void CopyAsked();
  // The run started or stopped playing.
  void PlayingChanged(bool playing);
  // Closed by its own button.
  void Closed();
  // Docked or set floating: the room it takes beside the picture changed.
  void Placed();
  // A key of the matrix panel pressed on one of the panel's controls (the key table leaves
  // them to the window).
  void CommandKey(int key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void BackClick();
  void ForwardClick();
  void CopyClick();
  void RowChosen(int row);
  void PlayClick();
  void PlayTick();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The key table's route of a key pressed on one of the panel's controls; true when used up.
  bool KeyPressed(QObject* watched, int key);
  // The keyboard is with the panel or one of its controls.
  bool HoldsFocus() const;
  // Moves to the step and says so, when it is another one.
  void ChooseStep(std::size_t step);
  // The position, the buttons and the table's current row after the step changed.
  void ShowStep();

  QLabel* ProtocolHeading = nullptr;
  QLabel* ProtocolLegend = nullptr;
  QTableWidget* ProtocolSteps = nullptr;
  QLabel* ProtocolNotes = nullptr;
  QLabel* ProtocolReason = nullptr;  // why the step shown was taken
  QPushButton* ProtocolBack = nullptr;
  QLabel* ProtocolPosition = nullptr;
  QPushButton* ProtocolForward = nullptr;
  QPushButton* ProtocolCopy = nullptr;
  QPushButton* ProtocolPlay = nullptr;  // "Пуск" / "Пауза"
  QComboBox* ProtocolSpeed = nullptr;
  ProtocolPlayer* Player = nullptr;
  bool Ticking = false;  // set while a tick of the player moves the step

  std::size_t CurrentStep = 0;
  std::vector<QString> Reasons;  // one per row
  int ColumnsWidth = 0;          // of the table's columns at the widths of their contents
  // Set while the panel moves the table's current row itself.
  bool Moving = false;
};
