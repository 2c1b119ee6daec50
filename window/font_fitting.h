// Fitting a font to a character-cell height: the form gives each font as the
// height of its cell in pixels, ascent plus descent, and a face is sized to the
// largest pixel size whose cell fits that height.
#pragma once

#include <QFont>

namespace saltwise {

// The smallest pixel size a font is given.
inline constexpr int MinimumPixels = 2;

// The pixel size at which a face like `like` has a character cell about
// `cellPixels` high: the cell height grows in proportion to the pixel size.
int EstimatedPixels(const QFont& like, int cellPixels);

// The font at the largest pixel size whose character cell is at most cellPixels
// high, kept from MinimumPixels to cellPixels. Only estimatedPixels is loaded;
// the sizes around it are measured on copies of that face, and the font's own
// metrics confirm the size chosen.
QFont WithCellHeight(QFont font, int cellPixels, int estimatedPixels);

}  // namespace saltwise
