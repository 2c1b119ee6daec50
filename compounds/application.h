// The application object: QApplication with the error display as the last
// safety net around every delivered event.
#pragma once

#include <QApplication>

namespace saltwise {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // Delivers an event; an error that escapes its receiver is shown by the
    // error display and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace saltwise
