// TWorkForm: the window in which the user works on one graph document. It owns the document
// (GraphDocument), the off-screen picture, the menu and status bar, and its panels
// (PromptPanel, MatrixPanel, ProtocolPanel), which it connects. It tells the shell by signals what the shell must do. The class is one,
// its commands are defined in files of their own:
//   work_form.cpp          window, menu, status bar, picture, painting, resizing, keys
//   matrix_commands.cpp    the matrix panel's grid and keys, and the Edit menu
//   mouse_editing.cpp      editing the picture with the mouse
//   algorithm_commands.cpp shortest path, spanning tree and colouring commands
//   flow_commands.cpp      the maximum-flow and minimum-cost-flow commands
//   picture_export.cpp     printing, the clipboard, bitmap and picture files
//   document_commands.cpp  the File menu and closing
//   file_drop.cpp          a graph file dropped onto the window
//   undo_commands.cpp      undo and redo of the changes to the document
//   protocol_commands.cpp  the protocol panel, the replay of a run, what the picture shows
//   graph_run_commands.cpp traversals, components, distances, Euler trail, critical path
//   exchange_commands.cpp  import and export of the graph files of other tools
//   shape_commands.cpp     adding and removing a vertex, the circle and the force layout
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/poly_graph.h"
#include "practice/practice_run.h"
#include "ui/desktop/desktop.h"
#include "ui/work/document_step.h"
#include "ui/work/graph_document.h"
#include "ui/work/texts.h"
#include "view/run_ends.h"
#include "view/shown_picture.h"

class QAction;
class QEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QUndoStack;
class MatrixPanel;
class DrawingSurface;
class PainterSurface;

// "Обход в ширину: Порядок обхода: 1, 2, 4, 3" for a run over the graph's structure; none for
// the others (graph_run_commands.cpp).
std::optional<QString> GraphRunHeading(const AlgorithmRun& run);
class PictureWidget;
class PromptPanel;
class RecentFilesMenu;
class PracticePanel;
class ProtocolPanel;
class DrawingSurface;
struct MatrixMending;
struct RefusedCell;

class TWorkForm : public QMainWindow {
  Q_OBJECT

 public:
  // FormCreate: a window with an empty graph, its document menus off; number is its Tag.
  TWorkForm(Desktop& desktop, int number);
  ~TWorkForm() override;

  // ---- What the shell asks and tells ----
  int Tag() const { return WindowNumber; }
  // The document has changes that were not saved.
  bool HasUnsavedChanges() const;
  // The save question: Yes saves (a failed save counts as Cancel), No drops the changes, Cancel
  // abandons what asked. No question without unsaved changes.
  Answer ConfirmSaveChanges();
  // The load of "Загрузить" after its dialog, for a named file (the command line, a second
  // start); true when the file was loaded, else its message was shown.
  bool LoadFile(const QString& name);
  // Whether this is the last open window, and whether the program then lives on in the
  // notification area; the close query asks about ending the program accordingly.
  void SetLastOpenWindow(bool last, bool programLivesOn);
  // The program ends: a waiting question is dropped and the window closes without asking.
  void CloseWithProgram();

  // ---- For tests: the document and what the window shows of it (controls are found by
  // their object names) ----
  PolyGraph& Document() { return *Graph; }
  // Brings menus, picture, caption and status up to date with the document as it now stands.
  void ShowDocumentState();
  const QImage& OffscreenPicture() const { return Scr; }
  bool HoldsSnapshot() const { return !Snapshot.isNull(); }
  std::uint8_t SavedView() const { return SavedMode; }
  QString StatusText(int panel) const;
  // How many steps of the undo history are done (and so may be taken back).
  int HistoryIndex() const;
  // The heights of the menu bar and the status bar, for the minimum size rules.
  int MenuBarHeight() const;
  int StatusBarHeight() const;

  // ---- What the picture shows (protocol_commands.cpp) ----
  // The graph in its view, or the last run's result after the steps the picture shows.
  ShownPicture PictureShown() const;
  // Draws that whole picture on the surface, as the repaint draws it on the window's own;
  // for every copy of the picture; in the graph's own style or in the one given.
  void DrawPictureOn(DrawingSurface& surface);
  void DrawPictureOn(DrawingSurface& surface, const PictureStyle& style);

