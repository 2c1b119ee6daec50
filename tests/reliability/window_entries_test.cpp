// Hostile entries in the number-of-questions box: each either sets a number or
// gives the error box with its exact text, and the window goes on.
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "compounds/application.h"
#include "compounds/compounds.h"
#include "tests/compounds/fixture.h"
#include "tests/compounds/modal.h"

namespace saltwise::test {

// The error box's text for an entry that is no integer.
QString InvalidEntryBoxText(const QString& entry) {
    // The entry goes in by concatenation, unchanged: "0x" gives a text that begins with "0x" in
    // its quotes, and markup or per cent signs in an entry stay as typed.
    return QStringLiteral("\"") + entry +
           QStringLiteral(
               "\" is an invalid integer.\n\n"
               "Press OK to ignore and risk data corruption.\n"
               "Press Abort to kill the program.");
}

// QtTest calls init and cleanup around each data row, so every entry meets a new window and folder
// and no stored number carries over from the row before.
class TWindowEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_ = std::make_unique<TWorkFolder>();
        folder_->WriteFixture();
        window_ = std::make_unique<TfCompounds>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Takes down in the reverse order of init, so the folder object outlives the window.
    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    // "stored" is the number expected in the options afterwards, and "invalid" tells whether the
    // error box must appear. The empty entry expects 20 without a box; the rejected ones expect 20
    // with it.
    void hostileEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("empty") << QString() << 20 << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << 20 << true;
        QTest::newRow("a base mark without digits") << QStringLiteral("0x") << 20 << true;
        QTest::newRow("a sign alone") << QStringLiteral("-") << 20 << true;
        QTest::newRow("one below the 32-bit range") << QStringLiteral("-2147483649") << 20 << true;
        QTest::newRow("one above the 32-bit range") << QStringLiteral("2147483648") << 20 << true;
        QTest::newRow("hexadecimal above the range") << QStringLiteral("$FFFFFFFF") << 20 << true;
        // The last value inside the 32-bit range: it raises no box but is stored as 10, whereas
        // one less, -2147483649, is rejected.
        QTest::newRow("the lowest integer stores 10")
            << QStringLiteral("-2147483648") << 10 << false;
        // No upper limit applies when the number is stored; the limit shows only in the total of a
        // started exercise.
        QTest::newRow("the highest integer is kept")
            << QStringLiteral("2147483647") << 2147483647 << false;
        QTest::newRow("10,000 digits") << QStringLiteral("1234567890").repeated(1000) << 20 << true;
        // "twelve " has 7 characters, so 1428 copies make 9996 and "twel" brings the entry to
        // 10,000.
        QTest::newRow("10,000 letters and blanks")
            << QStringLiteral("twelve ").repeated(1428) + QStringLiteral("twel") << 20 << true;
        // The box must show this row and the next literally, which the checks of its text and of
        // Qt::PlainText cover together.
        QTest::newRow("markup") << QStringLiteral("<b>1</b>") << 20 << true;
        QTest::newRow("an entity") << QStringLiteral("&lt;12&gt;") << 20 << true;
        QTest::newRow("letters beyond ASCII") << QStringLiteral("zwölf") << 20 << true;
        QTest::newRow("digits beyond ASCII") << QStringLiteral("١٢") << 20 << true;
        QTest::newRow("fullwidth digits") << QStringLiteral("１２") << 20 << true;
    }

    void hostileEntry() {
        QFETCH(QString, entry);
        QFETCH(int, stored);
        QFETCH(bool, invalid);
        TModalAnswers answers;
        TInputSeen input;
        TBoxSeen errorBox;
        // The answers are queued before the action is triggered, in the order the dialogs appear,
        // because the timer in TModalAnswers gives them while the dialogs are open. AtOnce inserts
        // the 10,000-character entries in one go instead of key by key.
        answers.Then(AnswerInput(&input, entry, TLeave::Ok, TTyping::AtOnce));
        // Queued only when a box is due: a box after a valid entry then finds no step left and is
        // counted as unexpected.
        if (invalid) {
            answers.Then(AnswerBox(&errorBox));
        }
        TriggerAction(*window_, "mOptionsQuestions");
        QVERIFY(input.Shown);
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(window_->State().iQuestionsOption, stored);
        if (invalid) {
            QCOMPARE(errorBox.Text, InvalidEntryBoxText(entry));
            QCOMPARE(errorBox.Title, QStringLiteral("reliability_window_test"));
            QCOMPARE(errorBox.Icon, QMessageBox::Critical);
            QCOMPARE(errorBox.Format, Qt::PlainText);
        }

        // The window goes on: an exercise starts as usual.
        auto* button = window_->findChild<QPushButton*>(QStringLiteral("btQuestion"));
        QVERIFY(button != nullptr && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("Answer"));
        // An exercise asks at most 25 questions: stored 20 gives 20, 10 gives 10, and 2147483647
        // gives 25.
        QCOMPARE(window_->State().iQuestionsTotal, std::min(stored, 25));
    }

private:
    std::unique_ptr<TWorkFolder> folder_;
    std::unique_ptr<TfCompounds> window_;
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TWindowEntriesTest>(argc, argv);
}

#include "window_entries_test.moc"
