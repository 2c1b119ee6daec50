#include "window/compounds.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMarginsF>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTableWidgetItem>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <utility>

#include "catalogue/catalogue_folder.h"
#include "catalogue/catalogue_set.h"
#include "catalogue/display_text.h"
#include "exercise/about.h"
#include "exercise/clock_seed.h"
#include "exercise/message_text.h"
#include "exercise/settings.h"
#include "exercise/sheet_text.h"
#include "exercise/worksheet.h"
#include "nomenclature/spoken.h"
#include "ui_compounds.h"
#include "window/error_display.h"
#include "window/font_fitting.h"
#include "window/help_window.h"
#include "window/information_box.h"
#include "window/progress_dialog.h"
#include "window/read_only_box.h"
#include "window/return_clicks.h"
#include "window/scaling.h"
#include "window/screen_fit.h"
#include "window/text.h"
#include "window/topics_dialog.h"
#include "window/window_icon.h"
#include "window/worksheet_dialog.h"
#include "window/worksheet_printing.h"

namespace saltwise {

namespace {

// The window's place on the screen and its client area below the menu bar,
// at the design density.
constexpr int DesignLeft = 308;
constexpr int DesignTop = 171;
constexpr int ClientWidth = 723;
constexpr int ClientHeight = 237;
// The room left below the hint line when its text makes it taller.
constexpr int HintMargin = 3;

// Room left on the screen for the title bar and borders that the desktop puts
// around the window, in logical pixels: the frame is not known before the
// window is shown, and most desktops draw it smaller than this.
constexpr QSize FrameAllowance(16, 48);

// Font heights in pixels at the design density: the height of a character
// cell, ascent plus descent, as a font height counts on the desktop the form
// was drawn on.
constexpr int FontPixels = 18;
constexpr int TitleFontPixels = 20;
constexpr int GridFontPixels = 18;

// The score grid's column widths and row height at the design density.
constexpr int TitleColumnWidth = 101;
constexpr int ValueColumnWidth = 62;
constexpr int GridRowHeight = 32;
constexpr int ValueColumn = 1;

// The family the score grid is drawn in where it is installed.
constexpr QLatin1StringView GridFamily("Consolas");

// Whether a font family is installed. The font database lists each family
// alone or followed by its foundry in brackets; QFontDatabase::hasFamily would
// also resolve aliases through the font configuration, which costs about as
// much as loading a font.
bool IsInstalled(QLatin1StringView family) {
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(), [family](const QString& installed) {
        const QString name = installed.left(installed.indexOf(QLatin1StringView(" [")));
        return name.compare(family, Qt::CaseInsensitive) == 0;
    });
}

// The grid's face: Consolas where it is installed, else the system's fixed face.
QFont GridFont() {
    if (IsInstalled(GridFamily)) {
        QFont font{QString(GridFamily)};
        font.setStyleHint(QFont::Monospace);
        return font;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// The help text as it is shown: lines that end in CR LF as lines, and each
// tab as the blanks up to the next column of eight, as a terminal lines up a
// teacher's table; any other control character is left to the display rule.
std::string HelpLines(const QByteArray& bytes) {
    constexpr size_t TabWidth = 8;
    std::string lines;
    lines.reserve(static_cast<size_t>(bytes.size()));
    size_t column = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char byte = bytes[at];
        if (byte == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
            continue;
        }
        if (byte == '\t') {
            const size_t blanks = TabWidth - column % TabWidth;
            lines.append(blanks, ' ');
            column += blanks;
            continue;
        }
        lines += byte;
        // A character counts once: its UTF-8 continuation bytes do not.
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        column = byte == '\n' ? 0 : column + (continuation ? 0 : 1);
    }
    return DisplayLines(lines);
}

}  // namespace

TfCompounds::TfCompounds(QWidget* parent) : TfCompounds(InstalledDataFolder(), parent) {}

TfCompounds::TfCompounds(std::string installedFolder, QWidget* parent)
    : QMainWindow(parent),
      installedFolder_(std::move(installedFolder)),
      ui_(std::make_unique<Ui::TfCompounds>()),
      session_(*this) {
    ui_->setupUi(this);
    SetUpForm();
    if (!RunGuarded([this] { FormCreate(); })) {
        // The learner chose to go on: the window opens all the same, in find-the-name mode;
        // a catalogue that failed stays empty.
        ui_->mFileName->trigger();
    }
}

TfCompounds::~TfCompounds() = default;

void TfCompounds::SetUpForm() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(WindowIcon());
    SetUpStatusBar();
    const double dpi = FormDpi();
    ScaleToDensity(dpi);
    SetUpFonts(dpi);
    SetUpGrid(dpi);
    SetUpKeyboard();
    ConnectHandlers();
}

