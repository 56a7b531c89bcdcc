// The work window itself: its menu, status bar and off-screen picture, painting and resizing,
// the panels it connects, and where a key goes.
#include "ui/work/work_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <utility>

#include "paint/graph_picture.h"
#include "paint/painter_surface.h"
#include "ui/startup/application_setup.h"
#include "ui/startup/deferred_icon.h"
#include "paint/graph_picture.h"
#include "ui/work/exchange_texts.h"
#include "ui/work/graph_run_menu_texts.h"
#include "ui/files/file_names.h"
#include "ui/work/key_table.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/recent_files_menu.h"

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
const char* const ThemeIconNames[31] = {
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
    "edit-undo",         // 28 undo
    "edit-redo",         // 29 redo
    "",                  // 30 the protocol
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

// The status bar's panels side by side from its left edge, each at its own width; what does
// not fit the window is cut off at its edge.
class StatusRow : public QWidget {
 public:
  explicit StatusRow(QWidget* parent) : QWidget(parent) { setMinimumWidth(0); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    int x = 0;
    for (QWidget* panel : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      panel->setGeometry(x, 0, panel->width(), height());
      x += panel->width();
    }
  }
};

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
TWorkForm::TWorkForm(Desktop& desktop, int number)
    : QMainWindow(nullptr), Dialogs(desktop), WindowNumber(number) {
  setObjectName("TWorkForm");
  setAcceptDrops(true);  // a graph file dropped anywhere on the window (file_drop.cpp)
  // A screen reader names the window as its caption does, so that windows switched between can
  // be told apart by their graphs.
  connect(this, &QWidget::windowTitleChanged, this, &QWidget::setAccessibleName);
  setWindowTitle(Text(WindowTexts::DesignCaption));
  setAccessibleName(windowTitle());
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
  Picture = new PictureWidget(&Scr, this);
  Picture->SetLogicalPicture([this] { return ScrSurface->LogicalPicture(); });
  Picture->setObjectName("Scr");
  Picture->setAccessibleName(Text(AccessibleNames::Picture));
  setCentralWidget(Picture);
  Doc = new GraphDocument(this);
  Graph = &Doc->Graph();
  History = &Doc->Steps();
  BuildMenu();
  BuildStatusBar();
  VprPanel = new PromptPanel(Dialogs, Picture);
  MtrPanel =
      new MatrixPanel([this](int column, int row) { return CellEditable(column, row); }, Picture);
  Protocol = new ProtocolPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, Protocol);
  Protocol->hide();
  ConnectPanels();

  SetLeastSize(QSize(MinimumWidth, MinimumHeight));
  setMaximumSize(MaximumWidth, MaximumHeight);
  resize(DesignClientWidth, MenuBarHeight() + DesignClientHeight);
  // Lay the controls out now, so that the picture has the client area's size before the
  // window is first shown.
  if (layout() != nullptr) {
    layout()->activate();
  }
  Scr = NewPicture(Picture->size(), Picture->devicePixelRatioF());

  SelectMatrixCell(1, 2);
  UpdateMenus();
  CreateGraph();
  RedrawGraph();
}

TWorkForm::~TWorkForm() {
  // The history empties itself as it goes and says so, when the window is no longer there to
  // listen.
  History->disconnect(this);
  Doc->disconnect(this);
}

