// Acting on a modal dialog from a test: a dialog runs its own event loop, so the test's action
// waits on a timer until the dialog is up.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// Acts on the modal dialog once it is up and waiting (seen on two ticks, so that its own event
// loop runs); with again, also while that same dialog stays up (a file dialog may still be
// reading its folder the first time).
template <typename Dialog>
inline void WhenShown(std::function<void(Dialog*)> action, bool again = false) {
  auto* timer = new QTimer;
  timer->setInterval(50);
  auto target = std::make_shared<QPointer<Dialog>>();
  auto found = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, [timer, action, again, target, found] {
    if (!*found) {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible()) {
        *target = dialog;
        *found = true;
      }
      return;
    }
    if (!target->isNull() && (*target)->isVisible()) {
      action(*target);
      if (again) {
        return;
      }
    }
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}
