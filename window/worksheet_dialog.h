// The worksheet dialog of File, "Worksheet...": which questions, how many, the
// seed (a fresh one to begin with) and the title of the sheet to print.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "exercise/worksheet.h"

namespace Ui {
class TfWorksheet;
}

namespace saltwise {

// The mode of each entry of the dialog's list, in its order.
TWorksheetMode WorksheetModeAt(int index);

class TfWorksheet : public QDialog {
public:
    // Offers from 1 to mostQuestions questions (at least 1), starting at
    // `questions` cut to that range, with the given seed and the default title.
    TfWorksheet(int32_t mostQuestions, int32_t questions, int32_t seed, QWidget* parent = nullptr);
    ~TfWorksheet() override;

    // The sheet the entries ask for; an empty title stands for the default one.
    TWorksheetRequest Request() const;

private:
    std::unique_ptr<Ui::TfWorksheet> ui_;
};

}  // namespace saltwise
