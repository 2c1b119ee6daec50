// Program start of Saltwise as window/main.cpp does it, with a probe that
// reports when the window is first shown and then ends the program.
#include <QGuiApplication>

#include "bench/start/first_show.h"
#include "window/application.h"
#include "window/compounds.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    saltwise::TApplication application(argc, argv);
    saltwise::TfCompounds fCompounds;
    const saltwise::bench::TFirstShowProbe probe(fCompounds);
    fCompounds.show();
    return application.exec();
}
