/*
 * Fills the form with the worksheet modes and starting values, checks the seed on OK, and turns
 * the entries into a TWorksheetRequest. The widgets hold the only copy of the entries: accept()
 * parses the seed but stores nothing, and Request() parses the same text again.
 */
#include "window/worksheet_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <algorithm>

#include "exercise/exercise.h"
#include "exercise/message_text.h"
#include "exercise/settings.h"
#include "ui_worksheet_dialog.h"
#include "window/information_box.h"
#include "window/text.h"

namespace saltwise {

TfWorksheet::TfWorksheet(int32_t mostQuestions, int32_t questions, uint32_t seed, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfWorksheet>()) {
    ui_->setupUi(this);
    for (const TWorksheetMode mode : WorksheetModes) {
        // The title is what the user sees; the word goes along as item data, which Request() reads
        // back into a mode.
        ui_->cbMode->addItem(ToQString(std::string(WorksheetModeTitle(mode))),
                             ToQString(std::string(WorksheetModeWord(mode))));
    }
    const int32_t most = std::max(mostQuestions, 1);
    // The range comes before the value, since setValue cuts to the range then in force. With
    // mostQuestions 0 the range is 1 to 1.
    ui_->spQuestions->setRange(1, most);
    ui_->spQuestions->setValue(WorksheetQuestionsDefault(questions, mostQuestions));
    ui_->edSeed->setText(QString::number(seed));
    ui_->edTitle->setText(ToQString(std::string(DefaultWorksheetTitle)));
    ui_->bbButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Print..."));
    connect(ui_->bbButtons, &QDialogButtonBox::accepted, this, &TfWorksheet::accept);
    connect(ui_->bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here, where Ui::TfWorksheet is complete, because unique_ptr must delete it and the
// header only declares it.
TfWorksheet::~TfWorksheet() = default;

void TfWorksheet::accept() {
    const TSetting<uint32_t> seed = ReadSeed(ToStdString(ui_->edSeed->text()));
    if (!seed.Value) {
        ShowPlainInformation(this, ToQString(std::string(MessageTitle)),
                             ToQString(AsSentence("Seed: " + seed.Problem)));
        ui_->edSeed->setFocus();
        ui_->edSeed->selectAll();
        return;
    }
    QDialog::accept();
}

TWorksheetRequest TfWorksheet::Request() const {
    const TSetting<TWorksheetMode> mode =
        ReadSheetKind(ToStdString(ui_->cbMode->currentData().toString()));
    // The seed falls back to 0 only for text that accept() would have refused.
    return TWorksheetRequest{mode.Value.value_or(TWorksheetMode::FindName),
                             static_cast<int32_t>(ui_->spQuestions->value()),
                             ReadSeed(ToStdString(ui_->edSeed->text())).Value.value_or(0),
                             SheetTitle(ToStdString(ui_->edTitle->text())),
                             {}};
}

}  // namespace saltwise