void TWorkForm::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  bar->setAccessibleName(Text(AccessibleNames::MainMenu));

  // One item: its command runs only while the item and its menu are enabled.
  auto item = [this](QMenu* menu, const char* name, const MenuText& text, int picture,
                     const QKeySequence& key, auto command) {
    auto* action = new QAction(MenuIcon(picture), Text(text.Caption), menu);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (*text.Hint != '\0') {
      action->setToolTip(Text(text.Hint));
      action->setStatusTip(Text(text.Hint));
    }
    action->setProperty("accessibleName", Text(text.Accessible));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, action, command] {
      if (ActionAvailable(action)) {
        command(this);
      }
    });
    return action;
  };
  // A submenu. Its own shortcut key runs the menu's handler, as opening the menu does (the
  // Algorithms menu's alone has one), and opens nothing: no menu is left open to catch what is
  // typed next.
  auto submenu = [this, bar](const char* name, const MenuText& text, const QKeySequence& key) {
    auto* menu = new QMenu(Text(text.Caption), bar);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setAccessibleName(Text(text.Accessible));
    menu->setToolTipsVisible(true);
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + "Item");
    bar->addMenu(menu);
    auto* opener = new QAction(this);
    opener->setObjectName(QString::fromLatin1(name) + "Key");
    opener->setShortcut(key);
    opener->setShortcutContext(Qt::WindowShortcut);
    addAction(opener);
    connect(opener, &QAction::triggered, this, [this, menu] {
      if (menu->isEnabled() && menu->menuAction()->isEnabled() && menu == mAlgor) {
        mAlgorClick();
      }
    });
    return menu;
  };
  using namespace MenuTexts;
  using W = TWorkForm;
  const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };

  mFile = submenu("mFile", File, ctrl(Qt::Key_F));
  mNew = item(mFile, "mNew", New, 0, Qt::Key_F4, std::mem_fn(&W::mNewClick));
  mLoad = item(mFile, "mLoad", Load, 2, Qt::Key_F3, std::mem_fn(&W::mLoadClick));
  // The graphs opened or saved last, beside "Загрузить"; the list is read as the menu opens.
  mRecent = new RecentFilesMenu(Text(Recent.Caption), mFile);
  mRecent->setAccessibleName(Text(Recent.Accessible));
  mRecent->setIcon(QIcon::fromTheme(QStringLiteral("document-open-recent"), MenuIcon(2)));
  mFile->addMenu(mRecent);
  connect(mFile, &QMenu::aboutToShow, mRecent, &RecentFilesMenu::Refresh);
  connect(mRecent, &RecentFilesMenu::FileChosen, this, &TWorkForm::mRecentClick);
  mFile->addSeparator()->setObjectName("N1");
  mSave = item(mFile, "mSave", Save, 3, Qt::Key_F2, std::mem_fn(&W::mSaveClick));
  mSaveAs = item(mFile, "mSaveAs", SaveAs, 4, ctrl(Qt::Key_S), std::mem_fn(&W::mSaveAsClick));
  mFile->addSeparator()->setObjectName("N3");
  mExiter = item(mFile, "mExiter", Exiter, 5, Qt::Key_F10, std::mem_fn(&W::mExiterClick));
  mExitAll = item(mFile, "mExitAll", ExitAll, 6, ctrl(Qt::Key_Q), std::mem_fn(&W::mExitAllClick));
  // Graphs in and out of other tools.
  mFile->addSeparator()->setObjectName("NExchange");
  mImport = item(mFile, "mImport", ExchangeTexts::Import, 2,
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), std::mem_fn(&W::mImportClick));
  mExportFile =
      item(mFile, "mExportFile", ExchangeTexts::Export, 4,
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), std::mem_fn(&W::mExportFileClick));
  connect(mFile, &QMenu::aboutToShow, this, [this] { mExportFile->setEnabled(Doc->Present()); });

  mEdit = submenu("mEdit", Edit, ctrl(Qt::Key_E));
  // Undo and redo head the Edit menu; their captions name the step (UpdateUndoMenu).
  mUndo = item(mEdit, "mUndo", Undo, 28, ctrl(Qt::Key_Z), std::mem_fn(&W::mUndoClick));
  mRedo = item(mEdit, "mRedo", Redo, 29, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
               std::mem_fn(&W::mRedoClick));
  mRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Y)});
  mEdit->addSeparator()->setObjectName("NUndo");
  mEditProp =
      item(mEdit, "mEditProp", EditProp, 24, ctrl(Qt::Key_N), std::mem_fn(&W::mEditPropClick));
  mEditPrice =
      item(mEdit, "mEditPrice", EditPrice, 25, ctrl(Qt::Key_M), std::mem_fn(&W::mEditPriceClick));
  mOrient = item(mEdit, "mOrient", Orient, 10, ctrl(Qt::Key_O), std::mem_fn(&W::mOrientClick));
  mUnOrient =
      item(mEdit, "mUnOrient", UnOrient, 23, ctrl(Qt::Key_U), std::mem_fn(&W::mUnOrientClick));
  mEdit->addSeparator()->setObjectName("N2");
  mEditOn = item(mEdit, "mEditOn", EditOn, 8, ctrl(Qt::Key_L), std::mem_fn(&W::mEditOnClick));
  mEditOff = item(mEdit, "mEditOff", EditOff, 9, ctrl(Qt::Key_P), std::mem_fn(&W::mEditOffClick));
  // Shaping the graph by hand while picture editing is on.
  mEdit->addSeparator()->setObjectName("NShape");
  mAddVertex = item(mEdit, "mAddVertex", ExchangeTexts::AddVertex, 8, Qt::Key_Insert,
                    std::mem_fn(&W::mAddVertexClick));
  mRemoveVertex =
      item(mEdit, "mRemoveVertex", ExchangeTexts::RemoveVertex, 5,
           QKeySequence(Qt::CTRL | Qt::Key_Delete), std::mem_fn(&W::mRemoveVertexClick));
  connect(mEdit, &QMenu::aboutToShow, this, &TWorkForm::UpdateShapeMenus);

  mAlgor = submenu("mAlgor", Algor, ctrl(Qt::Key_A));
  // Opening the menu runs its own handler. A command chosen from the open menu has had it
  // run already; a command started by its key runs it first.
  connect(mAlgor, &QMenu::aboutToShow, this, [this] {
    AlgorMenuOpen = true;
    mAlgorClick();
  });
  connect(mAlgor, &QMenu::aboutToHide, this, [this] {
    QMetaObject::invokeMethod(
        this, [this] { AlgorMenuOpen = false; }, Qt::QueuedConnection);
  });
  const auto algorithm = [](void (W::*command)()) {
    return [command](W* window) {
      if (!window->AlgorMenuOpen) {
        window->mAlgorClick();
      }
      window->AlgorMenuOpen = false;
      (window->*command)();
    };
  };
  mDejkstra = item(mAlgor, "mDejkstra", Dejkstra, 18, Qt::Key_F5, algorithm(&W::mDejkstraClick));
  mPrim = item(mAlgor, "mPrim", Prim, 17, Qt::Key_F6, algorithm(&W::mPrimClick));
  mColors = item(mAlgor, "mColors", Colors, 19, Qt::Key_F7, algorithm(&W::mColorsClick));
  mAlgor->addSeparator()->setObjectName("N4");
  mFF = item(mAlgor, "mFF", FF, 20, Qt::Key_F8, algorithm(&W::mFFClick));
  mMinFlow = item(mAlgor, "mMinFlow", MinFlow, 15, Qt::Key_F9, algorithm(&W::mMinFlowClick));
  // The runs over the graph's structure, on Ctrl+1 to Ctrl+6.
  {
    using namespace GraphRunMenuTexts;
    mAlgor->addSeparator()->setObjectName("NGraphRuns");
    item(mAlgor, "mBreadthFirst", Breadth, 18, ctrl(Qt::Key_1), algorithm(&W::mBreadthFirstClick));
    item(mAlgor, "mDepthFirst", Depth, 18, ctrl(Qt::Key_2), algorithm(&W::mDepthFirstClick));
    item(mAlgor, "mComponents", GraphRunMenuTexts::Components, 19, ctrl(Qt::Key_3),
         algorithm(&W::mComponentsClick));
    item(mAlgor, "mDistances", Distances, 18, ctrl(Qt::Key_4), algorithm(&W::mDistancesClick));
    item(mAlgor, "mEuler", Euler, 17, ctrl(Qt::Key_5), algorithm(&W::mEulerClick));
    item(mAlgor, "mTopological", Topological, 17, ctrl(Qt::Key_6),
         algorithm(&W::mTopologicalClick));
  }
  BuildRunEndItems(mAlgor);
  BuildPracticeItems(mAlgor);
  // The protocol of the last run: shown and hidden without closing the matrix panel, unless
  // the menu was opened for it.
  mAlgor->addSeparator()->setObjectName("N6");
  mProtocol = item(mAlgor, "mProtocol", MenuTexts::Protocol, 30, ctrl(Qt::Key_T),
                   std::mem_fn(&W::mProtocolClick));
  mProtocol->setCheckable(true);
  BuildStepExportItem(mAlgor);
  connect(mProtocol, &QAction::triggered, this,
          [this] { mProtocol->setChecked(Protocol->IsOpen()); });

  mImg = submenu("mImg", Img, ctrl(Qt::Key_I));
  mDraw = item(mImg, "mDraw", Draw, 21, ctrl(Qt::Key_V), std::mem_fn(&W::mDrawClick));
  mCopy = item(mImg, "mCopy", Copy, 27, ctrl(Qt::Key_C), std::mem_fn(&W::mCopyClick));
  mCopyMatr =
      item(mImg, "mCopyMatr", CopyMatr, 14, ctrl(Qt::Key_X), std::mem_fn(&W::mCopyMatrClick));
  mImg->addSeparator()->setObjectName("N5");
  mPrint = item(mImg, "mPrint", Print, 26, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                std::mem_fn(&W::mPrintClick));
  MtrPrint = item(mImg, "MtrPrint", MenuTexts::MtrPrint, 1,
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), std::mem_fn(&W::MtrPrintClick));

  // Pictures for reports, and prints with a choice of printer and a preview.
  {
    using namespace ExportTexts;
    const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
    // A submenu of the picture menu.
    auto printing = [this](const char* name, const MenuText& text) {
      QMenu* menu = mImg->addMenu(Text(text.Caption));
      menu->setObjectName(QString::fromLatin1(name));
      menu->setAccessibleName(Text(text.Accessible));
      menu->menuAction()->setObjectName(QString::fromLatin1(name) + "Item");
      return menu;
    };
    mImg->addSeparator()->setObjectName("N6");
    mExportGraph = item(mImg, "mExportGraph", ExportGraph, 13, ctrlShift(Qt::Key_E),
                        std::mem_fn(&W::mExportGraphClick));
    mExportMatr = item(mImg, "mExportMatr", ExportMatr, 14, ctrlShift(Qt::Key_M),
                       std::mem_fn(&W::mExportMatrClick));
    mGraphPrinting = printing("mGraphPrinting", GraphPrinting);
    mGraphPreview = item(mGraphPrinting, "mGraphPreview", GraphPreview, 26, ctrlShift(Qt::Key_R),
                         std::mem_fn(&W::mGraphPreviewClick));
    mGraphPrintTo = item(mGraphPrinting, "mGraphPrintTo", GraphPrintTo, 26, ctrlShift(Qt::Key_P),
                         std::mem_fn(&W::mGraphPrintToClick));
    MtrPrinting = printing("MtrPrinting", MatrPrinting);
    MtrPreview = item(MtrPrinting, "MtrPreview", MatrPreview, 1, QKeySequence(),
                      std::mem_fn(&W::MtrPreviewClick));
    MtrPrintTo = item(MtrPrinting, "MtrPrintTo", MatrPrintTo, 1, QKeySequence(),
                      std::mem_fn(&W::MtrPrintToClick));
  }

  // The graph laid out anew.
  mImg->addSeparator()->setObjectName("NLayout");
  mCircle = item(mImg, "mCircle", ExchangeTexts::CircleLayout, 21,
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), std::mem_fn(&W::mCircleClick));
  mSpring = item(mImg, "mSpring", ExchangeTexts::SpringLayout, 21,
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), std::mem_fn(&W::mSpringClick));

  // "Справка" is a command of the menu bar itself.
  // A picture would stand in place of the caption on the bar, so it shows as text only.
  mHelp = new QAction(Text(Help.Caption), bar);
  mHelp->setObjectName("mHelp");
  mHelp->setProperty("accessibleName", Text(Help.Accessible));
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
  Status->setAccessibleName(Text(AccessibleNames::StatusBar));
  Status->setFixedHeight(StatusHeight);
  Status->setSizeGripEnabled(false);
  struct PanelDesign {
    int Width;
    Qt::Alignment Alignment;
    int Frame;
  };
  const PanelDesign panels[6] = {
      {200, Qt::AlignRight | Qt::AlignVCenter, QFrame::Panel | QFrame::Sunken},
      {80, Qt::AlignLeft | Qt::AlignVCenter, QFrame::Panel | QFrame::Sunken},
      {130, Qt::AlignCenter, QFrame::Panel | QFrame::Sunken},
      {130, Qt::AlignCenter, QFrame::Panel | QFrame::Sunken},
      {200, Qt::AlignCenter, QFrame::Panel | QFrame::Raised},
      {50, Qt::AlignCenter, QFrame::NoFrame},
  };
  auto* row = new StatusRow(Status);
  row->setObjectName("StatusPanels");
  Status->addWidget(row, 1);
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel(row);
    panel->setObjectName(QString("StatusPanel%1").arg(i));
    panel->setFixedWidth(panels[i].Width);
    panel->setAlignment(panels[i].Alignment);
    panel->setFrameStyle(panels[i].Frame);
    panel->setContentsMargins(3, 0, 3, 0);
    StatusPanels[i] = panel;
    SetStatusText(i, Text(StatusLabels::Design[i]));
  }
}

