// Return and Enter on a focused push button press it, as Space does. Outside a
// dialog Qt's buttons ignore these keys unless they are default buttons, and
// the question button must not be one. A key held down presses once: its
// auto-repeated presses are swallowed, on the button and on the answer boxes.
#pragma once

#include <QObject>

class QAbstractButton;
class QKeyEvent;

namespace saltwise {

// Whether a key press is Return or Enter (on the keypad too) with no other
// modifier.
bool IsReturnPress(const QKeyEvent& key);

class TReturnClicks : public QObject {
public:
    // Watches the button's key presses; the watcher belongs to the button.
    explicit TReturnClicks(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* button_;
};

// Swallows the auto-repeated Return and Enter presses that reach a widget;
// the first press goes through.
class TNoRepeatedReturn : public QObject {
public:
    // Watches the widget's key presses; the watcher belongs to the widget.
    explicit TNoRepeatedReturn(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace saltwise
