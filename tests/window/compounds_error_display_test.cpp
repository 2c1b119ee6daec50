// The application-wide error display: its text, a broken catalogue at start
// (the box, then a window that opens all the same), a catalogue too large for
// the memory left, an error escaping an event receiver, and Abort ending a
// child program at once with status 1.
#include <sys/resource.h>
#include <unistd.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "tests/support/build.h"
#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/error_display.h"
#include "window/worksheet_dialog.h"

namespace saltwise::test {

namespace {

// boxText builds the expected text by hand from a message and this ending; the other tests compare
// with ErrorBoxText and so lean on boxText for the wording. Where an error is provoked in this
// process, the answer is queued in a TModalAnswers first, because the box opens inside the
// constructor or sendEvent call under test, and TBoxSeen is read afterwards. Tests of the start-up
// fill a TWorkFolder before they create the window, which reads its files while it is constructed.
// Abort would end the test program too, so it is tried in a child process and judged by exit
// status and output.
const QString Tail =
    QStringLiteral("\n\nPress OK to ignore the error and go on.\nPress Abort to end the program.");

// An object whose events fail.
class TFailingReceiver : public QObject {
public:
    // Throws for QEvent::User alone, so that other events sent to the object keep their normal
    // handling.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Receiver failed");
        }
        return QObject::event(event);
    }
};