 signals:
  // The window has closed (it is hidden, not destroyed); its number is free again.
  void Closed(int number);
  void HelpAsked();
  // "Выход из программы", after this window's own save question.
  void ExitAsked();
  // Yes to the last window's question whether to end the whole program.
  void ProgramEndAsked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // ---- A dropped graph file (file_drop.cpp) ----
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private slots:
  // ---- Window (work_form.cpp) ----
  void FormPaint();
  void FormResize();
  void mDrawClick();
  void mHelpClick();

  // ---- Matrix panel and Edit menu (matrix_commands.cpp) ----
  void MatrixSetEditText(int column, int row, const QString& text);
  // The matrix panel's keys (key: a Qt::Key value) from wherever the key table sends them.
  void MatrixKeyDown(int key);
  // "Применить" and "Готово" of the matrix panel.
  void MatrixApplied();
  // Says which cell "Применить" refused and makes it current.
  void RefuseCell(const RefusedCell& cell);
  void MatrixDone();
  void FormDblClick();
  void mEditPropClick();
  void mEditPriceClick();
  void mOrientClick();
  void mUnOrientClick();
  void mEditOnClick();
  void mEditOffClick();
  void mAlgorClick();

  // ---- Algorithms menu (algorithm_commands.cpp, flow_commands.cpp) ----
  void mDejkstraClick();
  void mPrimClick();
  void mColorsClick();
  void mFFClick();
  void mMinFlowClick();

  // ---- The runs over the graph's structure (graph_run_commands.cpp) ----
  void mBreadthFirstClick();
  void mDepthFirstClick();
  void mComponentsClick();
  void mDistancesClick();
  void mEulerClick();
  void mTopologicalClick();
  // ---- The ends of the runs (run_end_commands.cpp) ----
  // "Начало и конец…": asks both in the prompt panel.
  void mEndsClick();
  // The picture's menu of the vertex under the point, where the algorithms may run.
  void PictureMenuAsked(const QPoint& at);

  // "Экспорт шагов алгоритма…" (step_export.cpp).
  void mExportStepsClick();

  // ---- Practising a run (practice_commands.cpp) ----
  void PracticeMouse(Qt::MouseButton button, bool shift, int x, int y);
  void PracticeColour(int colour);
  void PracticePathDone();
  void PracticeAmount(std::int64_t amount);
  void PracticeHint();
  void PracticeCopyClick();
  void PracticeClosed();

  // ---- The protocol panel (protocol_commands.cpp) ----
  // "Протокол" (Ctrl+T): shows the panel, or hides it when it shows.
  void mProtocolClick();
  void ProtocolStepChosen(std::size_t step);
  void ProtocolCopyClick();
  void ProtocolClosed();
  // The panel was docked or set floating.
  void ProtocolPlaced();

  // ---- Mouse editing (mouse_editing.cpp) ----
  void ScrMouseDown(Qt::MouseButton button, bool shift, int x, int y);
  void ScrMouseMove(bool shift, int x, int y);
  void ScrMouseUp(bool shift);

  // ---- Printing and export (picture_export.cpp) ----
  void mCopyClick();
  void mCopyMatrClick();
  void mPrintClick();
  void MtrPrintClick();
  // Pictures for reports, and prints with a choice of printer.
  void mExportGraphClick();
  void mExportMatrClick();
  void mGraphPreviewClick();
  void mGraphPrintToClick();
  void MtrPreviewClick();
  void MtrPrintToClick();

  // ---- Document commands (document_commands.cpp) ----
  void mNewClick();
  void mLoadClick();
  // True when the file was written.
  bool mSaveClick();
  bool mSaveAsClick();
  void mExiterClick();
  void mExitAllClick();
  // A file of "Последние файлы": one that has gone is taken off the list with a message.
  void mRecentClick(const QString& file);

  // ---- Undo and redo (undo_commands.cpp) ----
  void mUndoClick();
  void mRedoClick();

  // ---- Graph files of other tools (exchange_commands.cpp) ----
  void mImportClick();
  void mExportFileClick();

  // ---- Shaping the graph by hand (shape_commands.cpp) ----
  void mAddVertexClick();
  void mRemoveVertexClick();
  void mCircleClick();
  void mSpringClick();

