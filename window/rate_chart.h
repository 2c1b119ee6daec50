// The chart of the Progress dialog: the success of the last exercises as a
// line, oldest on the left, 0% at the bottom and 100% at the top, drawn with
// QPainter.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace saltwise {

class TRateChart : public QWidget {
public:
    explicit TRateChart(QWidget* parent = nullptr);

    // The rates in percent, oldest first, as the engine's progress gives them.
    void SetRates(std::vector<int32_t> percents);
    // Where a rate is drawn, for the rate's index.
    QPointF PointOf(std::size_t index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The area the line is drawn in, inside the margins and the scale.
    QRectF Plot() const;

    std::vector<int32_t> percents_;
};

}  // namespace saltwise