void TWorkForm::ConnectPanels() {
  connect(Picture, &PictureWidget::RepaintAsked, this, &TWorkForm::FormPaint);
  connect(Picture, &PictureWidget::Resized, this, &TWorkForm::FormResize);
  connect(Picture, &PictureWidget::MousePressed, this, &TWorkForm::ScrMouseDown);
  connect(Picture, &PictureWidget::MouseMoved, this, &TWorkForm::ScrMouseMove);
  connect(Picture, &PictureWidget::MouseReleased, this, &TWorkForm::ScrMouseUp);
  connect(Picture, &PictureWidget::DoubleClicked, this, &TWorkForm::FormDblClick);

  connect(VprPanel, &PromptPanel::Closed, this, [this] {
    RedrawGraph();
    SettleFocus();
  });
  connect(VprPanel, &PromptPanel::Moved, this, &TWorkForm::RedrawGraph);

  connect(MtrPanel, &MatrixPanel::Applied, this, &TWorkForm::MatrixApplied);
  connect(MtrPanel, &MatrixPanel::Done, this, &TWorkForm::MatrixDone);
  connect(MtrPanel, &MatrixPanel::Moved, this, &TWorkForm::RedrawGraph);
  connect(&MtrPanel->Grid(), &MatrixGrid::TextEdited, this, &TWorkForm::MatrixSetEditText);

  // The panels' command keys are the matrix panel's keys.
  connect(VprPanel, &PromptPanel::CommandKey, this, &TWorkForm::MatrixKeyDown);
  connect(MtrPanel, &MatrixPanel::CommandKey, this, &TWorkForm::MatrixKeyDown);

  // Undo and redo follow the history, and wait while a question waits.
  connect(Doc, &GraphDocument::graphChanged, this, &TWorkForm::UpdateUndoMenu);
  connect(Doc, &GraphDocument::fileNameChanged, this, &TWorkForm::SetCaption);
  connect(Doc, &GraphDocument::modifiedChanged, this, &TWorkForm::setWindowModified);
  connect(VprPanel, &PromptPanel::Closed, this, &TWorkForm::UpdateUndoMenu);

  connect(Protocol, &ProtocolPanel::StepChosen, this, &TWorkForm::ProtocolStepChosen);
  connect(Protocol, &ProtocolPanel::CopyAsked, this, &TWorkForm::ProtocolCopyClick);
  connect(Protocol, &ProtocolPanel::Closed, this, &TWorkForm::ProtocolClosed);
  connect(Protocol, &ProtocolPanel::Placed, this, &TWorkForm::ProtocolPlaced);
  connect(Protocol, &ProtocolPanel::CommandKey, this, &TWorkForm::MatrixKeyDown);
  // A run plays in the view it started in.
  connect(Protocol, &ProtocolPanel::PlayingChanged, this,
          [this](bool playing) { PlayedView = playing ? Graph->DisplayMode : 0; });
}

