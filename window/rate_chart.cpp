/*
 * Draws a list of percentages as a line with a dot at each value, over a grid at 0, 50 and 100
 * percent. SetRates stores the values and asks for a repaint; paintEvent then takes the drawing
 * area from Plot and each position from PointOf. Nothing is cached between paints, so a new size,
 * font or palette is followed by the next one.
 */
#include "window/rate_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <utility>

#include "exercise/progress.h"
#include "window/text.h"

namespace saltwise {

TRateChart::TRateChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(ToQString(std::string(RatesTitle)));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(240, 120);
}

void TRateChart::SetRates(std::vector<int32_t> percents) {
    percents_ = std::move(percents);
    update();
}

QSize TRateChart::sizeHint() const {
    return {480, 180};
}

// The left margin has room for the widest label, "100%". Half a line above and below keeps the
// labels centred on the 100 and 0 lines from being cut off. Neither side falls below 1, however
// small the widget.
QRectF TRateChart::Plot() const {
    const qreal scale = fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 8.0;
    const qreal margin = fontMetrics().height() / 2.0 + 2.0;
    return QRectF(scale, margin, std::max<qreal>(width() - scale - margin, 1.0),
                  std::max<qreal>(height() - 2 * margin, 1.0));
}

// With five rates, index 1 lies a quarter of the width from the left, and 75 percent in a plot 200
// high lies 150 above the bottom. A single rate is centred, which also avoids dividing by count -
// 1 = 0.
QPointF TRateChart::PointOf(std::size_t index) const {
    const QRectF plot = Plot();
    const std::size_t count = percents_.size();
    const qreal x = count < 2 ? plot.center().x()
                              : plot.left() + plot.width() * static_cast<qreal>(index) /
                                                  static_cast<qreal>(count - 1);
    // Rates outside 0 to 100 are drawn on the border, and an index past the end counts as 0
    // percent.
    const int32_t percent = index < count ? std::clamp(percents_[index], 0, 100) : 0;
    return {x, plot.bottom() - plot.height() * percent / 100.0};
}

void TRateChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = Plot();
    const QColor grid = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::Text);
    for (const int percent : {0, 50, 100}) {
        const qreal y = plot.bottom() - plot.height() * percent / 100.0;
        painter.setPen(QPen(grid, 1, percent == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        const QRectF label(0, y - fontMetrics().height() / 2.0, plot.left() - 4,
                           fontMetrics().height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(percent) + QLatin1Char('%'));
    }
    if (percents_.empty()) {
        return;
    }
    const QColor line = palette().color(QPalette::Highlight);
    QPainterPath path(PointOf(0));
    for (std::size_t i = 1; i < percents_.size(); ++i) {
        path.lineTo(PointOf(i));
    }
    painter.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // Set only after the path is drawn, because drawPath would fill the area under the line with
    // this brush.
    painter.setBrush(line);
    // With a single rate the path has no segment, and this dot is what shows it.
    for (std::size_t i = 0; i < percents_.size(); ++i) {
        painter.drawEllipse(PointOf(i), 3.0, 3.0);
    }
}

}  // namespace saltwise
