// PromptPanel (VprPanel): the small panel through which a command of the work window asks the
// user for one number or one line of text. Nothing waits for the answer: the command states its
// question and what to do with the answer, and returns. The panel runs that continuation once
// an answer is accepted and drops it when the question is cancelled. One question at a time: a
// new question cancels the one waiting.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

#include "ui/work/caption_drag.h"
#include "ui/work/texts.h"

class Desktop;
class QLabel;
class QLineEdit;
class QPushButton;

class PromptPanel : public QFrame {
  Q_OBJECT

 public:
  PromptPanel(Desktop& desktop, QWidget* parent);

  // Asks PromptTexts[index] for a number n with lowerBound < n <= upperBound. A refused answer
  // is reported (ErrorTexts[index] for one too large) and the question stays for correction.
  // keepText: the edit box opens with its last text as the proposed answer; otherwise empty.
  void AskNumber(PromptIndex index, int lowerBound, int upperBound, bool keepText,
                 std::function<void(int)> accepted);
  // Asks the question for one line of text. proposed, when given, is put into the edit box;
  // otherwise the box keeps whatever it holds.
  void AskText(const QString& question, const std::optional<QString>& proposed,
               std::function<void(const QString&)> accepted);

  // A question is waiting for its answer.
  bool IsAsking() const;
  // Takes the answer as it stands, as "Принять" does.
  void Accept();
  // Drops the waiting question, if any, and hides the panel.
  void Cancel();
  // Gives the answer's edit box the keyboard.
  void TakeFocus();

 signals:
  // The panel has gone, after an answer or a cancel: what it covered is to be repainted.
  void Closed();
  // The panel was dragged to another place by its caption.
  void Moved();
  // A key of the matrix panel's (Home, Delete) pressed on a prompt button: the window's.
  void CommandKey(int key);

 private slots:
  void GoClick();
  void NotGoClick();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void VoprosMouseDown();
  // Shows the panel with the question in its caption.
  void Open(const QString& question);
  void Hide();
  // How many characters typing may put into the edit box.
  void SetTypingLimit(int limit);

  Desktop& Dialogs;
  QLabel* Vopros = nullptr;
  QLineEdit* Otvet = nullptr;
  QPushButton* Go = nullptr;
  QPushButton* NotGo = nullptr;

  // The question waiting: its bounds and what to do with an accepted answer.
  enum class Kind { None, Number, Text };
  Kind Asking = Kind::None;
  PromptIndex Index = VertexCountPrompt;
  int LowerBound = 0;
  int UpperBound = 0;
  std::function<void(int)> NumberAccepted;
  std::function<void(const QString&)> TextAccepted;
  // Counts the questions asked, so that a check interrupted by a newer question gives up.
  unsigned Question = 0;

  int TypingLimit = 0;

  // The whole panel stays inside the window.
  CaptionDrag Drag{QPoint(345, 129)};
};