double TfCompounds::FormDpi() const {
    const QSize unscaled = FrameAllowance + QSize(0, ui_->mMenu->sizeHint().height() +
                                                         ui_->sbStatus->sizeHint().height());
    return FittingDpi(logicalDpiY(), QSize(ClientWidth, ClientHeight), unscaled,
                      screen()->availableGeometry().size());
}

void TfCompounds::ScaleToDensity(double dpi) {
    const auto controls = ui_->centralWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        control->setGeometry(Scaled(control->geometry(), dpi));
    }
    hintHeight_ = ui_->laHint->height();
    hintMargin_ = Scaled(HintMargin, dpi);
    // The status bar stands below the client area.
    const QSize size(Scaled(ClientWidth, dpi), Scaled(ClientHeight, dpi) +
                                                   ui_->mMenu->sizeHint().height() +
                                                   ui_->sbStatus->sizeHint().height());
    resize(size);
    // The window opens where it was designed to, moved as far as needed to lie
    // on the screen's free area.
    move(PlacedOnScreen(QPoint(Scaled(DesignLeft, dpi), Scaled(DesignTop, dpi)),
                        size + FrameAllowance, screen()->availableGeometry()));
}

void TfCompounds::SetUpStatusBar() {
    // A label of its own keeps the text while the menus show their status tips.
    laStatus_ = new QLabel(ui_->sbStatus);
    laStatus_->setObjectName(QStringLiteral("laStatus"));
    laStatus_->setTextFormat(Qt::PlainText);
    laStatus_->setAccessibleName(QStringLiteral("Status"));
    ui_->sbStatus->addWidget(laStatus_, 1);
}

void TfCompounds::SetUpFonts(double dpi) {
    // The default face is already loaded for the controls; the title and the
    // grid take their first estimate from the size found for it.
    const QFont base = ui_->centralWidget->font();
    const int cellPixels = Scaled(FontPixels, dpi);
    const QFont font = WithCellHeight(base, cellPixels, EstimatedPixels(base, cellPixels));
    ui_->centralWidget->setFont(font);

    QFont title = font;
    title.setBold(true);
    const int titlePixels = Scaled(TitleFontPixels, dpi);
    ui_->StaticText1->setFont(
        WithCellHeight(title, titlePixels, EstimatedPixels(font, titlePixels)));

    const int gridPixels = Scaled(GridFontPixels, dpi);
    ui_->sgEval->setFont(WithCellHeight(GridFont(), gridPixels, EstimatedPixels(font, gridPixels)));
}

void TfCompounds::SetUpGrid(double dpi) {
    QTableWidget* grid = ui_->sgEval;
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    grid->setColumnWidth(0, Scaled(TitleColumnWidth, dpi));
    grid->setColumnWidth(ValueColumn, Scaled(ValueColumnWidth, dpi));
    for (int row = 0; row < ScoreRows; ++row) {
        grid->setRowHeight(row, Scaled(GridRowHeight, dpi));
        // Column 0 holds fixed titles, drawn like the grid's fixed cells.
        QTableWidgetItem* title = grid->item(row, 0);
        title->setFlags(Qt::ItemIsEnabled);
        title->setBackground(palette().button());
        title->setForeground(palette().buttonText());
        grid->setItem(row, ValueColumn, new QTableWidgetItem());
    }
}

