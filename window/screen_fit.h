// Fitting the window onto the screen it opens on. The form is drawn for a
// screen of at least its design size; on a small screen, or one scaled up so
// that few logical pixels remain, the whole form is drawn smaller and the
// window is moved so that it lies on the screen's free area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace saltwise {

// The density below which the form is never drawn: half the design density,
// where its 18-pixel text is 9 pixels high.
constexpr double SmallestFormDpi = 60.0;

// The density at which the form, designClient pixels at the design density,
// fits into `available` together with `unscaled`, the parts of the window that
// do not grow with the form (menu bar, title bar, borders): the screen's own
// density when it fits there, else the largest smaller one, but never below
// SmallestFormDpi.
double FittingDpi(double dpi, QSize designClient, QSize unscaled, QSize available);

// The top-left corner of a window frame of the given size near `wanted` that
// keeps the frame within `available`; a frame larger than the area keeps its
// top-left corner in it, so that the title bar can still be reached.
QPoint PlacedOnScreen(QPoint wanted, QSize frame, const QRect& available);

}  // namespace saltwise
