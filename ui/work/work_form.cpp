// The work window itself: its menu, status bar and off-screen picture, painting and resizing.
#include "ui/work/work_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ui/application_setup.h"
#include "ui/deferred_icon.h"
#include "ui/shell/main_form.h"
#include "ui/work/painter_surface.h"
#include "ui/work/picture_widget.h"
#include "ui/work/texts.h"

namespace {

// The client area below the menu bar, status bar included, and the outer size limits.
constexpr int DesignClientWidth = 787;
constexpr int DesignClientHeight = 445;
constexpr int MinimumWidth = 410;
constexpr int MinimumHeight = 300;
constexpr int MaximumWidth = 1024;
constexpr int MaximumHeight = 768;
constexpr int StatusHeight = 25;

// The desktop theme's names for the menu pictures, by picture number; the program's own
// 20 x 20 pictures stand in where the theme has none.
const char* const ThemeIconNames[28] = {
    "document-new",      // 0 new graph
    "document-print",    // 1 print the matrix
    "document-open",     // 2 load
    "document-save",     // 3 save
    "document-save-as",  // 4 save as
    "window-close",      // 5 close the window
    "application-exit",  // 6 exit
    "folder",            // 7 File menu
    "document-edit",     // 8 start editing
    "dialog-ok-apply",   // 9 accept changes
    "",                  // 10 set orientation
    "edit-paste",        // 11 Edit menu
    "",                  // 12 Algorithms menu
    "image-x-generic",   // 13 Image menu
    "edit-copy",         // 14 copy the matrix
    "",                  // 15 minimum-cost flow
    "help-contents",     // 16 help
    "",                  // 17 spanning tree
    "",                  // 18 shortest path
    "color-fill",        // 19 colouring
    "",                  // 20 maximum flow
    "zoom-fit-best",     // 21 show the whole graph
    "",                  // 22
    "",                  // 23 remove orientation
    "",                  // 24 capacities
    "",                  // 25 costs
    "document-print",    // 26 print the graph
    "edit-copy",         // 27 copy the graph
};

QIcon LoadMenuIcon(int picture) {
  const QIcon own(QString(":/dugomer/menu/%1.png").arg(picture, 2, 10, QChar('0')));
  const char* themeName = ThemeIconNames[picture];
  if (*themeName == '\0') {
    return own;
  }
  return QIcon::fromTheme(QString::fromLatin1(themeName), own);
}

// Read when a menu first shows it.
QIcon MenuIcon(int picture) {
  return DeferredIcon([picture] { return LoadMenuIcon(picture); });
}

// An action runs its command only while it and every menu above it are enabled, so that a
// disabled menu switches off the shortcut keys of its items too.
bool ActionAvailable(QAction* action) {
  if (!action->isEnabled()) {
    return false;
  }
  for (QObject* owner = action->parent(); owner != nullptr; owner = owner->parent()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) {
      if (!menu->isEnabled() || !menu->menuAction()->isEnabled()) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// FormCreate.
TWorkForm::TWorkForm(TMainForm* shell, Desktop& desktop, int number)
    : QMainWindow(nullptr), Shell(shell), Dialogs(desktop), WindowNumber(number) {
  setObjectName("TWorkForm");
  setAccessibleName(QString::fromUtf8("Рабочее окно"));
  setWindowTitle(Text(WindowTexts::DesignCaption));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, false));
  // The program's icon as the application read it once.
  if (const QIcon icon = QApplication::windowIcon(); !icon.isNull()) {
    setWindowIcon(icon);
  } else if (const QIcon own(QStringLiteral(":/dugomer/dugomer.png")); !own.isNull()) {
    setWindowIcon(own);
  }

  Scr = QImage(MaximumWidth, MaximumHeight, QImage::Format_RGB32);
  Scr.fill(Qt::white);
  ScrSurface = std::make_unique<PainterSurface>(&Scr);
  Picture = new PictureWidget(this);
  Picture->setObjectName("Scr");
  Picture->setAccessibleName(QString::fromUtf8("Изображение графа"));
  setCentralWidget(Picture);
  BuildMenu();
  BuildStatusBar();
  BuildPromptPanel();
  BuildMatrixPanel();

  setMinimumSize(MinimumWidth, MinimumHeight);
  setMaximumSize(MaximumWidth, MaximumHeight);
  resize(DesignClientWidth, MenuBarHeight() + DesignClientHeight);
  // Lay the controls out now, so that the picture has the client area's size before the
  // window is first shown.
  if (layout() != nullptr) {
    layout()->activate();
  }
  Scr = NewPicture(Picture->size(), Picture->devicePixelRatioF());

  GraphPresent = false;
  SelectMatrixCell(1, 2);
  UpdateMenus();
  CreateGraph();
  RedrawGraph();
}

TWorkForm::~TWorkForm() = default;

void TWorkForm::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  bar->setAccessibleName(QString::fromUtf8("Главное меню"));

