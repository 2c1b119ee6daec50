// File, "Progress...": the success of the last exercises as a chart, and every
// ion and kind of mistake of the history with its mastery, weakest first, each
// with a bar. "Forget my progress" clears the history after a confirmation;
// "Practise weak spots" closes the dialog with the weak spots to practise.
#pragma once

#include <QDialog>
#include <optional>

#include "exercise/history_store.h"
#include "exercise/progress.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace saltwise {

class TRateChart;

class TfProgress : public QDialog {
public:
    // Reads the history of the store; what the store tells is shown above the
    // chart.
    explicit TfProgress(THistoryStore& store, QWidget* parent = nullptr);

    // The weak spots chosen by "Practise weak spots", or none.
    const std::optional<TPracticeTarget>& Practise() const { return practise_; }

    // "Forget my progress" once the confirmation box has said yes.
    void ForgetConfirmed();

private:
    // Shows a history's progress.
    void Show(const THistory& history);
    void Forget();
    void PractiseWeakSpots();
    void AddRows(const QString& heading, const std::vector<TMastery>& rows);

    THistoryStore& store_;
    TProgress progress_;
    std::optional<TPracticeTarget> practise_;
    QLabel* notice_ = nullptr;
    QLabel* summary_ = nullptr;
    TRateChart* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* forget_ = nullptr;
    QPushButton* practiseButton_ = nullptr;
};

}  // namespace saltwise
