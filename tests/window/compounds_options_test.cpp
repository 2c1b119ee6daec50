// The Options and Help menus: the number-of-questions box with ordinary and
// hostile entries, Help and About.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "exercise/about.h"
#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/error_display.h"

namespace saltwise::test {

// Stands in for the desktop when a file is opened.
class TOpenedFiles : public QObject {
    Q_OBJECT

public:
    // Kept in the order of opening, so comparing the whole list also catches a file opened twice.
    QList<QUrl> Urls;

public slots:
    // QDesktopServices calls its handler by name through the meta-object, so this has to stay a
    // slot of a Q_OBJECT class with this exact name.
    void Open(const QUrl& url) { Urls << url; }
};

namespace {

// The conversion error's message for an entry that is no integer.
QString InvalidEntry(const QString& entry) {
    // The entry goes in unchanged, blanks and markup included. The closing full stop is left out
    // because ErrorBoxText() adds it.
    return QStringLiteral("\"") + entry + QStringLiteral("\" is an invalid integer");
}

}  // namespace

// The cases count on a window whose setting is still 20 and whose exercise has not started.
// Answers to modal boxes are queued before the action that opens the box, since the action returns
// only once the box has been left.
class TOptionsTest : public TWindowFixture {
    Q_OBJECT

private slots:
    // Opens the box twice: the default offered the second time shows what the first entry stored.
    void questionsBoxShowsCaptionPromptAndSetting() {
        TModalAnswers answers;
        TInputSeen first;
        TInputSeen second;
        answers.Then(AnswerInput(&first, QStringLiteral("5")))
            .Then(AnswerInput(&second, QString(), TLeave::Cancel));
        TriggerAction(Window(), "mOptionsQuestions");
        TriggerAction(Window(), "mOptionsQuestions");
        QVERIFY(first.Shown);
        QCOMPARE(first.Title, QStringLiteral("Ionic compounds"));
        QCOMPARE(first.Prompt, QStringLiteral("Number of exercise questions"));
        QCOMPARE(first.Default, QStringLiteral("20"));
        QVERIFY(second.Shown);
        // The 5 entered first lies below the least length of 10, so 10 was stored and is offered
        // here.
        QCOMPARE(second.Default, QStringLiteral("10"));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // Each entry either sets a number or gives the error box, and the window
    // goes on. Entries beyond ASCII or of 10,000 bytes are inserted at once;
    // key clicks know no letters beyond ASCII, and 10,000 of them are slow.
    void questionsEntry_data() {
        // The two enums travel as int and are cast back in questionsEntry(). An empty error means
        // that no error box may appear, and stored is the setting expected afterwards, 20 where
        // the entry changes nothing.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("typing");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("error");
        const int ok = int(TLeave::Ok);
        const int keys = int(TTyping::KeyByKey);
        const int atOnce = int(TTyping::AtOnce);
        QTest::newRow("5 stores 10") << "5" << ok << keys << 10 << "";
        QTest::newRow("0 stores 10") << "0" << ok << keys << 10 << "";
        QTest::newRow("-3 stores 10") << "-3" << ok << keys << 10 << "";
        QTest::newRow("10 stores 10") << "10" << ok << keys << 10 << "";
        QTest::newRow("11 stores 11") << "11" << ok << keys << 11 << "";
        QTest::newRow("100 stores 100") << "100" << ok << keys << 100 << "";
        QTest::newRow("leading blanks are accepted") << "  12" << ok << keys << 12 << "";
        // $ marks hexadecimal: 1E is 1 * 16 + 14 = 30.
        QTest::newRow("a base mark is accepted") << "$1E" << ok << keys << 30 << "";
        // This still fits 32 bits, so it is read as a number and then raised to 10, unlike the
        // entry one lower, which is an error.
        QTest::newRow("the lowest integer stores 10") << "-2147483648" << ok << atOnce << 10 << "";
        // The setting has a lower bound but no upper one; the number of pairs limits the exercise
        // only when it starts.
        QTest::newRow("the highest integer is kept")
            << "2147483647" << ok << atOnce << 2147483647 << "";
        QTest::newRow("empty changes nothing") << "" << ok << keys << 20 << "";
        QTest::newRow("Cancel changes nothing") << "7" << int(TLeave::Cancel) << keys << 20 << "";
        QTest::newRow("Escape changes nothing") << "7" << int(TLeave::Escape) << keys << 20 << "";
        // Every invalid row leaves with OK, keeps the setting at 20 and builds its message from
        // the entry itself, so the box must repeat the entry character for character.
        const auto invalid = [ok](const char* name, const QString& entry, int typing) {
            QTest::newRow(name) << entry << ok << typing << 20 << InvalidEntry(entry);
        };
        invalid("a trailing blank is an error", QStringLiteral("12 "), keys);
        invalid("letters are an error", QStringLiteral("twelve"), keys);
        invalid("a decimal point is an error", QStringLiteral("12.5"), keys);
        invalid("an exponent is an error", QStringLiteral("1e2"), keys);
        invalid("markup stays text", QStringLiteral("<b>12</b>"), keys);
        invalid("an entity stays text", QStringLiteral("&lt;12&gt;"), atOnce);
        invalid("blanks only", QStringLiteral("   "), atOnce);
        invalid("a base mark without digits", QStringLiteral("0x"), atOnce);
        invalid("a sign alone", QStringLiteral("-"), atOnce);
        invalid("one below the 32-bit range", QStringLiteral("-2147483649"), atOnce);
        invalid("one above the 32-bit range", QStringLiteral("2147483648"), atOnce);
        // This is 4294967295. It must be refused and not wrap round to -1, which would quietly
        // store 10.
        invalid("hexadecimal above the range", QStringLiteral("$FFFFFFFF"), atOnce);
        invalid("10,000 digits", QStringLiteral("1234567890").repeated(1000), atOnce);
        // 1428 times 7 characters make 9996, and the last 4 bring the entry to 10,000.
        invalid("10,000 letters and blanks",
                QStringLiteral("twelve ").repeated(1428) + QStringLiteral("twel"), atOnce);
        invalid("letters beyond ASCII", QStringLiteral("zwölf"), atOnce);
        // These digits, like the fullwidth ones below, also spell 12, but only ASCII digits count
        // as a number.
        invalid("digits beyond ASCII", QStringLiteral("١٢"), atOnce);
        invalid("fullwidth digits", QStringLiteral("１２"), atOnce);
    }

    void questionsEntry() {
        QFETCH(QString, entry);
        QFETCH(int, leave);
        QFETCH(int, typing);
        QFETCH(int, stored);
        QFETCH(QString, error);
        TModalAnswers answers;
        TInputSeen input;
        TBoxSeen errorBox;
        answers.Then(AnswerInput(&input, entry, TLeave(leave), TTyping(typing)));
        // Queued only where an error is expected; otherwise the answer would stay unused and the
        // check of Pending() would fail.
        if (!error.isEmpty()) {
            answers.Then(AnswerBox(&errorBox));
        }
        TriggerAction(Window(), "mOptionsQuestions");
        QVERIFY(input.Shown);
        // Nothing pending means each expected box came, and nothing unexpected means no further
        // one did.
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(Window().State().QuestionsOption, stored);
        if (!error.isEmpty()) {
            QCOMPARE(errorBox.Text, ErrorBoxText(error.toStdString()));
            QCOMPARE(errorBox.Title, QStringLiteral("compounds_options_test"));
            QCOMPARE(errorBox.Icon, QMessageBox::Critical);
            // Plain text makes the box show an entry such as <b>12</b> with its tags instead of in
            // bold.
            QCOMPARE(errorBox.Format, Qt::PlainText);
            QCOMPARE(errorBox.Buttons, QMessageBox::Ok | QMessageBox::Abort);
        }

        // The window goes on: an exercise starts, as long as the setting asks
        // or as the 25 pairs of the fixture allow.
        auto* button = Window().findChild<QPushButton*>(QStringLiteral("btQuestion"));
        QVERIFY(button != nullptr && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("Answer"));
        // A stored 11 gives 11 questions, while 2147483647 gives 25.
        QCOMPARE(Window().State().QuestionsTotal, std::min(stored, 25));
    }

    // The error box's exact text for the entry twelve, and Escape leaving it as OK does.
    void invalidEntryErrorBoxText() {
        TModalAnswers answers;
        TInputSeen input;
        TBoxSeen errorBox;
        answers.Then(AnswerInput(&input, QStringLiteral("twelve")))
            .Then(AnswerBox(&errorBox, TLeave::Escape));
        TriggerAction(Window(), "mOptionsQuestions");
        QCOMPARE(errorBox.Text, QStringLiteral("\"twelve\" is an invalid integer.\n\n"
                                               "Press OK to ignore the error and go on.\n"
                                               "Press Abort to end the program."));
        QCOMPARE(Window().State().QuestionsOption, 20);
        QVERIFY(Window().isVisible());
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A new length applies from the next exercise on; the running one keeps its own.
    void newLengthAppliesToTheNextExercise() {
        // This exercise has to start before the option changes, so that it takes the old length of
        // 20.
        auto* button = Window().findChild<QPushButton*>(QStringLiteral("btQuestion"));
        QTest::mouseClick(button, Qt::LeftButton);
        TModalAnswers answers;
        TInputSeen input;
        // 12 lies between the least length of 10 and the fixture's 25 pairs, so neither bound
        // alters it.
        answers.Then(AnswerInput(&input, QStringLiteral("12")));
        TriggerAction(Window(), "mOptionsQuestions");
        QCOMPARE(Window().State().QuestionsTotal, 20);
        // Choosing a mode ends the running exercise, so the next click starts a new one instead of
        // answering the open question.
        TriggerAction(Window(), "mFileName");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Window().State().QuestionsTotal, 12);
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A readme the desktop opens is left to it; one that cannot be read is
    // said so in the program's own help window, naming the file.
    void helpOpensReadmeOfTheWorkingFolder_data() {
        QTest::addColumn<bool>("readmePresent");
        QTest::newRow("readme present") << true;
        QTest::newRow("readme missing") << false;
    }

    void helpOpensReadmeOfTheWorkingFolder() {
        QFETCH(bool, readmePresent);
        if (readmePresent) {
            Folder().Write(QStringLiteral("readme.txt"), "Help text\n");
        }
        const QString readme = QDir(Folder().Path()).absoluteFilePath("readme.txt");
        TOpenedFiles opened;
        // The handler is in place only around the action. No check stands between setting and
        // unsetting it, as a failed one would return early and leave it pointing at a local
        // object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
        TModalAnswers answers;
        TriggerAction(Window(), "mHelpHelp");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        auto* help = Window().findChild<QWidget*>(QStringLiteral("fHelp"));
        if (readmePresent) {
            QCOMPARE(opened.Urls, QList<QUrl>{QUrl::fromLocalFile(readme)});
            // The help window may not exist at all or may merely be hidden; both mean that the
            // desktop took over.
            QVERIFY(help == nullptr || !help->isVisible());
        } else {
            // A missing file must not reach the desktop at all.
            QVERIFY(opened.Urls.isEmpty());
            QVERIFY(help != nullptr && help->isVisible());
            const QString text =
                help->findChild<QPlainTextEdit*>(QStringLiteral("meHelp"))->toPlainText();
            QVERIFY2(text.startsWith("The help file " + readme + " could not be opened"),
                     qPrintable(text));
        }
        // Lets the event loop run briefly, so that a box opened late is still counted.
        QTest::qWait(20);
        QCOMPARE(answers.Unexpected(), 0);
    }

    void about_data() {
        QTest::addColumn<int>("leave");
        QTest::newRow("OK") << int(TLeave::Ok);
        QTest::newRow("Escape") << int(TLeave::Escape);
    }

    void about() {
        QFETCH(int, leave);
        TModalAnswers answers;
        TBoxSeen box;
        // The box has OK as its one button, and Escape has to close it as well.
        answers.Then(AnswerBox(&box, TLeave(leave)));
        TriggerAction(Window(), "mHelpAbout");
        QVERIFY(box.Shown);
        QCOMPARE(box.Title, QStringLiteral("About \"Saltwise\""));
        // The text itself is the engine's (its own test); the window adds Qt's version.
        QCOMPARE(box.Text, QString::fromStdString(AboutText("Qt " + std::string(qVersion()))));
        QVERIFY(box.Text.startsWith(QStringLiteral("Mineral chemistry:\r\n")));
        QVERIFY(box.Text.contains(QStringLiteral("GPL-3.0-or-later")));
        // The text is matched only up to the Qt version, which depends on the library in use.
        QVERIFY(box.Text.contains(QStringLiteral("Version 1.1 (Qt ")));
        QCOMPARE(box.Icon, QMessageBox::Information);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Window().State().QuestionsOption, 20);
        QCOMPARE(answers.Unexpected(), 0);
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TOptionsTest>(argc, argv);
}

#include "compounds_options_test.moc"
