// PracticePanel: the panel beside the picture for practising a run. It says what step is
// asked, why the last answer was wrong, the counts, the student's steps as a table, and holds
// the palette row (colouring), the amount (maximum flow), "Подсказка" and "Копировать". The
// answers on the picture and what they mean are the window's business; the panel says by
// signals what the user did on it.
#pragma once

#include <QDockWidget>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class PracticePanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit PracticePanel(QWidget* parent);

  // A new practice: no steps yet; the palette row only for the colouring, the path's controls
  // only for the flow.
  void Start(const QString& title, bool palette, bool flow);
  void Ask(const QString& question);
  // The line under the question: why an answer was wrong, or that it was right.
  void Say(const QString& word);
  void AddStep(const QString& answer);
  void SetCounts(const QString& counts);
  // The amount of a flow path is asked; its box takes the keyboard.
  void AskAmount(bool asked);
  void Finish(const QString& summary);

  bool IsOpen() const { return !isHidden(); }
  // The table as text for the clipboard: the counts so far (at the end the summary), then a row
  // a line, cells apart by tabs.
  QString StepsText() const;

 signals:
  void ColourChosen(int colour);
  void PathDone();
  void AmountGiven(std::int64_t amount);
  void HintAsked();
  void CopyAsked();
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* PracticeTask = nullptr;
  QLabel* PracticeWord = nullptr;
  QLabel* PracticeCounts = nullptr;
  QWidget* PracticePalette = nullptr;
  QWidget* PracticeFlowRow = nullptr;
  QPushButton* PracticePathDone = nullptr;
  QLineEdit* PracticeAmount = nullptr;
  QPushButton* PracticeAmountGo = nullptr;
  QTableWidget* PracticeSteps = nullptr;
  QPushButton* PracticeHint = nullptr;
  QPushButton* PracticeCopy = nullptr;
  QString Summary;
};
