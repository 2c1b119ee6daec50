/*
 * Passes events on to QApplication and hands whatever a receiver throws to the error display, not
 * to Qt's event loop.
 */
#include "compounds/application.h"

#include "compounds/error_display.h"

namespace saltwise {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentError();
        return false;
    }
}

}  // namespace saltwise
