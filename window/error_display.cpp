/*
 * Turns the exception in flight into a message, the message into the box's text, and the user's
 * choice into a return to the caller or the end of the process.
 */
#include "window/error_display.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "catalogue/display_text.h"
#include "window/text.h"

namespace saltwise {

namespace {

constexpr int AbortStatus = 1;

// Ends the process now: no handler, window or destructor runs any more.
[[noreturn]] void AbortProgram() {
    // _Exit does not flush the C streams, so output still buffered would be lost without this.
    std::fflush(nullptr);
    std::_Exit(AbortStatus);
}

}  // namespace

QString ErrorBoxCaption() {
    // Cuts at the last dot only: "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ErrorBoxText(const std::string& message) {
    QString text = ToQString(DisplayLines(message));
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text + QStringLiteral(
                      "\n\nPress OK to ignore the error and go on.\n"
                      "Press Abort to end the program.");
}

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ErrorBoxCaption(), ErrorBoxText(message),
                    QMessageBox::Ok | QMessageBox::Abort);
    // Under Qt's default, a message that looks like markup would be rendered as rich text, losing
    // its tags and line breaks.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        AbortProgram();
    }
}

void ShowCurrentError() {
    try {
        // Rethrown only to sort it by type; with no exception being handled this would call
        // std::terminate. bad_alloc derives from std::exception, so its clause must come first.
        throw;
    } catch (const std::bad_alloc&) {
        ShowErrorBox("Not enough memory");
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("Unknown error");
    }
}

}  // namespace saltwise
