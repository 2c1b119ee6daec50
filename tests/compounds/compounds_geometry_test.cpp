// The form at a known screen density (SALTWISE_TEST_DPI, the density of the
// offscreen screen this test runs on): every design figure of 120 dpi times
// the density over 120, and the mode-2 controls in the rows of their mode-1
// counterparts.
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>

#include "compounds/application.h"
#include "compounds/compounds.h"
#include "compounds/text.h"
#include "exercise/status_text.h"
#include "tests/support/window_fixture.h"

namespace saltwise::test {

// Measures one real window of the program against design figures drawn for 120 dpi. Qt Test calls
// initTestCase first, which reads the density and opens the window, then each private slot, once
// per row where a slot of the same name ending in _data supplies rows, and cleanupTestCase last.
// The rows hold unscaled figures, and the checks scale them with At. All slots share the window,
// so one that changes its mode has to change it back.
class TGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Gives 0 both when the variable is unset and when it is not a number, so the check below
        // catches either.
        dpi_ = qEnvironmentVariableIntValue("SALTWISE_TEST_DPI");
        QVERIFY2(dpi_ > 0, "SALTWISE_TEST_DPI is not set");
        fixture_ = std::make_unique<TFixtureWindow>();
        // The window has to report the same density as the variable, or every scaled figure would
        // be compared with a layout made for another screen. A failure in initTestCase keeps Qt
        // Test from running the other slots.
        QCOMPARE(Window().logicalDpiY(), dpi_);
    }

    // Closes the window here, while Qt Test is still running, and not when the test object is
    // destroyed.
    void cleanupTestCase() { fixture_.reset(); }

    // Each rectangle is left, top, width and height at 120 dpi. Controls that stand in for one
    // another share a top, as 56 for edFormula and edName, but not a left edge: 178 against 196.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::newRow("StaticText1") << "StaticText1" << QRect(10, 10, 358, 30);
        QTest::newRow("laFormula") << "laFormula" << QRect(10, 60, 160, 25);
        QTest::newRow("edFormula") << "edFormula" << QRect(178, 56, 120, 33);
        QTest::newRow("laName in the row of laFormula") << "laName" << QRect(10, 60, 178, 25);
        QTest::newRow("edName in the row of edFormula") << "edName" << QRect(196, 56, 322, 33);
        QTest::newRow("edEval") << "edEval" << QRect(10, 152, 490, 33);
        QTest::newRow("Label1") << "Label1" << QRect(10, 108, 95, 25);
        QTest::newRow("edUName") << "edUName" << QRect(178, 104, 322, 33);
        QTest::newRow("edUFormula in the row of edUName")
            << "edUFormula" << QRect(196, 104, 120, 33);
        QTest::newRow("sgEval") << "sgEval" << QRect(546, 56, 167, 132);
        QTest::newRow("btQuestion") << "btQuestion" << QRect(619, 200, 94, 31);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        auto* control = Window().findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The four figures are rounded one by one, so the width is scaled by itself and not taken
        // from two rounded edges. At 144 dpi a height of 33 is 39.6 and becomes 40; at 96 dpi it
        // is 26.4 and becomes 26.
        QCOMPARE(control->geometry(), QRect(At(design.left()), At(design.top()), At(design.width()),
                                            At(design.height())));
    }

    void modeTwoControlsStandInTheRowsOfModeOne() {
        Window().findChild<QAction*>(QStringLiteral("mFileFormula"))->trigger();
        const auto top = [this](const char* name) {
            return Window().findChild<QWidget*>(QString::fromLatin1(name))->y();
        };
        const auto left = [this](const char* name) {
            return Window().findChild<QWidget*>(QString::fromLatin1(name))->x();
        };
        QCOMPARE(top("laName"), top("laFormula"));
        QCOMPARE(top("edName"), top("edFormula"));
        QCOMPARE(top("edUFormula"), top("edUName"));
        QCOMPARE(left("edName"), left("edUFormula"));
        QCOMPARE(left("edFormula"), left("edUName"));
        // Puts the window back into the other mode for the slots that follow.
        Window().findChild<QAction*>(QStringLiteral("mFileName"))->trigger();
    }

    void clientAreaBelowTheMenuBar() {
        // The size is that of the client area alone; the menu bar's height comes on top of it and
        // is not scaled from a design figure.
        QCOMPARE(Window().centralWidget()->size(), QSize(At(723), At(237)));
        QCOMPARE(Window().centralWidget()->y(), Window().menuBar()->height());
    }

    // Font heights count the character cell, ascent plus descent.
    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("answer box") << "edUName" << 18 << false;
        QTest::newRow("label") << "laFormula" << 18 << false;
        QTest::newRow("button") << "btQuestion" << 18 << false;
        QTest::newRow("title") << "StaticText1" << 20 << true;
        QTest::newRow("score grid") << "sgEval" << 18 << false;
    }

    void fonts() {
        QFETCH(QString, name);
        QFETCH(int, cellHeight);
        QFETCH(bool, bold);
        const QFont font = Window().findChild<QWidget*>(name)->font();
        const int height = QFontMetrics(font).height();
        // Up to two pixels below the cell are allowed, as font heights move in steps. At 144 dpi a
        // cell of 18 is 21.6, rounded to 22, so heights from 20 to 22 pass.
        QVERIFY2(height <= At(cellHeight) && height >= At(cellHeight) - 2,
                 qPrintable(QString::number(height)));
        QCOMPARE(font.bold(), bold);
        // The largest size that fits: one pixel more overflows the cell.
        QFont larger = font;
        // Needs a font whose size was set in pixels; for one set in points pixelSize() gives -1.
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY2(QFontMetrics(larger).height() > At(cellHeight),
                 qPrintable(QString::number(font.pixelSize())));
    }

    void gridFontIsMonospaced() {
        const QFont grid = Window().findChild<QTableWidget*>(QStringLiteral("sgEval"))->font();
        // QFontInfo describes the font the system really matched, while QFont would only repeat
        // what was asked for.
        QVERIFY2(QFontInfo(grid).fixedPitch(), qPrintable(QFontInfo(grid).family()));
    }

    // No fixed text is cut off by its control.
    void textsFit_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"StaticText1", "laFormula", "laName", "Label1"}) {
            QTest::newRow(name) << name;
        }
    }

    void textsFit() {
        QFETCH(QString, name);
        auto* label = Window().findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        // sizeHint is the room the text needs in the label's own font, width() the room the layout
        // gives it.
        QVERIFY2(label->sizeHint().width() <= label->width(),
                 qPrintable(QString::number(label->sizeHint().width())));
        QVERIFY(label->sizeHint().height() <= label->height());
    }

    // The status bar's texts stand on one line below the client area, and the
    // longest of them fits the window's width.
    void statusTextsFit() {
        auto* status = Window().findChild<QLabel*>(QStringLiteral("laStatus"));
        QVERIFY(status != nullptr);
        // Both rectangles are in the window's coordinates, so they can be compared directly.
        QVERIFY(Window().statusBar()->geometry().top() >=
                Window().centralWidget()->geometry().bottom());
        const QFontMetrics metrics(status->font());
        // Both texts are measured in the label's font without being shown, so the drill need not
        // be played to its end.
        for (const bool canPractise : {false, true}) {
            const QString text = ToQString(AfterEndText(canPractise));
            QVERIFY2(metrics.horizontalAdvance(text) <= status->width(),
                     qPrintable(QStringLiteral("%1 wider than %2")
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(status->width())));
        }
    }

    void scoreTitlesAndValuesFit() {
        auto* grid = Window().findChild<QTableWidget*>(QStringLiteral("sgEval"));
        const QFontMetrics metrics(grid->font());
        for (int row = 0; row < 4; ++row) {
            const QRect cell = grid->visualItemRect(grid->item(row, 0));
            // Asks for 6 pixels beyond the bare text, at every density alike.
            QVERIFY2(metrics.horizontalAdvance(grid->item(row, 0)->text()) + 6 <= cell.width(),
                     qPrintable(grid->item(row, 0)->text()));
        }
        const QRect value = grid->visualItemRect(grid->item(3, 1));
        // Measures " 100%" whatever the cell holds at the moment; only the cell's size is taken
        // from the grid.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral(" 100%")) + 6 <= value.width());
    }

    void scoreGrid() {
        auto* grid = Window().findChild<QTableWidget*>(QStringLiteral("sgEval"));
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->columnCount(), 2);
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        // The columns add up to 101 + 62 = 163 of the grid's design width of 167, and four rows of
        // 32 to 128 of its height of 132, which leaves 4 each way.
        QCOMPARE(grid->columnWidth(0), At(101));
        QCOMPARE(grid->columnWidth(1), At(62));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(grid->rowHeight(row), At(32));
        }
    }

private:
    // A design figure at the test's density.
    int At(int design) const { return static_cast<int>(std::lround(design * dpi_ / 120.0)); }

    // The one window all test functions measure.
    TfCompounds& Window() const { return fixture_->Window(); }

    // Stays 0 until initTestCase has read it, and At would turn every figure into 0 before that.
    int dpi_ = 0;
    // Null before initTestCase and after cleanupTestCase, so Window() may be called only between
    // the two.
    std::unique_ptr<TFixtureWindow> fixture_;
};

}  // namespace saltwise::test

// The class is defined in a .cpp file, so the moc output has to be included at the end for its
// slots to be found.
int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TGeometryTest>(argc, argv);
}

#include "compounds_geometry_test.moc"
