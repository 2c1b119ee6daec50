#include "window/information_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QList>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace saltwise {
namespace {

// Opens the detail area and widens it to its longest line, within a share of
// the screen. The box's detail area is its one text edit, toggled by its one
// button of the action role; a Qt without them leaves the area as it is.
void OpenDetail(QMessageBox& box, const QString& detail) {
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) {
            button->click();
        }
    }
    auto* area = box.findChild<QTextEdit*>();
    if (area == nullptr) {
        return;
    }
    area->setLineWrapMode(QTextEdit::NoWrap);
    const QFontMetrics metrics(area->font());
    int longest = 0;
    for (const QString& line : detail.split(QLatin1Char('\n'))) {
        longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    const int margins =
        2 * (area->frameWidth() + static_cast<int>(area->document()->documentMargin())) +
        area->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = box.screen();
    const int widest = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : longest;
    area->setMinimumWidth(std::min(longest + margins, widest));
}

}  // namespace

void ShowPlainInformation(QWidget* parent, const QString& title, const QString& text,
                          const QString& detail) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty()) {
        // The detail area takes its text as plain text.
        box.setDetailedText(detail);
        OpenDetail(box, detail);
    }
    box.exec();
}

}  // namespace saltwise