 private:
  // ---- Window (work_form.cpp) ----
  void BuildMenu();
  void BuildStatusBar();
  void ConnectPanels();
  void CreateGraph();
  void RedrawGraph();
  // Copies the off-screen picture onto the window at (0, 0), as the last step of RedrawGraph.
  void ShowPicture();
  void UpdateMenus();
  void UpdateCaptionAndStatus();
  void SetCaption();
  void SetStatusText(int panel, const QString& text);
  // Sets the minimum outer size from the picture's extents (load, dragging a vertex).
  void FitMinimumSizeToPicture();
  // Sets the minimum outer size from the least one the picture needs: never below the
  // window's limits, and with room for the largest panel in the picture area.
  void SetLeastSize(QSize least);
  // Moves each panel that shows wholly inside the picture area.
  void KeepPanelsInside();
  // Every change of the document ends here: the change from `before` to the state now becomes
  // one step of the undo history, named stepName (the movements of one mouse gesture make one
  // step) of the document, which is then modified. A command that changed nothing records
  // nothing.
  void DocumentEdited(const char* stepName, const WorkState& before, unsigned gesture = 0);
  // A new document in the window: a question asked for the old one is dropped and the undo
  // history starts afresh.
  void DocumentSwapped();
  // The status panels 0 to 3 as UpdateCaptionAndStatus writes them.
  void StatusSummary(QString (&texts)[4]) const;
  // Asks in the prompt panel; the answer reaches the command only while the window still
  // holds the document it was asked for.
  void AskNumber(PromptIndex index, int lowerBound, int upperBound, bool keepText,
                 std::function<void(int)> accepted);
  void AskText(const QString& question, const std::optional<QString>& proposed,
               std::function<void(const QString&)> accepted);
  // A question waits for its answer: a command that would change the document does nothing
  // then, since the answer belongs to the graph as it was asked about. Every command that
  // changes the document asks this first; undo and redo are off meanwhile (UpdateUndoMenu).
  bool ChangeRefused() const;
  // After a panel closed: the keyboard goes where the user looks, to a waiting question, else
  // to the grid while the matrix panel shows, else to the window. Nothing hidden keeps it.
  void SettleFocus();
  // A panel of the window opens: the keyboard comes back from the floating protocol panel.
  void TakeKeysFromFloatingPanel();

  // ---- Matrix panel and Edit menu (matrix_commands.cpp) ----
  void ShowMatrixPanel();
  void SelectMatrixCell(int row, int column);
  bool CellEditable(int column, int row) const;

  // Closes the panel and drops a waiting question, as "Готово" does.
  void EndMatrixEditing();
  // Hides the panel; the keyboard it held goes where SettleFocus says.
  void HideMatrixPanel();

  // ---- Algorithms menu (flow_commands.cpp) ----
  // Asks whether an undirected graph gets its default orientation; false when cancelled.
  bool AgreeOnOrientation();
  // The flows, read-only, in the matrix panel, with "Готово" ready to close it.
  void ShowFlowMatrix();
  // The minimum-cost flow of the amount answered to its prompt.
  void SendRequiredFlow(int required);

  // ---- The ends of the runs (run_end_commands.cpp) ----
  // The start and the end of the shortest path and the flows.
  int RunSource() const;
  int RunSink() const;
  // " (2→5)" after a result where the ends were chosen; empty while they are 1 and the last.
  QString EndsSuffix() const;
  // "Начало и конец…" after the flows, and the picture's menu on a vertex.
  void BuildRunEndItems(QMenu* algorithms);
  // Chooses the start, the end or both (-1: as it is); a refusal is said in the status bar.
  void ChooseEnds(int source, int sink);
  // After a change of the document: the chosen ends follow it or fall back, with a word.
  void FollowRunEnds();
  // Another document: the ends are 1 and the last vertex again.
  void ResetRunEnds();
  void SayAboutEnds(const QString& word);

  // The item of "Экспорт шагов алгоритма…" (step_export.cpp).
  void BuildStepExportItem(QMenu* algorithms);

  // ---- Practising a run (practice_commands.cpp) ----
  // "Тренажёр" with its four runs, and the practice panel.
  void BuildPracticeItems(QMenu* algorithms);
  void StartPractice(PracticeKind kind);
  // The picture while practising: the run as far as the student did it.
  std::optional<ShownPicture> PracticePicture() const;
  // Takes a right answer as the step and says so; a wrong one is drawn apart for a moment.
  void PracticeAnswered(const PracticeAnswer& answer, const QString& text);
  void AskPractice();
  // The picture anew with the vertices of the answer being given green over it.
  void RedrawPractice();
  void EndPractice();

