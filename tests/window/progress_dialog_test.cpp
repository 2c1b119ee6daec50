// File, "Progress...": the dialog's table weakest first, its chart drawn
// along the rates, "Forget my progress" and "Practise weak spots".
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "exercise/history_file.h"
#include "tests/support/temp_folder.h"
#include "window/progress_dialog.h"
#include "window/rate_chart.h"

namespace saltwise::test {

class TProgressDialogTest : public QObject {
    Q_OBJECT

private:
    // Binary mode keeps the bytes as given, without changing line ends. The stream is a temporary,
    // closed at the end of its statement, so the file is complete when the path is returned.
    std::string Write(const TTempFolder& folder, const std::string& text) {
        const std::string path = folder.File("history.txt");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Three exercises with 2, 9 and 5 right out of 10 give the chart three points. The first
    // number of an ion or mistake line is how often it was asked, the second how often it was
    // right: Fe³⁺ with 4 and 1 comes to 25%.
    const std::string History_ =
        "saltwise history 1\n"
        "exercise 2024-05-01T12:00:00Z name 10 2\nion 4 1 Fe³⁺\nion 6 6 Cl⁻\n"
        "mistake 4 1 roman-numeral\n"
        "exercise 2024-05-02T12:00:00Z name 10 9\nion 10 10 Na⁺\n"
        "exercise 2024-05-03T12:00:00Z name 10 5\n";

    // The text is compared with its & mnemonic, so callers must include it; the result is null
    // when no button matches.
    QPushButton* Button(const QDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
        return nullptr;
    }

private slots:
    void tableShowsWeakestFirst() {
        TTempFolder folder;
        THistoryFile store(Write(folder, History_));
        TfProgress dialog(store);
        const auto* table = dialog.findChild<QTableWidget*>();
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QString line = table->item(row, 0)->text();
            // A heading row such as "Ions" has an item in its first column only, so the others
            // must not be read there.
            if (table->item(row, 1) != nullptr) {
                line += QStringLiteral(" | ") + table->item(row, 1)->text() +
                        QStringLiteral(" | ") + table->item(row, 2)->text();
            }
            rows << line;
        }
        // 25% of ten places is 2.5, drawn as three # marks. Na⁺ and Cl⁻ are both at 100%; Na⁺,
        // asked 10 times, comes before Cl⁻, asked 6 times, although the history lists Cl⁻ first.
        QCOMPARE(rows,
                 (QStringList{QStringLiteral("Ions"), QStringLiteral("Fe³⁺ | ###-------  25% | 4"),
                              QStringLiteral("Na⁺ | ########## 100% | 10"),
                              QStringLiteral("Cl⁻ | ########## 100% | 6"),
                              QStringLiteral("Kinds of mistake"),
                              QStringLiteral("Roman numeral | ###-------  25% | 4")}));
    }

    // The chart, grabbed: the line's colour at points along each segment.
    void chartDrawsTheLine() {
        TTempFolder folder;
        THistoryFile store(Write(folder, History_));
        TfProgress dialog(store);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* chart =
            static_cast<TRateChart*>(dialog.findChild<QWidget*>(QStringLiteral("rateChart")));
        // The cast is unchecked and goes by the object name alone. It keeps a null pointer null,
        // so this check still catches a missing chart.
        QVERIFY(chart != nullptr);
        const QImage image = chart->grab().toImage();
        // PointOf gives widget coordinates and the image has device pixels: at a ratio of 2 the
        // point (10, 20) is pixel (20, 40).
        const qreal ratio = image.devicePixelRatio();
        const QColor line = chart->palette().color(QPalette::Highlight);
        // This corner stands for the background, so the chart must draw nothing there.
        const QColor background = image.pixelColor(1, 1);
        QVERIFY(line != background);
        int onLine = 0;
        int along = 0;
        for (std::size_t segment = 0; segment + 1 < 3; ++segment) {
            const QPointF from = chart->PointOf(segment);
            const QPointF to = chart->PointOf(segment + 1);
            // Steps 1 to 9 leave out the ends of a segment; two segments give 18 points.
            for (int step = 1; step < 10; ++step) {
                const QPointF point = from + (to - from) * step / 10.0;
                const QColor seen = image.pixelColor((point * ratio).toPoint());
                ++along;
                // Any colour but the background counts, as smoothing can blend the line's colour
                // at its edge.
                onLine += seen != background ? 1 : 0;
            }
        }
        QCOMPARE(onLine, along);
        // Far from the line, in the top right corner, only the background.
        QCOMPARE(image.pixelColor(image.width() - 2, 1), background);
        image.save(QStringLiteral("progress-chart.png"));
    }

    void forgetClearsAndPractiseTakesTheWeakSpots() {
        TTempFolder folder;
        THistoryFile store(Write(folder, History_));
        TfProgress dialog(store);
        QPushButton* practise = Button(dialog, QStringLiteral("&Practise weak spots"));
        QVERIFY(practise != nullptr && practise->isEnabled());
        practise->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Practise().has_value());
        // Only Fe³⁺ is weak; the two ions at 100% must not be practised.
        QCOMPARE(dialog.Practise()->IonKeys, std::vector<std::string>{"Fe³⁺"});
        QCOMPARE(dialog.Practise()->Kinds, std::vector<TMistakeKind>{TMistakeKind::RomanNumeral});

        // The store is loaded again afterwards, so the history itself must be empty and not just
        // the table. With nothing left to practise the button goes grey.
        dialog.ForgetConfirmed();
        QVERIFY(store.Load().History.Records.empty());
        QCOMPARE(dialog.findChild<QTableWidget*>()->rowCount(), 0);
        QVERIFY(!practise->isEnabled());
    }
};

}  // namespace saltwise::test

QTEST_MAIN(saltwise::test::TProgressDialogTest)
#include "progress_dialog_test.moc"
