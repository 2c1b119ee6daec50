// File, "Worksheet...": the dialog, and the sheet printed to PDF offscreen and
// read back with poppler's pdftotext.
#include <sys/resource.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "exercise/settings.h"
#include "exercise/worksheet.h"
#include "tests/exercise/fixtures.h"
#include "tests/support/child_process.h"
#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/text.h"
#include "window/worksheet_dialog.h"
#include "window/worksheet_printing.h"

namespace saltwise::test {

namespace {

// The pages of a PDF as pdftotext reads them; fails the test when it cannot run.
QStringList PdfPages(const QString& path) {
    // An empty list is the sign of failure here. The callers check the number of pages before they
    // look at any, so a missing pdftotext ends a test there.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started, so a machine without
    // pdftotext and a run of over 30 seconds both come here, as does a non-zero exit code.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        qWarning("pdftotext (poppler-utils) is needed: %s",
                 qPrintable(pdftotext.errorString() + pdftotext.readAllStandardError()));
        return {};
    }
    // pdftotext ends each page with a form feed, so two pages, "A\fB\f", split into "A", "B" and
    // an empty piece.
    QStringList pages =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Only the one piece after the last form feed goes, so the length of the list is the number of
    // pages. A blank page before it stays and is counted.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
    // The object name and the type must both match, otherwise the result is null. Renaming a
    // widget or changing its class in the dialog therefore needs the same change here.
    return parent->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Window() is the program's main window from the fixture; the tests that need
// only the dialog or the printing build them directly.
class TWorksheetTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void menuItemHasItsMnemonicInTheFileMenu() {
        auto* item = Window().findChild<QAction*>(QStringLiteral("mFileWorksheet"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("&Worksheet..."));
        auto* file = Window().findChild<QMenu*>(QStringLiteral("mFile"));
        QVERIFY(file->actions().contains(item));
    }

    void dialogOffersTheExercisesPairsAndCancelPrintsNothing() {
        // The answer is queued before the action is triggered, because the dialog has been dealt
        // with by the time TriggerAction returns.
        TModalAnswers answers;
        bool shown = false;
        answers.Then([&shown](QWidget* widget) {
            auto* dialog = dynamic_cast<TfWorksheet*>(widget);
            // Some other window is closed so that it does not block the run. shown then stays
            // false, and the check after TriggerAction fails.
            if (dialog == nullptr) {
                widget->close();
                return;
            }
            shown = true;
            auto* questions = Child<QSpinBox>(dialog, "spQuestions");
            QCOMPARE(questions->minimum(), 1);
            QCOMPARE(questions->maximum(), 25);
            QCOMPARE(questions->value(), 20);
            // A fresh seed, as a seed is typed everywhere.
            const QString seed = Child<QLineEdit>(dialog, "edSeed")->text();
            // The value changes from run to run, so the test asks only that the dialog's own seed
            // can be read back as one.
            QVERIFY(ReadSeed(ToStdString(seed)).Value.has_value());
            QCOMPARE(Child<QLineEdit>(dialog, "edTitle")->text(),
                     QStringLiteral("Ionic compounds"));
            dialog->reject();
        });
        TriggerAction(Window(), "mFileWorksheet");
        QVERIFY(shown);
        QCOMPARE(answers.Pending(), 0);
        // No print dialog followed.
        QCOMPARE(answers.Unexpected(), 0);
        // Opening and cancelling the dialog leaves the exercise where it was.
        QCOMPARE(Window().State().State, TCycleState::Start);
    }

