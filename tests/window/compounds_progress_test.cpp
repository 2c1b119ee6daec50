// The window's progress through its menus, by keyboard: File, "Progress..."
// after a finished exercise shows the history kept in XDG_STATE_HOME; with
// Options, "Keep my progress" unchecked, Progress is disabled and an exercise
// writes nothing there.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/progress_dialog.h"

namespace saltwise::test {

namespace {

// A key pressed on the open menu, else on the focused widget.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    QVERIFY2(target != nullptr, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// What the Progress dialog showed.
struct TProgressSeen {
    bool Shown = false;
    QStringList Rows;  // "label | bar | asked", a heading alone
    bool PractiseEnabled = false;
};

// Records the Progress dialog and closes it by Escape.
TModalStep SeeProgress(TProgressSeen* seen) {
    return [seen](QWidget* widget) {
        auto* dialog = dynamic_cast<TfProgress*>(widget);
        if (dialog == nullptr) {
            widget->close();
            return;
        }
        seen->Shown = true;
        const auto* table = dialog->findChild<QTableWidget*>();
        for (int row = 0; row < table->rowCount(); ++row) {
            QString line = table->item(row, 0)->text();
            if (table->item(row, 1) != nullptr) {
                line += QStringLiteral(" | ") + table->item(row, 1)->text().simplified() +
                        QStringLiteral(" | ") + table->item(row, 2)->text();
            }
            seen->Rows << line;
        }
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&Practise weak spots")) {
                seen->PractiseEnabled = button->isEnabled();
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

// The mastery in percent of a row "label | bar percent% | asked".
int PercentOf(const QString& row) {
    return row.section(QStringLiteral(" | "), 1, 1)
        .section(QLatin1Char(' '), 1, 1)
        .chopped(1)
        .toInt();
}

}  // namespace

class TProgressMenuTest : public QObject {
    Q_OBJECT

private:
    // The history file of this test's state folder.
    QString HistoryPath() const { return state_->filePath(QStringLiteral("saltwise/history.txt")); }

    QByteArray HistoryBytes() const {
        QFile file(HistoryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The exercise of the fixture by keyboard, each answer right but those
    // answered wrong, then its end box closed.
    void FinishExercise(bool wrong) {
        auto* question = window_->Window().findChild<QLineEdit*>(QStringLiteral("edFormula"));
        auto* answer = window_->Window().findChild<QLineEdit*>(QStringLiteral("edUName"));
        auto* button = window_->Window().findChild<QPushButton*>(QStringLiteral("btQuestion"));
        TModalAnswers answers;
        TBoxSeen end;
        answers.Then(AnswerBox(&end));
        button->setFocus();
        for (int asked = 0; asked < 100 && button->isEnabled(); ++asked) {
            QTest::keyClick(button, Qt::Key_Space);
            const auto compound = CompoundsByShownFormula().find(question->text());
            QVERIFY2(compound != CompoundsByShownFormula().end(), qPrintable(question->text()));
            QTest::keyClicks(answer, wrong && asked % 2 == 0 ? QStringLiteral("sodium nitrate")
                                                             : compound->second.Name);
            QTest::keyClick(answer, Qt::Key_Return);
        }
        QVERIFY(end.Shown);
        QVERIFY(end.Text.startsWith(QStringLiteral("Exercise terminated...")));
        QCOMPARE(answers.Unexpected(), 0);
    }

    QAction* Action(const char* name) const {
        return window_->Window().findChild<QAction*>(QString::fromLatin1(name));
    }

    // Alt+letter opens a menu of the menu bar, and the item's letter chooses it.
    void ChooseFromMenu(int menuLetter, int itemLetter) {
        // A menu closed by Escape leaves the offscreen platform without an
        // active window; a person's next Alt+letter goes to the window.
        QApplication::setActiveWindow(&window_->Window());
        QVERIFY(QTest::qWaitForWindowActive(&window_->Window()));
        QTest::keyClick(&window_->Window(), Qt::Key(menuLetter), Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        Press(itemLetter);
        // A disabled item's letter leaves the menu open.
        if (QApplication::activePopupWidget() != nullptr) {
            Press(Qt::Key_Escape);
        }
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

private slots:
    void init() {
        state_ = std::make_unique<QTemporaryDir>();
        QVERIFY(state_->isValid());
        savedState_ = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_->path()));
        window_ = std::make_unique<TFixtureWindow>();
    }

    void cleanup() {
        window_.reset();
        qputenv("XDG_STATE_HOME", savedState_);
        state_.reset();
    }

    void progressAfterAnExercise_data() {
        QTest::addColumn<bool>("wrong");
        QTest::newRow("every answer right") << false;
        QTest::newRow("every other answer wrong") << true;
    }

    // Alt+F, O: the dialog on the exercise just finished, as the file keeps it.
    void progressAfterAnExercise() {
        QFETCH(bool, wrong);
        FinishExercise(wrong);
        QVERIFY(HistoryBytes().startsWith("saltwise history"));
        QVERIFY(Action("mFileProgress")->isEnabled());
        TModalAnswers answers;
        TProgressSeen seen;
        answers.Then(SeeProgress(&seen));
        ChooseFromMenu(Qt::Key_F, Qt::Key_O);
        QVERIFY(seen.Shown);
        QCOMPARE(answers.Unexpected(), 0);
        // Each ion and kind of mistake asked, weakest first: with a wrong
        // answer the first of each below full mastery, else all at 100%.
        const qsizetype kinds = seen.Rows.indexOf(QStringLiteral("Kinds of mistake"));
        QCOMPARE(seen.Rows.indexOf(QStringLiteral("Ions")), 0);
        QVERIFY2(kinds > 1 && kinds + 1 < seen.Rows.size(), qPrintable(seen.Rows.join('\n')));
        for (const qsizetype first : {qsizetype(1), kinds + 1}) {
            QCOMPARE(seen.Rows[first].contains(QStringLiteral("########## 100% | ")), !wrong);
        }
        // Weakest first within each part.
        for (const auto& [from, to] :
             {std::pair{qsizetype(1), kinds}, {kinds + 1, seen.Rows.size()}}) {
            int previous = -1;
            for (qsizetype row = from; row < to; ++row) {
                const int percent = PercentOf(seen.Rows[row]);
                QVERIFY2(percent >= previous, qPrintable(seen.Rows[row]));
                previous = percent;
            }
        }
    }

    void keepProgressUnchecked_data() {
        QTest::addColumn<bool>("keptBefore");
        QTest::newRow("from the start") << false;
        QTest::newRow("after an exercise kept") << true;
    }

    // Alt+O, K unchecks it: Progress is disabled, Alt+F, O opens nothing, and
    // the next exercise leaves the state folder as it was.
    void keepProgressUnchecked() {
        QFETCH(bool, keptBefore);
        if (keptBefore) {
            FinishExercise(true);
            Action("mFileName")->trigger();
        }
        const QByteArray before = HistoryBytes();
        QCOMPARE(before.isEmpty(), !keptBefore);
        ChooseFromMenu(Qt::Key_O, Qt::Key_K);
        QVERIFY(!Action("mOptionsKeepProgress")->isChecked());
        QVERIFY(!Action("mFileProgress")->isEnabled());
        FinishExercise(true);
        {
            TModalAnswers answers;
            ChooseFromMenu(Qt::Key_F, Qt::Key_O);
            QTest::qWait(50);
            QCOMPARE(answers.Unexpected(), 0);
        }
        QCOMPARE(HistoryBytes(), before);
        if (!keptBefore) {
            QVERIFY(QDir(state_->path()).isEmpty());
        }

        // Checked again: the next exercise is kept.
        ChooseFromMenu(Qt::Key_O, Qt::Key_K);
        QVERIFY(Action("mFileProgress")->isEnabled());
        Action("mFileName")->trigger();
        FinishExercise(false);
        QVERIFY(HistoryBytes().size() > before.size());
    }

private:
    std::unique_ptr<QTemporaryDir> state_;
    QByteArray savedState_;
    std::unique_ptr<TFixtureWindow> window_;
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TProgressMenuTest>(argc, argv);
}

#include "compounds_progress_test.moc"
