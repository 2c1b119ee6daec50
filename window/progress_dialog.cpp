/*
 * Shows the progress computed from a stored history as a chart, a summary line and a table, and
 * lets the user clear that history or leave with weak spots to practise. The constructor builds
 * the widgets first, then loads the store and passes the history to Show, which fills them all.
 * Show also keeps the computed progress in progress_, from which the practice target is taken
 * later. Forgetting clears the store, loads it again and goes through Show once more, so the
 * chart, table and buttons change together.
 */
#include "window/progress_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "catalogue/display_text.h"
#include "exercise/review.h"
#include "window/rate_chart.h"
#include "window/text.h"

namespace saltwise {
namespace {

// Enabled is the only flag set, so a cell can be neither selected nor edited, yet is not drawn
// greyed out. The table owns the item once setItem has taken it.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// Plain text keeps a notice with angle brackets from being read as markup.
QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The store is kept by reference, so it must outlive the dialog.
TfProgress::TfProgress(THistoryStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setWindowTitle(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    notice_ = PlainLabel(this);
    notice_->setObjectName(QStringLiteral("notice"));
    layout->addWidget(notice_);
    auto* title = PlainLabel(this);
    title->setText(ToQString(std::string(RatesTitle)));
    layout->addWidget(title);
    chart_ = new TRateChart(this);
    chart_->setObjectName(QStringLiteral("rateChart"));
    layout->addWidget(chart_);
    summary_ = PlainLabel(this);
    layout->addWidget(summary_);
    table_ = new QTableWidget(0, 3, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("Ion or kind of mistake"),
                                       QStringLiteral("Mastery"), QStringLiteral("Asked")});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setMinimumHeight(200);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    practiseButton_ =
        buttons->addButton(QStringLiteral("&Practise weak spots"), QDialogButtonBox::ActionRole);
    forget_ =
        buttons->addButton(QStringLiteral("&Forget my progress"), QDialogButtonBox::ResetRole);
    // Close has the reject role and ends the dialog here without touching practise_, which stays
    // empty.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(practiseButton_, &QPushButton::clicked, this, &TfProgress::PractiseWeakSpots);
    connect(forget_, &QPushButton::clicked, this, &TfProgress::Forget);
    layout->addWidget(buttons);

    THistoryLoad load = store_.Load();
    notice_->setText(ToQString(load.Notice));
    notice_->setVisible(!load.Notice.empty());
    Show(load.History);
    resize(560, 560);
}

// Runs at opening and again after forgetting, so it has to replace everything an earlier call has
// put into the widgets.
void TfProgress::Show(const THistory& history) {
    progress_ = ProgressOf(history);
    std::vector<int32_t> percents;
    for (const TRate& rate : progress_.Rates) {
        percents.push_back(rate.Percent);
    }
    chart_->SetRates(std::move(percents));
    chart_->setAccessibleDescription(ToQString(RatesSpoken(progress_.Rates)));
    const bool empty = progress_.Ions.empty() && progress_.Mistakes.empty();
    summary_->setText(ToQString(empty ? std::string(NoProgressText) : KeptText(progress_) + "."));
    // Drops the old rows, since AddRows only appends.
    table_->setRowCount(0);
    AddRows(QStringLiteral("Ions"), progress_.Ions);
    AddRows(QStringLiteral("Kinds of mistake"), progress_.Mistakes);
    // Depends on the records and not on the table's rows: a history whose records yield no rows
    // can still be forgotten.
    forget_->setEnabled(!history.Records.empty());
    const bool weak = !PracticeTargetOf(progress_).Empty();
    practiseButton_->setEnabled(weak);
    // The tooltip explains a disabled button and is emptied again when there is something to
    // practise.
    practiseButton_->setToolTip(weak ? QString() : ToQString(std::string(NoWeakSpotsText)));
}

// Appends a bold heading across the three columns and one row for each entry, in the order given.
// An empty list adds no heading either.
void TfProgress::AddRows(const QString& heading, const std::vector<TMastery>& rows) {
    if (rows.empty()) {
        return;
    }
    // The row count before the insertion is the index of the new last row.
    int row = table_->rowCount();
    table_->insertRow(row);
    QTableWidgetItem* head = Cell(heading);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    table_->setItem(row, 0, head);
    table_->setSpan(row, 0, 1, 3);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const TMastery& mastery : rows) {
        row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, 0, Cell(ToQString(DisplayText(mastery.Label))));
        // The number is padded to three places, so 7 becomes "   7%" and 100 becomes " 100%"; with
        // the fixed font the percent signs line up below each other.
        QTableWidgetItem* bar = Cell(ToQString(MasteryBar(mastery.Mastery)) +
                                     QStringLiteral(" %1%").arg(mastery.Percent, 3));
        bar->setFont(fixed);
        table_->setItem(row, 1, bar);
        table_->setItem(row, 2, Cell(QString::number(mastery.Asked), Qt::AlignRight));
    }
    table_->resizeColumnToContents(1);
}

void TfProgress::Forget() {
    // No is the default button, so a hasty Return keeps the history.
    const auto answer =
        QMessageBox::question(this, QStringLiteral("Forget my progress"),
                              QStringLiteral("Forget every exercise kept? This cannot be undone."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        ForgetConfirmed();
    }
}

void TfProgress::ForgetConfirmed() {
    const std::string notice = store_.Forget();
    notice_->setText(ToQString(notice));
    notice_->setVisible(!notice.empty());
    // Shows what the store holds now instead of assuming an empty history, so the display stays
    // true to the store whatever Forget did.
    Show(store_.Load().History);
}

void TfProgress::PractiseWeakSpots() {
    // Set before accept() ends the dialog, so that the caller finds the target through Practise()
    // afterwards.
    practise_ = PracticeTargetOf(progress_);
    accept();
}

}  // namespace saltwise