void TWorkForm::CreateGraph() {
  Doc->NewGraph();
  Graph->VertexFont.Size = WindowFontSize;
  Graph->LabelFont.Size = WindowFontSize;
  Graph->Undirected = true;
  Graph->SetImageSize(PictureSize(Scr).width(), PictureSize(Scr).height());
  ShowPicture();
  DocumentSwapped();
}

void TWorkForm::RedrawGraph() {
  if (!Doc->Present() || !Graph) {
    return;
  }
  // What the picture shows is drawn anew; a path, a tree or a colouring that no replay holds
  // ends with the repaint.
  EndPassingRun();
  DrawPictureOn(*ScrSurface);
  ShowPicture();
}

void TWorkForm::ShowPicture() {
  Picture->ShowPicture();
}

void TWorkForm::UpdateMenus() {
  const bool present = Doc->Present();
  mEdit->setEnabled(present);
  mImg->setEnabled(present);
  mSave->setEnabled(present);
  mSaveAs->setEnabled(present);
  mAlgor->setEnabled(present && Graph && !Graph->Editing);
  const bool matrixShown = MtrPanel->IsShown();
  mCopyMatr->setEnabled(matrixShown);
  MtrPrint->setEnabled(matrixShown);
  // The matrix picture's export and prints, beside them.
  mExportMatr->setEnabled(matrixShown);
  MtrPrinting->menuAction()->setEnabled(matrixShown);
}

