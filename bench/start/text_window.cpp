// A second reference for program start: an empty main window with one line of
// text, so that the font system is set up and glyphs are drawn before the
// window is first shown, as in any window that shows text.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>

#include "bench/start/first_show.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Nomenclature of ionic compounds.")));
    const saltwise::bench::TFirstShowProbe probe(window);
    window.show();
    return application.exec();
}
