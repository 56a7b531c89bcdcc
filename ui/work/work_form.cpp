// The work window itself. (Being written.)
#include "ui/work/work_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

#include "ui/shell/main_form.h"
#include "ui/work/painter_surface.h"
#include "ui/work/picture_widget.h"

TWorkForm::TWorkForm(TMainForm* shell, Desktop& desktop, int number)
    : QMainWindow(nullptr), Shell(shell), Dialogs(desktop), WindowNumber(number) {
  Scr = QImage(1024, 768, QImage::Format_RGB32);
  ScrSurface = std::make_unique<PainterSurface>(&Scr);
  Picture = new PictureWidget(this);
  setCentralWidget(Picture);
  BuildMenu();
  BuildStatusBar();
  BuildPromptPanel();
  BuildMatrixPanel();
  CreateGraph();
}

TWorkForm::~TWorkForm() = default;

void TWorkForm::BuildMenu() {}
void TWorkForm::BuildStatusBar() {
  Status = statusBar();
  for (QLabel*& panel : StatusPanels) {
    panel = new QLabel(Status);
    Status->addWidget(panel);
  }
}
void TWorkForm::CreateGraph() {
  Graph = std::make_unique<PolyGraph>(ScrSurface.get());
  GraphPresent = true;
  Modified = false;
  Graph->Undirected = true;
}
void TWorkForm::RedrawGraph() {}
void TWorkForm::ShowPicture() {}
void TWorkForm::UpdateMenus() {}
void TWorkForm::UpdateCaptionAndStatus() {}
void TWorkForm::FormPaint() {}
void TWorkForm::FormResize() {}
void TWorkForm::mDrawClick() {}
void TWorkForm::mHelpClick() {}
QString TWorkForm::StatusText(int panel) const {
  return StatusPanels[panel]->text();
}
void TWorkForm::SetStatusText(int panel, const QString& text) {
  StatusPanels[panel]->setText(text);
}
int TWorkForm::MenuBarHeight() const {
  return 0;
}
int TWorkForm::StatusBarHeight() const {
  return 0;
}
void TWorkForm::FitMinimumSizeToPicture() {}
void TWorkForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
}
void TWorkForm::closeEvent(QCloseEvent* event) {
  event->accept();
}
bool TWorkForm::eventFilter(QObject* watched, QEvent* event) {
  if (PromptEventFilter(watched, event) || MatrixEventFilter(watched, event)) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
