// TWorkForm: the window in which the user works on one graph. The class is one, its parts
// are defined in files of their own:
//   work_form.cpp         window, menu, status bar, off-screen picture, painting, resizing
//   prompt_panel.cpp      the prompt panel (AskNumber, AskText)
//   matrix_panel.cpp      the matrix panel and the Edit-menu commands
//   mouse_editing.cpp     editing the picture with the mouse
//   algorithm_commands.cpp shortest path, spanning tree and colouring commands
//   flow_commands.cpp     the maximum-flow and minimum-cost-flow commands
//   picture_export.cpp    printing, the clipboard and bitmap files
//   document_commands.cpp the File menu and closing
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "model/poly_graph.h"
#include "ui/desktop.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QEvent;
class MatrixGrid;
class PainterSurface;
class PictureWidget;
class TMainForm;

class TWorkForm : public QMainWindow {
  Q_OBJECT

 public:
  // FormCreate: a window with an empty graph, its document menus off. number is the Tag.
  TWorkForm(TMainForm* shell, Desktop& desktop, int number);
  ~TWorkForm() override;

  int Tag() const { return WindowNumber; }
  void SetTag(int number) { WindowNumber = number; }

  // ---- Window (work_form.cpp) ----
  void CreateGraph();
  void RedrawGraph();
  // Copies the off-screen picture onto the window at (0, 0), as the last step of RedrawGraph.
  void ShowPicture();
  void UpdateMenus();
  void UpdateCaptionAndStatus();
  void FormPaint();
  void FormResize();
  void mDrawClick();
  void mHelpClick();
  QString StatusText(int panel) const;
  void SetStatusText(int panel, const QString& text);
  // The height of the menu bar and of the status bar, for the minimum size rules.
  int MenuBarHeight() const;
  int StatusBarHeight() const;
  // Sets the minimum outer size from the picture's extents (load, dragging a vertex).
  void FitMinimumSizeToPicture();

  // ---- Prompt panel (prompt_panel.cpp) ----
  // keepText: the edit box keeps its last text although the bound is below NoEdge (the
  // capacity of a new arc, whose bound is MaxWeight).
  bool AskNumber(int index, int lowerBound, int& value, bool keepText = false);
  bool AskText(QString& text);
  void GoClick();
  void NotGoClick();
  // Enter and Escape in the edit box (key: a Qt::Key value); true when the key was handled.
  bool OtvetKeyDown(int key);
  void VoprosMouseDown();

  // ---- Matrix panel and Edit menu (matrix_panel.cpp) ----
  void ShowMatrixPanel();
  void SelectMatrixCell(int row, int column);
  bool CellEditable(int column, int row) const;
  bool MatrixSelectCell(int column, int row) const;
  void MatrixSetEditText(int column, int row, const QString& text);
  // The keys of the grid, its editor, both buttons and the window (key: a Qt::Key value, the
  // window passes Qt::Key_Return, Qt::Key_Escape, Qt::Key_Home, Qt::Key_Delete). Never consumes
  // the key.
  void MatrixKeyDown(int key);
  void MatrixLabelMouseDown();
  void MtrSetNewClick();
  void MtrGotovoClick();
  void FormDblClick();
  void mEditPropClick();
  void mEditPriceClick();
  void mOrientClick();
  void mUnOrientClick();
  void mEditOnClick();
  void mEditOffClick();
  void mAlgorClick();

  // ---- Algorithms menu (algorithm_commands.cpp; mFFClick, mMinFlowClick in flow_commands.cpp)
  // ----
  void mDejkstraClick();
  void mPrimClick();
  void mColorsClick();
  void mFFClick();
  void mMinFlowClick();

  // ---- Mouse editing (mouse_editing.cpp) ----
  void ScrMouseDown(Qt::MouseButton button, bool shift, int x, int y);
  void ScrMouseMove(bool shift, int x, int y);
  void ScrMouseUp(bool shift);
  void EdgeClick(Qt::MouseButton button, int x, int y);

