/*
 * Times a window's first expose: a filter on the whole application spots it once and queues the
 * report, which ends the event loop.
 */
#include "bench/start/first_show.h"

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdint>
#include <cstdio>

namespace saltwise::bench {

TFirstShowProbe::TFirstShowProbe(const QWidget& window) : window_(window) {
    // The application must already exist; filtering there works even before the window has a
    // platform handle.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TFirstShowProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Expose && watched == window_.windowHandle() &&
        window_.windowHandle()->isExposed()) {
        seen_ = true;
        // Queued, so that it runs after the expose has been handled and painted.
        QMetaObject::invokeMethod(this, &TFirstShowProbe::Report, Qt::QueuedConnection);
    }
    // False lets the event go on to the window, which still has to paint.
    return false;
}

void TFirstShowProbe::Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t ns = static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    std::printf("shown_ns %lld\n", static_cast<long long>(ns));
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace saltwise::bench
