// The prompt panel: a question in the caption, the answer's edit box and the two buttons. An
// accepted number is checked against its bounds before the asking command gets it.
#include "ui/work/prompt_panel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "model/number_answer.h"
#include "ui/startup/application_setup.h"
#include "ui/desktop/desktop.h"
#include "ui/work/key_table.h"

namespace {

constexpr int NumberLength = 9;
constexpr int TextLength = 80;

QFont PixelFont(const char* family, int pixels) {
  return DesignFont(QString::fromLatin1(family), pixels, true);
}

// The caption's face is drawn 20 pixels high, smaller where a question would not fit the
// panel in the face standing in for it.
void FitCaption(QLabel* caption) {
  QFont font = caption->font();
  font.setPixelSize(20);
  while (font.pixelSize() > 10 &&
         QFontMetrics(font).horizontalAdvance(caption->text()) > caption->width() - 6) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  caption->setFont(font);
}

}  // namespace

PromptPanel::PromptPanel(Desktop& desktop, QWidget* parent) : QFrame(parent), Dialogs(desktop) {
  setObjectName("VprPanel");
  setAccessibleName(Text(AccessibleNames::PromptPanel));
  setGeometry(8, 208, 345, 129);
  setAutoFillBackground(true);
  QPalette panelColours = palette();
  panelColours.setColor(QPalette::Window, QColor(0x66, 0x99, 0xCC));
  setPalette(panelColours);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Presses and double clicks on the panel belong to the panel, not to the picture under it.
  setAttribute(Qt::WA_NoMousePropagation);

  Vopros = new QLabel(Text(ControlTexts::Welcome), this);
  Vopros->setObjectName("Vopros");
  Vopros->setAccessibleName(Vopros->text());
  Vopros->setGeometry(0, 0, 345, 24);
  Vopros->setAlignment(Qt::AlignCenter);
  Vopros->setAutoFillBackground(true);
  QPalette captionColours = Vopros->palette();
  captionColours.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
  captionColours.setColor(QPalette::WindowText, Qt::white);
  Vopros->setPalette(captionColours);
  Vopros->setFont(PixelFont("Comic Sans MS", 20));
  Vopros->setCursor(Qt::SizeAllCursor);
  Vopros->installEventFilter(this);

  Otvet = new QLineEdit(QStringLiteral("5"), this);
  Otvet->setObjectName("Otvet");
  Otvet->setAccessibleName(Text(AccessibleNames::Answer));
  Otvet->setGeometry(24, 46, 297, 32);
  Otvet->setFrame(false);
  // A file dropped onto the box is dropped onto the window, which loads it.
  Otvet->setAcceptDrops(false);
  SetTypingLimit(NumberLength);
  // The limit holds for typing: a longer text kept from before stays whole, and typing makes
  // no text longer than the limit or than it already is.
  connect(Otvet, &QLineEdit::textChanged, this, [this] { SetTypingLimit(TypingLimit); });
  QPalette answerColours = Otvet->palette();
  answerColours.setColor(QPalette::Base, Qt::black);
  answerColours.setColor(QPalette::Text, Qt::white);
  Otvet->setPalette(answerColours);
  Otvet->setFont(PixelFont("Trebuchet MS", 19));
  Otvet->installEventFilter(this);

  const QFont buttonFont = PixelFont("Courier New", 19);
  QPalette buttonColours = palette();
  buttonColours.setColor(QPalette::ButtonText, Qt::blue);
  Go = new QPushButton(Text(ControlTexts::Accept), this);
  Go->setObjectName("Go");
  Go->setGeometry(60, 92, 113, 25);
  NotGo = new QPushButton(Text(ControlTexts::Cancel), this);
  NotGo->setObjectName("NotGo");
  NotGo->setGeometry(190, 92, 95, 25);
  for (QPushButton* button : {Go, NotGo}) {
    button->installEventFilter(this);
    button->setAccessibleName(button->text());
    button->setFont(buttonFont);
    button->setPalette(buttonColours);
  }
  connect(Go, &QPushButton::clicked, this, &PromptPanel::GoClick);
  connect(NotGo, &QPushButton::clicked, this, &PromptPanel::NotGoClick);

  hide();
}

void PromptPanel::AskNumber(PromptIndex index, int lowerBound, int upperBound, bool keepText,
                            std::function<void(int)> accepted) {
  Cancel();
  Asking = Kind::Number;
  Index = index;
  LowerBound = lowerBound;
  UpperBound = upperBound;
  NumberAccepted = std::move(accepted);
  SetTypingLimit(NumberLength);
  if (!keepText) {
    Otvet->clear();
  }
  Open(Text(PromptTexts[index]));
}

