// The picture of the window that the metainfo shows: a question answered
// falsely, with its correction and the hint that names the mistake. It is
// saved to SALTWISE_SCREENSHOT; packaging/screenshots/main-window.png keeps
// one such picture, and must have the size of the window as it is now.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/compounds.h"

namespace saltwise::test {

class TAnsweredScreenshotTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void windowWithAHint() {
        auto* question = Window().findChild<QPushButton*>(QStringLiteral("btQuestion"));
        auto* formula = Window().findChild<QLineEdit*>(QStringLiteral("edFormula"));
        auto* answer = Window().findChild<QLineEdit*>(QStringLiteral("edUName"));
        auto* hint = Window().findChild<QLabel*>(QStringLiteral("laHint"));
        QVERIFY(question && formula && answer && hint);
        const QSize designed = Window().size();

        QTest::mouseClick(question, Qt::LeftButton);
        const TCompound asked = CompoundsByShownFormula().at(formula->text());
        // Another positive ion than the compound's: the hint names the mistake.
        const QString positive = asked.Name.section(QLatin1Char(' '), 0, 0);
        const QString other = positive == QStringLiteral("sodium") ? QStringLiteral("potassium")
                                                                   : QStringLiteral("sodium");
        QTest::keyClicks(answer, other + asked.Name.mid(positive.size()));
        QTest::mouseClick(question, Qt::LeftButton);
        QVERIFY(!hint->text().isEmpty());
        QCOMPARE(Window().size(), designed);

        const QImage picture = Window().grab().toImage();
        const QString output = qEnvironmentVariable("SALTWISE_SCREENSHOT");
        QVERIFY2(!output.isEmpty(), "SALTWISE_SCREENSHOT names no file");
        QVERIFY(picture.save(output, "png"));
        const QImage kept(qEnvironmentVariable("SALTWISE_KEPT_SCREENSHOT"));
        QVERIFY2(!kept.isNull(), "SALTWISE_KEPT_SCREENSHOT names no picture");
        QVERIFY2(kept.size() == picture.size(),
                 qPrintable(QStringLiteral("the window is %1x%2 now; copy %3 over the kept picture")
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(output)));
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TAnsweredScreenshotTest>(argc, argv);
}

#include "answered_screenshot_test.moc"
