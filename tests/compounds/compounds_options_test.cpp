// The Options and Help menus: the number-of-questions box, Help and About.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>

#include "compounds/application.h"
#include "compounds/compounds.h"
#include "compounds/error_display.h"
#include "fixture.h"
#include "modal.h"

namespace saltwise::test {

// Stands in for the desktop when a file is opened.
class TOpenedFiles : public QObject {
    Q_OBJECT

public:
    // Kept in call order, so a test can check both how often a file was opened and which one.
    QList<QUrl> Urls;

public slots:
    // Must stay a slot taking one QUrl, because setUrlHandler() calls it by its name through the
    // meta-object.
    void Open(const QUrl& url) { Urls << url; }
};

// QtTest runs init() and cleanup() around every test and every data row, so each starts with a new
// window whose setting is 20.
class TOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The folder becomes the current one and receives its catalogues before the window is
        // made, so the window starts with them in place.
        folder_ = std::make_unique<TWorkFolder>();
        folder_->WriteFixture();
        window_ = std::make_unique<TfCompounds>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        // The window goes first, so it never outlives the working folder it was started in.
        window_.reset();
        folder_.reset();
    }

    void questionsBoxShowsCaptionPromptAndSetting() {
        // The entry 5 is stored as 10, so the second box must offer 10. That shows the default
        // follows the current setting and is not a fixed 20.
        TModalAnswers answers;
        TInputSeen first;
        TInputSeen second;
        answers.Then(AnswerInput(&first, QStringLiteral("5")))
            .Then(AnswerInput(&second, QString(), TLeave::Cancel));
        TriggerAction(*window_, "mOptionsQuestions");
        TriggerAction(*window_, "mOptionsQuestions");
        QVERIFY(first.Shown);
        QCOMPARE(first.Title, QStringLiteral("Ionic compounds"));
        QCOMPARE(first.Prompt, QStringLiteral("Number of exercise questions"));
        QCOMPARE(first.Default, QStringLiteral("20"));
        QVERIFY(second.Shown);
        QCOMPARE(second.Default, QStringLiteral("10"));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // The way of leaving travels as an int and is cast back to TLeave in the test. An empty error
    // column means that no error box may appear.
    void questionsEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("error");
        const int ok = int(TLeave::Ok);
        // Numbers below 10 are raised to 10, zero and negatives included; 10 and 11 stand on
        // either side of that limit.
        QTest::newRow("5 stores 10") << "5" << ok << 10 << "";
        QTest::newRow("0 stores 10") << "0" << ok << 10 << "";
        QTest::newRow("-3 stores 10") << "-3" << ok << 10 << "";
        QTest::newRow("10 stores 10") << "10" << ok << 10 << "";
        QTest::newRow("11 stores 11") << "11" << ok << 11 << "";
        QTest::newRow("100 stores 100") << "100" << ok << 100 << "";
        QTest::newRow("leading blanks are accepted") << "  12" << ok << 12 << "";
        // The dollar sign marks hexadecimal: 1E is 1 * 16 + 14 = 30.
        QTest::newRow("a base mark is accepted") << "$1E" << ok << 30 << "";
        // Unlike letters, an empty entry raises no error box.
        QTest::newRow("empty changes nothing") << "" << ok << 20 << "";
        // An accepted 7 would have become 10, so finding 20 shows that the entry was dropped.
        QTest::newRow("Cancel changes nothing") << "7" << int(TLeave::Cancel) << 20 << "";
        QTest::newRow("Escape changes nothing") << "7" << int(TLeave::Escape) << 20 << "";
        QTest::newRow("a trailing blank is an error")
            << "12 " << ok << 20 << "\"12 \" is an invalid integer";
        QTest::newRow("letters are an error")
            << "twelve" << ok << 20 << "\"twelve\" is an invalid integer";
        QTest::newRow("a decimal point is an error")
            << "12.5" << ok << 20 << "\"12.5\" is an invalid integer";
        QTest::newRow("an exponent is an error")
            << "1e2" << ok << 20 << "\"1e2\" is an invalid integer";
        QTest::newRow("markup stays text")
            << "<b>12</b>" << ok << 20 << "\"<b>12</b>\" is an invalid integer";
    }

    void questionsEntry() {
        QFETCH(QString, entry);
        QFETCH(int, leave);
        QFETCH(int, stored);
        QFETCH(QString, error);
        TModalAnswers answers;
        TInputSeen input;
        TBoxSeen errorBox;
        answers.Then(AnswerInput(&input, entry, TLeave(leave)));
        // The second answer is queued only when the row expects an error, so a missing error box
        // shows up as pending and a surplus one as unexpected.
        if (!error.isEmpty()) {
            answers.Then(AnswerBox(&errorBox));
        }
        TriggerAction(*window_, "mOptionsQuestions");
        QVERIFY(input.Shown);
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(window_->State().iQuestionsOption, stored);
        if (!error.isEmpty()) {
            QCOMPARE(errorBox.Text, ErrorBoxText(error.toStdString()));
            QCOMPARE(errorBox.Title, QStringLiteral("compounds_options_test"));
            QCOMPARE(errorBox.Icon, QMessageBox::Critical);
            QCOMPARE(errorBox.Format, Qt::PlainText);
            QCOMPARE(errorBox.Buttons, QMessageBox::Ok | QMessageBox::Abort);
        }
    }

    // The error box's exact text for the entry twelve, and Escape leaving it as OK does.
    void invalidEntryErrorBoxText() {
        TModalAnswers answers;
        TInputSeen input;
        TBoxSeen errorBox;
        answers.Then(AnswerInput(&input, QStringLiteral("twelve")))
            .Then(AnswerBox(&errorBox, TLeave::Escape));
        TriggerAction(*window_, "mOptionsQuestions");
        QCOMPARE(errorBox.Text, QStringLiteral("\"twelve\" is an invalid integer.\n\n"
                                               "Press OK to ignore and risk data corruption.\n"
                                               "Press Abort to kill the program."));
        QCOMPARE(window_->State().iQuestionsOption, 20);
        // A window that is still open shows that Escape did not act as Abort.
        QVERIFY(window_->isVisible());
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A new length applies from the next exercise on; the running one keeps its own.
    void newLengthAppliesToTheNextExercise() {
        auto* button = window_->findChild<QPushButton*>(QStringLiteral("btQuestion"));
        // Starts an exercise while the setting is still 20.
        QTest::mouseClick(button, Qt::LeftButton);
        TModalAnswers answers;
        TInputSeen input;
        answers.Then(AnswerInput(&input, QStringLiteral("12")));
        TriggerAction(*window_, "mOptionsQuestions");
        QCOMPARE(window_->State().iQuestionsTotal, 20);
        // Choosing a mode drops the running exercise, so the next press starts a new one, which
        // takes up the 12.
        TriggerAction(*window_, "mFileName");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window_->State().iQuestionsTotal, 12);
        QCOMPARE(answers.Unexpected(), 0);
    }

    // Both rows expect the same URL: the file is asked for whether or not it exists.
    void helpOpensReadmeOfTheWorkingFolder_data() {
        QTest::addColumn<bool>("readmePresent");
        QTest::newRow("readme present") << true;
        QTest::newRow("readme missing") << false;
    }

    void helpOpensReadmeOfTheWorkingFolder() {
        QFETCH(bool, readmePresent);
        if (readmePresent) {
            folder_->Write(QStringLiteral("readme.txt"), "Help text\n");
        }
        TOpenedFiles opened;
        // Routes file URLs to the recorder, so no real desktop program starts during the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
        TModalAnswers answers;
        TriggerAction(*window_, "mHelpHelp");
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave a
        // handler pointing at the destroyed recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.Urls.size(), 1);
        QCOMPARE(opened.Urls.front(),
                 QUrl::fromLocalFile(QDir(folder_->Path()).absoluteFilePath("readme.txt")));
        // Gives the event loop a moment, so that a box opened late, for instance about the missing
        // file, would still be counted.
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
        answers.Then(AnswerBox(&box, TLeave(leave)));
        TriggerAction(*window_, "mHelpAbout");
        QVERIFY(box.Shown);
        QCOMPARE(box.Title, QStringLiteral("About \"Saltwise\""));
        // The Qt version comes from the library in use at run time, so the expected text follows
        // the installed Qt.
        QCOMPARE(box.Text, QStringLiteral("Mineral chemistry:\r\n"
                                          "Nomenclature of ionic compounds exercise generator.\r\n"
                                          "\r\n"
                                          "Version 1.0 (Qt ") +
                               QString::fromLatin1(qVersion()) + ")");
        QCOMPARE(box.Icon, QMessageBox::Information);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(window_->State().iQuestionsOption, 20);
        QCOMPARE(answers.Unexpected(), 0);
    }

private:
    // Members are destroyed in reverse order, so here too the window would go before the folder.
    std::unique_ptr<TWorkFolder> folder_;
    std::unique_ptr<TfCompounds> window_;
};

}  // namespace saltwise::test

// RunWindowTest() creates the application object before the test object, as widgets need one.
int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TOptionsTest>(argc, argv);
}

#include "compounds_options_test.moc"
