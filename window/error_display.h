// The application-wide error display: an error that leaves the window's
// creation or one of its handlers is shown in a modal error box with the
// buttons OK and Abort. OK (also Escape or closing the box) goes on with the
// rest of the failed handler skipped; Abort ends the program at once with exit
// status 1.
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace saltwise {

// The caption of the error box: the program's file name without its extension.
QString ErrorBoxCaption();

// The text of the error box for an error message: the message (catalogue text
// in it shown as DisplayText shows it), a full stop unless it ends in one, an
// empty line and the two lines on OK and Abort.
QString ErrorBoxText(const std::string& message);

// Shows the error box and returns once OK, Escape or the close button has
// closed it; Abort ends the program at once with exit status 1.
void ShowErrorBox(const std::string& message);

// Shows the error box for the exception being handled; call inside a catch.
void ShowCurrentError();

// Runs one handler under the error display. Returns false when an error left
// the handler (and was shown), true when it ran to its end.
template <typename Handler>
bool RunGuarded(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        ShowCurrentError();
        return false;
    }
}

}  // namespace saltwise