  // One item: its command runs only while the item and its menu are enabled.
  auto item = [this](QMenu* menu, const char* name, const char* caption, const char* accessible,
                     int picture, const QKeySequence& key, const char* hint,
                     std::function<void()> command) {
    auto* action = new QAction(MenuIcon(picture), QString::fromUtf8(caption), menu);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (*hint != '\0') {
      action->setToolTip(QString::fromUtf8(hint));
      action->setStatusTip(QString::fromUtf8(hint));
    }
    action->setProperty("accessibleName", QString::fromUtf8(accessible));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [action, command = std::move(command)] {
      if (ActionAvailable(action)) {
        command();
      }
    });
    return action;
  };
  // A submenu; its own shortcut key opens it.
  auto submenu = [this, bar](const char* name, const char* caption, const char* accessible,
                             const QKeySequence& key) {
    auto* menu = new QMenu(QString::fromUtf8(caption), bar);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setAccessibleName(QString::fromUtf8(accessible));
    menu->setToolTipsVisible(true);
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + "Item");
    bar->addMenu(menu);
    auto* opener = new QAction(this);
    opener->setObjectName(QString::fromLatin1(name) + "Key");
    opener->setShortcut(key);
    opener->setShortcutContext(Qt::WindowShortcut);
    addAction(opener);
    connect(opener, &QAction::triggered, this, [this, menu] {
      if (menu->isEnabled() && menu->menuAction()->isEnabled()) {
        menuBar()->setActiveAction(menu->menuAction());
      }
    });
    return menu;
  };

  mFile = submenu("mFile", "&Файл", "Файл", QKeySequence(Qt::CTRL | Qt::Key_F));
  mNew =
      item(mFile, "mNew", "&Новый граф", "Новый граф", 0, Qt::Key_F4, "", [this] { mNewClick(); });
  mLoad =
      item(mFile, "mLoad", "&Загрузить", "Загрузить", 2, Qt::Key_F3, "", [this] { mLoadClick(); });
  mFile->addSeparator()->setObjectName("N1");
  mSave =
      item(mFile, "mSave", "&Сохранить", "Сохранить", 3, Qt::Key_F2, "", [this] { mSaveClick(); });
  mSaveAs = item(mFile, "mSaveAs", "Сохранить &как...", "Сохранить как", 4,
                 QKeySequence(Qt::CTRL | Qt::Key_S), "", [this] { mSaveAsClick(); });
  mFile->addSeparator()->setObjectName("N3");
  mExiter = item(mFile, "mExiter", "Зак&рыть окно", "Закрыть окно", 5, Qt::Key_F10, "",
                 [this] { mExiterClick(); });
  mExitAll = item(mFile, "mExitAll", "Выход из программы", "Выход из программы", 6,
                  QKeySequence(Qt::CTRL | Qt::Key_Q), "", [this] { mExitAllClick(); });

  mEdit = submenu("mEdit", "&Правка", "Правка", QKeySequence(Qt::CTRL | Qt::Key_E));
  mEditProp =
      item(mEdit, "mEditProp", "Изменить пропусные способности", "Изменить пропускные способности",
           24, QKeySequence(Qt::CTRL | Qt::Key_N), "", [this] { mEditPropClick(); });
  mEditPrice =
      item(mEdit, "mEditPrice", "Изменить матрицу стоимостей", "Изменить матрицу стоимостей", 25,
           QKeySequence(Qt::CTRL | Qt::Key_M), "", [this] { mEditPriceClick(); });
  mOrient = item(mEdit, "mOrient", "Задать ориентацию", "Задать ориентацию", 10,
                 QKeySequence(Qt::CTRL | Qt::Key_O), "", [this] { mOrientClick(); });
  mUnOrient = item(mEdit, "mUnOrient", "Убрать ориентацию", "Убрать ориентацию", 23,
                   QKeySequence(Qt::CTRL | Qt::Key_U), "", [this] { mUnOrientClick(); });
  mEdit->addSeparator()->setObjectName("N2");
  mEditOn =
      item(mEdit, "mEditOn", "Начать внешнее редактирование ", "Начать внешнее редактирование", 8,
           QKeySequence(Qt::CTRL | Qt::Key_L), "", [this] { mEditOnClick(); });
  mEditOff = item(mEdit, "mEditOff", "Принять изменения", "Принять изменения", 9,
                  QKeySequence(Qt::CTRL | Qt::Key_P), "", [this] { mEditOffClick(); });

  mAlgor = submenu("mAlgor", "&Алгоритмы", "Алгоритмы", QKeySequence(Qt::CTRL | Qt::Key_A));
  // Opening the menu runs its own handler. A command chosen from the open menu has had it
  // run already; a command started by its key runs it first.
  connect(mAlgor, &QMenu::aboutToShow, this, [this] {
    mAlgor->setProperty("handlerRan", true);
    mAlgorClick();
  });
  connect(mAlgor, &QMenu::aboutToHide, this, [this] {
    QTimer::singleShot(0, mAlgor, [this] { mAlgor->setProperty("handlerRan", false); });
  });
  auto algorithm = [this](void (TWorkForm::*command)()) {
    return [this, command] {
      if (!mAlgor->property("handlerRan").toBool()) {
        mAlgorClick();
      }
      mAlgor->setProperty("handlerRan", false);
      (this->*command)();
    };
  };
  mDejkstra = item(mAlgor, "mDejkstra", "Дейкстра (путь min веса)", "Дейкстра", 18, Qt::Key_F5,
                   "Наименьший путь", algorithm(&TWorkForm::mDejkstraClick));
  mPrim = item(mAlgor, "mPrim", "Прим-Краскал (остов min веса)", "Прим-Краскал", 17, Qt::Key_F6,
               "Наименьший остов", algorithm(&TWorkForm::mPrimClick));
  mColors = item(mAlgor, "mColors", "Минимальная Раскраска", "Минимальная раскраска", 19,
                 Qt::Key_F7, "", algorithm(&TWorkForm::mColorsClick));
  mAlgor->addSeparator()->setObjectName("N4");
  mFF = item(mAlgor, "mFF", "Форд-Фалкерсон (max поток)", "Форд-Фалкерсон", 20, Qt::Key_F8,
             "Max Поток", algorithm(&TWorkForm::mFFClick));
  mMinFlow = item(mAlgor, "mMinFlow", "Басакер-Гоуэн (поток min стоимости)", "Басакер-Гоуэн", 15,
                  Qt::Key_F9, "Min Поток", algorithm(&TWorkForm::mMinFlowClick));

  mImg = submenu("mImg", "&Изображение", "Изображение", QKeySequence(Qt::CTRL | Qt::Key_I));
  mDraw = item(mImg, "mDraw", "Отобразить веь граф", "Отобразить весь граф", 21,
               QKeySequence(Qt::CTRL | Qt::Key_V), "", [this] { mDrawClick(); });
  mCopy = item(mImg, "mCopy", "Скопировать граф в буфер", "Скопировать граф в буфер", 27,
               QKeySequence(Qt::CTRL | Qt::Key_C), "", [this] { mCopyClick(); });
  mCopyMatr = item(mImg, "mCopyMatr", "Скопировать матрицу в буфер", "Скопировать матрицу в буфер",
                   14, QKeySequence(Qt::CTRL | Qt::Key_X), "", [this] { mCopyMatrClick(); });
  mImg->addSeparator()->setObjectName("N5");
  mPrint = item(mImg, "mPrint", "Печать изображения графа", "Печать изображения графа", 26,
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), "", [this] { mPrintClick(); });
  MtrPrint = item(mImg, "MtrPrint", "Печать изображения матрицы", "Печать изображения матрицы", 1,
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), "", [this] { MtrPrintClick(); });

  // "Справка" is a command of the menu bar itself.
  // A picture would stand in place of the caption on the bar, so it shows as text only.
  mHelp = new QAction(QString::fromUtf8("Справка"), bar);
  mHelp->setObjectName("mHelp");
  mHelp->setProperty("accessibleName", QString::fromUtf8("Справка"));
  mHelp->setShortcut(Qt::Key_F1);
  mHelp->setShortcutContext(Qt::WindowShortcut);
  bar->addAction(mHelp);
  connect(mHelp, &QAction::triggered, this, [this] {
    if (mHelp->isEnabled()) {
      mHelpClick();
    }
  });
}