    // most, questions, modeIndex and title go into the dialog; the wanted columns are what
    // Request() must give back. The rows tie index 0 to FindName, 1 to FindFormula and 2 to Mixed,
    // so reordering the combo box breaks them.
    void dialogRequestsWhatItsEntriesSay_data() {
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("modeIndex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("wantedQuestions");
        QTest::addColumn<int>("wantedMode");
        QTest::addColumn<QString>("wantedTitle");
        QTest::newRow("name") << 25 << 20 << 0 << "Class 3b" << 20 << int(TWorksheetMode::FindName)
                              << "Class 3b";
        // 40 questions are asked of 25 pairs, so the request holds 25. The title looks like markup
        // and must come back as typed.
        QTest::newRow("formula, cut to the pairs")
            << 25 << 40 << 1 << "<b>x</b>" << 25 << int(TWorksheetMode::FindFormula) << "<b>x</b>";
        // An empty title is replaced by the one the dialog starts with.
        QTest::newRow("mixed, empty title")
            << 25 << 5 << 2 << "" << 5 << int(TWorksheetMode::Mixed) << "Ionic compounds";
        // With 0 pairs the upper limit lies below the lower one; the lower one wins and the
        // request still asks for 1 question.
        QTest::newRow("no pairs") << 0 << 20 << 0 << "t" << 1 << int(TWorksheetMode::FindName)
                                  << "t";
    }

    void dialogRequestsWhatItsEntriesSay() {
        QFETCH(int, most);
        QFETCH(int, questions);
        QFETCH(int, modeIndex);
        QFETCH(QString, title);
        QFETCH(int, wantedQuestions);
        QFETCH(int, wantedMode);
        QFETCH(QString, wantedTitle);
        TfWorksheet dialog(most, questions, 77);
        Child<QComboBox>(&dialog, "cbMode")->setCurrentIndex(modeIndex);
        Child<QLineEdit>(&dialog, "edTitle")->setText(title);
        const TWorksheetRequest request = dialog.Request();
        QCOMPARE(request.Questions, wantedQuestions);
        QCOMPARE(int(request.Mode), wantedMode);
        // The 77 given to the constructor passes through the seed entry and comes back unchanged
        // in every row.
        QCOMPARE(request.Seed, 77u);
        QCOMPARE(ToQString(request.Title), wantedTitle);
    }

    // Every 32-bit seed is taken, as by saltwise-cli and the page; any other
    // entry is named, and the dialog stays open on the seed.
    void dialogTakesEverySeedAndNothingElse() {
        TfWorksheet dialog(25, 20, 0);
        auto* seed = Child<QLineEdit>(&dialog, "edSeed");
        // 3000000000 is above 2147483647, the largest signed 32-bit number, so reading the entry
        // as a signed int would refuse it.
        seed->setText(QStringLiteral("3000000000"));
        // accept() is called on a dialog that was never shown; result() then tells whether the
        // entry was taken.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Request().Seed, 3000000000u);

        TfWorksheet wrong(25, 20, 0);
        Child<QLineEdit>(&wrong, "edSeed")->setText(QStringLiteral("$10"));
        TModalAnswers answers;
        TBoxSeen box;
        // Queued before accept(), since the message box opens and is answered within that call.
        answers.Then(AnswerBox(&box));
        wrong.accept();
        QVERIFY(box.Shown);
        QCOMPARE(box.Text, QStringLiteral("Seed: '$10' is not a number from 0 to 4294967295."));
        // Rejected is also what result() gives before a dialog is closed, so this shows that
        // accept() did not go through.
        QCOMPARE(wrong.result(), int(QDialog::Rejected));
        QCOMPARE(answers.Unexpected(), 0);
    }

    void printsSheetThenKeyOnItsOwnPage_data() {
        QTest::addColumn<int>("pageSize");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }

    void printsSheetThenKeyOnItsOwnPage() {
        QFETCH(int, pageSize);
        // The title holds <, > and &, which would vanish or change in the PDF if it were laid out
        // as rich text without escaping.
        const TWorksheet sheet =
            BuildWorksheet(FivePositiveIons(), FiveNegativeIons(),
                           TWorksheetRequest{TWorksheetMode::Mixed, 25, 9, "Class <3b> & co", {}});
        // The loop over the numbers 1 to 25 further down relies on this size.
        QCOMPARE(sheet.Questions.size(), std::size_t{25});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            // The block ends the writer's life before pdftotext opens the file, so that the PDF is
            // finished and closed by then.
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            QVERIFY(PrintWorksheet(sheet, writer));
        }
        const QStringList pages = PdfPages(path);
        // This also guards pages[0] below, and on failure it prints the text of all the pages.
        QVERIFY2(pages.size() >= 3, qPrintable(pages.join(QStringLiteral("\n---\n"))));
        QVERIFY(pages[0].contains(QStringLiteral("Class <3b> & co")));
        QVERIFY(pages[0].contains(QStringLiteral("Name:")));
        QVERIFY(pages[0].contains(QStringLiteral("Date:")));
        QVERIFY(pages[0].contains(QStringLiteral("25 questions, seed 9")));
        QVERIFY(pages[0].contains(QStringLiteral("1. ")));

        // The key begins a page; no page of the sheet holds any of it.
        qsizetype keyPage = -1;
        // The two paper sizes can break the sheet at different places, so the key's page is
        // searched for and not assumed. The search stops at the first page that mentions it.
        for (qsizetype i = 0; i < pages.size() && keyPage < 0; ++i) {
            if (pages[i].contains(QStringLiteral("Answer key"))) {
                keyPage = i;
            }
        }
        // This refuses both -1, no key found, and 0, a key on the first page of the sheet.
        QVERIFY(keyPage > 0);
        // Finding the heading somewhere on the page is not enough: it must be the first text
        // there, which shows that the key did not start below the last questions.
        QVERIFY2(pages[keyPage].trimmed().startsWith(QStringLiteral("Answer key: Class <3b> & co")),
                 qPrintable(pages[keyPage]));
        // The pages before keyPage are the sheet and the rest are the key, so each text below is
        // looked for in the right half.
        const QString questions = pages.mid(0, keyPage).join(QLatin1Char('\n'));
        const QString key = pages.mid(keyPage).join(QLatin1Char('\n'));
        for (int number = 1; number <= 25; ++number) {
            const QString numbered = QString::number(number) + QStringLiteral(". ");
            QVERIFY2(questions.contains(numbered), qPrintable(numbered));
            QVERIFY2(key.contains(numbered), qPrintable(numbered));
        }
        // The key must hold the name of every compound, whichever way it was asked. What the sheet
        // shows is compared for the questions that ask for a formula.
        for (const TWorksheetQuestion& question : sheet.Questions) {
            QVERIFY2(key.contains(ToQString(question.Name)), question.Name.c_str());
            if (question.Kind == TQuestionType::FindFormula) {
                QVERIFY2(questions.contains(ToQString(question.Shown)), question.Shown.c_str());
            }
        }
    }