void TWorkForm::UpdateCaptionAndStatus() {
  SetCaption();
  QString texts[4];
  StatusSummary(texts);
  for (int panel = 0; panel < 4; ++panel) {
    SetStatusText(panel, texts[panel]);
  }
}

void TWorkForm::StatusSummary(QString (&texts)[4]) const {
  texts[0] = Text(Graph->HasCosts ? StatusLabels::HasCosts : StatusLabels::NoCosts);
  texts[1] = Text(Graph->Undirected ? StatusLabels::UndirectedKind : StatusLabels::DirectedKind);
  texts[2] = Text(StatusLabels::VertexCount) + QString::number(Graph->VertexCount);
  texts[3] = Text(Graph->Undirected ? StatusLabels::EdgeCount : StatusLabels::ArcCount) +
             QString::number(Graph->EdgeCount);
}

void TWorkForm::SetCaption() {
  setWindowTitle(Text(WindowTexts::Caption) + QString::number(Tag()) + " - " +
                 ShownFileName(Doc->FileName()));
}

void TWorkForm::ShowDocumentState() {
  UpdateMenus();
  RedrawGraph();
  UpdateCaptionAndStatus();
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
  const QSize size(std::max(1, Picture->width()), std::max(1, Picture->height()));
  const qreal ratio = Picture->devicePixelRatioF();
  if (PictureSize(Scr) != size || Scr.devicePixelRatio() != ratio) {
    QImage resized = NewPicture(size, ratio);
    QPainter painter(&resized);
    painter.drawImage(0, 0, Scr);
    painter.end();
    Scr = resized;
  }
  KeepPanelsInside();
  if (Doc->Present() && Graph) {
    Graph->SetImageSize(size.width(), size.height());
    RedrawGraph();
  }
}

