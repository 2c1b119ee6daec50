#include "window/application.h"

#include "window/deferred_icon_style.h"
#include "window/error_display.h"

namespace saltwise {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The proxy takes over the style chosen for the desktop (or by -style).
    setStyle(new TDeferredIconStyle(style()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentError();
        return false;
    }
}

}  // namespace saltwise
