// The main window of Saltwise. TfCompounds is created once, as fCompounds, by
// the program start (main.cpp); its controls come from the form compounds.ui,
// scaled at creation from their design density of 120 dpi to the screen's.
// The window is the exercise's view: TExercise (exercise/) runs the cycle and
// calls back through TExerciseView to show questions, evaluations and the
// score. Every menu item and the button run one handler; each handler runs
// under the application-wide error display (error_display.h), which shows an
// error that leaves it and lets the learner go on or end the program.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>

#include "exercise/history_file.h"
#include "exercise/session.h"
#include "exercise/view.h"

class QLabel;

namespace Ui {
class TfCompounds;
}

namespace saltwise {

class TfHelp;

class TfCompounds : public QMainWindow, public TExerciseView {
public:
    // Loads the form, scales it to the screen and runs FormCreate; an error in
    // FormCreate is shown, and the window still opens in find-the-name mode.
    // The catalogues not in the current folder are read from the installed
    // data folder.
    explicit TfCompounds(QWidget* parent = nullptr);
    // The same, with the catalogues not in the current folder read from
    // installedFolder.
    explicit TfCompounds(std::string installedFolder, QWidget* parent = nullptr);
    ~TfCompounds() override;

    // The state of the exercise behind the window.
    const TExerciseState& State() const { return session_.State(); }

    // Creation: moves the find-the-formula controls into the rows of their
    // find-the-name counterparts, loads the catalogues and the exclusions of
    // the current folder, or of the installed data folder when the current
    // folder holds neither catalogue, sets 20 questions, seeds the random
    // generator and chooses find-the-name. A file that cannot be read is shown
    // in the error box, catalogues not found by name with the folders looked
    // in; the files read before it are drilled, a catalogue that failed stays
    // empty.
    void FormCreate();

    // File, "Find compound name": find the name, a formula is shown and its name typed.
    // Either mode leaves the focus on the button, which reads "Start".
    void mFileNameClick();
    // File, "Find compound formula": find the formula, a name is shown and its formula typed.
    void mFileFormulaClick();
    // File, "Practise mistakes": starts a round of the compounds answered false
    // in the exercise that has just ended.
    void mFilePractiseClick();
    // File, "Practise weak spots": starts a round of new compounds of the ions
    // answered wrongly and the kinds of mistake made in that exercise.
    void mFilePractiseWeakClick();
    // File, "Worksheet...": asks for a sheet (kind, number of questions, seed,
    // title) and prints it with its answer key through the print dialog, to a
    // printer or a PDF file; nothing is printed unless both dialogs are accepted.
    void mFileWorksheetClick();
    // File, "Progress...": the progress dialog on the history kept; its
    // "Practise weak spots" starts a round on them. Disabled while Options,
    // "Keep my progress" is off.
    void mFileProgressClick();
    // File, "Exit": closes the window, which ends the program.
    void mFileExitClick();
    // Options, "Number of questions": asks for the length of the next exercise;
    // an entry that is not a whole number is shown in the error box.
    void mOptionsQuestionsClick();
    // Options, "Topics...": asks which groups of each catalogue the exercises
    // and worksheets draw from, and whether to balance them; kept for the
    // session, the exercise on show ends when they are accepted.
    void mOptionsTopicsClick();
    // Options, "Keep my progress": checked (the default for each start),
    // each exercise that ends is added to the history file; unchecked,
    // nothing is read or written, for a shared computer. Kept for the session.
    void mOptionsKeepProgressClick();
    // Options, "Second try": checked, a false answer shows its hint without
    // the correction and is answered once more; kept for the session.
    void mOptionsSecondTryClick();
    // Help, "Help": opens readme.txt of the folder the catalogues came from
    // with the desktop's default application; where the desktop cannot, or
    // the file cannot be read, shows the text (or why there is none) in the
    // program's own help window.
    void mHelpHelpClick();
    // Help, "About": shows the About box.
    void mHelpAboutClick();
    // A press of btQuestion: one step of the exercise cycle.
    void QuestionButtonClicked();

    // TExerciseView, on the window's controls.
    void SetQuestionCaption(const std::string& caption) override;
    void SetQuestionEnabled(bool enabled) override;
    void FocusQuestion() override;
    void SetFormulaText(const std::string& text) override;
    void SetNameText(const std::string& text) override;
    void SetEvalText(const std::string& text) override;
    void SetHintText(const std::string& text, THintKind kind) override;
    std::string UNameText() const override;
    void SetUNameText(const std::string& text) override;
    void FocusUName() override;
    std::string UFormulaText() const override;
    void SetUFormulaText(const std::string& text) override;
    void FocusUFormula() override;
    void SetScoreCell(int32_t row, const std::string& text) override;
    void ShowModeControls(TQuestionType questionType) override;
    void SetAnswerReadOnly(bool readOnly) override;
    void SetStatusText(const std::string& text) override;
    void SetPractiseEnabled(bool enabled) override;
    void ShowInformation(const std::string& title, const std::string& text,
                         const std::string& detail) override;

private:
    // Frame, icon, scaling, fonts, grid, keyboard, accessibility and connections.
    void SetUpForm();
    // The density the form is drawn at: the screen's, or less where the window
    // would not fit on the screen (screen_fit.h).
    double FormDpi() const;
    void SetUpStatusBar();
    void ScaleToDensity(double dpi);
    void SetUpFonts(double dpi);
    void SetUpGrid(double dpi);
    void SetUpKeyboard();
    void ConnectHandlers();
    // Makes the hint line tall enough for its text, and the window tall
    // enough for the hint line.
    void FitHintLine();

    // Shows a text in the help window, made on first use.
    void ShowHelpWindow(const QString& text);

    std::string installedFolder_;        // where catalogues not in the current folder are read
    std::string catalogueFolder_ = ".";  // the folder the catalogues were read from
    TfHelp* help_ = nullptr;             // the help window, owned by the window
    std::unique_ptr<Ui::TfCompounds> ui_;
    // The history file; none where no folder is given for it. Made before the
    // session, which records into it, and kept after it.
    std::unique_ptr<THistoryFile> history_;
    QLabel* laStatus_ = nullptr;  // the status bar's text, owned by the status bar
    TSession session_;
    int hintHeight_ = 0;  // the hint line's height as the form gives it, scaled
    int hintMargin_ = 0;  // the room kept below a hint line grown taller, scaled
};

}  // namespace saltwise