void TWorkForm::KeepPanelsInside() {
  for (QWidget* panel : {static_cast<QWidget*>(VprPanel), static_cast<QWidget*>(MtrPanel)}) {
    if (panel == nullptr || panel->isHidden()) {
      continue;
    }
    const int x = std::clamp(panel->x(), 0, std::max(0, Picture->width() - panel->width()));
    const int y = std::clamp(panel->y(), 0, std::max(0, Picture->height() - panel->height()));
    if (x != panel->x() || y != panel->y()) {
      panel->move(x, y);
    }
  }
}

void TWorkForm::mDrawClick() {
  // A run shown in another view ends with its view: the picture, the grid and the status bar
  // show the weights together.
  const bool otherView = Graph->DisplayMode != WeightsView;
  SavedMode = WeightsView;
  Graph->DisplayMode = WeightsView;
  if (otherView) {
    EndRun();
    UpdateCaptionAndStatus();
  }
  RedrawGraph();
  // An open matrix panel turns to the weights with the view, so that what is applied is
  // always what its title says.
  if (MtrPanel->IsShown()) {
    Graph->FillGrid(MtrPanel->Grid());
    MtrPanel->SetTitle(Text(MatrixTitles::Capacities));
    MtrPanel->ShowEditable();
    UpdateMenus();
  }
}

void TWorkForm::mHelpClick() {
  emit HelpAsked();
}

QString TWorkForm::StatusText(int panel) const {
  return StatusPanels[panel]->text();
}

void TWorkForm::SetStatusText(int panel, const QString& text) {
  StatusPanels[panel]->setText(text);
  // A screen reader reads a panel as what it shows; the empty one has a name of its own.
  StatusPanels[panel]->setAccessibleName(text.isEmpty() ? Text(AccessibleNames::EmptyPanel) : text);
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
  SetLeastSize(QSize(Graph->PictureWidth + 20,
                     MenuBarHeight() + Graph->PictureHeight + 50 + StatusBarHeight()));
}

