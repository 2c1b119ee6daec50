// The window on the screen it opens on: the density the form is drawn at and
// the place of the window, as plain figures, and the real window on the
// offscreen screen this test runs on (SALTWISE_TEST_SCREEN names it: "large"
// holds the form as designed, "scaled" is a 1280x800 screen at double scale,
// where the form keeps its size but must move, "tiny" one where it must be
// drawn smaller).
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/scaling.h"
#include "window/screen_fit.h"

namespace saltwise::test {

namespace {

// The form's client area at the design density.
const QSize DesignClient(723, 237);

// Parts of the window that do not scale with the form: a frame allowance and
// a menu bar 24 pixels high.
const QSize Unscaled(16, 48 + 24);

}  // namespace

class TScreenTest : public QObject {
    Q_OBJECT

private slots:
    void fittingDpi_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("expected");
        QTest::newRow("large screen: the screen's density") << 120.0 << QSize(1280, 1024) << 120.0;
        QTest::newRow("1280x800 at double scale: room enough") << 96.0 << QSize(640, 373) << 96.0;
        QTest::newRow("just wide enough") << 96.0 << QSize(595, 400) << 96.0;
        QTest::newRow("one pixel narrower") << 96.0 << QSize(593, 400) << 120.0 * 577 / 723;
        QTest::newRow("narrow: the width decides") << 96.0 << QSize(400, 240) << 120.0 * 384 / 723;
        QTest::newRow("low: the height decides") << 120.0 << QSize(1000, 200) << 120.0 * 128 / 237;
        QTest::newRow("tiny: never below half the design density")
            << 96.0 << QSize(200, 150) << SmallestFormDpi;
        QTest::newRow("no room at all") << 96.0 << QSize(0, 0) << SmallestFormDpi;
        QTest::newRow("a screen below that density keeps its own")
            << 50.0 << QSize(1280, 1024) << 50.0;
    }

    void fittingDpi() {
        QFETCH(double, dpi);
        QFETCH(QSize, available);
        QFETCH(double, expected);
        const double fitted = FittingDpi(dpi, DesignClient, Unscaled, available);
        QVERIFY2(std::abs(fitted - expected) < 1e-9, qPrintable(QString::number(fitted)));
        // Where the form is made smaller, it fills the room without overflowing it.
        if (fitted < dpi && fitted > SmallestFormDpi) {
            QVERIFY(Scaled(DesignClient.width(), fitted) + Unscaled.width() <= available.width());
            QVERIFY(Scaled(DesignClient.height(), fitted) + Unscaled.height() <=
                    available.height());
        }
    }

    void placedOnScreen_data() {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits where designed")
            << QPoint(308, 171) << QSize(739, 309) << QRect(0, 0, 1280, 1024) << QPoint(308, 171);
        QTest::newRow("just fits")
            << QPoint(46, 137) << QSize(594, 263) << QRect(0, 0, 640, 400) << QPoint(46, 137);
        QTest::newRow("past the right edge: moved left")
            << QPoint(246, 137) << QSize(594, 263) << QRect(0, 0, 640, 400) << QPoint(46, 137);
        QTest::newRow("past the bottom, below a top panel: moved up")
            << QPoint(246, 137) << QSize(594, 300) << QRect(0, 27, 640, 373) << QPoint(46, 100);
        QTest::newRow("above the free area: moved below the panel")
            << QPoint(10, 5) << QSize(594, 263) << QRect(0, 27, 640, 373) << QPoint(10, 27);
        QTest::newRow("larger than the area: top-left corner kept in it")
            << QPoint(246, 137) << QSize(700, 500) << QRect(0, 27, 640, 373) << QPoint(0, 27);
        QTest::newRow("screen right of the origin")
            << QPoint(308, 171) << QSize(739, 309) << QRect(1280, 0, 1920, 1080)
            << QPoint(1280, 171);
    }

    void placedOnScreen() {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(PlacedOnScreen(wanted, frame, available), expected);
    }

    // The whole window, frame included, lies on the screen's free area, and
    // every control lies whole within the form, its text not cut off.
    void windowLiesOnTheScreen() {
        const QByteArray screen = qgetenv("SALTWISE_TEST_SCREEN");
        if (screen.isEmpty()) {
            QSKIP("SALTWISE_TEST_SCREEN is not set");
        }
        TWorkFolder folder;
        folder.WriteFixture();
        TfCompounds window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        QWidget* form = window.centralWidget();
        QVERIFY(window.rect().contains(form->geometry()));
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        for (QLabel* label : form->findChildren<QLabel*>()) {
            QVERIFY2(label->sizeHint().width() <= label->width() &&
                         label->sizeHint().height() <= label->height(),
                     qPrintable(label->objectName() + QStringLiteral(" %1x%2 in %3x%4")
                                                          .arg(label->sizeHint().width())
                                                          .arg(label->sizeHint().height())
                                                          .arg(label->width())
                                                          .arg(label->height())));
        }

        const double dpi = window.logicalDpiY();
        const QSize asDesigned(Scaled(DesignClient.width(), dpi),
                               Scaled(DesignClient.height(), dpi));
        if (screen == "large") {
            QCOMPARE(form->size(), asDesigned);
            QCOMPARE(window.pos(), QPoint(Scaled(308, dpi), Scaled(171, dpi)));
        } else if (screen == "scaled") {
            // The form keeps its size; only the place changes.
            QCOMPARE(form->size(), asDesigned);
            QVERIFY(window.pos() != QPoint(Scaled(308, dpi), Scaled(171, dpi)));
        } else if (screen == "tiny") {
            QVERIFY(form->width() < asDesigned.width());
            QVERIFY(form->width() >= Scaled(DesignClient.width(), SmallestFormDpi));
        } else {
            QFAIL(qPrintable("unknown screen " + screen));
        }
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TScreenTest>(argc, argv);
}

#include "compounds_screen_test.moc"
