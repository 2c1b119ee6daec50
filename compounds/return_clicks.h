// Return and Enter on a focused push button press it, as Space does. Outside a
// dialog Qt's buttons ignore these keys unless they are default buttons, and
// the question button must not be one.
#pragma once

#include <QObject>

class QAbstractButton;

namespace saltwise {

class TReturnClicks : public QObject {
public:
    // Watches the button's key presses; the watcher belongs to the button.
    explicit TReturnClicks(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* button_;
};

}  // namespace saltwise
