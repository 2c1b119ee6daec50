/*
 * Event filters that turn Return and Enter into clicks on a button, or drop their auto-repeats on
 * another widget. Both use IsReturnPress to recognise the key.
 */
#include "window/return_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace saltwise {

bool IsReturnPress(const QKeyEvent& key) {
    // Enter on the keypad carries KeypadModifier, so that one is let through.
    if (key.type() != QEvent::KeyPress || (key.modifiers() & ~Qt::KeypadModifier)) {
        return false;
    }
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

TReturnClicks::TReturnClicks(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
}

bool TReturnClicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsReturnPress(*key)) {
        return false;
    }
    if (!key->isAutoRepeat()) {
        button_->click();
    }
    // Repeats are consumed as well, though they do not click, so they never reach the button.
    return true;
}

TNoRepeatedReturn::TNoRepeatedReturn(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool TNoRepeatedReturn::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // True stops the event; a first press gives false and goes on to the widget.
    return key->isAutoRepeat() && IsReturnPress(*key);
}

}  // namespace saltwise
