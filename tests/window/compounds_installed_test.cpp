// The window as an installed program meets a learner: started in a folder
// without catalogues it reads the installed data folder; where neither holds
// them the box names the files and the folders; Help shows the text in a
// window of its own when the desktop cannot open it; and the real program
// answers --help and --version on the terminal without opening a window.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "catalogue/catalogue_folder.h"
#include "exercise/about.h"
#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "tests/window/window_program.h"
#include "window/compounds.h"
#include "window/error_display.h"

namespace saltwise::test {

// Stands in for a desktop with no application for the file: its "handler"
// names no slot, so opening the file reports failure.
class TFailingDesktop : public QObject {
public:
    TFailingDesktop() {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "noSuchSlot");
    }
    ~TFailingDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    TFailingDesktop(const TFailingDesktop&) = delete;
    TFailingDesktop& operator=(const TFailingDesktop&) = delete;
};

namespace {

// An installed data folder of the fixture catalogues and a help text.
class TInstalledFolder {
public:
    TInstalledFolder() {
        Write("anions.txt", FixturePositiveIons());
        Write("cations.txt", FixtureNegativeIons());
        Write("readme.txt",
              "SALTWISE HELP\r\nPress Start to begin.\r\nStart again later.\r\n"
              "Na\tsodium\n\xE2\x82\x82O\tcolumn\n");
    }
    std::string Path() const { return folder_.path().toStdString(); }

private:
    void Write(const char* name, const std::string& bytes) const {
        QFile file(QDir(folder_.path()).absoluteFilePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir folder_;
};

// The output of the real program run with one argument under the offscreen
// platform; the run fails the test when it does not end in time.
struct TRunSeen {
    int Status = -1;
    QString Out;
    QString Err;
};

TRunSeen RunProgram(const QString& argument) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(WindowProgram.data(), qsizetype(WindowProgram.size())),
                  {argument});
    TRunSeen seen;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return seen;
    }
    seen.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    seen.Out = QString::fromUtf8(process.readAllStandardOutput());
    seen.Err = QString::fromUtf8(process.readAllStandardError());
    return seen;
}

}  // namespace

class TInstalledTest : public QObject {
    Q_OBJECT

private slots:
    // Started in a folder of its own, the window asks from the installed
    // catalogues at once, without a box.
    void readsTheInstalledFolderFromAnEmptyFolder() {
        TWorkFolder empty;
        TInstalledFolder installed;
        TModalAnswers answers;
        TfCompounds window(installed.Path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(int(window.State().PositiveIons().size()), 5);
        QCOMPARE(int(window.State().NegativeIons().size()), 5);
        auto* button = window.findChild<QPushButton*>(QStringLiteral("btQuestion"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("Answer"));
        const QString formula = window.findChild<QLineEdit*>(QStringLiteral("edFormula"))->text();
        QVERIFY2(CompoundsByShownFormula().count(formula) == 1, qPrintable(formula));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // Neither folder holds a catalogue: the box names both files and both
    // folders, with the usual caption and buttons.
    void namesTheFilesAndFoldersWhereNeitherHoldsThem() {
        TWorkFolder empty;
        const QString installed = empty.Path() + QStringLiteral("/not-installed");
        TModalAnswers answers;
        TBoxSeen box;
        answers.Then(AnswerBox(&box));
        TfCompounds window(installed.toStdString());
        QVERIFY(box.Shown);
        QCOMPARE(box.Title, ErrorBoxCaption());
        QCOMPARE(box.Buttons, QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(box.Text,
                 QStringLiteral("The ion catalogues anions.txt and cations.txt were found neither "
                                "in the current folder (%1) nor in the installed data folder "
                                "(%2).\n\nPress OK to ignore the error and go on.\nPress Abort "
                                "to end the program.")
                     .arg(QDir::currentPath(), installed));
        QVERIFY(!box.Text.contains(QStringLiteral("corruption")));
        QCOMPARE(answers.Unexpected(), 0);
    }

    // The desktop cannot open readme.txt: the program's own window shows the
    // installed folder's text, read-only (CR LF as a line end, a tab up to the
    // next column of eight), and its find field finds each place of a word in
    // turn, from the top again after the last.
    void helpShowsItsOwnWindowWhereTheDesktopFails() {
        TWorkFolder empty;
        TInstalledFolder installed;
        TfCompounds window(installed.Path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            TFailingDesktop desktop;
            TModalAnswers answers;
            TriggerAction(window, "mHelpHelp");
            QCOMPARE(answers.Unexpected(), 0);
        }
        auto* help = window.findChild<QWidget*>(QStringLiteral("fHelp"));
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(help->isWindow());
        auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("meHelp"));
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->toPlainText(),
                 QString::fromUtf8("SALTWISE HELP\nPress Start to begin.\nStart again later.\n"
                                   "Na      sodium\n\xE2\x82\x82O      column\n"));

        auto* find = help->findChild<QLineEdit*>(QStringLiteral("edFind"));
        auto* found = help->findChild<QLabel*>(QStringLiteral("laFound"));
        QTest::keyClicks(find, QStringLiteral("start"));
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Start"));
        const int first = text->textCursor().selectionStart();
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Start"));
        QVERIFY(text->textCursor().selectionStart() > first);
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(text->textCursor().selectionStart(), first);
        QCOMPARE(found->text(), QString());
        QTest::keyClicks(find, QStringLiteral("xyz"));
        QCOMPARE(found->text(), QStringLiteral("Not found"));

        // Help again shows the same window, not a second one.
        {
            TFailingDesktop desktop;
            TriggerAction(window, "mHelpHelp");
        }
        QCOMPARE(window.findChildren<QWidget*>(QStringLiteral("fHelp")).size(), 1);
    }

    void programAnswersOnTheTerminal_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("begins");
        QTest::newRow("--help") << "--help"
                                << "Usage: saltwise [--help | --version]\n";
        QTest::newRow("-h") << "-h"
                            << "Usage: saltwise [--help | --version]\n";
        QTest::newRow("--version")
            << "--version"
            << QString::fromStdString(VersionText("saltwise", "Qt " + std::string(qVersion())));
    }

    // Printed and ended with status 0, without a window (a window would not
    // end by itself, and the run would time out).
    void programAnswersOnTheTerminal() {
        QFETCH(QString, argument);
        QFETCH(QString, begins);
        const TRunSeen seen = RunProgram(argument);
        QCOMPARE(seen.Status, 0);
        QVERIFY2(seen.Out.startsWith(begins), qPrintable(seen.Out));
        QCOMPARE(seen.Err, QString());
        if (argument != QStringLiteral("--version")) {
            QVERIFY(seen.Out.contains(QString::fromStdString(InstalledDataFolder())));
        }
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TInstalledTest>(argc, argv);
}

#include "compounds_installed_test.moc"
