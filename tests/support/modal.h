// Answers the modal boxes a test provokes. Each box that opens is handed to
// the next queued step; a box that opens with no step left is closed and
// counted as unexpected, so that a test fails instead of hanging.
#pragma once

#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace saltwise::test {

// What a test saw of a message box.
struct TBoxSeen {
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::StandardButtons Buttons;
    QString Detail;              // the detail area's text as shown, empty when there is none
    bool DetailVisible = false;  // whether the detail area was open when the box came up
    bool DetailScrollsSideways = false;  // whether its lines are wider than the area
    QSize Size;                          // the box's size with its frame
    QRect Screen;                        // the available part of the box's screen
};

// What a test saw of the input box.
struct TInputSeen {
    bool Shown = false;
    QString Title;
    QString Prompt;
    QString Default;
};

// How a box is left.
enum class TLeave { Ok, Cancel, Escape, Abort };

// How an entry reaches the input box: typed key by key, or inserted at once
// (key clicks know no letters beyond ASCII, and 10,000 of them are slow).
enum class TTyping { KeyByKey, AtOnce };

using TModalStep = std::function<void(QWidget*)>;

// Records a message box and leaves it as told.
TModalStep AnswerBox(TBoxSeen* seen, TLeave leave = TLeave::Ok);
// Records the input box, enters the entry in place of its text and leaves it as told.
TModalStep AnswerInput(TInputSeen* seen, const QString& entry, TLeave leave = TLeave::Ok,
                       TTyping typing = TTyping::KeyByKey);

class TModalAnswers : public QObject {
public:
    TModalAnswers();

    // Queues the step for the next box that opens.
    TModalAnswers& Then(TModalStep step);
    // Steps still waiting for their box.
    int Pending() const { return static_cast<int>(steps_.size()); }
    // Boxes that opened with no step left.
    int Unexpected() const { return unexpected_; }

private:
    void Poll();

    QTimer timer_;
    std::deque<TModalStep> steps_;
    QPointer<QWidget> handled_;
    int unexpected_ = 0;
};

}  // namespace saltwise::test
