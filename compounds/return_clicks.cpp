/*
 * Filters the events of one button and turns a plain Return or Enter press into a click; other
 * events pass on.
 */
#include "compounds/return_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace saltwise {

TReturnClicks::TReturnClicks(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
}

bool TReturnClicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, so that one is allowed; with Shift or Ctrl held
    // the key is left to the button.
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    button_->click();
    return true;
}

}  // namespace saltwise
