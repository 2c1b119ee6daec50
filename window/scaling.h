// Scaling of the form's design figures to the screen: the form is drawn at
// 120 pixels per inch and every position, size and font height is multiplied
// by the screen's logical density divided by 120.
#pragma once

#include <QRect>

namespace saltwise {

// The density at which the form's figures are given.
constexpr double DesignDpi = 120.0;

// A design figure at the given density, rounded to the nearest pixel.
int Scaled(int designPixels, double dpi);

// A design rectangle at the given density; each figure is rounded on its own.
QRect Scaled(const QRect& design, double dpi);

}  // namespace saltwise