void TfCompounds::SetUpKeyboard() {
    // Return or Enter in an answer box presses the button, as a click does; so
    // do Return, Enter and Space on the button itself. The button is no
    // default button, so Return elsewhere does nothing.
    connect(ui_->edUName, &QLineEdit::returnPressed, ui_->btQuestion, &QPushButton::click);
    connect(ui_->edUFormula, &QLineEdit::returnPressed, ui_->btQuestion, &QPushButton::click);
    new TReturnClicks(ui_->btQuestion);
    // A key held down presses once: its repeats would skip the correction.
    new TNoRepeatedReturn(ui_->edUName);
    new TNoRepeatedReturn(ui_->edUFormula);
}

void TfCompounds::ConnectHandlers() {
    const auto guarded = [this](void (TfCompounds::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ui_->mFileName, &QAction::triggered, this, guarded(&TfCompounds::mFileNameClick));
    connect(ui_->mFileFormula, &QAction::triggered, this, guarded(&TfCompounds::mFileFormulaClick));
    connect(ui_->mFilePractise, &QAction::triggered, this,
            guarded(&TfCompounds::mFilePractiseClick));
    connect(ui_->mFilePractiseWeak, &QAction::triggered, this,
            guarded(&TfCompounds::mFilePractiseWeakClick));
    connect(ui_->mOptionsSecondTry, &QAction::triggered, this,
            guarded(&TfCompounds::mOptionsSecondTryClick));
    connect(ui_->mFileWorksheet, &QAction::triggered, this,
            guarded(&TfCompounds::mFileWorksheetClick));
    connect(ui_->mFileProgress, &QAction::triggered, this,
            guarded(&TfCompounds::mFileProgressClick));
    connect(ui_->mFileExit, &QAction::triggered, this, guarded(&TfCompounds::mFileExitClick));
    connect(ui_->mOptionsQuestions, &QAction::triggered, this,
            guarded(&TfCompounds::mOptionsQuestionsClick));
    connect(ui_->mOptionsTopics, &QAction::triggered, this,
            guarded(&TfCompounds::mOptionsTopicsClick));
    connect(ui_->mOptionsKeepProgress, &QAction::triggered, this,
            guarded(&TfCompounds::mOptionsKeepProgressClick));
    connect(ui_->mHelpHelp, &QAction::triggered, this, guarded(&TfCompounds::mHelpHelpClick));
    connect(ui_->mHelpAbout, &QAction::triggered, this, guarded(&TfCompounds::mHelpAboutClick));
    connect(ui_->btQuestion, &QPushButton::clicked, this,
            guarded(&TfCompounds::QuestionButtonClicked));
}

void TfCompounds::FormCreate() {
    ui_->laName->move(ui_->laName->x(), ui_->laFormula->y());
    ui_->edName->move(ui_->edName->x(), ui_->edFormula->y());
    ui_->edUFormula->move(ui_->edUFormula->x(), ui_->edUName->y());

    // The files read before a failure are drilled; a catalogue that failed
    // stays empty. A failure is shown, and the window goes on.
    const TCatalogueSearch search = FindCatalogueFolder(installedFolder_);
    catalogueFolder_ = search.Folder;
    const std::vector<TLoadFailure> failures = session_.LoadFolder(search.Folder);
    session_.Begin(TExerciseSettings{}, ClockSeed());
    mOptionsKeepProgressClick();
    if (const std::string notFound = CataloguesNotFoundText(search, failures); !notFound.empty()) {
        ShowErrorBox(notFound);
    } else if (!failures.empty()) {
        const TLoadFailure& failure = failures.front();
        ShowErrorBox(failure.File == TCatalogueFile::Exclusions ? failure.Text : failure.Message);
    }
    ui_->btQuestion->setFocus();
}

void TfCompounds::mFileNameClick() {
    session_.ChooseMode(TQuestionType::FindName);
    // Return or Space then starts the exercise.
    ui_->btQuestion->setFocus();
}

void TfCompounds::mFileFormulaClick() {
    session_.ChooseMode(TQuestionType::FindFormula);
    ui_->btQuestion->setFocus();
}

void TfCompounds::mFilePractiseClick() {
    session_.PractiseMistakes();
}

void TfCompounds::mFilePractiseWeakClick() {
    session_.PractiseWeakSpots();
}

void TfCompounds::mOptionsSecondTryClick() {
    session_.SetSecondTry(ui_->mOptionsSecondTry->isChecked());
}

void TfCompounds::mFileWorksheetClick() {
    TfWorksheet dialog(session_.MostWorksheetQuestions(), session_.WorksheetQuestionsEntryDefault(),
                       FreshSeed(ClockSeed()), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    TWorksheetRequest request = dialog.Request();
    request.Topics = session_.Topics();
    const TSheetResult result = session_.Worksheet(request);
    if (result.Sheet.Questions.empty()) {
        ShowPlainInformation(this, ToQString(std::string(MessageTitle)),
                             ToQString(AsSentence(result.NothingToAsk)));
        return;
    }
    const TWorksheet& sheet = result.Sheet;
    QPrinter printer;
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(ToQString(PrintableText(sheet.Title)));
    QPrintDialog print(&printer, this);
    if (print.exec() != QDialog::Accepted) {
        return;
    }
    // A PDF is written to a file of its own, checked before it takes the
    // name chosen.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString reason =
            WriteWorksheetPdf(sheet, printer.outputFileName(), printer.pageLayout(),
                              printer.resolution(), printer.docName());
        if (!reason.isEmpty()) {
            ShowPlainInformation(this, ToQString(std::string(MessageTitle)),
                                 WorksheetNotPrintedText(reason));
        }
        return;
    }
    if (!PrintWorksheet(sheet, printer)) {
        ShowPlainInformation(this, ToQString(std::string(MessageTitle)), WorksheetNotPrintedText());
    }
}

void TfCompounds::mFileProgressClick() {
    if (history_ == nullptr || !ui_->mOptionsKeepProgress->isChecked()) {
        return;
    }
    TfProgress dialog(*history_, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Practise()) {
        session_.PractiseWeakSpots(*dialog.Practise());
    }
}

void TfCompounds::mOptionsKeepProgressClick() {
    const bool keep = ui_->mOptionsKeepProgress->isChecked();
    if (keep && history_ == nullptr) {
        if (std::string path = HistoryFilePath(); !path.empty()) {
            history_ = std::make_unique<THistoryFile>(std::move(path));
        }
    }
    session_.SetHistory(keep ? history_.get() : nullptr);
    ui_->mFileProgress->setEnabled(keep && history_ != nullptr);
}

void TfCompounds::mFileExitClick() {
    close();
}

void TfCompounds::mOptionsQuestionsClick() {
    const QString current = ToQString(session_.QuestionsEntryDefault());
    bool accepted = false;
    QString entry = QInputDialog::getText(this, ToQString(std::string(MessageTitle)),
                                          QStringLiteral("Number of exercise questions"),
                                          QLineEdit::Normal, current, &accepted);
    if (!accepted) {
        entry = current;
    }
    if (const std::string problem = session_.EnterQuestions(ToStdString(entry)); !problem.empty()) {
        ShowErrorBox(problem);
    }
}

void TfCompounds::mOptionsTopicsClick() {
    TfTopics dialog(session_.PositiveGroups(), session_.NegativeGroups(), session_.Topics(), this);
    if (dialog.exec() == QDialog::Accepted) {
        session_.SetTopics(dialog.Topics());
    }
}

void TfCompounds::mHelpHelpClick() {
    const QString path =
        QDir(ToQString(catalogueFolder_)).absoluteFilePath(QStringLiteral("readme.txt"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowHelpWindow(QStringLiteral("The help file %1 could not be opened: %2.")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return;
    }
    ShowHelpWindow(ToQString(HelpLines(file.readAll())));
}

void TfCompounds::ShowHelpWindow(const QString& text) {
    if (help_ == nullptr) {
        help_ = new TfHelp(this);
        help_->setWindowIcon(windowIcon());
    }
    help_->SetText(text);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TfCompounds::mHelpAboutClick() {
    ShowPlainInformation(this, ToQString(AboutTitle()),
                         ToQString(AboutText("Qt " + std::string(qVersion()))));
}

void TfCompounds::QuestionButtonClicked() {
    session_.Press();
}

void TfCompounds::SetQuestionCaption(const std::string& caption) {
    ui_->btQuestion->setText(ToQString(caption));
}

void TfCompounds::SetQuestionEnabled(bool enabled) {
    ui_->btQuestion->setEnabled(enabled);
}

void TfCompounds::FocusQuestion() {
    ui_->btQuestion->setFocus();
}

// The question, the correction and the hint describe themselves to screen
// readers in their spoken form, which spells each formula out; their names
// and texts stay as they are.
void TfCompounds::SetFormulaText(const std::string& text) {
    ShowInReadOnlyBox(*ui_->edFormula, ToQString(DisplayText(text)),
                      ToQString(SpokenText(DisplayText(text))));
}

void TfCompounds::SetNameText(const std::string& text) {
    ShowInReadOnlyBox(*ui_->edName, ToQString(DisplayText(text)),
                      ToQString(SpokenText(DisplayText(text))));
}

void TfCompounds::SetEvalText(const std::string& text) {
    ShowInReadOnlyBox(*ui_->edEval, ToQString(DisplayText(text)),
                      ToQString(SpokenText(DisplayText(text))));
}

void TfCompounds::SetHintText(const std::string& text, THintKind) {
    // A note and a hint share the line; the text tells them apart.
    ui_->laHint->setText(ToQString(DisplayText(text)));
    ui_->laHint->setAccessibleDescription(ToQString(SpokenText(DisplayText(text))));
    FitHintLine();
}

void TfCompounds::FitHintLine() {
    QLabel* hint = ui_->laHint;
    hint->resize(hint->width(), std::max(hintHeight_, hint->heightForWidth(hint->width())));
    const int bottom = hint->geometry().bottom() + 1 + hintMargin_;
    // The client area as the window was sized, between the menu bar and the
    // status bar: the central widget itself is laid out only once the window
    // shows.
    const int client =
        height() - ui_->mMenu->sizeHint().height() - ui_->sbStatus->sizeHint().height();
    const int missing = bottom - client;
    if (missing > 0) {
        resize(width(), height() + missing);
    }
}

std::string TfCompounds::UNameText() const {
    return ToStdString(ui_->edUName->text());
}

void TfCompounds::SetUNameText(const std::string& text) {
    ui_->edUName->setText(ToQString(text));
}

void TfCompounds::FocusUName() {
    ui_->edUName->setFocus();
}

std::string TfCompounds::UFormulaText() const {
    return ToStdString(ui_->edUFormula->text());
}

void TfCompounds::SetUFormulaText(const std::string& text) {
    ui_->edUFormula->setText(ToQString(text));
}

void TfCompounds::FocusUFormula() {
    ui_->edUFormula->setFocus();
}

void TfCompounds::SetScoreCell(int32_t row, const std::string& text) {
    if (QTableWidgetItem* cell = ui_->sgEval->item(row, ValueColumn)) {
        cell->setText(ToQString(text));
    }
}

void TfCompounds::ShowModeControls(TQuestionType questionType) {
    const bool nameMode = questionType == TQuestionType::FindName;
    ui_->laFormula->setVisible(nameMode);
    ui_->edFormula->setVisible(nameMode);
    ui_->edUName->setVisible(nameMode);
    ui_->laName->setVisible(!nameMode);
    ui_->edName->setVisible(!nameMode);
    ui_->edUFormula->setVisible(!nameMode);
    // "Your answer" labels the answer box of the mode shown.
    ui_->Label1->setBuddy(nameMode ? ui_->edUName : ui_->edUFormula);
}

void TfCompounds::SetAnswerReadOnly(bool readOnly) {
    ui_->edUName->setReadOnly(readOnly);
    ui_->edUFormula->setReadOnly(readOnly);
}

void TfCompounds::SetStatusText(const std::string& text) {
    laStatus_->setText(ToQString(DisplayText(text)));
    // Where a narrow window cuts the text, the pointer still reads it whole.
    laStatus_->setToolTip(laStatus_->text());
}

void TfCompounds::SetPractiseEnabled(bool enabled) {
    ui_->mFilePractise->setEnabled(enabled);
    ui_->mFilePractiseWeak->setEnabled(enabled);
}

void TfCompounds::ShowInformation(const std::string& title, const std::string& text,
                                  const std::string& detail) {
    ShowPlainInformation(this, ToQString(DisplayText(title)), ToQString(DisplayLines(text)),
                         ToQString(DisplayLines(detail)));
}

}  // namespace saltwise
