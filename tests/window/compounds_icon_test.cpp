// The window's icon: the theme's org.saltwise.Saltwise where an icon theme
// holds it, as the package installs it, else the renderings built into the
// program. Each case points the icon theme at a folder of its own.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "window/application.h"
#include "window/compounds.h"
#include "window/window_icon.h"

namespace saltwise::test {

namespace {

// Lays out a hicolor theme under `root`, holding the icon when `withIcon`.
void WriteTheme(const QString& root, bool withIcon) {
    // The folder carries the theme's name, because QIcon looks for hicolor/index.theme below a
    // search path.
    const QDir theme(root + QStringLiteral("/hicolor"));
    QVERIFY(theme.mkpath(QStringLiteral("48x48/apps")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The Directories entry, the section name and the folder made above have to agree, or the
    // lookup passes the icon by. Size=48 is what the installed case reads back as the icon's one
    // size.
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    if (withIcon) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(theme.filePath(QStringLiteral("48x48/apps/org.saltwise.Saltwise.png")),
                           "png"));
    }
}

}  // namespace

class TIconTest : public QObject {
    Q_OBJECT

private slots:
    void windowIcon_data() {
        QTest::addColumn<bool>("inTheme");
        QTest::newRow("installed in the icon theme") << true;
        QTest::newRow("not installed: built in") << false;
    }

    void windowIcon() {
        QFETCH(bool, inTheme);
        QTemporaryDir icons;
        QVERIFY(icons.isValid());
        // Both rows get a valid theme, so the second row tests a missing icon rather than a
        // missing theme.
        WriteTheme(icons.path(), inTheme);
        // These settings hold for the whole application, so each row makes them afresh, before
        // WindowIcon() does its lookup.
        QIcon::setThemeSearchPaths({icons.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));

        const QIcon icon = WindowIcon();
        QVERIFY(!icon.isNull());
        if (inTheme) {
            QCOMPARE(icon.name(), QString::fromLatin1(ApplicationId));
            QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(48, 48)}));
        } else {
            QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(128, 128), QSize(256, 256)}));
            // 256 and 128 match a rendering, 48 lies below both and 512 above both. Each must come
            // back at exactly the size asked for, with something painted at its centre.
            for (const int size : {256, 128, 48, 512}) {
                const QPixmap rendering = icon.pixmap(QSize(size, size));
                QCOMPARE(rendering.size(), QSize(size, size));
                QVERIFY(rendering.toImage().pixelColor(size / 2, size / 2).alpha() > 0);
            }
        }

        // The window reads its catalogues while it is being built, so the fixture has to be
        // written first.
        TWorkFolder folder;
        folder.WriteFixture();
        TfCompounds window;
        // QIcon has no equality operator, so the sizes and the name are compared instead.
        QCOMPARE(window.windowIcon().availableSizes(), icon.availableSizes());
        QCOMPARE(window.windowIcon().name(), icon.name());
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TIconTest>(argc, argv);
}

#include "compounds_icon_test.moc"