void TWorkForm::BuildStatusBar() {
  Status = statusBar();
  Status->setObjectName("Status");
  Status->setAccessibleName(QString::fromUtf8("Строка состояния"));
  Status->setFixedHeight(StatusHeight);
  Status->setSizeGripEnabled(false);
  struct PanelDesign {
    int Width;
    Qt::Alignment Alignment;
    int Frame;
    const char* Text;
    const char* Accessible;
  };
  const PanelDesign panels[6] = {
      {200, Qt::AlignRight | Qt::AlignVCenter, QFrame::Panel | QFrame::Sunken, "Дугомер",
       "Результат"},
      {80, Qt::AlignLeft | Qt::AlignVCenter, QFrame::Panel | QFrame::Sunken, "v. 1.5.", "Значение"},
      {130, Qt::AlignCenter, QFrame::Panel | QFrame::Sunken, "Команда «Дугомер»",
       "Количество вершин"},
      {130, Qt::AlignCenter, QFrame::Panel | QFrame::Sunken, "2005", "Количество рёбер"},
      {200, Qt::AlignCenter, QFrame::Panel | QFrame::Raised, "Разработчики Дугомера",
       "Разработчики"},
      {50, Qt::AlignCenter, QFrame::NoFrame, "", "Пустая панель"},
  };
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel(QString::fromUtf8(panels[i].Text), Status);
    panel->setObjectName(QString("StatusPanel%1").arg(i));
    panel->setAccessibleName(QString::fromUtf8(panels[i].Accessible));
    panel->setFixedWidth(panels[i].Width);
    panel->setAlignment(panels[i].Alignment);
    panel->setFrameStyle(panels[i].Frame);
    panel->setContentsMargins(3, 0, 3, 0);
    StatusPanels[i] = panel;
    Status->addWidget(panel);
  }
}

