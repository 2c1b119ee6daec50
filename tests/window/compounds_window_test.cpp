// The main window driven through its real widgets: the state after start, the
// mode switches, whole exercises in both modes, the keyboard and the names
// that screen readers read.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "nomenclature/spoken.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/text.h"

namespace saltwise::test {

namespace {

// Row order of the score grid, from top to bottom. ScoreColumn reads the values beside these
// titles in the same order, so a list such as 3, 2, 1, 67% in the tests means three asked, two
// right, one false and the share that was right.
const QStringList ExpectedScoreTitles = {"Questions", "Correct", "False", "Success"};

// The window's controls, found by their names as a user's tools would.
struct TControls {
    // Looks every control up once, so a test stops on entry if one is missing. The pointers belong
    // to the window and hold no longer than it does; a test that builds its own window needs its
    // own TControls.
    explicit TControls(QWidget* window)
        : laFormula(Find<QLabel>(window, "laFormula")),
          laName(Find<QLabel>(window, "laName")),
          Label1(Find<QLabel>(window, "Label1")),
          edFormula(Find<QLineEdit>(window, "edFormula")),
          edName(Find<QLineEdit>(window, "edName")),
          edUName(Find<QLineEdit>(window, "edUName")),
          edUFormula(Find<QLineEdit>(window, "edUFormula")),
          edEval(Find<QLineEdit>(window, "edEval")),
          laHint(Find<QLabel>(window, "laHint")),
          sgEval(Find<QTableWidget>(window, "sgEval")),
          btQuestion(Find<QPushButton>(window, "btQuestion")),
          mFileName(Find<QAction>(window, "mFileName")),
          mFileFormula(Find<QAction>(window, "mFileFormula")),
          mFilePractise(Find<QAction>(window, "mFilePractise")),
          mFileExit(Find<QAction>(window, "mFileExit")),
          laStatus(Find<QLabel>(window, "laStatus")) {}

    // Static, so that a test can also fetch a control that has no field here, as practiseWeakSpots
    // and secondTry do for their menu actions.
    template <typename T>
    static T* Find(QWidget* window, const char* name) {
        // findChild matches the C++ type as well as the object name, so giving a control another
        // name or turning it into another widget class ends in the branch below.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            // QVERIFY cannot serve here, since it leaves the function with a plain return and this
            // one has to return a pointer. qFatal ends the whole run and names the control, where
            // a null pointer would crash later without saying which one was absent.
            qFatal("control %s is missing", name);
        }
        return found;
    }

    // Returns the four values as shown, padding included, so expected values need their leading
    // spaces. item() gives null for a cell that was never filled, so the window has to put an item
    // in each cell even while the score is blank.
    QStringList ScoreColumn() const {
        QStringList column;
        for (int row = 0; row < 4; ++row) {
            column << sgEval->item(row, 1)->text();
        }
        return column;
    }

    QLabel* laFormula;
    QLabel* laName;
    QLabel* Label1;
    // In name mode the question stands in edFormula and the answer goes into edUName; in formula
    // mode they are edName and edUFormula. edEval and laHint serve both modes.
    QLineEdit* edFormula;
    QLineEdit* edName;
    QLineEdit* edUName;
    QLineEdit* edUFormula;
    QLineEdit* edEval;
    QLabel* laHint;
    QTableWidget* sgEval;
    QPushButton* btQuestion;
    QAction* mFileName;
    QAction* mFileFormula;
    QAction* mFilePractise;
    QAction* mFileExit;
    QLabel* laStatus;
};

// Before the first evaluation the cells are blank, not zero; a padded "    0" appears only once
// something has been counted.
const QStringList EmptyScore = {"", "", "", ""};

// A fixture name with lithium in place of its positive ion, or sodium in
// place of lithium: a false answer that reads back as another ion.
QString WithAnotherPositiveIon(const QString& name) {
    // The positive ion is the text before the first space: "sodium chloride" gives "sodium" and
    // becomes "lithium chloride", while "lithium chloride" becomes "sodium chloride". The result
    // therefore differs from the name passed in.
    const QString positive = name.section(QLatin1Char(' '), 0, 0);
    const QString other = positive == QStringLiteral("lithium") ? QStringLiteral("sodium")
                                                                : QStringLiteral("lithium");
    // mid() starts at the space itself, so the separator is kept and none has to be added.
    return other + name.mid(positive.size());
}

// Presses the button until the exercise ends, answering nothing.
void RunToEnd(const TControls& c) {
    // The answer to the closing box has to be queued before the presses: a modal box holds up the
    // very click that opens it, so code after that click would come too late to close it.
    TModalAnswers answers;
    TBoxSeen end;
    answers.Then(AnswerBox(&end));
    // The limit stops the loop if the button never goes grey. An exercise of 20 takes at most 40
    // presses from the start, one to bring up each question and one to answer it, so 200 leaves
    // ample room.
    for (int press = 0; press < 200 && c.btQuestion->isEnabled(); ++press) {
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
    }
    // A failed check returns from this helper and not from the test that called it, which is why
    // modeSwitch looks at the disabled button again for itself.
    QVERIFY(end.Shown);
    QCOMPARE(answers.Unexpected(), 0);
}

}  // namespace

