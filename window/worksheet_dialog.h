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

class TfWorksheet : public QDialog {
public:
    // Offers from 1 to mostQuestions questions (at least 1), starting at
    // `questions` cut to that range, with the given seed and the default title.
    TfWorksheet(int32_t mostQuestions, int32_t questions, uint32_t seed, QWidget* parent = nullptr);
    ~TfWorksheet() override;

    // The sheet the entries ask for; an empty title stands for the default one.
    // Only called once the dialog was accepted, when the seed has been read.
    TWorksheetRequest Request() const;

    // Accepts the entries only when the seed is a seed; otherwise says what is
    // wrong with it and keeps the dialog open on the seed.
    void accept() override;

private:
    std::unique_ptr<Ui::TfWorksheet> ui_;
};

}  // namespace saltwise