  // ---- The last run and its replay (protocol_commands.cpp) ----
  // A command's run: its picture as the command draws it, and its protocol in the panel.
  void ShowRun(AlgorithmRun run);
  // A run over the graph's structure: its result into the status bar, then shown as every
  // run (graph_run_commands.cpp).
  void ShowGraphRun(AlgorithmRun run);
  // While the distances stand in the matrix panel: the matrix after the step the picture
  // shows, the cells that step improved in brackets (graph_run_commands.cpp).
  void ShowDistancesStep();
  // The document changed or picture editing began: the last run describes a graph that is no
  // more, so its protocol and its picture end.
  void EndRun();
  // Before a repaint: a path, a tree or a colouring lasts only until the next repaint, a flow
  // while its view lasts, unless the protocol panel replays the run.
  void EndPassingRun();
  // The panel is open with a run: the picture shows the step chosen in it.
  bool ReplayOnScreen() const;
  // The panel's contents from the last run, at the step the picture shows.
  void ShowProtocol();
  // The flows' read-only grid shows the flows of the step the picture shows.
  void ShowStepFlows();
  // "Дейкстра: Путь min веса = 5": the command and its result, as the status bar shows it.
  QString RunHeading() const;
  // The room the docked panel takes beside the picture joins the window's width and its widest
  // size.
  void SetSideWidth(int side);
  // The widest the window can be on its screen.
  int ScreenRoom() const;

  // ---- Mouse editing (mouse_editing.cpp) ----
  void EdgeClick(Qt::MouseButton button, int x, int y);
  // The arc from tail to head with the capacity answered to its prompt.
  void DrawNewArc(int tail, int head, int capacity);
  // The grid's current cell follows the picked arc.
  void FollowInGrid(int row, int column);

  // ---- Printing and export (picture_export.cpp) ----
  void GrabPicture();
  // Writes Snapshot into the bitmap file and then onto the clipboard.
  void ExportSnapshot(const char* fileName);
  // A job on the default printer, or nullptr when the printer is busy or cannot start one
  // (which is reported); ending a job reports an aborted one.
  std::unique_ptr<PrintJob> StartPrintJob(const QString& title);
  void EndPrintJob(std::unique_ptr<PrintJob> job);
  // Tells the user how a job ended when it did not simply print.
  void ReportPrintOutcome(const PrintOutcome& outcome);
  // The export dialog for the command, then the picture of size pixels painted into the file
  // chosen; a file that cannot be written is reported.
  void ExportPicture(const MenuText& command, const QString& proposed, QSize size,
                     const PicturePainting& paint);
  // The print dialog or the print preview of the desktop.
  using DialogPrinting = std::optional<PrintOutcome> (Desktop::*)(QWidget*, const QString&,
                                                                  const PagePainting&);
  // The graph's or the matrix's print, with the header asked as for the default printer, on
  // the printer chosen in the dialog.
  void PrintGraphThrough(DialogPrinting dialog);
  void PrintMatrixThrough(DialogPrinting dialog);
  void PrintPageThrough(DialogPrinting dialog, const QString& title, const PagePainting& page);

  // ---- Document commands (document_commands.cpp) ----
  // The save question, then the file's load, as "Загрузить" does after its dialog.
  void LoadAfterSaveQuestion(const QString& file);
  // The file dropped onto the window, once the drop has ended (file_drop.cpp).
  void FileDropped(const QString& file);
  // The close query: true when the window may close.
  bool FormCloseQuery();
  void FormClose();

  // ---- Graph files of other tools (exchange_commands.cpp) ----
  // The file of another tool as a new, unnamed and modified document; false when it was
  // refused (with its message) and nothing changed.
  bool ImportFile(const QString& name);

  // ---- Shaping the graph by hand (shape_commands.cpp) ----
  enum class ShapeGesture { None, AddVertex, RemoveVertex };
  // The point of the picture under the pointer, if the pointer is over it.
  std::optional<QPoint> PointerOnPicture() const;
  // A press while a command waits to be pointed: true when the press was its answer.
  bool PendingShapeClick(Qt::MouseButton button, int x, int y);
  void AddVertexAt(int x, int y);
  void RemoveVertexAt(int x, int y);
  // After a change of the graph's shape: the grid, the picture, the status and one step.
  void ShapeChanged(const char* stepName, const WorkState& before);
  void UpdateShapeMenus();

  // ---- Undo and redo (undo_commands.cpp) ----
  // The document and what the window shows of it now.
  WorkState TakeWorkState() const;
  // What a step of the mouse takes back to: the state before the press that began the
  // gesture (for a new arc the press on its tail), or after the last step since.
  WorkState MouseStepBefore();
  // Shows a state of the history, `shown`, left by the step that leads to or from `other`.
  void ShowWorkState(const WorkState& shown, const WorkState& other);
  // A fresh history for a new graph or a loaded file; the state now is the clean one.
  void StartHistory();
  // The document was saved: the state now is the one in the file.
  void DocumentSaved();
  // The captions and enabled states of undo and redo.
  void UpdateUndoMenu();

