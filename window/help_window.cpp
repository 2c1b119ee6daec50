/*
 * Builds a separate window that shows a read-only text and searches it as the user types. An edit
 * of the find field restarts the search at the top, while Return goes on from the current
 * selection, so the text's own cursor is the only search state. SetText moves that cursor back to
 * the start and clears the message of an earlier search.
 */
#include "window/help_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace saltwise {

TfHelp::TfHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Saltwise help"));
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("edFind"));
    find_->setAccessibleName(QStringLiteral("Find"));
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("laFound"));
    found_->setTextFormat(Qt::PlainText);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("meHelp"));
    text_->setAccessibleName(QStringLiteral("Help text"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The help text lines up its tables in columns.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(find_, 1);
    findRow->addWidget(found_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(text_, 1);

    connect(find_, &QLineEdit::textEdited, this, [this] { Find(true); });
    connect(find_, &QLineEdit::returnPressed, this, [this] { Find(false); });

    const int line = text_->fontMetrics().height();
    // 80 characters by 30 lines of the fixed font, with the find row and the frames taken out of
    // that.
    resize(text_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 80, line * 30);
}

void TfHelp::SetText(const QString& text) {
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::Start);
    found_->clear();
}

void TfHelp::Find(bool fromTop) {
    const QString wanted = find_->text();
    found_->clear();
    if (wanted.isEmpty()) {
        return;
    }
    if (fromTop) {
        // The search goes on after the selection, so without this step typing one more letter
        // would skip the match already selected.
        text_->moveCursor(QTextCursor::Start);
    }
    if (text_->find(wanted)) {
        return;
    }
    // From the top again, once.
    text_->moveCursor(QTextCursor::Start);
    // When this fails too, the cursor stays at the top with nothing selected, and the next Return
    // starts from there.
    if (!text_->find(wanted)) {
        found_->setText(QStringLiteral("Not found"));
    }
}

}  // namespace saltwise
