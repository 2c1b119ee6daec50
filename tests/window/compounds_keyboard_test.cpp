// The window from the keyboard alone, as a learner without a mouse meets it:
// keys go to whichever control has the focus, the menus open with Alt and
// their underlined letters, and Tab leads from any control back to the button.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"

namespace saltwise::test {

namespace {

QWidget* Focus() {
    return QApplication::focusWidget();
}

// A key pressed on whichever widget has the focus, as the keyboard sends it.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = Focus();
    }
    QVERIFY2(target != nullptr, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The accessible name of the entry of an action in a menu or menu bar.
QString AccessibleEntryName(QWidget* menu, QAction* action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    const int index = static_cast<int>(menu->actions().indexOf(action));
    if (accessible == nullptr || index < 0 || index >= accessible->childCount()) {
        return QString();
    }
    return accessible->child(index)->text(QAccessible::Name);
}

}  // namespace

class TKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_ = std::make_unique<TWorkFolder>();
        folder_->WriteFixture();
        window_ = std::make_unique<TfCompounds>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        button_ = Find<QPushButton>("btQuestion");
        answerName_ = Find<QLineEdit>("edUName");
        answerFormula_ = Find<QLineEdit>("edUFormula");
        grid_ = Find<QTableWidget>("sgEval");
    }

    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    // From the fresh window, with no click anywhere: the button has the focus,
    // its key starts, the name typed into the answer box and Return answer,
    // and the same key asks the next question.
    void startsAndAnswersFromTheFreshWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void startsAndAnswersFromTheFreshWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QCOMPARE(Focus(), button_);
        Press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(button_->text(), QStringLiteral("Answer"));
        for (int question = 1; question <= 2; ++question) {
            QCOMPARE(Focus(), answerName_);
            const auto* shown = Find<QLineEdit>("edFormula");
            QTest::keyClicks(Focus(), CompoundsByShownFormula().at(shown->text()).Name);
            Press(Qt::Key_Return);
            QCOMPARE(Find<QLineEdit>("edEval")->text(), QStringLiteral("This is correct."));
            QCOMPARE(Focus(), button_);
            QCOMPARE(button_->text(), QStringLiteral("Question"));
            Press(key, Qt::KeyboardModifiers(modifiers));
            QCOMPARE(button_->text(), QStringLiteral("Answer"));
        }
        QCOMPARE(grid_->item(1, 1)->text(), QStringLiteral("    2"));
    }

    // In the middle of a question, Alt+F opens the File menu and a letter
    // chooses a mode, the one shown or the other; the button then has the
    // focus and its key starts an exercise of that mode.
    void menuByKeyboardChoosesAMode_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("formulaMode");
        QTest::newRow("N: Find compound name") << int(Qt::Key_N) << false;
        QTest::newRow("F: Find compound formula") << int(Qt::Key_F) << true;
    }

    void menuByKeyboardChoosesAMode() {
        QFETCH(int, letter);
        QFETCH(bool, formulaMode);
        Press(Qt::Key_Return);
        QCOMPARE(Focus(), answerName_);
        Press(Qt::Key_F, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(answerName_->text(), QString());
        Press(letter);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(answerFormula_->isVisible(), formulaMode);
        QCOMPARE(button_->text(), QStringLiteral("Start"));
        QCOMPARE(Focus(), button_);

        Press(Qt::Key_Space);
        QLineEdit* const answer = formulaMode ? answerFormula_ : answerName_;
        QCOMPARE(Focus(), answer);
        const QString shown = Find<QLineEdit>(formulaMode ? "edName" : "edFormula")->text();
        QTest::keyClicks(answer, formulaMode ? CompoundsByName().at(shown).Formula
                                             : CompoundsByShownFormula().at(shown).Name);
        Press(Qt::Key_Return);
        QCOMPARE(Find<QLineEdit>("edEval")->text(), QStringLiteral("This is correct."));
        QCOMPARE(Focus(), button_);
    }

    // Each menu and item shows its caption with one letter underlined, reads
    // the same to a screen reader, and has no shortcut key.
    void menusHaveMnemonics_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("mnemonic");
        const auto row = [](const char* menu, const char* item, const char* caption, int key) {
            QTest::newRow(item != nullptr ? item : menu)
                << QString::fromLatin1(menu) << QString::fromLatin1(item)
                << QString::fromLatin1(caption) << QKeySequence(Qt::ALT | key);
        };
        row("mFile", nullptr, "File", Qt::Key_F);
        row("mFile", "mFileName", "Find compound name", Qt::Key_N);
        row("mFile", "mFileFormula", "Find compound formula", Qt::Key_F);
        row("mFile", "mFilePractiseWeak", "Practise weak spots", Qt::Key_E);
        row("mFile", "mFileExit", "Exit", Qt::Key_X);
        row("mOptions", nullptr, "Options", Qt::Key_O);
        row("mOptions", "mOptionsQuestions", "Number of questions", Qt::Key_N);
        row("mOptions", "mOptionsSecondTry", "Second try", Qt::Key_S);
        row("mHelp", nullptr, "Help", Qt::Key_H);
        row("mHelp", "mHelpHelp", "Help", Qt::Key_H);
        row("mHelp", "mHelpAbout", "About", Qt::Key_A);
    }

    void menusHaveMnemonics() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, mnemonic);
        auto* popup = window_->findChild<QMenu*>(menu);
        QVERIFY(popup != nullptr);
        QWidget* container = window_->menuBar();
        QAction* action = popup->menuAction();
        if (!item.isEmpty()) {
            container = popup;
            action = window_->findChild<QAction*>(item);
            QVERIFY(action != nullptr);
            QVERIFY(popup->actions().contains(action));
        }
        QCOMPARE(QKeySequence::mnemonic(action->text()), mnemonic);
        QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), caption);
        QCOMPARE(AccessibleEntryName(container, action), caption);
        QVERIFY(action->shortcut().isEmpty());
    }

    // Tab and Shift+Tab from any control that can hold the focus, in either
    // mode, before and during an exercise, reach the button in a few steps and
    // never leave the window's controls; from the button, Tab goes to the
    // answer box of the mode shown.
    void tabReachesTheButton_data() {
        QTest::addColumn<bool>("formulaMode");
        QTest::addColumn<bool>("started");
        QTest::newRow("names, at start") << false << false;
        QTest::newRow("names, asking") << false << true;
        QTest::newRow("formulas, at start") << true << false;
        QTest::newRow("formulas, asking") << true << true;
    }

    void tabReachesTheButton() {
        QFETCH(bool, formulaMode);
        QFETCH(bool, started);
        if (formulaMode) {
            TriggerAction(*window_, "mFileFormula");
        }
        if (started) {
            button_->click();
        }
        QWidget* const answer = formulaMode ? answerFormula_ : answerName_;
        QWidget* const form = Find<QWidget>("centralWidget");
        std::vector<QWidget*> focusable;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (control->isVisible() && control->isEnabled() &&
                control->focusPolicy() != Qt::NoFocus) {
                focusable.push_back(control);
            }
        }
        QVERIFY(focusable.size() >= 2);
        for (QWidget* start : focusable) {
            for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
                start->setFocus();
                QCOMPARE(Focus(), start);
                bool reached = start == button_;
                for (std::size_t step = 0; step <= focusable.size() && !reached; ++step) {
                    Press(key);
                    QVERIFY2(Focus() != nullptr && form->isAncestorOf(Focus()),
                             qPrintable(start->objectName() + " lets the focus leave the form"));
                    reached = Focus() == button_;
                }
                QVERIFY2(reached, qPrintable("Tab from " + start->objectName() +
                                             " does not reach the button"));
            }
        }
        button_->setFocus();
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), answer);
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), button_);
    }

    // Nothing in the score grid can be edited: it takes the focus neither by
    // Tab nor by a click.
    void scoreGridTakesNoFocus() {
        QCOMPARE(grid_->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid_->visualItemRect(grid_->item(0, 1)).center());
        QCOMPARE(Focus(), button_);
    }

private:
    template <typename T>
    T* Find(const char* name) const {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("control %s is missing", name);
        }
        return found;
    }

    std::unique_ptr<TWorkFolder> folder_;
    std::unique_ptr<TfCompounds> window_;
    QPushButton* button_ = nullptr;
    QLineEdit* answerName_ = nullptr;
    QLineEdit* answerFormula_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TKeyboardTest>(argc, argv);
}

#include "compounds_keyboard_test.moc"