  // ---- The document ----
  GraphDocument* Doc = nullptr;
  PolyGraph* Graph = nullptr;                  // the document's graph
  QImage Scr;                                  // the off-screen picture; follows the client area
  std::unique_ptr<PainterSurface> ScrSurface;  // the surface the picture is drawn on, on Scr
  QImage Snapshot;                             // picture for the clipboard, files and printing
  std::uint8_t SavedMode = WeightsView;

  // ---- The window ----
  Desktop& Dialogs;
  int WindowNumber = 0;
  bool LastOpen = false;
  bool ProgramLivesOn = true;
  // Set while the window closes because the whole program ends.
  bool ClosingWithProgram = false;

  PictureWidget* Picture = nullptr;  // the client area: shows Scr, takes the mouse
  PromptPanel* VprPanel = nullptr;
  MatrixPanel* MtrPanel = nullptr;
  QStatusBar* Status = nullptr;
  QLabel* StatusPanels[6] = {};

  QMenu* mFile = nullptr;
  QAction* mNew = nullptr;
  QAction* mLoad = nullptr;
  RecentFilesMenu* mRecent = nullptr;  // "Последние файлы"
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
  // Pictures for reports, and prints with a choice of printer.
  QAction* mExportGraph = nullptr;
  QAction* mExportMatr = nullptr;
  QMenu* mGraphPrinting = nullptr;
  QAction* mGraphPreview = nullptr;
  QAction* mGraphPrintTo = nullptr;
  QMenu* MtrPrinting = nullptr;
  QAction* MtrPreview = nullptr;
  QAction* MtrPrintTo = nullptr;
  QAction* mHelp = nullptr;
  // Set while the Algorithms menu is open, whose opening already ran mAlgorClick.
  bool AlgorMenuOpen = false;

  // ---- Graph files of other tools and shaping the graph by hand ----
  QAction* mImport = nullptr;
  QAction* mExportFile = nullptr;
  QAction* mAddVertex = nullptr;
  QAction* mRemoveVertex = nullptr;
  QAction* mCircle = nullptr;
  QAction* mSpring = nullptr;
  // The command waiting for a click on the picture.
  ShapeGesture PendingShape = ShapeGesture::None;
  // An imported document has a name to propose, not yet a file: Save asks for one.
  bool NeedsName = false;

  // ---- Undo and redo ----
  QAction* mUndo = nullptr;
  QAction* mRedo = nullptr;
  QUndoStack* History = nullptr;  // the document's
  // Where the next step of the mouse starts from: taken at the press that begins a gesture,
  // and after every step, undo, redo and save.
  std::optional<WorkState> MouseStepStart;
  // Counts presses and releases: the movements between two of them make one step.
  unsigned MouseGesture = 0;
  // ---- The ends of the runs (run_end_commands.cpp) ----
  RunEnds Ends;
  QAction* mEnds = nullptr;
  QMenu* PictureMenu = nullptr;  // on a vertex of the picture
  QAction* mMakeSource = nullptr;
  QAction* mMakeSink = nullptr;
  int MenuVertex = -1;  // the vertex the picture's menu was opened on
  // The ends of the last run, " (2→5)" for its heading where they were chosen.
  QString LastRunEnds;
  // ---- Practising a run (practice_commands.cpp) ----
  PracticePanel* Practising = nullptr;
  std::unique_ptr<PracticeRun> Practice;
  std::vector<int> PracticePicked;  // vertices clicked for an edge or a flow path
  QMenu* mPractice = nullptr;
  // The view a run started playing in: another view stops it.
  std::uint8_t PlayedView = 0;

  // ---- The protocol panel and the last run (protocol_commands.cpp) ----
  ProtocolPanel* Protocol = nullptr;
  QAction* mProtocol = nullptr;
  // The steps of the last run that the picture shows; none: the picture shows the graph.
  std::optional<std::size_t> ShownStep;
  // The width the docked protocol panel takes beside the picture, 0 while hidden or floating;
  // and how much of it the window grew for it (the screen may not have had room for all).
  int SideWidth = 0;
  int SideGrowth = 0;
  // The least outer size the picture needs, as SetLeastSize was given it.
  QSize LeastSize;
};
