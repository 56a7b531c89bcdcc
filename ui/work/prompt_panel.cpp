// The prompt panel: a command asks for a number or a line of text and waits inside itself,
// while every window of the program stays live, until the user accepts or cancels.
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "model/number_answer.h"
#include "ui/application_setup.h"
#include "ui/work/picture_widget.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

constexpr int NumberLength = 9;
constexpr int TextLength = 80;
// How often a waiting prompt looks at its answer flags.
constexpr int PollInterval = 50;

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

// Waits, processing every window's events, until the window's answer is accepted or
// cancelled. False when cancelled; an event loop ended from outside (the program quitting)
// counts as a cancel.
bool WaitForAnswer(TWorkForm& form) {
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(PollInterval);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (form.AnswerCancelled || form.AnswerAccepted) {
      loop.quit();
    }
  });
  poll.start();
  loop.exec();
  if (!form.AnswerCancelled && !form.AnswerAccepted) {
    form.AnswerCancelled = true;
  }
  return !form.AnswerCancelled;
}

}  // namespace

void TWorkForm::BuildPromptPanel() {
  VprPanel = new QFrame(Picture);
  VprPanel->setObjectName("VprPanel");
  VprPanel->setAccessibleName(QString::fromUtf8("Панель вопроса"));
  VprPanel->setGeometry(8, 208, 345, 129);
  VprPanel->setAutoFillBackground(true);
  QPalette panelColours = VprPanel->palette();
  panelColours.setColor(QPalette::Window, QColor(0x66, 0x99, 0xCC));
  VprPanel->setPalette(panelColours);
  VprPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Presses and double clicks on the panel belong to the panel, not to the picture under it.
  VprPanel->setAttribute(Qt::WA_NoMousePropagation);

  Vopros = new QLabel(QString::fromUtf8("Добро пожаловать!"), VprPanel);
  Vopros->setObjectName("Vopros");
  Vopros->setAccessibleName(QString::fromUtf8("Вопрос"));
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

  Otvet = new QLineEdit(QStringLiteral("5"), VprPanel);
  Otvet->setObjectName("Otvet");
  Otvet->setAccessibleName(QString::fromUtf8("Ответ"));
  Otvet->setGeometry(24, 46, 297, 32);
  Otvet->setFrame(false);
  Otvet->setMaxLength(NumberLength);
  QPalette answerColours = Otvet->palette();
  answerColours.setColor(QPalette::Base, Qt::black);
  answerColours.setColor(QPalette::Text, Qt::white);
  Otvet->setPalette(answerColours);
  Otvet->setFont(PixelFont("Trebuchet MS", 19));
  Otvet->installEventFilter(this);

  const QFont buttonFont = PixelFont("Courier New", 19);
  QPalette buttonColours = VprPanel->palette();
  buttonColours.setColor(QPalette::ButtonText, Qt::blue);
  Go = new QPushButton(QString::fromUtf8("Принять"), VprPanel);
  Go->setObjectName("Go");
  Go->setAccessibleName(QString::fromUtf8("Принять"));
  Go->setGeometry(60, 92, 113, 25);
  NotGo = new QPushButton(QString::fromUtf8("Отмена"), VprPanel);
  NotGo->setObjectName("NotGo");
  NotGo->setAccessibleName(QString::fromUtf8("Отмена"));
  NotGo->setGeometry(190, 92, 95, 25);
  for (QPushButton* button : {Go, NotGo}) {
    button->setFont(buttonFont);
    button->setPalette(buttonColours);
    button->setAutoDefault(true);  // Enter on a focused button presses it
  }
  connect(Go, &QPushButton::clicked, this, [this] { GoClick(); });
  connect(NotGo, &QPushButton::clicked, this, [this] { NotGoClick(); });

  VprPanel->hide();
}

bool TWorkForm::PromptEventFilter(QObject* watched, QEvent* event) {
  if (watched == Otvet && event->type() == QEvent::KeyPress) {
    return OtvetKeyDown(static_cast<QKeyEvent*>(event)->key());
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
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) {
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      VprPanel->setProperty("dragOffset", mouse->position().toPoint());
      VoprosMouseDown();
      return true;
    case QEvent::MouseMove:
      if (VprPanel->property("dragging").toBool()) {
        const QPoint offset = VprPanel->property("dragOffset").toPoint();
        QPoint place = VprPanel->mapToParent(mouse->position().toPoint()) - offset;
        place.setX(std::clamp(place.x(), 0, std::max(0, Picture->width() - VprPanel->width())));
        place.setY(std::clamp(place.y(), 0, std::max(0, Picture->height() - VprPanel->height())));
        VprPanel->move(place);
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (VprPanel->property("dragging").toBool()) {
        VprPanel->setProperty("dragging", false);
        RedrawGraph();
      }
      return true;
    default:
      return false;
  }
}

bool TWorkForm::AskNumber(int index, int lowerBound, int& value, bool keepText) {
  AnswerCancelled = false;
  VprPanel->show();
  VprPanel->raise();
  Vopros->setText(Text(PromptTexts[index]));
  FitCaption(Vopros);
  Otvet->setMaxLength(NumberLength);
  if (value < NoEdge && !keepText) {
    Otvet->clear();
  }
  RedrawGraph();
  int answer = 0;
  while (true) {
    Otvet->setFocus();
    AnswerAccepted = false;
    if (!WaitForAnswer(*this)) {
      VprPanel->hide();
      return false;
    }
    const NumberVerdict verdict =
        CheckNumberAnswer(Otvet->text().toStdString(), lowerBound, value, answer);
    if (verdict == NumberVerdict::Accepted) {
      break;
    }
    QString message;
    switch (verdict) {
      case NumberVerdict::NotANumber:
        message = Text(ErrorTexts[0]);
        break;
      case NumberVerdict::TooLarge:
        message = Text(ErrorTexts[index]) + QString::number(value);
        break;
      default:
        message = Text(NumberTooSmallText) + QString::number(lowerBound);
        break;
    }
    Dialogs.Message(this, MessageIcon::None, QString(), message, MessageButtons::Ok);
  }
  VprPanel->hide();
  value = answer;
  return true;
}

bool TWorkForm::AskText(QString& text) {
  AnswerAccepted = false;
  AnswerCancelled = false;
  VprPanel->show();
  VprPanel->raise();
  Vopros->setText(text);
  FitCaption(Vopros);
  Otvet->setMaxLength(TextLength);
  RedrawGraph();
  Otvet->setFocus();
  const bool accepted = WaitForAnswer(*this);
  if (accepted) {
    text = Otvet->text();
  }
  VprPanel->hide();
  Otvet->setMaxLength(NumberLength);
  return accepted;
}

void TWorkForm::GoClick() {
  AnswerAccepted = true;
}

void TWorkForm::NotGoClick() {
  AnswerCancelled = true;
  VprPanel->hide();
  RedrawGraph();
}

bool TWorkForm::OtvetKeyDown(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      GoClick();
      return true;
    case Qt::Key_Escape:
      NotGoClick();
      return true;
    default:
      return false;
  }
}

void TWorkForm::VoprosMouseDown() {
  VprPanel->setProperty("dragging", true);
  VprPanel->raise();
}
