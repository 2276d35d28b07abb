/*
 * Checks that the bundled pictures load at their expected pixel sizes, that the main window's home
 * page shows them unchanged, and that the sponsor banner follows the Forum option. The size and
 * banner tests are data-driven: each `_data` slot adds rows that QtTest feeds to the test of the
 * same name. The banner test builds an AppFrame over an empty temporary folder with scripted
 * services. It then applies options twice, so that each row must produce a visible change.
 */
#include "gui/AppFrame.h"
#include "gui/HomePage.h"
#include "gui/BundledPictures.h"
#include "gui/MainWindow.h"
#include "platform/ScriptedServices.h"

#include <QLabel>
#include <QtTest>

class TstGuiPictures : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoadAtTheirSizes_data();
    void picturesLoadAtTheirSizes();
    void homePageShowsThePicturesPixelForPixel();
    void bannerFollowsTheForumOption_data();
    void bannerFollowsTheForumOption();
};

// Each row pairs a bundled pixmap with its required size. The window icon is asked for at 64×64
// and must come back at exactly that size.
void TstGuiPictures::picturesLoadAtTheirSizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("home") << bundledpictures::home() << QSize(442, 417);
    // forumBanner takes the raw option text. Here "0" and "1" pick the two banners that
    // bannerFollowsTheForumOption compares.
    QTest::newRow("ProSilver banner") << bundledpictures::forumBanner("0") << QSize(204, 67);
    QTest::newRow("SubSilver2 banner") << bundledpictures::forumBanner("1") << QSize(204, 67);
    QTest::newRow("logo") << bundledpictures::logo() << QSize(48, 48);
    QTest::newRow("game icon") << bundledpictures::gameIcon() << QSize(32, 32);
    QTest::newRow("window icon, large") << bundledpictures::windowIcon().pixmap(QSize(64, 64)) << QSize(64, 64);
}

void TstGuiPictures::picturesLoadAtTheirSizes()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    // A null pixmap reports a 0×0 size, so null is checked first to give a clearer failure.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
}

void TstGuiPictures::homePageShowsThePicturesPixelForPixel()
{
    MainWindow window;
    auto *home = window.findChild<QLabel *>("Image1");
    auto *logo = window.findChild<QLabel *>("ImgLogoPLM");
    QVERIFY(home && logo);
    // Inside the border a picture pixel lands on the same pixel of its box.
    const QImage shown = home->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = bundledpictures::home().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(1, 1), QPoint(128, 300), QPoint(440, 415)})
        QCOMPARE(shown.pixel(p), drawn.pixel(p));
    // The logo is compared as the label's own pixmap, not as grabbed screen pixels.
    QCOMPARE(logo->pixmap().toImage(), bundledpictures::logo().toImage());
}

void TstGuiPictures::bannerFollowsTheForumOption_data()
{
    // Only the exact text "1" selects the SubSilver2 banner. An empty string, other words and " 1"
    // with a leading space all fall back to ProSilver.
    QTest::addColumn<QString>("forum");
    QTest::addColumn<bool>("subSilver");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other text") << "yes" << false;
    QTest::newRow("1 with a space") << " 1" << false;
}

void TstGuiPictures::bannerFollowsTheForumOption()
{
    QFETCH(QString, forum);
    QFETCH(bool, subSilver);
    const QImage proSilver = bundledpictures::forumBanner("0").toImage();
    const QImage subSilver2 = bundledpictures::forumBanner("1").toImage();
    // If the two banners were equal, every row would pass whatever the option did.
    QVERIFY(proSilver != subSilver2);

    QTemporaryDir dir;
    ScriptedServices services;
    // Only construction happens before this point, so the banner checked next is the one shown
    // before any option is applied.
    AppFrame frame(AppPaths(dir.path()), services);
    auto *banner = frame.mainWindow()->findChild<QLabel *>("ImgSponsor01");
    QVERIFY(banner);
    QCOMPARE(banner->pixmap().toImage(), proSilver); // before the options are read

    // From the other banner to the one the option names, so that a change is seen.
    frame.state().Forum = subSilver ? "0" : "1";
    frame.homePage()->applyOptions();
    frame.state().Forum = forum;
    frame.homePage()->applyOptions();
    QCOMPARE(banner->pixmap().toImage(), subSilver ? subSilver2 : proSilver);
}

QTEST_MAIN(TstGuiPictures)
#include "tst_gui_pictures.moc"
