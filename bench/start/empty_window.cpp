// The baseline of program start: a Qt program that shows an empty main window,
// started the way Saltwise starts, with the same probe.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>

#include "bench/start/first_show.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    const saltwise::bench::TFirstShowProbe probe(window);
    window.show();
    return application.exec();
}
