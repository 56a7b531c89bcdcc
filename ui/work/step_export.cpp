// "Экспорт шагов алгоритма…": the last run as pictures, one a step, with each step's row of the
// protocol and its reason under the picture (paint/step_pages.h): one PDF, or numbered PNG or
// SVG files beside the name chosen.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "paint/step_pages.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/work_form.h"

namespace {

// The name proposed: the document's without its suffix.
QString ProposedName(const QString& documentName) {
  const QString name = QFileInfo(documentName).completeBaseName();
  return name.isEmpty() ? Text(ExportTexts::UnnamedFile) : name;
}

}  // namespace

void TWorkForm::BuildStepExportItem(QMenu* algorithms) {
  auto* action = new QAction(Text(TeachingTexts::ExportSteps.Caption), algorithms);
  action->setObjectName("mExportSteps");
  action->setToolTip(Text(TeachingTexts::ExportSteps.Hint));
  action->setStatusTip(Text(TeachingTexts::ExportSteps.Hint));
  action->setProperty("accessibleName", Text(TeachingTexts::ExportSteps.Accessible));
  algorithms->addAction(action);
  connect(action, &QAction::triggered, this, [this] {
    if (Doc->Present()) {
      mExportStepsClick();
    }
  });
}

void TWorkForm::mExportStepsClick() {
  if (!Doc->LastRun()) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(TeachingTexts::NoRunToExport),
                    MessageButtons::Ok);
    return;
  }
  const std::optional<PictureChoice> choice = Dialogs.PictureFileName(
      this, Text(TeachingTexts::ExportSteps.Accessible), ProposedName(Doc->FileName()));
  if (!choice) {
    return;
  }
  ShownPicture shown = PictureShown();
  shown.Run = Doc->LastRun();
  const std::uint8_t view = ViewOf(*Doc->LastRun());
  shown.View = view != 0 ? view : Graph->DisplayMode;
  QString error;
  if (!WriteStepPictures(*Graph, shown, RunHeading().toStdString(), *choice,
                         Text(WindowTexts::JobTitleStart) + QFileInfo(Doc->FileName()).fileName() +
                             Text(WindowTexts::JobTitleEnd),
                         &error)) {
    Dialogs.Message(this, MessageIcon::Error, QString(), error, MessageButtons::Ok);
  }
}