void TWorkForm::CreateGraph() {
  Graph = std::make_unique<PolyGraph>(ScrSurface.get());
  Graph->VertexFont.Size = 13;
  Graph->LabelFont.Size = 13;
  GraphPresent = true;
  Modified = false;
  Graph->Undirected = true;
  Graph->SetImageSize(PictureSize(Scr).width(), PictureSize(Scr).height());
  ShowPicture();
}

void TWorkForm::RedrawGraph() {
  if (!GraphPresent || !Graph) {
    return;
  }
  Graph->DrawGraph();
  ShowPicture();
}

void TWorkForm::ShowPicture() {
  if (Picture != nullptr) {
    Picture->ShowPicture();
  }
}

void TWorkForm::UpdateMenus() {
  const bool present = GraphPresent;
  mEdit->setEnabled(present);
  mImg->setEnabled(present);
  mSave->setEnabled(present);
  mSaveAs->setEnabled(present);
  mAlgor->setEnabled(present && Graph && !Graph->Editing);
  const bool matrixShown = MtrPanel != nullptr && !MtrPanel->isHidden();
  mCopyMatr->setEnabled(matrixShown);
  MtrPrint->setEnabled(matrixShown);
}

void TWorkForm::UpdateCaptionAndStatus() {
  setWindowTitle(Text(WindowTexts::Caption) + QString::number(Tag()) + " - " + CurrentFileName);
  SetStatusText(0, Text(Graph->HasCosts ? StatusLabels::HasCosts : StatusLabels::NoCosts));
  SetStatusText(
      1, Text(Graph->Undirected ? StatusLabels::UndirectedKind : StatusLabels::DirectedKind));
  SetStatusText(2, Text(StatusLabels::VertexCount) + QString::number(Graph->VertexCount));
  SetStatusText(3, Text(Graph->Undirected ? StatusLabels::EdgeCount : StatusLabels::ArcCount) +
                       QString::number(Graph->EdgeCount));
}

