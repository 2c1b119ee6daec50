#include "window/font_fitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace saltwise {

namespace {

// The height of a face's character cell at a pixel size, ascent plus descent
// as the font metrics round them. It is measured on a copy of the loaded face
// resized, which costs no new search of the font database.
int CellHeight(QRawFont face, int pixels) {
    face.setPixelSize(pixels);
    return qRound(face.ascent()) + qRound(face.descent());
}

}  // namespace

int EstimatedPixels(const QFont& like, int cellPixels) {
    const int likeHeight = QFontMetrics(like).height();
    if (likeHeight <= 0) {
        return cellPixels;
    }
    return static_cast<int>(
        std::lround(static_cast<double>(cellPixels) * QFontInfo(like).pixelSize() / likeHeight));
}

QFont WithCellHeight(QFont font, int cellPixels, int estimatedPixels) {
    int pixels = std::clamp(estimatedPixels, MinimumPixels, std::max(cellPixels, MinimumPixels));
    font.setPixelSize(pixels);
    const QRawFont face = QRawFont::fromFont(font);
    if (face.isValid()) {
        while (pixels > MinimumPixels && CellHeight(face, pixels) > cellPixels) {
            --pixels;
        }
        while (pixels < cellPixels && CellHeight(face, pixels + 1) <= cellPixels) {
            ++pixels;
        }
        font.setPixelSize(pixels);
    }
    while (pixels > MinimumPixels && QFontMetrics(font).height() > cellPixels) {
        font.setPixelSize(--pixels);
    }
    return font;
}

}  // namespace saltwise
