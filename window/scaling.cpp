/*
 * Multiplies design figures by dpi / DesignDpi and rounds them: 18 at 96 dpi gives 14.4, hence 14.
 */
#include "window/scaling.h"

#include <cmath>

namespace saltwise {

int Scaled(int designPixels, double dpi) {
    return static_cast<int>(std::lround(designPixels * dpi / DesignDpi));
}

QRect Scaled(const QRect& design, double dpi) {
    return QRect(Scaled(design.left(), dpi), Scaled(design.top(), dpi), Scaled(design.width(), dpi),
                 Scaled(design.height(), dpi));
}

}  // namespace saltwise