void TWorkForm::FormPaint() {
  // On a screen of another scale the picture is made anew at that screen's ratio.
  if (Picture != nullptr && Scr.devicePixelRatio() != Picture->devicePixelRatioF()) {
    FormResize();
    return;
  }
  RedrawGraph();
}

void TWorkForm::FormResize() {
  if (Picture == nullptr) {
    return;
  }
  const QSize size(std::max(1, Picture->width()), std::max(1, Picture->height()));
  const qreal ratio = Picture->devicePixelRatioF();
  if (PictureSize(Scr) != size || Scr.devicePixelRatio() != ratio) {
    QImage resized = NewPicture(size, ratio);
    QPainter painter(&resized);
    painter.drawImage(0, 0, Scr);
    painter.end();
    Scr = resized;
  }
  if (GraphPresent && Graph) {
    Graph->SetImageSize(size.width(), size.height());
    RedrawGraph();
  }
}

void TWorkForm::mDrawClick() {
  SavedMode = WeightsView;
  Graph->DisplayMode = WeightsView;
  RedrawGraph();
}

void TWorkForm::mHelpClick() {
  if (Shell != nullptr) {
    Shell->ShowHelp();
  }
}

QString TWorkForm::StatusText(int panel) const {
  return StatusPanels[panel]->text();
}

void TWorkForm::SetStatusText(int panel, const QString& text) {
  StatusPanels[panel]->setText(text);
}

int TWorkForm::MenuBarHeight() const {
  QMenuBar* bar = menuWidget() != nullptr ? qobject_cast<QMenuBar*>(menuWidget()) : nullptr;
  if (bar == nullptr) {
    return 0;
  }
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

int TWorkForm::StatusBarHeight() const {
  return Status != nullptr ? Status->height() : 0;
}

void TWorkForm::FitMinimumSizeToPicture() {
  // The picture raises the minimum size; it never falls below the window's own limits.
  const int width = std::clamp(Graph->PictureWidth + 20, MinimumWidth, MaximumWidth);
  const int height = std::clamp(MenuBarHeight() + Graph->PictureHeight + 50 + StatusBarHeight(),
                                MinimumHeight, MaximumHeight);
  setMinimumSize(width, height);
}

void TWorkForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
}

void TWorkForm::keyPressEvent(QKeyEvent* event) {
  // The window hands Enter, Esc, Home and Delete to the matrix panel's key handler; Tab keeps
  // its usual meaning.
  switch (event->key()) {
    case Qt::Key_Enter:
      MatrixKeyDown(Qt::Key_Return);
      break;
    case Qt::Key_Return:
    case Qt::Key_Escape:
    case Qt::Key_Home:
    case Qt::Key_Delete:
      MatrixKeyDown(event->key());
      break;
    default:
      break;
  }
  QMainWindow::keyPressEvent(event);
}

void TWorkForm::closeEvent(QCloseEvent* event) {
  if (ClosingWithProgram) {
    AnswerCancelled = true;
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  // A prompt still waiting in this window gives up instead of waiting on a hidden window.
  AnswerCancelled = true;
  hide();
  FormClose();
}

bool TWorkForm::eventFilter(QObject* watched, QEvent* event) {
  if (PromptEventFilter(watched, event) || MatrixEventFilter(watched, event)) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