    // The PDF takes its name only when written whole. A limit on the size of
    // the files the process may write makes the writes fail partway, as a
    // full disk does; a folder that cannot be written fails at once.
    void pdfIsRenamedIntoPlaceOnlyWhenWhole_data() {
        QTest::addColumn<int>("fileSizeLimit");  // bytes; 0: none
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        // An empty reason stands for success, as it does in what WriteWorksheetPdf returns.
        QTest::newRow("whole") << 0 << false << QString();
        // 2048 bytes must stay less than the whole PDF needs, otherwise the write would succeed.
        QTest::newRow("full device")
            << 2048 << false
            << QStringLiteral("the file could not be written to the end; the disk may be full");
        QTest::newRow("read-only folder") << 0 << true << QStringLiteral("Permission denied");
    }

    void pdfIsRenamedIntoPlaceOnlyWhenWhole() {
        QFETCH(int, fileSizeLimit);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        // Permissions do not hold root back, so the read-only row could not fail as it expects.
        if (readOnly && ::geteuid() == 0) {
            QSKIP("root writes into a read-only folder");
        }
        const TWorksheet sheet =
            BuildWorksheet(FivePositiveIons(), FiveNegativeIons(),
                           TWorksheetRequest{TWorksheetMode::Mixed, 25, 9, "Class 3b"});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            // A sheet from before stands under the same name: success must replace it, and failure
            // must leave it as it was.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        if (readOnly) {
            // The folder can still be listed and entered, but no file can be created or renamed in
            // it. The old sheet.pdf keeps its own permissions, so it is the new file beside it
            // that is refused.
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        // The size limit and the ignored signal stay in the child. Set in the test process, they
        // would hold for all the tests that follow, and an ordinary user cannot raise a hard limit
        // again.
        const TChildResult written = RunInChild(
            [&] {
                if (fileSizeLimit > 0) {
                    // By default SIGXFSZ ends the process at the limit. Ignored, it lets the write
                    // return an error, which is the case under test.
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
                return WriteWorksheetPdf(sheet, path, layout, 300, QStringLiteral("Class 3b"))
                    .toStdString();
            },
            std::chrono::seconds(30));
        // Restored before the first check, because a failing QVERIFY returns at once and
        // QTemporaryDir could then not empty the folder.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QVERIFY(!written.TimedOut);
        const QString got = QString::fromStdString(written.Report);
        QCOMPARE(got, reason);
        // Hidden files are listed too, as a temporary file's name may begin with a dot.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, QStringList{QStringLiteral("sheet.pdf")});  // no temporary file left
        if (reason.isEmpty()) {
            QVERIFY(PdfPages(path).size() >= 2);
        } else {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old sheet"));
            // The reason follows the sentence with a capital letter: "the file could..." must go
            // on as "The file could...". The comparison ends at that letter.
            QVERIFY(WorksheetNotPrintedText(got).startsWith(
                QStringLiteral("The worksheet could not be printed. ") + reason.left(1).toUpper()));
        }
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TWorksheetTest>(argc, argv);
}

#include "compounds_worksheet_test.moc"
