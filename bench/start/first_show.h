// Tells when a program's main window is first on screen: once the first expose
// of the window has been handled (the window painted), prints "shown_ns" and
// the CLOCK_MONOTONIC time in nanoseconds on standard output, and quits.
#pragma once

#include <QObject>
#include <QWidget>

namespace saltwise::bench {

class TFirstShowProbe : public QObject {
public:
    // Watches `window`, whose platform window may not exist yet.
    explicit TFirstShowProbe(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Prints the time and ends the event loop.
    void Report();

    const QWidget& window_;
    bool seen_ = false;
};

}  // namespace saltwise::bench
