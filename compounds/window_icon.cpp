#include "compounds/window_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "compounds/application.h"

namespace saltwise {

namespace {

// A built-in rendering of the icon. The format is named and not guessed:
// guessing would load every image format plugin to ask each of them.
QPixmap BuiltInRendering(int size) {
    QImageReader reader(
        QStringLiteral(":/icons/%1-%2.png").arg(QLatin1StringView(kApplicationId)).arg(size),
        "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon WindowIcon() {
    // A theme icon that no theme folder holds has no sizes.
    QIcon icon = QIcon::fromTheme(QLatin1StringView(kApplicationId));
    if (!icon.availableSizes().isEmpty()) {
        return icon;
    }
    QIcon builtIn;
    for (const int size : {128, 256}) {
        builtIn.addPixmap(BuiltInRendering(size));
    }
    return builtIn;
}

}  // namespace saltwise
