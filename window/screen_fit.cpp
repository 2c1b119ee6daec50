#include "window/screen_fit.h"

#include <algorithm>

#include "window/scaling.h"

namespace saltwise {

namespace {

// The density at which `design` pixels take up at most `room` pixels.
double DpiFor(int design, int room) {
    return design > 0 ? DesignDpi * room / design : DesignDpi;
}

// The start of a span of `length` near `wanted` within [first, first + room).
int Placed(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

double FittingDpi(double dpi, QSize designClient, QSize unscaled, QSize available) {
    const double widest = DpiFor(designClient.width(), available.width() - unscaled.width());
    const double highest = DpiFor(designClient.height(), available.height() - unscaled.height());
    return std::max(std::min({dpi, widest, highest}), std::min(dpi, SmallestFormDpi));
}

QPoint PlacedOnScreen(QPoint wanted, QSize frame, const QRect& available) {
    return QPoint(Placed(wanted.x(), frame.width(), available.left(), available.width()),
                  Placed(wanted.y(), frame.height(), available.top(), available.height()));
}

}  // namespace saltwise
