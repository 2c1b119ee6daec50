// The main window driven through its real widgets: the state after start, the
// mode switches, whole exercises in both modes, the keyboard and the names
// that screen readers read.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "compounds/application.h"
#include "compounds/compounds.h"
#include "fixture.h"
#include "modal.h"

namespace saltwise::test {

namespace {

// The left column of the score grid from row 0 to row 3; ScoreColumn() returns the right column in
// the same order.
const QStringList kScoreTitles = {"Questions", "Correct", "False", "Success"};

// The window's controls, found by their names as a user's tools would.
struct TControls {
    // All lookups happen here, so a renamed control stops the run at once with its name instead of
    // failing later on a null pointer.
    explicit TControls(QWidget* window)
        : laFormula(Find<QLabel>(window, "laFormula")),
          laName(Find<QLabel>(window, "laName")),
          Label1(Find<QLabel>(window, "Label1")),
          edFormula(Find<QLineEdit>(window, "edFormula")),
          edName(Find<QLineEdit>(window, "edName")),
          edUName(Find<QLineEdit>(window, "edUName")),
          edUFormula(Find<QLineEdit>(window, "edUFormula")),
          edEval(Find<QLineEdit>(window, "edEval")),
          sgEval(Find<QTableWidget>(window, "sgEval")),
          btQuestion(Find<QPushButton>(window, "btQuestion")),
          mFileName(Find<QAction>(window, "mFileName")),
          mFileFormula(Find<QAction>(window, "mFileFormula")),
          mFileExit(Find<QAction>(window, "mFileExit")) {}

    template <typename T>
    static T* Find(QWidget* window, const char* name) {
        // The type must match as well as the name: a control that has become another widget class
        // counts as missing.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            // Ends the whole test program, so callers never receive a null pointer.
            qFatal("control %s is missing", name);
        }
        return found;
    }

    QStringList ScoreColumn() const {
        QStringList column;
        for (int row = 0; row < 4; ++row) {
            // Relies on every cell having an item, even an empty one, since item() returns null
            // for a cell without one.
            column << sgEval->item(row, 1)->text();
        }
        return column;
    }

    // The window owns all of these. The pointers are valid only while it lives, so a TControls
    // must not outlast its window.
    QLabel* laFormula;
    QLabel* laName;
    QLabel* Label1;
    QLineEdit* edFormula;
    QLineEdit* edName;
    QLineEdit* edUName;
    QLineEdit* edUFormula;
    QLineEdit* edEval;
    QTableWidget* sgEval;
    QPushButton* btQuestion;
    QAction* mFileName;
    QAction* mFileFormula;
    QAction* mFileExit;
};

const QStringList kEmptyScore = {"", "", "", ""};

// Presses the button until the exercise ends, answering nothing.
void RunToEnd(const TControls& c) {
    // The closing message opens during the last click, so its answer has to be queued before the
    // loop starts.
    TModalAnswers answers;
    TBoxSeen end;
    answers.Then(AnswerBox(&end));
    // Each question takes one press to ask and one to evaluate, so 20 questions need at most 40
    // presses. The cap of 200 keeps a button that never becomes disabled from looping forever.
    for (int press = 0; press < 200 && c.btQuestion->isEnabled(); ++press) {
        QTest::mouseClick(c.btQuestion, Qt::LeftButton);
    }
    // A failure here returns only from this helper and the calling test runs on, so callers check
    // the resulting state themselves.
    QVERIFY(end.Shown);
    QCOMPARE(answers.Unexpected(), 0);
}

// Shows the controls of one mode and hides those of the other.
void VerifyModeControls(const TControls& c, int mode) {
    // Mode 1 asks for names; any other value is taken as the formula mode. The window itself must
    // be shown, because isVisible() is false for every child of a hidden window.
    const bool nameMode = mode == 1;
    QCOMPARE(c.laFormula->isVisible(), nameMode);
    QCOMPARE(c.edFormula->isVisible(), nameMode);
    QCOMPARE(c.edUName->isVisible(), nameMode);
    QCOMPARE(c.laName->isVisible(), !nameMode);
    QCOMPARE(c.edName->isVisible(), !nameMode);
    QCOMPARE(c.edUFormula->isVisible(), !nameMode);
    // This label serves both answer boxes and therefore stays visible in either mode.
    QVERIFY(c.Label1->isVisible());
}

}  // namespace

