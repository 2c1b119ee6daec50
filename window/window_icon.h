// The window's icon: the one the desktop shows for the program in its menus,
// task bar and window switcher.
#pragma once

#include <QIcon>

namespace saltwise {

// The icon org.saltwise.Saltwise of the icon theme, where the package installs
// it; when no theme holds it (a program started from its build folder), the
// PNG renderings built into the program.
QIcon WindowIcon();

}  // namespace saltwise
