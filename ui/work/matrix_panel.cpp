// The matrix panel: its title bar, which drags it, the grid and the two buttons.
#include "ui/work/matrix_panel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "ui/startup/application_setup.h"
#include "ui/work/key_table.h"
#include "paint/painter_surface.h"
#include "ui/work/texts.h"

namespace {

// TColor holds blue in the high byte and red in the low one, so this is red 0xCC, green 0xBB, blue
// 0xAA.
constexpr TColor PanelColour = 0xAABBCC;

// The panel's faces are all bold.
QFont PixelFont(const char* face, int pixels) {
  return DesignFont(QString::fromUtf8(face), pixels, true);
}

void SetColours(QWidget* widget, TColor background, TColor text) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, ToQColor(background));
  colours.setColor(QPalette::WindowText, ToQColor(text));
  colours.setColor(QPalette::ButtonText, ToQColor(text));
  widget->setPalette(colours);
  // A child widget does not fill its own background by default; without this the Window colour set
  // above would not show.
  widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(button->text());
  button->setGeometry(place);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::ClickFocus);  // not a tab stop, but it can hold the focus
  button->setFont(PixelFont("Courier New", 19));
  QPalette colours = button->palette();
  // A disabled button turns grey, so that a read-only panel shows it.
  colours.setColor(QPalette::Active, QPalette::ButtonText, ToQColor(clBlue));
  colours.setColor(QPalette::Inactive, QPalette::ButtonText, ToQColor(clBlue));
  colours.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGray));
  button->setPalette(colours);
  return button;
}

}  // namespace

MatrixPanel::MatrixPanel(MatrixGrid::CellTest cellEditable, QWidget* parent) : QFrame(parent) {
  setObjectName("MtrPanel");
  setAccessibleName(Text(AccessibleNames::MatrixPanel));
  setGeometry(368, 96, 410, 300);
  SetColours(this, PanelColour, clBlack);
  // Presses and double clicks on the panel belong to the panel, not to the picture under it.
  setAttribute(Qt::WA_NoMousePropagation);
  hide();

  MatrixLabel = new QLabel(this);
  MatrixLabel->setObjectName("MatrixLabel");
  MatrixLabel->setGeometry(0, 0, 410, 24);
  MatrixLabel->setAlignment(Qt::AlignCenter);
  MatrixLabel->setFont(PixelFont("Comic Sans MS", 20));
  SetColours(MatrixLabel, clNavy, clWhite);
  MatrixLabel->installEventFilter(this);
  SetTitle(Text(MatrixTitles::Design));

  Matrix = new MatrixGrid(std::move(cellEditable), this);
  Matrix->setObjectName("Matrix");
  Matrix->setAccessibleName(Text(AccessibleNames::Grid));
  Matrix->setGeometry(14, 37, 387, 224);
  Matrix->setFont(PixelFont("Tahoma", 13));

  MtrSetNew = MakeButton(this, "MtrSetNew", ControlTexts::Apply, QRect(86, 267, 117, 25));
  MtrGotovo = MakeButton(this, "MtrGotovo", ControlTexts::Done, QRect(223, 267, 101, 25));
  connect(MtrSetNew, &QPushButton::clicked, this, &MatrixPanel::MtrSetNewClick);
  connect(MtrGotovo, &QPushButton::clicked, this, &MatrixPanel::MtrGotovoClick);
  // The keys of every control of the panel that can hold the focus pass the key table first.
  for (QWidget* control :
       std::initializer_list<QWidget*>{Matrix->Editor(), Matrix, MtrSetNew, MtrGotovo}) {
    control->installEventFilter(this);
  }
}

QString MatrixPanel::Title() const {
  return MatrixLabel->text();
}

void MatrixPanel::SetTitle(const QString& title) {
  MatrixLabel->setText(title);
  MatrixLabel->setAccessibleName(title);
  // The title's face is drawn 20 pixels high, smaller where the title would not fit the bar
  // in the face standing in for it.
  QFont font = MatrixLabel->font();
  font.setPixelSize(20);
  while (font.pixelSize() > 10 &&
         QFontMetrics(font).horizontalAdvance(title) > MatrixLabel->contentsRect().width() - 6) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  MatrixLabel->setFont(font);
}

