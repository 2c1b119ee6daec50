// The application object: QApplication with the error display as the last
// safety net around every delivered event, in its usual style with the menu
// bar's extension icon read on first use (deferred_icon_style.h).
#pragma once

#include <QApplication>

namespace saltwise {

// The application id: the name of the desktop entry, the metainfo and the icon.
inline constexpr char ApplicationId[] = "org.saltwise.Saltwise";

class TApplication : public QApplication {
public:
    // Starts the application and sets its style.
    TApplication(int& argc, char** argv);

    // Delivers an event; an error that escapes its receiver is shown by the
    // error display and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace saltwise
