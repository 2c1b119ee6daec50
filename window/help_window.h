// Help's own window, for a desktop that cannot open readme.txt itself: the
// help text read-only, with a find field above it. Return in the field finds
// the next place of its text, from the top again after the last.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace saltwise {

class TfHelp : public QWidget {
public:
    // A window of its own, owned by parent and closed with it.
    explicit TfHelp(QWidget* parent);

    // Replaces the text shown, from its top.
    void SetText(const QString& text);

private:
    // Selects the next place of the find field's text after the selection;
    // fromTop searches from the beginning.
    void Find(bool fromTop);

    QLineEdit* find_ = nullptr;
    QLabel* found_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace saltwise