void TWorkForm::SetLeastSize(QSize least) {
  LeastSize = least;
  // The largest panel, the matrix panel, fits the picture area of the smallest window.
  const int width = std::clamp(std::max(least.width(), MtrPanel->width()), MinimumWidth,
                               MaximumWidth);
  const int height =
      std::clamp(std::max(least.height(), MenuBarHeight() + MtrPanel->height() + StatusHeight),
                 MinimumHeight, MaximumHeight);
  // The docked protocol panel lies beside the picture, never over it.
  setMinimumSize(width + SideWidth, height);
}

int TWorkForm::ScreenRoom() const {
  const QScreen* shown = screen();
  if (shown == nullptr) {
    return MaximumWidth;
  }
  return shown->availableGeometry().width() - (frameGeometry().width() - width());
}

void TWorkForm::SetSideWidth(int side) {
  if (side == SideWidth) {
    return;
  }
  // The picture keeps its room: the window grows by the panel's width as far as the screen
  // allows, and its widest size with it; it gives back what it grew when the room is free.
  const int base = width() - SideGrowth;
  const int growth = std::clamp(ScreenRoom() - base, 0, side);
  if (side > SideWidth) {
    setMaximumWidth(MaximumWidth + side);
  } else {
    // The minimum width gives the panel's room back first, so that the window can.
    SideWidth = side;
    SetLeastSize(LeastSize);
  }
  resize(base + growth, height());
  setMaximumWidth(MaximumWidth + side);
  SideWidth = side;
  SideGrowth = growth;
  SetLeastSize(LeastSize);
  // A window that grew past the screen's right edge moves back onto it.
  if (const QScreen* shown = screen(); shown != nullptr && isVisible()) {
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.right() > room.right()) {
      move(std::max(room.left(), frame.left() - (frame.right() - room.right())), pos().y());
    }
  }
}

void TWorkForm::DocumentEdited(const char* stepName, const WorkState& before, unsigned gesture) {
  const WorkState after = TakeWorkState();
  if (after.Document == before.Document) {
    return;
  }
  EndRun();
  FollowRunEnds();
  MouseStepStart = after;
  Doc->Edit(Text(stepName), before, after, gesture);
}

void TWorkForm::DocumentSwapped() {
  EndRun();
  ResetRunEnds();
  Doc->Replace();
  VprPanel->Cancel();
  StartHistory();
}

void TWorkForm::AskNumber(PromptIndex index, int lowerBound, int upperBound, bool keepText,
                          std::function<void(int)> accepted) {
  VprPanel->AskNumber(index, lowerBound, upperBound, keepText,
                      [this, document = Doc->Number(), accepted = std::move(accepted)](int n) {
                        if (document == Doc->Number()) {
                          accepted(n);
                        }
                      });
  KeepPanelsInside();
  TakeKeysFromFloatingPanel();
  UpdateUndoMenu();
  RedrawGraph();
}

void TWorkForm::AskText(const QString& question, const std::optional<QString>& proposed,
                        std::function<void(const QString&)> accepted) {
  VprPanel->AskText(
      question, proposed,
      [this, document = Doc->Number(), accepted = std::move(accepted)](const QString& text) {
        if (document == Doc->Number()) {
          accepted(text);
        }
      });
  KeepPanelsInside();
  TakeKeysFromFloatingPanel();
  UpdateUndoMenu();
  RedrawGraph();
}

bool TWorkForm::ChangeRefused() const {
  return VprPanel->IsAsking();
}

void TWorkForm::TakeKeysFromFloatingPanel() {
  if (Protocol != nullptr && Protocol->isFloating() && Protocol->isActiveWindow()) {
    activateWindow();
  }
}

void TWorkForm::SettleFocus() {
  TakeKeysFromFloatingPanel();
  if (VprPanel->IsAsking()) {
    VprPanel->TakeFocus();
  } else if (MtrPanel->IsShown()) {
    MtrPanel->TakeFocus();
  } else {
    setFocus();
  }
}

void TWorkForm::keyPressEvent(QKeyEvent* event) {
  // Keys that the controls leave to the window go as the key table says.
  const KeyRoute route = RouteKey(event->key(), KeyFocus::Window);
  if (route.Effect == KeyEffect::MatrixKey) {
    MatrixKeyDown(event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key());
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TWorkForm::closeEvent(QCloseEvent* event) {
  if (!ClosingWithProgram && !FormCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  FormClose();
}