// Each private slot is a test of its own, and a slot ending in _data supplies the rows for the
// slot it is named after. The tests take Window() to be in its start state on entry and do not put
// it back afterwards. Because Q_OBJECT stands in a .cpp file, the generated .moc has to be
// included after the class.
class TWindowTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void opensInNameModeReadyToStart() {
        const TControls c(&Window());
        QCOMPARE(Window().windowTitle(), QStringLiteral("Mineral chemistry"));
        VerifyModeControls(Window(), TQuestionType::FindName);
        QCOMPARE(c.laFormula->text(), QStringLiteral("What is the name of"));
        QCOMPARE(c.laName->text(), QStringLiteral("What is the formula of"));
        QCOMPARE(c.Label1->text(), QStringLiteral("Your answer"));
        QCOMPARE(c.edFormula->text(), QString());
        QCOMPARE(c.edUName->text(), QString());
        QCOMPARE(c.edEval->text(), QString());
        QCOMPARE(c.laHint->text(), QString());
        QCOMPARE(c.ScoreColumn(), EmptyScore);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(c.sgEval->item(row, 0)->text(), ExpectedScoreTitles[row]);
        }
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Start"));
        QVERIFY(c.btQuestion->isEnabled());
        // Five ions of each sign give at most 25 pairs, which leaves room for the 20 questions
        // without a repeat that the whole-exercise tests insist on. A smaller catalogue in the
        // fixture would break those tests.
        QCOMPARE(Window().State().PositiveIons().size(), size_t{5});
        QCOMPARE(Window().State().NegativeIons().size(), size_t{5});
        QCOMPARE(Window().State().QuestionsOption, 20);
    }

    void questionBoxesAreReadOnlyAndOutOfTheTabChain() {
        const TControls c(&Window());
        for (QLineEdit* shown : {c.edFormula, c.edName, c.edEval}) {
            QVERIFY(shown->isReadOnly());
            // TabFocus is one bit of the policy and StrongFocus contains it, so both are ruled
            // out, while focus by a click stays allowed.
            QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));
        }
        QVERIFY(!c.edUName->isReadOnly());
        QVERIFY(!c.edUFormula->isReadOnly());
        QCOMPARE(c.sgEval->editTriggers(), QAbstractItemView::NoEditTriggers);
        // nextInFocusChain gives the very next widget, even one that takes no focus. The answer
        // box must therefore follow the button directly, with nothing in between.
        QCOMPARE(c.btQuestion->nextInFocusChain(), c.edUName);
    }

    void frameHasNoMaximiseButton() {
        const Qt::WindowFlags flags = Window().windowFlags();
        // A missing maximise flag alone would also pass if the window had lost its other hints, so
        // the three checks below make sure that the remaining frame buttons are still asked for.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    void modeSwitch_data() {
        // The wording of this column steers the test, which looks for "ended" at the start and
        // "formula mode" at the end. A new row has to keep to these patterns. The mode travels as
        // an int and is cast back in the test.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("modeNumber");
        QTest::newRow("name mode chosen again at once") << "fresh" << int(TQuestionType::FindName);
        QTest::newRow("formula mode at once") << "fresh" << int(TQuestionType::FindFormula);
        QTest::newRow("name mode while a question waits")
            << "asking" << int(TQuestionType::FindName);
        QTest::newRow("formula mode while a question waits")
            << "asking" << int(TQuestionType::FindFormula);
        QTest::newRow("name mode after an evaluation")
            << "evaluated" << int(TQuestionType::FindName);
        QTest::newRow("formula mode after an evaluation")
            << "evaluated" << int(TQuestionType::FindFormula);
        QTest::newRow("name mode after the end") << "ended" << int(TQuestionType::FindName);
        QTest::newRow("formula mode after the end") << "ended" << int(TQuestionType::FindFormula);
        QTest::newRow("name mode after the end in formula mode")
            << "ended in formula mode" << int(TQuestionType::FindName);
    }

    void modeSwitch() {
        const TControls c(&Window());
        QFETCH(QString, before);
        QFETCH(int, modeNumber);
        const auto mode = static_cast<TQuestionType>(modeNumber);
        // The preparation builds up in steps: "fresh" skips them all, "asking" stops with a
        // question waiting, "evaluated" adds one more press, and the "ended" rows run on to the
        // closing box. Formula mode has to be chosen before the first press, since a switch later
        // would drop the exercise.
        if (before.endsWith(QStringLiteral("formula mode"))) {
            c.mFileFormula->trigger();
        }
        if (before != QStringLiteral("fresh")) {
            QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            const bool formulaMode = before.endsWith(QStringLiteral("formula mode"));
            // Leaves a letter in the answer box. Without it the box would be empty anyway, and the
            // later check that a switch clears it would prove nothing for the rows where the
            // question still waits.
            QTest::keyClicks(formulaMode ? c.edUFormula : c.edUName, QStringLiteral("x"));
        }
        if (before == QStringLiteral("evaluated")) {
            QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            QCOMPARE(c.btQuestion->text(), QStringLiteral("Question"));
        }
        if (before.startsWith(QStringLiteral("ended"))) {
            RunToEnd(c);
            QVERIFY(!c.btQuestion->isEnabled());
        }

        (mode == TQuestionType::FindName ? c.mFileName : c.mFileFormula)->trigger();

        VerifyModeControls(Window(), mode);
        // Picks the pair of boxes of the mode switched to, not of the mode left behind; in half of
        // the rows the two differ.
        QLineEdit* question = mode == TQuestionType::FindName ? c.edFormula : c.edName;
        QLineEdit* answer = mode == TQuestionType::FindName ? c.edUName : c.edUFormula;
        QCOMPARE(question->text(), QString());
        QCOMPARE(answer->text(), QString());
        QCOMPARE(c.edEval->text(), QString());
        QCOMPARE(c.laHint->text(), QString());
        QCOMPARE(c.ScoreColumn(), EmptyScore);
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Start"));
        QVERIFY(c.btQuestion->isEnabled());
        QVERIFY(!answer->isReadOnly());
        QCOMPARE(c.laStatus->text(), QString());
        QCOMPARE(Window().State().QuestionType, mode);

        // The next press starts a new exercise: its first question counts as 1.
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QVERIFY(!question->text().isEmpty());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        // A count carried over would show here: after one evaluation it would read 2, and after a
        // finished exercise 21.
        QCOMPARE(c.sgEval->item(0, 1)->text(), QStringLiteral("    1"));
    }

    // A whole exercise of 20 questions in find-the-name mode, typed and pressed through the
    // widgets; every third answer is wrong. Odd answers are sent by a click,
    // even ones by Enter in the answer box.
    void wholeExerciseFindingNames() {
        const TControls c(&Window());
        QSet<QString> asked;
        QStringList review;
        TModalAnswers answers;
        TBoxSeen end;
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
            QVERIFY(c.edUName->hasFocus());
            QCOMPARE(c.edUName->text(), QString());
            QCOMPARE(c.edEval->text(), QString());
            QCOMPARE(c.laHint->text(), QString());
            // The shown formula is the key to the fixture's own catalogue, so the expected name
            // comes from there and not from the window's state. A formula the catalogue does not
            // know fails with its text.
            const QString shown = c.edFormula->text();
            const auto compound = CompoundsByShownFormula().find(shown);
            QVERIFY2(compound != CompoundsByShownFormula().end(), qPrintable(shown));
            QVERIFY2(!asked.contains(shown), qPrintable(shown + " asked twice"));
            asked.insert(shown);

            const QString name = compound->second.Name;
            // Questions 3, 6, 9, 12, 15 and 18 are answered falsely. That makes 6 false and 14
            // right of 20, or 70%, as checked after the loop. The last answer is a right one.
            const bool correct = question % 3 != 0;
            const QString typed = correct ? name : WithAnotherPositiveIon(name);
            QTest::keyClicks(c.edUName, typed);
            if (!correct) {
                // Built in the order asked and in the exact form of the closing box, since both
                // are compared as one text at the end.
                review << shown + QStringLiteral(" \u2014 your answer: ") + typed +
                              QStringLiteral(" \u2014 correct: ") + name;
            }
            // The press that sends answer 20 also opens the closing box and does not return until
            // that is closed, so the reply is queued just before it. Queued earlier, it could hide
            // a box that comes too soon.
            if (question == 20) {
                answers.Then(AnswerBox(&end));
            }
            if (question % 2 == 1) {
                QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            } else {
                QTest::keyClick(c.edUName, Qt::Key_Return);
            }

            QCOMPARE(c.edEval->text(), correct ? QStringLiteral("This is correct.")
                                               : QStringLiteral("False! Correct is: ") + name);
            // Compares two truth values: a false answer must bring a hint and a right one none.
            // That holds because the right answers are typed exactly as the catalogue has them;
            // one that needs tidying gets a note, as hintLineShowsTheNoteAndTheHint shows.
            QCOMPARE(c.laHint->text().isEmpty(), correct);
            QCOMPARE(c.sgEval->item(0, 1)->text(), QString::number(question).rightJustified(5));
            if (question == 3) {
                // Two right out of three is 66.7%, so this row pins down rounding to the nearest
                // whole number; cutting off would give 66%.
                QCOMPARE(c.ScoreColumn(), QStringList({"    3", "    2", "    1", "  67%"}));
            }
            // After the last answer there is no further question to ask for: the button is
            // disabled and the loop must not press it again.
            if (question < 20) {
                QCOMPARE(c.btQuestion->text(), QStringLiteral("Question"));
                QVERIFY(c.btQuestion->hasFocus());
                QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            }
        }
        QCOMPARE(c.ScoreColumn(), QStringList({"   20", "   14", "    6", "  70%"}));
        QVERIFY(end.Shown);
        QCOMPARE(end.Title, QStringLiteral("Ionic compounds"));
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated...\n14 of 20 correct (70%)"));
        // The weak spots first, then a blank line and the false answers.
        QVERIFY2(end.Detail.startsWith(QStringLiteral("Weak spots:\n")), qPrintable(end.Detail));
        // Takes everything after the first blank line, which is the list of false answers without
        // the weak spots before it. The parts must be split by exactly one empty line for this to
        // match.
        QCOMPARE(end.Detail.section(QStringLiteral("\n\n"), 1), review.join(QLatin1Char('\n')));
        QVERIFY(end.DetailVisible);
        QCOMPARE(end.Icon, QMessageBox::Information);
        QCOMPARE(end.Format, Qt::PlainText);
        QCOMPARE(end.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!c.btQuestion->isEnabled());
        // At the end the caption stays at "Answer" and does not turn to "Question", as it does
        // after the earlier answers.
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(answers.Unexpected(), 0);

        // A disabled button ignores the keyboard as well.
        QTest::keyClick(c.edUName, Qt::Key_Return);
        QCOMPARE(c.sgEval->item(0, 1)->text(), QStringLiteral("   20"));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A whole exercise in find-the-formula mode: the typed formula comes back with subscript
    // digits, right or wrong.
    void wholeExerciseFindingFormulas() {
        const TControls c(&Window());
        c.mFileFormula->trigger();
        QSet<QString> asked;
        TModalAnswers answers;
        TBoxSeen end;
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            QVERIFY(c.edUFormula->hasFocus());
            const QString shown = c.edName->text();
            const auto compound = CompoundsByName().find(shown);
            QVERIFY2(compound != CompoundsByName().end(), qPrintable(shown));
            QVERIFY2(!asked.contains(shown), qPrintable(shown + " asked twice"));
            asked.insert(shown);

            const TCompound& expected = compound->second;
            // Questions 4, 8, 12, 16 and 20 are false, so 15 of 20 are right, or 75%. Here the
            // exercise ends on a false answer, where the test for names ends on a right one.
            const bool correct = question % 4 != 0;
            // A formula starts with a capital, so lower case makes it false while its letters and
            // digits stay the same: "NaCl" becomes "nacl". That is what brings up the hint about
            // letter case below.
            const QString typed = correct ? expected.Formula : expected.Formula.toLower();
            QTest::keyClicks(c.edUFormula, typed);
            if (question == 20) {
                answers.Then(AnswerBox(&end));
            }
            // Key_Return is the main key and Key_Enter the one on the number pad, which Qt reports
            // with the keypad modifier. Odd questions use the first and even ones the second, so
            // both must send the answer.
            QTest::keyClick(c.edUFormula, question % 2 == 0 ? Qt::Key_Enter : Qt::Key_Return,
                            question % 2 == 0 ? Qt::KeypadModifier : Qt::NoModifier);

            QCOMPARE(c.edUFormula->text(), WithSubscripts(typed));
            QCOMPARE(c.edEval->text(),
                     correct ? QStringLiteral("This is correct.")
                             : QStringLiteral("False! Correct is: ") + expected.ShownFormula);
            QVERIFY2(correct ? c.laHint->text().isEmpty()
                             : c.laHint->text().startsWith(QStringLiteral("letter case counts: ")),
                     qPrintable(c.laHint->text()));
            if (question < 20) {
                QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            }
        }
        QCOMPARE(c.ScoreColumn(), QStringList({"   20", "   15", "    5", "  75%"}));
        QVERIFY(end.Shown);
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated...\n15 of 20 correct (75%)"));
        QVERIFY(!c.btQuestion->isEnabled());
        QCOMPARE(answers.Unexpected(), 0);
    }

    // The keyboard alone: type, Enter, Enter, type, Enter... Keys go to the
    // widget that has the focus, wherever the window put it.
    void keyboardAloneRunsAnExercise_data() {
        QTest::addColumn<int>("buttonKey");
        QTest::newRow("Return on the button") << int(Qt::Key_Return);
        QTest::newRow("Enter on the button") << int(Qt::Key_Enter);
        QTest::newRow("Space on the button") << int(Qt::Key_Space);
    }

    void keyboardAloneRunsAnExercise() {
        const TControls c(&Window());
        QFETCH(int, buttonKey);
        // Looks up the focus anew at each press, so a window that puts it in the wrong place gets
        // the key in the wrong widget and the checks after it fail. A failed check in here leaves
        // the lambda, not the test.
        const auto press = [&](int key) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        // Sets the starting point by hand, so the test does not depend on which widget has the
        // focus when the window opens.
        c.btQuestion->setFocus();
        press(buttonKey);
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(QApplication::focusWidget(), c.edUName);
        for (int question = 1; question <= 3; ++question) {
            const QString name = CompoundsByShownFormula().at(c.edFormula->text()).Name;
            QTest::keyClicks(QApplication::focusWidget(), name);
            press(Qt::Key_Return);
            QCOMPARE(c.edEval->text(), QStringLiteral("This is correct."));
            QCOMPARE(QApplication::focusWidget(), c.btQuestion);
            press(buttonKey);
            QCOMPARE(QApplication::focusWidget(), c.edUName);
        }
        // Row 1 counts the right answers. The last press has already brought up a fourth question,
        // which must not count until it is answered.
        QCOMPARE(c.sgEval->item(1, 1)->text(), QStringLiteral("    3"));
    }

    void returnElsewhereDoesNothing() {
        const TControls c(&Window());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        const QString shown = c.edFormula->text();
        // A question is waiting, so any Return that found its way to the button would send an
        // empty answer and change the caption. The key goes to each of these widgets and to the
        // window itself.
        for (QWidget* other : std::initializer_list<QWidget*>{c.edEval, c.edFormula, c.sgEval}) {
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Return);
            QTest::keyClick(&Window(), Qt::Key_Return);
        }
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(c.edFormula->text(), shown);
        QCOMPARE(c.edEval->text(), QString());
        // Qt dialogs press a default or auto-default button on Return wherever the focus is. With
        // both off, Return works from the answer box and from the focused button alone.
        QVERIFY(!c.btQuestion->autoDefault());
        QVERIFY(!c.btQuestion->isDefault());
    }

    void accessibleNamesAndBuddies() {
        const TControls c(&Window());
        const auto name = [](QObject* object) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
            // An object without an accessible interface yields an empty name, so the comparison
            // fails with a message and does not crash.
            return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
        };
        QCOMPARE(name(c.edFormula), QStringLiteral("Formula"));
        QCOMPARE(name(c.edName), QStringLiteral("Name"));
        QCOMPARE(name(c.edUName), QStringLiteral("Your answer"));
        QCOMPARE(name(c.edUFormula), QStringLiteral("Your answer"));
        QCOMPARE(name(c.edEval), QStringLiteral("Evaluation"));
        QCOMPARE(name(c.laHint), QStringLiteral("Hint"));
        QCOMPARE(name(c.sgEval), QStringLiteral("Score"));
        QCOMPARE(name(c.btQuestion), QStringLiteral("Start"));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        // The spoken name of the button has to follow its caption; a fixed accessible name would
        // pass the check before the click and fail this one.
        QCOMPARE(name(c.btQuestion), QStringLiteral("Answer"));

        // Sends an empty answer so that the grid has a value to read; before an evaluation the
        // value cells are blank.
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(c.sgEval);
        QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("Questions"));
        QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("    1"));

        QCOMPARE(c.laFormula->buddy(), c.edFormula);
        QCOMPARE(c.laName->buddy(), c.edName);
        QCOMPARE(c.Label1->buddy(), c.edUName);
        c.mFileFormula->trigger();
        // One label serves both answer boxes, so its buddy has to move with the mode. laFormula
        // and laName each stay with a single box.
        QCOMPARE(c.Label1->buddy(), c.edUFormula);
    }

    // The question, the correction and the hint describe themselves in their
    // spoken form, each formula spelt out; their names and texts stay.
    void accessibleDescriptionsSpellTheFormulas() {
        const TControls c(&Window());
        const auto description = [](QObject* object) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
            return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
        };
        const auto spoken = [](const QString& text) {
            // The expectation comes from SpokenText itself. The test thus shows that the window
            // hands out the spoken form, not that the form is worded well.
            return ToQString(SpokenText(text.toStdString()));
        };
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        const QString formula = c.edFormula->text();
        // Makes the next comparison worth something: if the spoken form equalled the formula, a
        // window that never spelt it out would pass too.
        QVERIFY(spoken(formula) != formula);
        QCOMPARE(description(c.edFormula), spoken(formula));
        QTest::keyClicks(c.edUName, QStringLiteral("nothing of the kind"));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        // In name mode the correction holds a name and no formula, so its spoken form is the text
        // itself. The formula mode part further down covers the case where the two differ.
        QCOMPARE(description(c.edEval), c.edEval->text());
        QVERIFY(!c.laHint->text().isEmpty());
        QCOMPARE(description(c.laHint), spoken(c.laHint->text()));
        const auto name = [](QObject* object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QCOMPARE(name(c.edFormula), QStringLiteral("Formula"));
        QCOMPARE(name(c.laHint), QStringLiteral("Hint"));

        c.mFileFormula->trigger();
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(description(c.edName), c.edName->text());
        QTest::keyClicks(c.edUFormula, QStringLiteral("Xx"));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        const QString correction = c.edEval->text();
        QVERIFY(spoken(correction) != correction);
        QCOMPARE(description(c.edEval), spoken(correction));
    }

    // File, "Practise weak spots" beside "Practise mistakes", enabled with
    // it, starts a round at once.
    void practiseWeakSpots() {
        const TControls c(&Window());
        auto* weak = TControls::Find<QAction>(&Window(), "mFilePractiseWeak");
        QVERIFY(!weak->isEnabled());
        const QList<QAction*> items =
            Window().findChild<QMenu*>(QStringLiteral("mFile"))->actions();
        // The position counts separators as well, so nothing may be put between the two entries.
        QCOMPARE(items.indexOf(weak), items.indexOf(c.mFilePractise) + 1);
        TModalAnswers answers;
        TBoxSeen end;
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        // The counter runs over presses, not questions: 20 answers and 19 steps to the next
        // question make 39 passes. The first pass is the answer to question 1, left empty, and the
        // later answers are right, so exactly one is false.
        for (int question = 1; c.btQuestion->isEnabled(); ++question) {
            if (c.btQuestion->text() == QStringLiteral("Answer")) {
                const QString name = CompoundsByShownFormula().at(c.edFormula->text()).Name;
                QTest::keyClicks(c.edUName, question == 1 ? QString() : name);
                // The status line tells when the last question is up, because the loop counter
                // cannot. The closing box is then queued just ahead of the press that opens it.
                if (c.laStatus->text() == QStringLiteral("Question 20 of 20")) {
                    answers.Then(AnswerBox(&end));
                }
            }
            QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        }
        QVERIFY(end.Shown);
        // The one false answer was empty, which is counted under "other". A second false answer,
        // or another kind of mistake, would change this beginning.
        QVERIFY2(end.Detail.startsWith(QStringLiteral("Weak spots:\nother: 1\n")),
                 qPrintable(end.Detail));
        QVERIFY(weak->isEnabled());
        weak->trigger();
        QVERIFY(c.btQuestion->isEnabled());
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        // The length of the round is left open here; the test settles for a round having started
        // at its first question.
        QVERIFY(c.laStatus->text().startsWith(QStringLiteral("Question 1 of ")));
        // Whatever state the two entries take once a round is running, it has to be the same for
        // both.
        QCOMPARE(weak->isEnabled(), c.mFilePractise->isEnabled());
        QCOMPARE(answers.Unexpected(), 0);
    }

    // Options, "Second try": checkable, off at start; on, a false answer is
    // answered once more before its correction.
    void secondTry() {
        const TControls c(&Window());
        auto* option = TControls::Find<QAction>(&Window(), "mOptionsSecondTry");
        QVERIFY(option->isCheckable());
        QVERIFY(!option->isChecked());
        option->trigger();
        QVERIFY(option->isChecked());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        const QString name = CompoundsByShownFormula().at(c.edFormula->text()).Name;
        QTest::keyClicks(c.edUName, WithAnotherPositiveIon(name));
        QTest::keyClick(c.edUName, Qt::Key_Return);
        QCOMPARE(c.edEval->text(), QStringLiteral("Not right yet: try once more."));
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer again"));
        QVERIFY(!c.edUName->isReadOnly());
        QCOMPARE(Window().focusWidget(), c.edUName);
        // The hint after the first try must not give the answer away, and the score must not move
        // yet, since the question is still open.
        QVERIFY2(!c.laHint->text().endsWith(name), qPrintable(c.laHint->text()));
        QCOMPARE(c.ScoreColumn(), EmptyScore);
        // setText replaces what the box holds; keyClicks would add the name behind any text left
        // from the first try.
        c.edUName->setText(name);
        QTest::keyClick(c.edUName, Qt::Key_Return);
        QCOMPARE(c.edEval->text(), QStringLiteral("This is correct."));
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Question"));
        // The question counts once and as right: the first, false try leaves no trace in the
        // score.
        QCOMPARE(c.ScoreColumn(), QStringList({"    1", "    1", "    0", " 100%"}));

        // Switched off in the middle of the exercise, the option has to take effect with the next
        // question, where a false answer goes straight to its correction.
        option->trigger();
        QVERIFY(!option->isChecked());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QTest::keyClicks(c.edUName, QStringLiteral("nothing"));
        QTest::keyClick(c.edUName, Qt::Key_Return);
        QVERIFY(c.edEval->text().startsWith(QStringLiteral("False! Correct is: ")));
    }

    // An exercise of 20 with two false answers, its review, the way on in the
    // status bar, and a practice round of the two answered right.
    void reviewAndPractiseMistakes() {
        const TControls c(&Window());
        QCOMPARE(c.mFilePractise->text(), QStringLiteral("&Practise mistakes"));
        QVERIFY(!c.mFilePractise->isEnabled());
        QVERIFY(Window().statusBar()->isVisible());
        QCOMPARE(c.laStatus->textFormat(), Qt::PlainText);
        QCOMPARE(c.laStatus->text(), QString());

        TModalAnswers answers;
        TBoxSeen end;
        QStringList missed;
        QStringList review;
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            QCOMPARE(c.laStatus->text(), QStringLiteral("Question %1 of 20").arg(question));
            QVERIFY(!c.mFilePractise->isEnabled());
            const QString shown = c.edFormula->text();
            const QString name = CompoundsByShownFormula().at(shown).Name;
            // Two kinds of mistake: question 4 is left empty, which the review shows as "(no
            // answer)", and question 11 gets a surplus "e". The other 18 are right, which gives
            // 90%.
            const QString typed = question == 4 ? QString() : question == 11 ? name + "e" : name;
            if (typed != name) {
                missed << shown;
                review << shown + QStringLiteral(" \u2014 your answer: ") +
                              (typed.isEmpty() ? QStringLiteral("(no answer)") : typed) +
                              QStringLiteral(" \u2014 correct: ") + name;
            }
            QTest::keyClicks(c.edUName, typed);
            if (question == 20) {
                answers.Then(AnswerBox(&end));
            }
            QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            if (question < 20) {
                // The number stays the same after the evaluation and moves on with the press that
                // brings the next question.
                QCOMPARE(c.laStatus->text(), QStringLiteral("Question %1 of 20").arg(question));
                QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            }
        }
        QVERIFY(end.Shown);
        QCOMPARE(end.Title, QStringLiteral("Ionic compounds"));
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated...\n18 of 20 correct (90%)"));
        // The weak spots first, then a blank line and the false answers.
        QVERIFY2(end.Detail.startsWith(QStringLiteral("Weak spots:\n")), qPrintable(end.Detail));
        QCOMPARE(end.Detail.section(QStringLiteral("\n\n"), 1), review.join(QLatin1Char('\n')));
        QVERIFY(end.DetailVisible);
        // Two short lines fit the box. The lines of aLongReviewStaysOnTheScreen are the opposite
        // case and do scroll.
        QVERIFY(!end.DetailScrollsSideways);
        QCOMPARE(end.Format, Qt::PlainText);
        QCOMPARE(end.Icon, QMessageBox::Information);
        QCOMPARE(c.sgEval->rowCount(), 4);

        // Belongs to the end of the practice round. After this first exercise there are still
        // mistakes to practise, so the status line offers that way as well.
        const QString startAgain = QStringLiteral(
            "Choose Find compound name or Find compound formula in the File menu to start again.");
        QCOMPARE(c.laStatus->text(),
                 QStringLiteral("Start again from the File menu: Find compound name or formula, "
                                "or Practise mistakes."));
        QVERIFY(!c.btQuestion->isEnabled());
        QVERIFY(c.edUName->isReadOnly());
        QVERIFY(c.mFilePractise->isEnabled());

        // The round starts at once with the two missed, each once.
        c.mFilePractise->trigger();
        QCOMPARE(c.ScoreColumn(), EmptyScore);
        QSet<QString> practised;
        for (int question = 1; question <= 2; ++question) {
            QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
            QVERIFY(c.btQuestion->isEnabled());
            QVERIFY(!c.edUName->isReadOnly());
            // The window's focus, whether or not it is active again after the box.
            QCOMPARE(Window().focusWidget(), c.edUName);
            QCOMPARE(c.laStatus->text(), QStringLiteral("Question %1 of 2").arg(question));
            const QString shown = c.edFormula->text();
            // This check, the one for repeats below and the total of 2 in the status line together
            // show that the round holds exactly the two missed compounds.
            QVERIFY2(missed.contains(shown), qPrintable(shown));
            QVERIFY2(!practised.contains(shown), qPrintable(shown + " asked twice"));
            practised.insert(shown);
            QTest::keyClicks(c.edUName, CompoundsByShownFormula().at(shown).Name);
            if (question == 2) {
                answers.Then(AnswerBox(&end));
            }
            QTest::keyClick(c.edUName, Qt::Key_Return);
            QCOMPARE(c.edEval->text(), QStringLiteral("This is correct."));
            if (question == 1) {
                QTest::mouseClick(c.btQuestion, Qt::LeftButton);
            }
        }
        QCOMPARE(c.ScoreColumn(), QStringList({"    2", "    2", "    0", " 100%"}));
        // The same record is used for both boxes, and its Shown is still true from the first one.
        // The new text is what shows that the second box came.
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated...\n2 of 2 correct (100%)"));
        // Without a false answer there are no details at all, not even the heading for weak spots,
        // and nothing is left to practise, so the menu entry goes grey again.
        QCOMPARE(end.Detail, QString());
        QVERIFY(!c.mFilePractise->isEnabled());
        QCOMPARE(c.laStatus->text(), startAgain);
        QVERIFY(c.edUName->isReadOnly());
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(answers.Pending(), 0);

        // A mode unlocks the answer box again.
        c.mFileName->trigger();
        QVERIFY(!c.edUName->isReadOnly());
        QCOMPARE(c.laStatus->text(), QString());
    }

    // A review of 500 long lines, some of them looking like markup, keeps the
    // box on the screen and shows every line as plain text.
    void aLongReviewStaysOnTheScreen() {
        QStringList lines;
        for (int line = 1; line <= 500; ++line) {
            lines << QStringLiteral("<b>NaCl</b> %1 \u2014 your answer: ").arg(line) +
                         QString(150, QLatin1Char('x')) +
                         QStringLiteral(" \u2014 correct: sodium chloride");
        }
        TModalAnswers answers;
        TBoxSeen seen;
        answers.Then(AnswerBox(&seen));
        // Calls the window's message function directly, because exercises here have 20 questions
        // and could not fill 500 lines.
        Window().ShowInformation("Ionic compounds", "Exercise terminated...\n0 of 500 correct (0%)",
                                 ToStdString(lines.join(QLatin1Char('\n'))));
        QVERIFY(seen.Shown);
        // Read as markup, the <b> tags would be gone from the shown text, so an exact match shows
        // that they were kept as characters.
        QCOMPARE(seen.Detail, lines.join(QLatin1Char('\n')));
        QVERIFY(seen.DetailVisible);
        QVERIFY(seen.DetailScrollsSideways);
        QVERIFY2(
            seen.Size.width() <= seen.Screen.width() && seen.Size.height() <= seen.Screen.height(),
            qPrintable(QStringLiteral("%1x%2 on %3x%4")
                           .arg(seen.Size.width())
                           .arg(seen.Size.height())
                           .arg(seen.Screen.width())
                           .arg(seen.Screen.height())));
    }

    // Catalogue texts with bytes a screen obeys (a right-to-left override, a
    // tab, ESC, BEL, BS) are shown with U+FFFD in their place, in both modes.
    void controlBytesAreShownNeutralised() {
        // The files are written before the window below is created, so that it finds this
        // catalogue. The fixture's own window already has its five ions of each sign and is of no
        // use here.
        TWorkFolder folder;
        // The positive ion goes into anions.txt and the negative one into cations.txt; keep each
        // row with its file, whatever the file names suggest. In a C++ literal a \x escape takes
        // in every hex digit that follows, so the next character must not be a digit or a letter
        // from a to f; here it is "[" and, in the other file, "o".
        folder.Write(QStringLiteral("anions.txt"),
                     "* M\n" + Row("Na\u202E", "so\x1b[2Jdium", "+1") + "\n");
        folder.Write(QStringLiteral("cations.txt"),
                     "* B\n" + Row("Cl\tX", "chl\x07or\bide", "-1") + "\n");
        TfCompounds window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TControls c(&window);
        // Each control character is replaced by one mark and the rest stays: of the ESC sequence,
        // "[2J" remains as plain text.
        const QString name = QStringLiteral("so\uFFFD[2Jdium chl\uFFFDor\uFFFDide");

        TModalAnswers answers;
        TBoxSeen end;
        // One ion of each sign makes a single compound, so an exercise has one question and its
        // first answer already opens the closing box. Two replies are queued, one for each mode.
        answers.Then(AnswerBox(&end)).Then(AnswerBox(&end));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edFormula->text(), QStringLiteral("Na\uFFFDCl\uFFFDX"));
        QTest::keyClicks(c.edUName, QStringLiteral("wrong"));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edEval->text(), "False! Correct is: " + name);
        // The hint's working names the same ions.
        QVERIFY2(c.laHint->text().contains(name), qPrintable(c.laHint->text()));
        for (const QString& raw : {QStringLiteral("\x1b"), QStringLiteral("\t"),
                                   QStringLiteral("\u202E"), QStringLiteral("\x07")}) {
            QVERIFY(!c.laHint->text().contains(raw));
        }

        c.mFileFormula->trigger();
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edName->text(), name);
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edEval->text(), QStringLiteral("False! Correct is: Na\uFFFDCl\uFFFDX"));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // The hint line: a note under an answer accepted once brought to form, a
    // hint under a false one, plain text, emptied when the next question comes.
    void hintLineShowsTheNoteAndTheHint() {
        const TControls c(&Window());
        QCOMPARE(c.laHint->textFormat(), Qt::PlainText);
        QVERIFY(c.laHint->wordWrap());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        const TCompound first = CompoundsByShownFormula().at(c.edFormula->text());
        // Capitals and two trailing spaces differ from the catalogue in form alone, so the answer
        // is accepted and the note gives the proper spelling.
        QTest::keyClicks(c.edUName, first.Name.toUpper() + QStringLiteral("  "));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edEval->text(), QStringLiteral("This is correct."));
        QCOMPARE(c.laHint->text(), QStringLiteral("Written as: ") + first.Name);

        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.laHint->text(), QString());
        const TCompound second = CompoundsByShownFormula().at(c.edFormula->text());
        const QString positive = second.Name.section(QLatin1Char(' '), 0, 0);
        // Cuts the symbol of the positive ion from the formula by looking for the next capital or
        // digit after the first letter: "NaCl" gives "Na" and "K2O" gives "K". This works for ions
        // of one element; "NH4Cl" would give just "N".
        const QString symbol =
            second.Formula.left(second.Formula.indexOf(QRegularExpression("[A-Z0-9]"), 1));
        QTest::keyClicks(c.edUName, WithAnotherPositiveIon(second.Name));
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QCOMPARE(c.edEval->text(), QStringLiteral("False! Correct is: ") + second.Name);
        // Has to make the same choice as WithAnotherPositiveIon, since the hint names the ion that
        // was typed.
        const QString other = positive == QStringLiteral("lithium") ? QStringLiteral("sodium, Na")
                                                                    : QStringLiteral("lithium, Li");
        // The bare superscript plus after both symbols fits ions with a single charge, so the
        // fixture's positive ions have to be of that kind.
        QCOMPARE(c.laHint->text(),
                 other + QStringLiteral("\u207A, is not in this compound: it has ") + positive +
                     QStringLiteral(", ") + symbol + QStringLiteral("\u207A"));
    }

    // A long hint wraps, and the window grows downwards to show all of it; a
    // short one leaves the window as it is.
    void longHintGrowsTheWindowDownwards() {
        const TControls c(&Window());
        // Both measures are taken before any hint is set and serve as the yardstick for the checks
        // that follow.
        const QSize designed = Window().centralWidget()->size();
        const QRect evaluation = c.edEval->geometry();
        Window().SetHintText("one line", THintKind::Hint);
        QCOMPARE(Window().centralWidget()->size(), designed);
        QVERIFY(c.laHint->geometry().bottom() < designed.height());

        const QString sentence = QStringLiteral(
            "Fe\u00B3\u207A and SO\u2084\u00B2\u207B: the lowest common multiple of 3 and 2 is "
            "6. ");
        Window().SetHintText(sentence.repeated(8).toStdString(), THintKind::Hint);
        // The new size may not be there until events have been handled, so the check is repeated
        // while the event loop runs instead of being made once.
        QTRY_VERIFY(Window().centralWidget()->height() > designed.height());
        QCOMPARE(Window().centralWidget()->width(), designed.width());
        // heightForWidth is the height the wrapped text needs at the present width; a lower label
        // would cut off its last lines.
        QVERIFY(c.laHint->height() >= c.laHint->heightForWidth(c.laHint->width()));
        QVERIFY(c.laHint->geometry().bottom() < Window().centralWidget()->height());
        // The room has to be added below: the evaluation box stays put, and the hint must not run
        // into the button or the grid.
        QCOMPARE(c.edEval->geometry(), evaluation);
        QVERIFY(!c.laHint->geometry().intersects(c.btQuestion->geometry()));
        QVERIFY(!c.laHint->geometry().intersects(c.sgEval->geometry()));
    }

    // A key held down presses once: its auto-repeated presses neither press
    // the button nor send the answer box's Return; a deliberate second press
    // still moves on.
    void heldReturnDoesNotSkipTheCorrection_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void heldReturnDoesNotSkipTheCorrection() {
        const TControls c(&Window());
        QFETCH(int, key);
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const auto repeat = [&](QWidget* widget) {
            // The last argument marks the event as an auto-repeat, which is why it is built by
            // hand and not sent with keyClick. sendEvent delivers at once and does not take
            // ownership, so an event on the stack will do.
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), true);
            QApplication::sendEvent(widget, &press);
        };
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        QTest::keyClicks(c.edUName, QStringLiteral("wrong"));
        // One real press evaluates the answer and moves the focus to the button while the key
        // would still be down. Were the repeats obeyed there, the correction would vanish before
        // it could be read.
        QTest::keyClick(c.edUName, Qt::Key(key), modifiers);
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Question"));
        const QString correction = c.edEval->text();
        QVERIFY(correction.startsWith(QStringLiteral("False! Correct is: ")));

        // The repeats reach the button, which has the focus now.
        QCOMPARE(QApplication::focusWidget(), c.btQuestion);
        for (int i = 0; i < 5; ++i) {
            repeat(c.btQuestion);
        }
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Question"));
        QCOMPARE(c.edEval->text(), correction);

        // A second press moves on; repeats in the answer box answer nothing.
        QTest::keyClick(c.btQuestion, Qt::Key(key), modifiers);
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(QApplication::focusWidget(), c.edUName);
        for (int i = 0; i < 5; ++i) {
            repeat(c.edUName);
        }
        QCOMPARE(c.btQuestion->text(), QStringLiteral("Answer"));
        // An empty answer counts like any other, so a single repeat obeyed in the answer box would
        // have made this 2. The real press after it does send the empty answer and brings the
        // count there.
        QCOMPARE(c.sgEval->item(0, 1)->text(), QStringLiteral("    1"));
        QTest::keyClick(c.edUName, Qt::Key(key), modifiers);
        QCOMPARE(c.sgEval->item(0, 1)->text(), QStringLiteral("    2"));
    }

    void exitClosesTheWindowMidExercise() {
        const TControls c(&Window());
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
        // A question is waiting and no reply to a box is queued, so the window has to close
        // without asking first.
        c.mFileExit->trigger();
        QVERIFY(!Window().isVisible());
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    // Takes the place of Qt's QTEST_MAIN macro; the value it returns becomes the exit code of the
    // program.
    return saltwise::test::RunWindowTest<saltwise::test::TWindowTest>(argc, argv);
}

#include "compounds_window_test.moc"