void MatrixPanel::ShowEditable() {
  // The enabled states double as the panel's mode: IsApplicable reads this button's and TakeFocus
  // the grid's, so the two are switched together.
  MtrSetNew->setEnabled(true);
  Matrix->setEnabled(true);
  show();
  raise();
  Matrix->SettleOnAllowedCell();
}

void MatrixPanel::ShowReadOnly() {
  MtrSetNew->setEnabled(false);
  Matrix->setEnabled(false);
  show();
  raise();
  // A disabled widget cannot take the focus, so it goes to the button that is still enabled.
  MtrGotovo->setFocus();
}

void MatrixPanel::Close() {
  hide();
  // IsApplicable stays false after this, because it also asks whether the panel is visible.
  MtrSetNew->setEnabled(true);
  Matrix->setEnabled(true);
  SetTitle(Text(MatrixTitles::Capacities));
}

void MatrixPanel::TakeFocus() {
  if (Matrix->isEnabled()) {
    Matrix->TakeFocus();
  } else {
    MtrGotovo->setFocus();
  }
}

bool MatrixPanel::IsApplicable() const {
  return isVisible() && MtrSetNew->isEnabled();
}

void MatrixPanel::MtrSetNewClick() {
  emit Applied();
}

void MatrixPanel::MtrGotovoClick() {
  emit Done();
}

// Effect is carried out first, then Own decides whether the control still gets the key. An effect
// not listed in the first switch passes the key on without asking Own.
bool MatrixPanel::KeyPressed(QObject* watched, int key) {
  const KeyFocus focus = watched == Matrix->Editor() ? KeyFocus::CellEditor
                         : watched == Matrix         ? KeyFocus::Grid
                                                     : KeyFocus::MatrixButton;
  const KeyRoute route = RouteKey(key, focus);
  // The position is noted before the signal, whose directly connected receivers run during the
  // emit and may move the cell. If column 2, row 1 has become column 3, row 1, UnlessCellMoved
  // uses the key up; if it is unchanged, the control handles the key too.
  const int column = Matrix->Col();
  const int row = Matrix->Row();
  switch (route.Effect) {
    case KeyEffect::PressButton:
      // The cast relies on the key table giving PressButton for KeyFocus::MatrixButton only, since
      // the grid and its editor are not push buttons.
      static_cast<QPushButton*>(watched)->click();
      break;
    case KeyEffect::MatrixKey:
      // Receivers get one code for both Enter keys and one for Tab in either direction; the route
      // above was looked up with the original key.
      emit CommandKey(key == Qt::Key_Enter     ? Qt::Key_Return
                      : key == Qt::Key_Backtab ? Qt::Key_Tab
                                               : key);
      break;
    default:
      return false;
  }
  switch (route.Own) {
    case OwnHandling::No:
      return true;
    case OwnHandling::Yes:
      return false;
    case OwnHandling::UnlessCellMoved:
      // When the key moved to another cell the caret move of the old cell is moot.
      return column != Matrix->Col() || row != Matrix->Row();
  }
  return false;
}

bool MatrixPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched != MatrixLabel) {
    return KeyPressed(watched, static_cast<QKeyEvent*>(event)->key());
  }
  // Past this point only the title's events matter; whatever else the grid, its editor and the
  // buttons receive goes on to them untouched.
  if (watched != MatrixLabel) {
    return false;
  }
  switch (Drag.Follow(*this, *MatrixLabel, event)) {
    case CaptionDrag::Step::None:
      return false;
    case CaptionDrag::Step::Gripped:
    case CaptionDrag::Step::Carried:
      return true;
    case CaptionDrag::Step::Dropped:
      // Moved is sent on the drop alone, so the steps of a drag in progress are swallowed without
      // a signal.
      emit Moved();
      return true;
  }
  return false;
}
