// Fitting a face to a character-cell height: the largest pixel size whose cell
// fits, whatever the first estimate.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <array>

#include "tests/support/window_fixture.h"
#include "window/font_fitting.h"

namespace saltwise::test {

// Checks WithCellHeight by its properties and not by fixed pixel sizes, so the result does not
// depend on which fonts the machine has. Each row fits a font from EstimatedPixels, tests that
// size and the next larger one against the cell, then repeats the fit from other estimates.
class TFontFittingTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheCell_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("cellPixels");
        for (const int cell : {3, 9, 15, 18, 23, 25, 40, 72}) {
            QTest::addRow("regular, cell %d", cell) << false << false << cell;
            QTest::addRow("bold, cell %d", cell) << false << true << cell;
            QTest::addRow("fixed, cell %d", cell) << true << false << cell;
        }
    }

    void fitsTheCell() {
        QFETCH(bool, fixed);
        QFETCH(bool, bold);
        QFETCH(int, cellPixels);
        QFont font = fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
        font.setBold(bold);

        const QFont fitted = WithCellHeight(font, cellPixels, EstimatedPixels(font, cellPixels));
        const int pixels = fitted.pixelSize();
        QCOMPARE(fitted.bold(), bold);
        // The smallest cell, 3, also requires MinimumPixels to be no more than 3.
        QVERIFY2(pixels >= MinimumPixels && pixels <= cellPixels,
                 qPrintable(QString::number(pixels)));
        // At MinimumPixels the font may overflow the cell, as there is no smaller size to fall
        // back on.
        QVERIFY2(QFontMetrics(fitted).height() <= cellPixels || pixels == MinimumPixels,
                 qPrintable(QString::number(QFontMetrics(fitted).height())));
        // At pixels equal to cellPixels the upper bound is reached, so a larger size is not tried.
        if (pixels < cellPixels) {
            QFont larger = fitted;
            larger.setPixelSize(pixels + 1);
            QVERIFY2(QFontMetrics(larger).height() > cellPixels,
                     qPrintable(QString::number(pixels)));
        }

        // An estimate far off on either side ends at the same size.
        const std::array<int, 6> estimates = {-5, 1, cellPixels / 2, cellPixels * 2, 1000, pixels};
        // For a cell of 40 the starts are -5, 1, 20, 80, 1000 and the result itself, which must
        // stay where it is.
        for (const int estimate : estimates) {
            QCOMPARE(WithCellHeight(font, cellPixels, estimate).pixelSize(), pixels);
        }
    }

    // A cell below the smallest size still gets a font of that size.
    void neverGoesBelowTheSmallestSize() {
        // Zero and negative cells are accepted too, although the estimate passed is equally small.
        for (const int cell : {-1, 0, 1, MinimumPixels}) {
            QCOMPARE(WithCellHeight(QFont(), cell, cell).pixelSize(), MinimumPixels);
        }
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TFontFittingTest>(argc, argv);
}

#include "compounds_font_fitting_test.moc"
