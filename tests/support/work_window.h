// A work window as the tests drive it: its controls and menu items found by their object
// names, the document behind them through the window's interface for tests, and graphs built
// as a file would give them back.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/poly_graph.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/work_form.h"

// The child of owner with the object name; a missing one fails the test.
template <typename T>
T* Named(const QObject* owner, const char* name) {
  T* found = owner ? owner->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (found == nullptr) {
    ADD_FAILURE() << "no control named " << name;
  }
  return found;
}

// An arc between 0-based vertices, both ways when the graph is undirected.
struct Arc {
  int Tail;
  int Head;
  std::int32_t Weight;
  std::int32_t Cost = 0;
};

// A graph as a file gives it back: vertices at the places, no arc but the given ones, and the
// arc count of what is given.
inline PolyGraph GraphOf(bool undirected, const std::vector<QPoint>& places,
                         const std::vector<Arc>& arcs) {
  PolyGraph g;
  g.Undirected = undirected;
  for (const QPoint& p : places) {
    g.AddVertex(p.x(), p.y());
  }
  g.FillMatrix(g.Weights, NoEdge);
  for (const Arc& arc : arcs) {
    g.SetEdge(arc.Tail, arc.Head, arc.Weight, arc.Cost);
  }
  g.ComputeExtents();
  g.EdgeCount = static_cast<int>(arcs.size());
  return g;
}

// A work window of its own, shown and active, for tests that need no shell.
inline std::unique_ptr<TWorkForm> ShowNewWindow(Desktop& desktop) {
  auto form = std::make_unique<TWorkForm>(desktop, 1);
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return form;
}

class WorkWindow {
 public:
  WorkWindow() = default;
  explicit WorkWindow(TWorkForm* form) : Form(form) {}

  TWorkForm* operator->() const { return Form; }
  TWorkForm& operator*() const { return *Form; }
  TWorkForm* get() const { return Form; }

  QAction* Action(const char* name) const { return Named<QAction>(Form, name); }
  QMenu* Menu(const char* name) const { return Named<QMenu>(Form, name); }
  void Trigger(const char* name) const { Action(name)->trigger(); }

  PromptPanel* Prompt() const { return Named<PromptPanel>(Form, "VprPanel"); }
  QLabel* Vopros() const { return Named<QLabel>(Form, "Vopros"); }
  QLineEdit* Otvet() const { return Named<QLineEdit>(Form, "Otvet"); }
  QPushButton* Go() const { return Named<QPushButton>(Form, "Go"); }
  QPushButton* NotGo() const { return Named<QPushButton>(Form, "NotGo"); }
  // The prompt shows a question.
  bool Asking() const { return Prompt()->isVisible(); }

  MatrixPanel* Panel() const { return Named<MatrixPanel>(Form, "MtrPanel"); }
  MatrixGrid* Grid() const { return Named<MatrixGrid>(Form, "Matrix"); }
  QLabel* MatrixLabel() const { return Named<QLabel>(Form, "MatrixLabel"); }
  QPushButton* Apply() const { return Named<QPushButton>(Form, "MtrSetNew"); }
  QPushButton* Done() const { return Named<QPushButton>(Form, "MtrGotovo"); }

  QWidget* Picture() const { return Named<QWidget>(Form, "Scr"); }
  QLabel* StatusPanel(int panel) const {
    return Named<QLabel>(Form, QStringLiteral("StatusPanel%1").arg(panel).toLatin1().constData());
  }
  QString Status(int panel) const { return Form->StatusText(panel); }

  PolyGraph& Graph() const { return Form->Document(); }

  // Puts the graph's document into the window in place of its own (the window's fonts and
  // picture size stay) and shows it.
  void Put(const PolyGraph& graph) const {
    PolyGraph& g = Graph();
    const FontSpec vertexFont = g.VertexFont;
    const FontSpec labelFont = g.LabelFont;
    const int width = g.ImageWidth;
    const int height = g.ImageHeight;
    const TColor back = g.BackColor;
    const TColor frame = g.FrameColor;
    const std::uint8_t radius = g.VertexRadius;
    g = graph;
    g.VertexFont = vertexFont;
    g.LabelFont = labelFont;
    g.BackColor = back;
    g.FrameColor = frame;
    g.VertexRadius = radius;
    g.SetImageSize(width, height);
    Form->ShowDocumentState();
  }

  // The centre of a vertex on the picture.
  QPoint Place(int v) const {
    const Point p = Graph().VertexPoint(v);
    return QPoint(p.x, p.y);
  }
  // Presses and releases a button on the picture.
  void Press(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::mousePress(Picture(), button, modifiers, pos);
  }
  void Release(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::mouseRelease(Picture(), button, modifiers, pos);
  }
  // A pointer movement over the picture as the window system delivers it, with the buttons
  // held and the modifier keys down (QTest moves carry neither).
  void Move(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) const {
    QWidget* picture = Picture();
    QMouseEvent event(QEvent::MouseMove, pos, picture->mapToGlobal(pos), Qt::NoButton, buttons,
                      modifiers);
    QApplication::sendEvent(picture, &event);
  }

  // Types text into the prompt's edit box over what it holds and presses Enter.
  void Answer(const QString& text) const {
    Otvet()->selectAll();
    TypeText(Otvet(), text);
    QTest::keyClick(Otvet(), Qt::Key_Return);
  }

  // Types text as key events, Cyrillic included.
  static void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

 private:
  TWorkForm* Form = nullptr;
};
