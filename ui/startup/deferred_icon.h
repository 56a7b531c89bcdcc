// An icon whose pictures are read only when it is first drawn or measured. A window's menus
// name some thirty icons that nobody sees before a menu opens; reading them (and looking them
// up in the desktop's icon theme) at once would hold up the window's first appearance.
#pragma once

#include <QIcon>
#include <functional>

// The icon that load gives, loaded on first use; until then it counts as an icon that is there.
QIcon DeferredIcon(std::function<QIcon()> load);
