// Program start: --help and --version answered on the terminal, or the
// application object, the one window fCompounds and the event loop, which
// ends when the window is closed.
#include <QGuiApplication>

#include "window/application.h"
#include "window/command_line.h"
#include "window/compounds.h"

int main(int argc, char** argv) {
    if (const int status = saltwise::AnswerInformationOption(argc, argv); status >= 0) {
        return status;
    }
    // Windows follow the screen's density exactly; the form scales itself
    // from its design density at creation.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    saltwise::TApplication application(argc, argv);
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1StringView(saltwise::ApplicationId));
    saltwise::TfCompounds fCompounds;
    fCompounds.show();
    return application.exec();
}
