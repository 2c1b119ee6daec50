// The form at a known screen density (SALTWISE_TEST_DPI, the density of the
// offscreen screen this test runs on): every design figure of 120 dpi times
// the density over 120, the mode-2 controls in the rows of their mode-1
// counterparts, and the question boxes: long texts shown from their start,
// the texts of the shipped catalogues (SALTWISE_SHIPPED_DATA) whole.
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
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/status_text.h"
#include "nomenclature/hydrogen_counts.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/spoken.h"
#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/read_only_box.h"
#include "window/text.h"

namespace saltwise::test {

namespace {

// Whether the box scrolls its text: with the cursor at the end, as a line
// edit places it after setText, the box is drawn, and the character at its
// left edge is not the first.
bool Scrolls(QLineEdit& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(static_cast<int>(text.size()));
    box.grab();
    return box.cursorPositionAt(QPoint(0, box.height() / 2)) > 0;
}

// Whether the box, as drawn, begins with the first character of its text.
bool ShowsTheStart(QLineEdit& box) {
    box.grab();
    return box.cursorPositionAt(QPoint(0, box.height() / 2)) == 0;
}

// The texts the read-only boxes can show for the shipped catalogues: every
// formula with subscripts, every name and alternate name shown in find-the-formula mode, and
// the corrections of both modes.
struct TShownTexts {
    std::vector<std::string> Formulas;
    std::vector<std::string> Names;
    std::vector<std::string> Corrections;
};

TShownTexts ShippedTexts(const std::string& folder) {
    const TPositiveIons positiveIons = LoadPositiveIons(folder + "/anions.txt");
    const TNegativeIons negativeIons = LoadNegativeIons(folder + "/cations.txt");
    TShownTexts texts;
    for (const TPositiveIon& positiveIon : positiveIons) {
        for (const int32_t charge : positiveIon.Charges) {
            for (const TNegativeIon& negativeIon : negativeIons) {
                for (const int32_t hydrogens : HydrogenCounts(positiveIon, negativeIon)) {
                    const std::string formula = SubscriptFormula(
                        CompoundFormula(positiveIon.Symbol, charge, negativeIon.Symbol,
                                        negativeIon.Charge, hydrogens));
                    const std::string name =
                        CompoundName(positiveIon, negativeIon, charge, hydrogens);
                    const std::string alternate = AlternateName(name);
                    texts.Formulas.push_back(formula);
                    texts.Names.push_back(name);
                    if (alternate.find('(') == std::string::npos) {
                        texts.Names.push_back(alternate);
                    }
                    texts.Corrections.push_back("False! Correct is: " + name);
                    texts.Corrections.push_back("False! Correct is: " + formula);
                }
            }
        }
    }
    return texts;
}

}  // namespace

class TGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        dpi_ = qEnvironmentVariableIntValue("SALTWISE_TEST_DPI");
        QVERIFY2(dpi_ > 0, "SALTWISE_TEST_DPI is not set");
        fixture_ = std::make_unique<TFixtureWindow>();
        QCOMPARE(Window().logicalDpiY(), dpi_);
    }

    void cleanupTestCase() { fixture_.reset(); }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::newRow("StaticText1") << "StaticText1" << QRect(10, 10, 358, 30);
        QTest::newRow("laFormula") << "laFormula" << QRect(10, 60, 160, 25);
        QTest::newRow("edFormula") << "edFormula" << QRect(178, 56, 120, 33);
        QTest::newRow("laName in the row of laFormula") << "laName" << QRect(10, 60, 178, 25);
        QTest::newRow("edName in the row of edFormula") << "edName" << QRect(196, 56, 322, 33);
        QTest::newRow("edEval") << "edEval" << QRect(10, 152, 490, 33);
        QTest::newRow("laHint under edEval") << "laHint" << QRect(10, 190, 596, 44);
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
        Window().findChild<QAction*>(QStringLiteral("mFileName"))->trigger();
    }

    void clientAreaBelowTheMenuBar() {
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
        QTest::newRow("hint line") << "laHint" << 18 << false;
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
        QVERIFY2(height <= At(cellHeight) && height >= At(cellHeight) - 2,
                 qPrintable(QString::number(height)));
        QCOMPARE(font.bold(), bold);
        // The largest size that fits: one pixel more overflows the cell.
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY2(QFontMetrics(larger).height() > At(cellHeight),
                 qPrintable(QString::number(font.pixelSize())));
    }

    // Two lines of hint fit under the evaluation line before the window grows.
    void hintLineHoldsTwoLines() {
        auto* hint = Window().findChild<QLabel*>(QStringLiteral("laHint"));
        QVERIFY(hint != nullptr);
        const QFontMetrics metrics(hint->font());
        QVERIFY2(metrics.lineSpacing() + metrics.height() <= hint->height(),
                 qPrintable(QString::number(metrics.lineSpacing())));
    }

    void gridFontIsMonospaced() {
        const QFont grid = Window().findChild<QTableWidget*>(QStringLiteral("sgEval"))->font();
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
        QVERIFY2(label->sizeHint().width() <= label->width(),
                 qPrintable(QString::number(label->sizeHint().width())));
        QVERIFY(label->sizeHint().height() <= label->height());
    }

    // The status bar's texts stand on one line below the client area, and the
    // longest of them fits the window's width.
    void statusTextsFit() {
        auto* status = Window().findChild<QLabel*>(QStringLiteral("laStatus"));
        QVERIFY(status != nullptr);
        QVERIFY(Window().statusBar()->geometry().top() >=
                Window().centralWidget()->geometry().bottom());
        const QFontMetrics metrics(status->font());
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
            QVERIFY2(metrics.horizontalAdvance(grid->item(row, 0)->text()) + 6 <= cell.width(),
                     qPrintable(grid->item(row, 0)->text()));
        }
        const QRect value = grid->visualItemRect(grid->item(3, 1));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral(" 100%")) + 6 <= value.width());
    }

    void scoreGrid() {
        auto* grid = Window().findChild<QTableWidget*>(QStringLiteral("sgEval"));
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->columnCount(), 2);
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->columnWidth(0), At(101));
        QCOMPARE(grid->columnWidth(1), At(62));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(grid->rowHeight(row), At(32));
        }
    }

    // Texts longer than their box: the start is shown, and the whole text is
    // the tooltip and the accessible description.
    void longTextsShowTheirStart_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const QString name = QStringLiteral("praseodymium(III) dihydrogen orthophosphate");
        // Tetraamminecopper(II) stearate.
        QTest::newRow("formula") << "edFormula"
                                 << QStringLiteral(
                                        "Cu(NH\u2083)\u2084(C\u2081\u2087H\u2083\u2085COO)"
                                        "\u2082");
        QTest::newRow("name") << "edName" << name;
        QTest::newRow("evaluation") << "edEval"
                                    << "False! Correct is: " + name + ", " + name;
    }

    void longTextsShowTheirStart() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto* edit = Window().findChild<QLineEdit*>(box);
        QVERIFY(edit != nullptr);
        QVERIFY2(Scrolls(*edit, text), "the text fits its box; the case shows nothing");
        if (box == QStringLiteral("edFormula")) {
            Window().SetFormulaText(text.toStdString());
        } else if (box == QStringLiteral("edName")) {
            Window().SetNameText(text.toStdString());
        } else {
            Window().SetEvalText(text.toStdString());
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(ShowsTheStart(*edit));
        QCOMPARE(edit->toolTip(), text);
        QCOMPARE(edit->accessibleDescription(), ToQString(SpokenText(text.toStdString())));

        // A text that fits takes the tooltip away again; the description is
        // its spoken form.
        Window().SetFormulaText("NaCl");
        Window().SetNameText("sodium chloride");
        Window().SetEvalText("This is correct.");
        QCOMPARE(edit->toolTip(), QString());
        QCOMPARE(edit->accessibleDescription(),
                 box == QStringLiteral("edFormula") ? QStringLiteral("N a C l") : edit->text());
    }

    // Every text the shipped catalogues give fits its box whole, and the
    // window's own measure of the room agrees with the box as drawn.
    void shippedTextsFit() {
        const QString folder = qEnvironmentVariable("SALTWISE_SHIPPED_DATA");
        QVERIFY2(!folder.isEmpty(), "SALTWISE_SHIPPED_DATA is not set");
        const TShownTexts texts = ShippedTexts(folder.toStdString());
        QVERIFY(!texts.Formulas.empty());
        const struct {
            const char* Box;
            const std::vector<std::string>* Texts;
        } boxes[] = {{"edFormula", &texts.Formulas},
                     {"edName", &texts.Names},
                     {"edEval", &texts.Corrections}};
        for (const auto& [name, shown] : boxes) {
            auto* box = Window().findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY(box != nullptr);
            for (const std::string& text : *shown) {
                const QString qtext = QString::fromStdString(text);
                QVERIFY2(!Scrolls(*box, qtext),
                         qPrintable(QString::fromLatin1(name) + ": " + qtext));
                QVERIFY2(!IsWiderThan(*box, qtext), qPrintable(qtext));
            }
            box->clear();
        }
    }

private:
    // A design figure at the test's density.
    int At(int design) const { return static_cast<int>(std::lround(design * dpi_ / 120.0)); }

    // The one window all test functions measure.
    TfCompounds& Window() const { return fixture_->Window(); }

    int dpi_ = 0;
    std::unique_ptr<TFixtureWindow> fixture_;
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TGeometryTest>(argc, argv);
}

#include "compounds_geometry_test.moc"
