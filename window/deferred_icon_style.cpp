#include "window/deferred_icon_style.h"

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <optional>

namespace saltwise {

namespace {

// An icon that asks a style for one of its standard icons the first time it is
// drawn, measured or examined, and answers from that icon from then on.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size is in device pixels here, as QIcon::pixmap hands it on.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    TDeferredIconEngine(const TDeferredIconEngine& other) = default;

    // The style's icon, asked for on the first call; empty once the style is gone.
    const QIcon& Icon() {
        if (!icon_) {
            icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

}  // namespace

TDeferredIconStyle::TDeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TDeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || option != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    return QIcon(new TDeferredIconEngine(baseStyle(), standardIcon, widget));
}

}  // namespace saltwise
