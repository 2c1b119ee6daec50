// The application's style: the menu bar's extension icon is read only when it
// is used, and is then the very icon of the style it wraps; the window starts
// without reading any image.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/deferred_icon_style.h"

namespace saltwise::test {

namespace {

// Whether an image format plugin has been loaded into this process.
bool ImagePluginLoaded() {
    // The listing names each file mapped into the process with its path, and Qt keeps its image
    // format plugins in a folder called imageformats, so a loaded one shows up by that part of the
    // path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        // An unreadable listing gives the same answer as no plugin, so the caller first checks
        // that the file exists and skips the test without it.
        return false;
    }
    return maps.readAll().contains("/imageformats/");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, so a slot that draws an icon must
// stay below the first one. The expected icons come from a separately created style, never from
// the wrapper under test.
class TStyleTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else in this process has read an image.
    void windowStartsWithoutImagePlugins() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
            QSKIP("the loaded libraries cannot be listed here");
        }
        const TFixtureWindow fixture;
        QVERIFY(!ImagePluginLoaded());
    }

    void extensionIconIsTheBaseStyles_data() {
        QTest::addColumn<int>("extent");
        QTest::addColumn<qreal>("scale");
        // The mode travels as a plain int and is cast back to QIcon::Mode in the test.
        QTest::addColumn<int>("modeValue");
        QTest::newRow("16 at 1x") << 16 << 1.0 << int{QIcon::Normal};
        QTest::newRow("32 at 1x") << 32 << 1.0 << int{QIcon::Normal};
        QTest::newRow("16 at 2x") << 16 << 2.0 << int{QIcon::Normal};
        // A fractional scale: 16 at 1.25x asks for 20 device pixels, where 16 at 2x asks for 32.
        QTest::newRow("16 at 1.25x") << 16 << 1.25 << int{QIcon::Normal};
        QTest::newRow("20 at 1x, disabled") << 20 << 1.0 << int{QIcon::Disabled};
    }

    void extensionIconIsTheBaseStyles() {
        QFETCH(int, extent);
        QFETCH(qreal, scale);
        QFETCH(int, modeValue);
        const auto mode = static_cast<QIcon::Mode>(modeValue);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        const TDeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon icon = deferred.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Two null icons would agree in every comparison below, so this one must be known to hold
        // something.
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(mode), expected.availableSizes(mode));
        const QSize size(extent, extent);
        QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
        const QPixmap pixmap = icon.pixmap(size, scale, mode);
        const QPixmap expectedPixmap = expected.pixmap(size, scale, mode);
        // Compared on its own because QImage equality looks at size and pixels, not at the device
        // pixel ratio.
        QCOMPARE(pixmap.devicePixelRatio(), expectedPixmap.devicePixelRatio());
        QCOMPARE(pixmap.toImage(), expectedPixmap.toImage());
    }

    void copiesOfTheExtensionIconDrawAlike() {
        const TDeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon icon = deferred.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QIcon copy = icon;
        // A copied QIcon shares its data with the source. Detaching gives the copy its own icon
        // engine, so the comparison draws from two engines instead of one.
        copy.detach();
        QCOMPARE(copy.pixmap(16).toImage(), icon.pixmap(16).toImage());
    }

    void otherIconsComeFromTheBaseStyle_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("information") << int{QStyle::SP_MessageBoxInformation};
        QTest::newRow("critical") << int{QStyle::SP_MessageBoxCritical};
        // The nearest relative of the deferred icon, which must not be mistaken for the horizontal
        // one.
        QTest::newRow("vertical extension") << int{QStyle::SP_ToolBarVerticalExtensionButton};
    }

    void otherIconsComeFromTheBaseStyle() {
        QFETCH(int, which);
        const auto icon = static_cast<QStyle::StandardPixmap>(which);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        const TDeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(deferred.standardIcon(icon).pixmap(32).toImage(),
                 plain->standardIcon(icon).pixmap(32).toImage());
    }

    // A window too narrow for its menus shows the extension button, with the
    // style's icon.
    void narrowWindowShowsTheExtensionIcon() {
        const TFixtureWindow fixture;
        TfCompounds& window = fixture.Window();
        window.resize(40, window.height());
        QToolButton* extension = nullptr;
        // The button appears only once the menu bar has been laid out again, so the search is
        // repeated while events run. The assignment inside the condition leaves the button found
        // in the variable.
        QTRY_VERIFY((extension = VisibleExtension(window)) != nullptr);
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        // Created afresh from the name of the style beneath the application's proxy, so the
        // expected icon does not pass through that proxy.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(plain != nullptr);
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Both pixmaps are asked for at the button's own icon size, otherwise the images could
        // differ in size alone.
        const QPixmap shown = extension->icon().pixmap(extension->iconSize());
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), expected.pixmap(extension->iconSize()).toImage());
    }

private:
    static QToolButton* VisibleExtension(const TfCompounds& window) {
        const QMenuBar* bar = window.menuBar();
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            // QMenuBar keeps its extension button as a hidden child while all menus fit, so
            // finding one is not enough; null means none is shown yet.
            if (button->isVisible()) {
                return button;
            }
        }
        return nullptr;
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TStyleTest>(argc, argv);
}

#include "compounds_style_test.moc"
