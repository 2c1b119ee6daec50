#include "window/read_only_box.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace saltwise {
namespace {

// The margin a line edit keeps between its contents rectangle and its text,
// on the left and on the right.
constexpr int LineEditMargin = 2;

}  // namespace

int TextRoom(const QLineEdit& box) {
    // The frame as the line edit draws it (QLineEdit::initStyleOption).
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * LineEditMargin;
}

bool IsWiderThan(const QLineEdit& box, const QString& text) {
    // The line edit scrolls once the text and its cursor no longer fit.
    const double width = QFontMetricsF(box.font()).horizontalAdvance(text);
    return static_cast<int>(std::lround(width)) + 1 > TextRoom(box);
}

void ShowInReadOnlyBox(QLineEdit& box, const QString& text, const QString& spoken) {
    box.setText(text);
    box.setCursorPosition(0);
    box.setToolTip(IsWiderThan(box, text) ? text : QString());
    box.setAccessibleDescription(spoken);
}

}  // namespace saltwise
