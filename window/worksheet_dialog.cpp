#include "window/worksheet_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <algorithm>

#include "ui_worksheet_dialog.h"
#include "window/text.h"

namespace saltwise {

TWorksheetMode WorksheetModeAt(int index) {
    switch (index) {
        case 1:
            return TWorksheetMode::FindFormula;
        case 2:
            return TWorksheetMode::Mixed;
        default:
            return TWorksheetMode::FindName;
    }
}

TfWorksheet::TfWorksheet(int32_t mostQuestions, int32_t questions, int32_t seed, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfWorksheet>()) {
    ui_->setupUi(this);
    const int32_t most = std::max(mostQuestions, 1);
    ui_->spQuestions->setRange(1, most);
    ui_->spQuestions->setValue(WorksheetQuestionsDefault(questions, mostQuestions));
    ui_->spSeed->setRange(0, HighestWorksheetSeed);
    ui_->spSeed->setValue(seed);
    ui_->edTitle->setText(ToQString(std::string(DefaultWorksheetTitle)));
    ui_->bbButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Print..."));
    connect(ui_->bbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TfWorksheet::~TfWorksheet() = default;

TWorksheetRequest TfWorksheet::Request() const {
    TWorksheetRequest request{WorksheetModeAt(ui_->cbMode->currentIndex()),
                              static_cast<int32_t>(ui_->spQuestions->value()),
                              static_cast<uint32_t>(ui_->spSeed->value()),
                              ToStdString(ui_->edTitle->text())};
    if (request.Title.empty()) {
        request.Title = DefaultWorksheetTitle;
    }
    return request;
}

}  // namespace saltwise