// Each test drives the window through c_ with clicks and keys, then reads the result from the
// widgets or from State().
class TWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_ = std::make_unique<TWorkFolder>();
        folder_->WriteFixture();
        window_ = std::make_unique<TfCompounds>();
        window_->show();
        window_->activateWindow();
        // Being exposed is not enough here: hasFocus() and QApplication::focusWidget() only give
        // useful results in an active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Made last, since it looks up the controls of the finished window.
        c_ = std::make_unique<TControls>(window_.get());
    }

    void cleanup() {
        // Torn down in the reverse order of init(): first the pointers into the window, then the
        // window, then its folder.
        c_.reset();
        window_.reset();
        folder_.reset();
    }

    void opensInNameModeReadyToStart() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Mineral chemistry"));
        VerifyModeControls(*c_, 1);
        QCOMPARE(c_->laFormula->text(), QStringLiteral("What is the name of"));
        // This label belongs to the other mode and is hidden now, but its text must already be
        // set.
        QCOMPARE(c_->laName->text(), QStringLiteral("What is the formula of"));
        QCOMPARE(c_->Label1->text(), QStringLiteral("Your answer"));
        QCOMPARE(c_->edFormula->text(), QString());
        QCOMPARE(c_->edUName->text(), QString());
        QCOMPARE(c_->edEval->text(), QString());
        QCOMPARE(c_->ScoreColumn(), kEmptyScore);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(c_->sgEval->item(row, 0)->text(), kScoreTitles[row]);
        }
        QCOMPARE(c_->btQuestion->text(), QStringLiteral("Start"));
        QVERIFY(c_->btQuestion->isEnabled());
        // The fixture has five positive ions, and four halides plus sulfate; the heading lines
        // that begin with a star are not counted as ions.
        QCOMPARE(window_->State().aAnions.size(), size_t{5});
        QCOMPARE(window_->State().aCations.size(), size_t{5});
        QCOMPARE(window_->State().iQuestionsOption, 20);
    }

    void questionBoxesAreReadOnlyAndOutOfTheTabChain() {
        for (QLineEdit* shown : {c_->edFormula, c_->edName, c_->edEval}) {
            QVERIFY(shown->isReadOnly());
            // Only the Tab bit is tested, so these boxes may still take the focus by a click, for
            // example to copy their text.
            QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));
        }
        QVERIFY(!c_->edUName->isReadOnly());
        QVERIFY(!c_->edUFormula->isReadOnly());
        QCOMPARE(c_->sgEval->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The focus chain lists every widget, including those that Tab skips, so the answer box
        // must come directly after the button.
        QCOMPARE(c_->btQuestion->nextInFocusChain(), c_->edUName);
    }

    void frameHasNoMaximiseButton() {
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    void modeSwitch_data() {
        // The states build on each other: fresh has no press yet, asking has a question shown and
        // an x typed, evaluated has that x judged, and ended has the whole exercise behind it.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("mode");
        QTest::newRow("name mode chosen again at once") << "fresh" << 1;
        QTest::newRow("formula mode at once") << "fresh" << 2;
        QTest::newRow("name mode while a question waits") << "asking" << 1;
        QTest::newRow("formula mode while a question waits") << "asking" << 2;
        QTest::newRow("name mode after an evaluation") << "evaluated" << 1;
        QTest::newRow("formula mode after an evaluation") << "evaluated" << 2;
        QTest::newRow("name mode after the end") << "ended" << 1;
        QTest::newRow("formula mode after the end") << "ended" << 2;
        QTest::newRow("name mode after the end in formula mode") << "ended in formula mode" << 1;
    }

    void modeSwitch() {
        QFETCH(QString, before);
        QFETCH(int, mode);
        // The row ended in formula mode matches both this suffix and the ended prefix below, so it
        // switches the mode first and then runs to the end.
        if (before.endsWith(QStringLiteral("formula mode"))) {
            c_->mFileFormula->trigger();
        }
        if (before != QStringLiteral("fresh")) {
            QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
            const bool formulaMode = before.endsWith(QStringLiteral("formula mode"));
            // Leaves some text in the answer box, so that the switch has something to clear.
            QTest::keyClicks(formulaMode ? c_->edUFormula : c_->edUName, QStringLiteral("x"));
        }
        if (before == QStringLiteral("evaluated")) {
            // The second press judges the x, after which the button offers the next question.
            QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
            QCOMPARE(c_->btQuestion->text(), QStringLiteral("Question"));
        }
        if (before.startsWith(QStringLiteral("ended"))) {
            // Question 1 is already waiting, so 39 presses remain: one to judge it and two for
            // each of the other 19.
            RunToEnd(*c_);
            QVERIFY(!c_->btQuestion->isEnabled());
        }

        (mode == 1 ? c_->mFileName : c_->mFileFormula)->trigger();

        VerifyModeControls(*c_, mode);
        // Only the boxes of the chosen mode are checked from here on; the texts of the hidden pair
        // are left open.
        QLineEdit* question = mode == 1 ? c_->edFormula : c_->edName;
        QLineEdit* answer = mode == 1 ? c_->edUName : c_->edUFormula;
        QCOMPARE(question->text(), QString());
        QCOMPARE(answer->text(), QString());
        QCOMPARE(c_->edEval->text(), QString());
        QCOMPARE(c_->ScoreColumn(), kEmptyScore);
        QCOMPARE(c_->btQuestion->text(), QStringLiteral("Start"));
        QVERIFY(c_->btQuestion->isEnabled());
        QCOMPARE(window_->State().iQuestionType,
                 mode == 1 ? TQuestionType::FindName : TQuestionType::FindFormula);

        // The next press starts a new exercise: its first question counts as 1.
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        QVERIFY(!question->text().isEmpty());
        // Judges an empty answer, which counts as an answered question. A count left over from the
        // earlier exercise would make the number larger than 1.
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        QCOMPARE(c_->sgEval->item(0, 1)->text(), QStringLiteral("    1"));
    }

    // A whole exercise of 20 questions in mode 1, typed and pressed through the
    // widgets; every third answer is wrong. Odd answers are sent by a click,
    // even ones by Enter in the answer box.
    void wholeExerciseFindingNames() {
        // No compound may come twice in one exercise; the fixture's 25 compounds are enough for 20
        // different questions.
        QSet<QString> asked;
        TModalAnswers answers;
        TBoxSeen end;
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            QCOMPARE(c_->btQuestion->text(), QStringLiteral("Answer"));
            QVERIFY(c_->edUName->hasFocus());
            QCOMPARE(c_->edUName->text(), QString());
            QCOMPARE(c_->edEval->text(), QString());
            const QString shown = c_->edFormula->text();
            // The test assumes no order of questions: it looks up whatever formula is shown to
            // learn the expected name.
            const auto compound = CompoundsByShownFormula().find(shown);
            QVERIFY2(compound != CompoundsByShownFormula().end(), qPrintable(shown));
            QVERIFY2(!asked.contains(shown), qPrintable(shown + " asked twice"));
            asked.insert(shown);

            const QString name = compound->second.Name;
            const bool correct = question % 3 != 0;
            // The wrong answer is the right name in capitals, so this also shows that names are
            // compared with regard to case.
            QTest::keyClicks(c_->edUName, correct ? name : name.toUpper());
            // The closing box opens while answer 20 is being handled. Queuing its answer only now
            // means that a box appearing any earlier is unexpected.
            if (question == 20) {
                answers.Then(AnswerBox(&end));
            }
            if (question % 2 == 1) {
                QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
            } else {
                QTest::keyClick(c_->edUName, Qt::Key_Return);
            }

            QCOMPARE(c_->edEval->text(), correct ? QStringLiteral("This is correct.")
                                                 : QStringLiteral("False! Correct is: ") + name);
            // The count is padded to five characters and rises when an answer is judged, not when
            // a question is asked.
            QCOMPARE(c_->sgEval->item(0, 1)->text(), QString::number(question).rightJustified(5));
            if (question == 3) {
                // Two of three are correct: 66.67 percent, rounded to 67.
                QCOMPARE(c_->ScoreColumn(), QStringList({"    3", "    2", "    1", "  67%"}));
            }
            if (question < 20) {
                QCOMPARE(c_->btQuestion->text(), QStringLiteral("Question"));
                // With the focus on the button, the keyboard can ask for the next question without
                // Tab.
                QVERIFY(c_->btQuestion->hasFocus());
                QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
            }
        }
        // Questions 3, 6, 9, 12, 15 and 18 were answered wrongly, which leaves 14 of 20, or 70
        // percent.
        QCOMPARE(c_->ScoreColumn(), QStringList({"   20", "   14", "    6", "  70%"}));
        QVERIFY(end.Shown);
        QCOMPARE(end.Title, QStringLiteral("Ionic compounds"));
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated..."));
        QCOMPARE(end.Icon, QMessageBox::Information);
        QCOMPARE(end.Format, Qt::PlainText);
        QCOMPARE(end.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!c_->btQuestion->isEnabled());
        // The caption stays at Answer, because no further question can be asked.
        QCOMPARE(c_->btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(answers.Unexpected(), 0);

        // A disabled button ignores the keyboard as well.
        QTest::keyClick(c_->edUName, Qt::Key_Return);
        // A count still at 20 shows that the key did not judge the last answer again.
        QCOMPARE(c_->sgEval->item(0, 1)->text(), QStringLiteral("   20"));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A whole exercise in mode 2: the typed formula comes back with subscript
    // digits, right or wrong.
    void wholeExerciseFindingFormulas() {
        // The mode is chosen before the first press, so the exercise starts in it.
        c_->mFileFormula->trigger();
        QSet<QString> asked;
        TModalAnswers answers;
        TBoxSeen end;
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            QVERIFY(c_->edUFormula->hasFocus());
            const QString shown = c_->edName->text();
            const auto compound = CompoundsByName().find(shown);
            QVERIFY2(compound != CompoundsByName().end(), qPrintable(shown));
            QVERIFY2(!asked.contains(shown), qPrintable(shown + " asked twice"));
            asked.insert(shown);

            const TCompound& expected = compound->second;
            // Questions 4, 8, 12, 16 and 20 are wrong, giving 15 of 20, or 75 percent. The last
            // one is among them, so the exercise also ends properly on a false answer.
            const bool correct = question % 4 != 0;
            // Every formula in the fixture has a capital letter, so the lower-case form always
            // differs from it.
            const QString typed = correct ? expected.Formula : expected.Formula.toLower();
            QTest::keyClicks(c_->edUFormula, typed);
            if (question == 20) {
                answers.Then(AnswerBox(&end));
            }
            // Even questions use the Enter key of the number pad, with the modifier that Qt
            // reports for it, and odd ones the main Return key.
            QTest::keyClick(c_->edUFormula, question % 2 == 0 ? Qt::Key_Enter : Qt::Key_Return,
                            question % 2 == 0 ? Qt::KeypadModifier : Qt::NoModifier);

            // For a wrong answer the user's own text is kept in lower case and only its digits
            // change; the right formula appears in the evaluation.
            QCOMPARE(c_->edUFormula->text(), WithSubscripts(typed));
            QCOMPARE(c_->edEval->text(),
                     correct ? QStringLiteral("This is correct.")
                             : QStringLiteral("False! Correct is: ") + expected.ShownFormula);
            if (question < 20) {
                QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
            }
        }
        QCOMPARE(c_->ScoreColumn(), QStringList({"   20", "   15", "    5", "  75%"}));
        QVERIFY(end.Shown);
        QCOMPARE(end.Text, QStringLiteral("Exercise terminated..."));
        QVERIFY(!c_->btQuestion->isEnabled());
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
        QFETCH(int, buttonKey);
        const auto press = [&](int key) {
            // The focus is read anew for each key. It is null when no window of the program is
            // active, which is why init() waits for activation.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        // The only focus set by hand; from here on the window has to move it.
        c_->btQuestion->setFocus();
        press(buttonKey);
        QCOMPARE(c_->btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(QApplication::focusWidget(), c_->edUName);
        // In each round Return judges the name and moves the focus to the button, and the button
        // key asks the next question and moves it back. After three rounds a fourth question waits
        // unanswered, so the count of correct answers is 3.
        for (int question = 1; question <= 3; ++question) {
            const QString name = CompoundsByShownFormula().at(c_->edFormula->text()).Name;
            QTest::keyClicks(QApplication::focusWidget(), name);
            press(Qt::Key_Return);
            QCOMPARE(c_->edEval->text(), QStringLiteral("This is correct."));
            QCOMPARE(QApplication::focusWidget(), c_->btQuestion);
            press(buttonKey);
            QCOMPARE(QApplication::focusWidget(), c_->edUName);
        }
        QCOMPARE(c_->sgEval->item(1, 1)->text(), QStringLiteral("    3"));
    }

    void returnElsewhereDoesNothing() {
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        const QString shown = c_->edFormula->text();
        for (QWidget* other :
             std::initializer_list<QWidget*>{c_->edEval, c_->edFormula, c_->sgEval}) {
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Return);
            // The key is also sent to the window itself, where a key that a child left unhandled
            // would arrive.
            QTest::keyClick(window_.get(), Qt::Key_Return);
        }
        // Had any of the keys pressed the button, the empty answer would have been judged and the
        // caption would now read Question.
        QCOMPARE(c_->btQuestion->text(), QStringLiteral("Answer"));
        QCOMPARE(c_->edFormula->text(), shown);
        QCOMPARE(c_->edEval->text(), QString());
        // In a dialog, a default or auto-default button reacts to Return pressed in other widgets,
        // so both properties must be off.
        QVERIFY(!c_->btQuestion->autoDefault());
        QVERIFY(!c_->btQuestion->isDefault());
    }

    void accessibleNamesAndBuddies() {
        const auto name = [](QObject* object) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
            // A missing interface yields an empty name, so the comparison fails with a readable
            // message instead of a crash.
            return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
        };
        QCOMPARE(name(c_->edFormula), QStringLiteral("Formula"));
        QCOMPARE(name(c_->edName), QStringLiteral("Name"));
        QCOMPARE(name(c_->edUName), QStringLiteral("Your answer"));
        QCOMPARE(name(c_->edUFormula), QStringLiteral("Your answer"));
        QCOMPARE(name(c_->edEval), QStringLiteral("Evaluation"));
        QCOMPARE(name(c_->sgEval), QStringLiteral("Score"));
        QCOMPARE(name(c_->btQuestion), QStringLiteral("Start"));
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        // The button has no fixed accessible name: a screen reader must hear the caption change
        // with it.
        QCOMPARE(name(c_->btQuestion), QStringLiteral("Answer"));

        // This press judges the empty answer, so that the first score cell has a 1 to read out.
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(c_->sgEval);
        QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("Questions"));
        QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("    1"));

        QCOMPARE(c_->laFormula->buddy(), c_->edFormula);
        QCOMPARE(c_->laName->buddy(), c_->edName);
        QCOMPARE(c_->Label1->buddy(), c_->edUName);
        c_->mFileFormula->trigger();
        // The shared label must point to the answer box of the current mode, or a screen reader
        // would tie it to a hidden one.
        QCOMPARE(c_->Label1->buddy(), c_->edUFormula);
    }

    void exitClosesTheWindowMidExercise() {
        QTest::mouseClick(c_->btQuestion, Qt::LeftButton);
        // No answers are queued, as closing in the middle of an exercise is expected to ask
        // nothing.
        c_->mFileExit->trigger();
        QVERIFY(!window_->isVisible());
    }

private:
    // Declared so that automatic destruction, in reverse order, matches cleanup().
    std::unique_ptr<TWorkFolder> folder_;
    std::unique_ptr<TfCompounds> window_;
    std::unique_ptr<TControls> c_;
};

}  // namespace saltwise::test

// The test class is created and run by RunWindowTest(), after the application object exists.
int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TWindowTest>(argc, argv);
}

#include "compounds_window_test.moc"
