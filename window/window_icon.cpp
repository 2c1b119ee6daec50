#include "window/window_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "window/application.h"

namespace saltwise {

namespace {

// The sizes of the renderings built into the program.
constexpr int SmallRendering = 128;
constexpr int LargeRendering = 256;

// The icon's renderings built into the program, each read when a size that
// it serves is first asked for: on a desktop that does not show window icons
// (and under the offscreen platform) no image is ever decoded.
class TBuiltInIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new TBuiltInIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The smallest rendering at least as large as asked for, scaled to fit.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const bool small = size.width() <= SmallRendering && size.height() <= SmallRendering;
        QPixmap& rendering = small ? small_ : large_;
        if (rendering.isNull()) {
            rendering = Read(small ? SmallRendering : LargeRendering);
        }
        if (rendering.isNull() || rendering.size() == size) {
            return rendering;
        }
        return rendering.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(SmallRendering, SmallRendering), QSize(LargeRendering, LargeRendering)};
    }

private:
    // The format is named and not guessed: guessing would load every image
    // format plugin to ask each of them.
    static QPixmap Read(int size) {
        QImageReader reader(
            QStringLiteral(":/icons/%1-%2.png").arg(QLatin1StringView(ApplicationId)).arg(size),
            "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }

    QPixmap small_;
    QPixmap large_;
};

}  // namespace

QIcon WindowIcon() {
    // A theme icon that no theme folder holds has no sizes.
    QIcon icon = QIcon::fromTheme(QLatin1StringView(ApplicationId));
    if (!icon.availableSizes().isEmpty()) {
        return icon;
    }
    return QIcon(new TBuiltInIconEngine);
}

}  // namespace saltwise