// The address space the process uses now, from /proc/self/statm.
uint64_t AddressSpaceInUse() {
    // The first field of statm is the total program size, counted in pages; the extraction stops
    // at the blank after it. With 4096-byte pages, 50000 pages give 204800000 bytes.
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Lowers the soft limit on the address space for as long as it lives.
class TAddressSpaceLimit {
public:
    // Changes the soft limit and leaves the hard one as it was: an unprivileged process may raise
    // its soft limit again only up to the hard limit, so lowering both could not be undone.
    explicit TAddressSpaceLimit(uint64_t bytes) {
        ::getrlimit(RLIMIT_AS, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    // A copy would carry set_ as well, and its destructor would lift the limit while the first
    // object still counts on it.
    TAddressSpaceLimit(const TAddressSpaceLimit&) = delete;
    TAddressSpaceLimit& operator=(const TAddressSpaceLimit&) = delete;
    ~TAddressSpaceLimit() { Lift(); }

    bool IsSet() const { return set_; }
    // May be called more than once: set_ is cleared on the first call, so the destructor does
    // nothing after an early lift. It also does nothing when the limit could not be set.
    void Lift() {
        if (set_) {
            ::setrlimit(RLIMIT_AS, &previous_);
            set_ = false;
        }
    }

private:
    rlimit previous_{};
    bool set_ = false;
};

}  // namespace

// Derives from plain QObject and not from the window fixture, since the files must differ from
// test to test and be in place before the window exists.
class TErrorDisplayTest : public QObject {
    Q_OBJECT

private slots:
    // Only the last character decides about the full stop: "a.b" gains one although it has one
    // inside, "Wait..." gains none, and an empty message becomes a lone full stop.
    void boxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stop appended") << "File not found"
                                            << "File not found." + Tail;
        QTest::newRow("full stop kept") << "Access denied."
                                        << "Access denied." + Tail;
        QTest::newRow("full stop inside only") << "a.b"
                                               << "a.b." + Tail;
        QTest::newRow("ellipsis kept") << "Wait..."
                                       << "Wait..." + Tail;
        QTest::newRow("empty message") << ""
                                       << "." + Tail;
        QTest::newRow("conversion error") << "\"twelve\" is an invalid integer"
                                          << "\"twelve\" is an invalid integer." + Tail;
        // The right-to-left override U+202E and the escape character 0x1B each become one
        // replacement character U+FFFD, so neither can reorder or control the text shown.
        QTest::newRow("catalogue bytes a screen obeys")
            << QString::fromUtf8("\"\u202E\x1b\" is an invalid integer")
            << QString::fromUtf8("\"\uFFFD\uFFFD\" is an invalid integer.") + Tail;
        QTest::newRow("UTF-8 message")
            << "Datei \xC3\xBC" << QString::fromUtf8("Datei \xC3\xBC.") + Tail;
    }

    void boxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message.toStdString()), text);
    }

    void captionIsTheProgramFileName() {
        // The expected caption is the name of this test's own executable, so renaming the test
        // program means changing it here too.
        QCOMPARE(ErrorBoxCaption(), QStringLiteral("compounds_error_display_test"));
    }

    // positiveIonsLoaded shows the order of loading: anions.txt, with the positive ions, comes
    // first. If it fails the count is 0; if cations.txt fails, the five positive ions already read
    // stay.
    void brokenCatalogueAtStart_data() {
        QTest::addColumn<QString>("positiveIons");
        QTest::addColumn<QString>("negativeIons");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("positiveIonsLoaded");
        QTest::addColumn<int>("leave");
        const QString good = QStringLiteral("good");
        const QString missing = QStringLiteral("missing");
        // %1: the working folder. With one catalogue there, the installed
        // folder is not looked in.
        QTest::newRow("anions.txt missing")
            << missing << good
            << "The ion catalogue anions.txt was not found in the current folder (%1)" << 0
            << int(TLeave::Ok);
        QTest::newRow("cations.txt missing")
            << good << missing
            << "The ion catalogue cations.txt was not found in the current folder (%1)" << 5
            << int(TLeave::Ok);
        // The sodium line is valid and only the potassium line lacks its charge, yet 0 ions are
        // expected: one bad line discards the lines before it.
        QTest::newRow("positive ion without charges")
            << "* M\nNa        sodium         +1\nK         potassium\n"
            << good << "\"\" is an invalid integer" << 0 << int(TLeave::Escape);
        QTest::newRow("negative ion line too short")
            << good << "* A\nCl        chlor_ine      -1\nBr        brom_ine\n"
            << "\"\" is an invalid integer" << 5 << int(TLeave::Ok);
        // The charge column holds "<b", which the message quotes. Shown as rich text it could be
        // taken for a tag, hence the check of the box's format.
        QTest::newRow("markup in a catalogue stays text")
            << "* M\n<b>Na</b> sodium         <b\n"
            << good << "\"<b\" is an invalid integer" << 0 << int(TLeave::Ok);
    }

    // The box comes first; after OK the window opens in find-the-name mode with "Start",
    // find-the-name's controls shown and find-the-formula's hidden, and the catalogue that
    // failed is empty, never half-loaded.
    void brokenCatalogueAtStart() {
        QFETCH(QString, positiveIons);
        QFETCH(QString, negativeIons);
        QFETCH(QString, message);
        QFETCH(int, positiveIonsLoaded);
        QFETCH(int, leave);
        TWorkFolder folder;
        // "good" writes the fixture's content, "missing" writes no file at all, and anything else
        // is itself the content of the file.
        const auto write = [&folder](const QString& name, const QString& content,
                                     const std::string& good) {
            if (content == QStringLiteral("good")) {
                folder.Write(name, good);
            } else if (content != QStringLiteral("missing")) {
                folder.Write(name, content.toStdString());
            }
        };
        // The positive ions belong in anions.txt and the negative ones in cations.txt; swapping
        // the names to match their usual sense would break the test.
        write(QStringLiteral("anions.txt"), positiveIons, FixturePositiveIons());
        write(QStringLiteral("cations.txt"), negativeIons, FixtureNegativeIons());

        TModalAnswers answers;
        TBoxSeen box;
        // Must be queued before the window is created: the constructor does not return until the
        // box has been answered. The row holds the way to leave as an int, which is cast back
        // here.
        answers.Then(AnswerBox(&box, TLeave(leave)));
        TfCompounds window;
        QVERIFY(box.Shown);
        QCOMPARE(box.Title, ErrorBoxCaption());
        // The folder's path is known only at run time, so the rows carry %1 in its place. Messages
        // without %1 pass through unchanged.
        message.replace(QStringLiteral("%1"), QDir::currentPath());
        QCOMPARE(box.Text, ErrorBoxText(message.toStdString()));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Buttons, QMessageBox::Ok | QMessageBox::Abort);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("btQuestion"));
        auto* formula = window.findChild<QLineEdit*>(QStringLiteral("edFormula"));
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QVERIFY(button->isEnabled());
        VerifyModeControls(window, TQuestionType::FindName);
        QCOMPARE(window.State().QuestionType, TQuestionType::FindName);
        QCOMPARE(int(window.State().PositiveIons().size()), positiveIonsLoaded);
        // Empty in every row: either cations.txt itself failed, or the failure of anions.txt came
        // first.
        QVERIFY(window.State().NegativeIons().empty());

        // Nothing can be drawn: the press shows at most a message and asks nothing.
        answers.Then(AnswerBox(&box));
        // The answer queued above may go unused, as the press need not open a box. What counts is
        // that no formula appears and no question is counted.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(formula->text(), QString());
        QCOMPARE(window.State().QuestionsAsked, 0);
        QCOMPARE(answers.Unexpected(), 0);
    }

    // A sparse anions.txt of 4 GiB, with 1 GiB of address space left: the box
    // names the file in words, and the window goes on as after any failed load.
    void outOfMemoryAtStart() {
        // The sanitizers reserve huge ranges of address space for themselves, so a limit just
        // above the present use would break them and not test the loading.
        if (SanitizedBuild) {
            QSKIP("an address-space limit cannot work under the sanitizers");
        }
        TWorkFolder folder;
        folder.Write(QStringLiteral("anions.txt"), "");
        folder.Write(QStringLiteral("cations.txt"), FixtureNegativeIons());
        const QString positiveIons = QDir(folder.Path()).filePath(QStringLiteral("anions.txt"));
        // Extends the empty file to 4294967296 bytes without writing data, so it takes almost no
        // disk space but reports its full size.
        QCOMPARE(::truncate(positiveIons.toLocal8Bit().constData(), off_t{4} << 30), 0);

        TModalAnswers answers;
        TBoxSeen box;
        answers.Then(AnswerBox(&box));
        // Present use plus 1073741824 bytes: far too little for a 4 GiB file, but enough for the
        // window and the error box, which are both created under the limit.
        TAddressSpaceLimit limit(AddressSpaceInUse() + (uint64_t{1} << 30));
        QVERIFY(limit.IsSet());
        TfCompounds window;
        // Lifted as soon as the constructor returns, so that the checks and the showing of the
        // window do not run short of memory.
        limit.Lift();
        QVERIFY(box.Shown);
        QCOMPARE(box.Text, ErrorBoxText("anions.txt: not enough memory to load the catalogue"));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("btQuestion"))->text(),
                 QStringLiteral("Start"));
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("edFormula"))->isVisible());
        QVERIFY(window.State().PositiveIons().empty());
        QCOMPARE(answers.Unexpected(), 0);
    }

    // The fixture's five positive and five negative ions give 25 pairs, more than the 20 questions
    // of an exercise. Excluding Na, K and Li leaves 2 x 5 = 10 pairs, which also cuts the exercise
    // to 10.
    void exclusionsAtStart_data() {
        QTest::addColumn<QString>("exclusions");  // empty: no file
        QTest::addColumn<QString>("message");     // empty: no box
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("pairs");  // the most questions a worksheet offers
        const QString three = QStringLiteral("# only caesium and rubidium\nnever Na K Li with *\n");
        QTest::newRow("no file") << QString() << QString() << 20 << 25;
        QTest::newRow("rules read") << three << QString() << 10 << 10;
        QTest::newRow("an error: no rule at all")
            << three + "never Na with Xx\n"
            << "exclusions.txt:3: \"Xx\" is no Symbol of cations.txt" << 20 << 25;
        QTest::newRow("markup in the file stays text")
            << "never <b>Na</b> with Cl\n"
            << "exclusions.txt:1: \"<b>Na</b>\" is no Symbol of anions.txt" << 20 << 25;
    }

    // Exclusions are read after the catalogues. An error is shown with the file
    // and line, and the window goes on with the catalogues and no exclusion.
    // The worksheets ask what the exercise asks.
    void exclusionsAtStart() {
        QFETCH(QString, exclusions);
        QFETCH(QString, message);
        QFETCH(int, questions);
        QFETCH(int, pairs);
        TWorkFolder folder;
        folder.WriteFixture();
        if (!exclusions.isEmpty()) {
            folder.Write(QStringLiteral("exclusions.txt"), exclusions.toStdString());
        }
        TModalAnswers answers;
        TBoxSeen box;
        // Queued only when a box is expected; a box in the other rows would have no answer waiting
        // and would show up in Unexpected().
        if (!message.isEmpty()) {
            answers.Then(AnswerBox(&box));
        }
        TfCompounds window;
        QCOMPARE(box.Shown, !message.isEmpty());
        if (box.Shown) {
            QCOMPARE(box.Text, ErrorBoxText(message.toStdString()));
            QCOMPARE(box.Format, Qt::PlainText);
        }
        QCOMPARE(int(window.State().PositiveIons().size()), 5);
        QCOMPARE(int(window.State().NegativeIons().size()), 5);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("btQuestion"));
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.State().QuestionsTotal, questions);
        // Ten questions mean that the rule is in force, so the formula must begin with one of the
        // two positive ions it leaves.
        if (questions == 10) {
            const std::string formula = window.State().Formula;
            QVERIFY2(formula.starts_with("Cs") || formula.starts_with("Rb"), formula.c_str());
        }
        int offered = 0;
        // Runs while the worksheet dialog is open, within TriggerAction, so offered is set by the
        // time it is compared. Any other widget is closed, leaving offered at 0: the test then
        // fails instead of hanging.
        answers.Then([&offered](QWidget* widget) {
            if (auto* dialog = dynamic_cast<TfWorksheet*>(widget)) {
                offered = dialog->findChild<QSpinBox*>(QStringLiteral("spQuestions"))->maximum();
                dialog->reject();
            } else {
                widget->close();
            }
        });
        TriggerAction(window, "mFileWorksheet");
        QCOMPARE(offered, pairs);
        QCOMPARE(answers.Unexpected(), 0);
    }

    // An error escaping any event receiver reaches the same box.
    void errorLeavingAnEventReceiver() {
        TModalAnswers answers;
        TBoxSeen box;
        answers.Then(AnswerBox(&box));
        TFailingReceiver receiver;
        QEvent event(QEvent::User);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the box has been answered when the call returns.
        QCoreApplication::sendEvent(&receiver, &event);
        QVERIFY(box.Shown);
        QCOMPARE(box.Text, ErrorBoxText("Receiver failed"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
    }

    void abortEndsTheProgramAtOnce_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("error at creation") << "catalogue";
        QTest::newRow("error in a handler") << "questions";
    }

    void abortEndsTheProgramAtOnce() {
        QFETCH(QString, mode);
        TWorkFolder folder;
        // In "catalogue" mode the sodium line lacks its charge, so creating the window fails. The
        // other mode needs intact catalogues, or the error would come before the handler is
        // reached.
        if (mode == QStringLiteral("catalogue")) {
            folder.Write(QStringLiteral("anions.txt"), "* M\nNa        sodium\n");
        } else {
            folder.WriteFixture();
        }
        QProcess child;
        child.setWorkingDirectory(folder.Path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the child open its window and box without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("compounds_abort_helper")),
                    {mode});
        // A child stuck in an unanswered box fails here after 30 seconds.
        QVERIFY2(child.waitForFinished(30000), "the child did not end");
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        // Tells an orderly exit from a crash, for which the exit code would mean nothing.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        // Status 1 alone could come from a child that failed earlier; this line proves that it got
        // as far as the box.
        QVERIFY2(output.contains(QStringLiteral("error box shown")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("survived")), qPrintable(output));
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TErrorDisplayTest>(argc, argv);
}

#include "compounds_error_display_test.moc"