  // ---- Printing and export (picture_export.cpp) ----
  void GrabPicture();
  void mCopyClick();
  void mCopyMatrClick();
  void mPrintClick();
  void MtrPrintClick();

  // ---- Document commands (document_commands.cpp) ----
  Answer ConfirmSaveChanges();
  void mNewClick();
  void mLoadClick();
  // The load of mLoadClick after its dialog, for a named file (the command line, a second
  // start); true when the file was loaded, else its message was shown.
  bool LoadFile(const QString& name);
  // True when the file was written.
  bool mSaveClick();
  void mSaveAsClick();
  void mExiterClick();
  void mExitAllClick();
  // The close query: true when the window may close.
  bool FormCloseQuery();
  void FormClose();

  // ---- The window's document ----
  std::unique_ptr<PolyGraph> Graph;
  QImage Scr;                                  // the off-screen picture; follows the client area
  std::unique_ptr<PainterSurface> ScrSurface;  // the graph's Canvas, painting on Scr
  QImage Snapshot;                             // picture for the clipboard, files and printing
  // State that the program keeps for each window.
  bool GraphPresent = false;
  bool Modified = false;
  bool AnswerAccepted = false;
  bool AnswerCancelled = false;
  bool PrintingMatrix = false;
  std::uint8_t SavedMode = WeightsView;
  QString CurrentFileName;
  // The file this window's document was last loaded from or saved to (absolute), so that
  // Save never silently replaces a file the document did not come from.
  QString DocumentFile;

  // ---- Controls ----
  TMainForm* Shell = nullptr;
  Desktop& Dialogs;
  PictureWidget* Picture = nullptr;  // the client area: shows Scr, takes the mouse
  QStatusBar* Status = nullptr;
  QLabel* StatusPanels[6] = {};

  QMenu* mFile = nullptr;
  QAction* mNew = nullptr;
  QAction* mLoad = nullptr;
  QAction* mSave = nullptr;
  QAction* mSaveAs = nullptr;
  QAction* mExiter = nullptr;
  QAction* mExitAll = nullptr;
  QMenu* mEdit = nullptr;
  QAction* mEditProp = nullptr;
  QAction* mEditPrice = nullptr;
  QAction* mOrient = nullptr;
  QAction* mUnOrient = nullptr;
  QAction* mEditOn = nullptr;
  QAction* mEditOff = nullptr;
  QMenu* mAlgor = nullptr;
  QAction* mDejkstra = nullptr;
  QAction* mPrim = nullptr;
  QAction* mColors = nullptr;
  QAction* mFF = nullptr;
  QAction* mMinFlow = nullptr;
  QMenu* mImg = nullptr;
  QAction* mDraw = nullptr;
  QAction* mCopy = nullptr;
  QAction* mCopyMatr = nullptr;
  QAction* mPrint = nullptr;
  QAction* MtrPrint = nullptr;
  QAction* mHelp = nullptr;

  QFrame* VprPanel = nullptr;
  QLabel* Vopros = nullptr;
  QLineEdit* Otvet = nullptr;
  QPushButton* Go = nullptr;
  QPushButton* NotGo = nullptr;

  QFrame* MtrPanel = nullptr;
  QLabel* MatrixLabel = nullptr;
  MatrixGrid* Matrix = nullptr;
  QPushButton* MtrSetNew = nullptr;
  QPushButton* MtrGotovo = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();         // work_form.cpp
  void BuildStatusBar();    // work_form.cpp
  void BuildPromptPanel();  // prompt_panel.cpp
  void BuildMatrixPanel();  // matrix_panel.cpp
  // Event filter parts, each in the file of its panel; true when the event was consumed.
  bool PromptEventFilter(QObject* watched, QEvent* event);  // prompt_panel.cpp
  bool MatrixEventFilter(QObject* watched, QEvent* event);  // matrix_panel.cpp

  int WindowNumber = 0;
  // Set while mExiterClick closes the window, so the close query runs only once.
  bool ClosingByCommand = false;
  // Set while the window closes because the whole program ends.
  bool ClosingWithProgram = false;
  friend class TMainForm;
};
