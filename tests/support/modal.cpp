/*
 * Answers modal dialogs from inside the event loop that they run, while the test's own call is
 * still blocked in them. A timer polls for the active modal widget and hands each new one to the
 * next queued step, which records what the dialog shows and then leaves it. Steps are used up in
 * the order they were added.
 */
#include "tests/support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace saltwise::test {

namespace {

constexpr int PollMilliseconds = 5;

}  // namespace

// The step keeps the pointer, so *seen must live until the step has run. A widget that is no
// message box is closed and leaves *seen untouched, yet the step is used up.
TModalStep AnswerBox(TBoxSeen* seen, TLeave leave) {
    return [seen, leave](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            widget->close();
            return;
        }
        const auto* detailArea = box->findChild<QTextEdit*>();
        const bool detailShown = detailArea != nullptr && detailArea->isVisible();
        *seen = {true,
                 box->windowTitle(),
                 box->text(),
                 box->icon(),
                 box->textFormat(),
                 box->standardButtons(),
                 detailArea != nullptr ? detailArea->toPlainText() : QString(),
                 detailShown,
                 detailShown && detailArea->horizontalScrollBar()->isVisible(),
                 box->frameGeometry().size(),
                 box->screen()->availableGeometry()};
        // The box was recorded above, before leaving closes it. It must have the button that
        // `leave` names, as button() gives null for a missing one.
        switch (leave) {
            case TLeave::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case TLeave::Abort:
                box->button(QMessageBox::Abort)->click();
                break;
            case TLeave::Cancel:
                box->button(QMessageBox::Cancel)->click();
                break;
            case TLeave::Ok:
                box->button(QMessageBox::Ok)->click();
                break;
        }
    };
}

TModalStep AnswerInput(TInputSeen* seen, const QString& entry, TLeave leave, TTyping typing) {
    return [seen, entry, leave, typing](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        if (dialog == nullptr) {
            widget->close();
            return;
        }
        *seen = {true, dialog->windowTitle(), dialog->labelText(), dialog->textValue()};
        auto* field = dialog->findChild<QLineEdit*>();
        field->selectAll();
        if (typing == TTyping::AtOnce) {
            field->del();
            field->insert(entry);
        } else {
            // The selected old text is deleted by a key of its own, because an empty entry sends
            // no keys and would otherwise leave that text in place.
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, entry);
        }
        switch (leave) {
            case TLeave::Escape:
                QTest::keyClick(field, Qt::Key_Escape);
                break;
            // An input dialog has no Abort, so both choices reject it.
            case TLeave::Cancel:
            case TLeave::Abort:
                dialog->reject();
                break;
            case TLeave::Ok:
                QTest::keyClick(field, Qt::Key_Return);
                break;
        }
    };
}

TModalAnswers::TModalAnswers() {
    timer_.setInterval(PollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TModalAnswers::Poll);
    timer_.start();
}

// Returns the object itself, so calls can be chained.
TModalAnswers& TModalAnswers::Then(TModalStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

void TModalAnswers::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog that is not visible yet is left for a later tick.
    if (modal == nullptr || modal == handled_ || !modal->isVisible()) {
        return;
    }
    // Noted before the step runs, so later ticks that still find this dialog active skip it and
    // one dialog takes one step.
    handled_ = modal;
    // Closing a dialog that nobody queued an answer for ends its event loop, so the test can go on
    // and report the count instead of hanging.
    if (steps_.empty()) {
        ++unexpected_;
        modal->close();
        return;
    }
    const TModalStep step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
}

}  // namespace saltwise::test