void PromptPanel::AskText(const QString& question, const std::optional<QString>& proposed,
                          std::function<void(const QString&)> accepted) {
  Cancel();
  Asking = Kind::Text;
  TextAccepted = std::move(accepted);
  SetTypingLimit(TextLength);
  if (proposed) {
    Otvet->setText(*proposed);
  }
  Open(question);
}

bool PromptPanel::IsAsking() const {
  return Asking != Kind::None;
}

void PromptPanel::Open(const QString& question) {
  ++Question;
  Vopros->setText(question);
  Vopros->setAccessibleName(question);
  // The edit box, which takes the keyboard, tells a screen reader the question it answers.
  Otvet->setAccessibleDescription(question);
  FitCaption(Vopros);
  show();
  raise();
  Otvet->setFocus();
  // The answer offered is selected: typing replaces it, Enter alone repeats it.
  Otvet->selectAll();
}

void PromptPanel::Hide() {
  Asking = Kind::None;
  NumberAccepted = nullptr;
  TextAccepted = nullptr;
  SetTypingLimit(NumberLength);
  hide();
  emit Closed();
}

void PromptPanel::Accept() {
  if (Asking == Kind::Text) {
    auto accepted = std::exchange(TextAccepted, nullptr);
    const QString text = Otvet->text();
    Hide();
    accepted(text);
    return;
  }
  if (Asking != Kind::Number) {
    return;
  }
  int answer = 0;
  const NumberVerdict verdict =
      CheckNumberAnswer(Otvet->text().toStdString(), LowerBound, UpperBound, answer);
  if (verdict == NumberVerdict::Accepted) {
    auto accepted = std::exchange(NumberAccepted, nullptr);
    Hide();
    accepted(answer);
    return;
  }
  QString message;
  switch (verdict) {
    case NumberVerdict::NotANumber:
      message = Text(ErrorTexts[NotANumberError]);
      break;
    case NumberVerdict::TooLarge:
      message = Text(ErrorTexts[Index]) + QString::number(UpperBound);
      break;
    default:
      message = Text(NumberTooSmallText) + QString::number(LowerBound);
      break;
  }
  // The message box is modal; a question cancelled or replaced meanwhile is left as it is.
  const unsigned asked = Question;
  Dialogs.Message(window(), MessageIcon::None, QString(), message, MessageButtons::Ok);
  if (asked == Question && Asking == Kind::Number) {
    Otvet->setFocus();
  }
}

void PromptPanel::Cancel() {
  if (Asking == Kind::None) {
    return;
  }
  Hide();
}

void PromptPanel::SetTypingLimit(int limit) {
  TypingLimit = limit;
  const int length = std::max(limit, static_cast<int>(Otvet->text().size()));
  if (Otvet->maxLength() != length) {
    Otvet->setMaxLength(length);
  }
}

void PromptPanel::TakeFocus() {
  Otvet->setFocus();
}

void PromptPanel::GoClick() {
  Accept();
}

void PromptPanel::NotGoClick() {
  Cancel();
}

bool PromptPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      (watched == Otvet || watched == Go || watched == NotGo)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const KeyRoute route =
        RouteKey(key, watched == Otvet ? KeyFocus::Answer : KeyFocus::PromptButton);
    switch (route.Effect) {
      case KeyEffect::None:
      case KeyEffect::StepBack:  // the protocol panel's keys: none comes from the prompt
      case KeyEffect::StepForward:
      case KeyEffect::FirstStep:
      case KeyEffect::LastStep:
      case KeyEffect::PlayPause:
        return false;
      case KeyEffect::AcceptPrompt:
        Accept();
        break;
      case KeyEffect::CancelPrompt:
        Cancel();
        break;
      case KeyEffect::PressButton:
        static_cast<QPushButton*>(watched)->click();
        break;
      case KeyEffect::MatrixKey:
        emit CommandKey(key);
        break;
    }
    return route.Own == OwnHandling::No;
  }
  if (watched == Otvet && event->type() == QEvent::ShortcutOverride &&
      (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // The window's menu keys (Ctrl+C copies the graph, Ctrl+V shows the whole graph) come
    // before the edit box's own meaning of them; a key that no menu item takes still reaches
    // the edit box.
    event->ignore();
    return true;
  }
  if (watched != Vopros) {
    return false;
  }
  // Dragging the panel by its caption: it follows the pointer inside the window until the
  // button is released.
  switch (Drag.Follow(*this, *Vopros, event)) {
    case CaptionDrag::Step::None:
      return false;
    case CaptionDrag::Step::Gripped:
      VoprosMouseDown();
      return true;
    case CaptionDrag::Step::Carried:
      return true;
    case CaptionDrag::Step::Dropped:
      emit Moved();
      return true;
  }
  return false;
}

void PromptPanel::VoprosMouseDown() {
  raise();
}
