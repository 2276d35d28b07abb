/*
 * Unit-tests helpers behind the program's platform services without starting its window. It covers
 * turning pipe-separated file filters into Qt's form and adding zero-width spaces so long names
 * can wrap. It also covers the rules for which mounted volumes count as the user's and which one
 * is chosen as the card drive. It checks that playing a missing sound returns quietly and that
 * drive roots end in a slash. Each _data function feeds a table of rows to the test of the same
 * name.
 */
#include "gui/QtServices.h"
#include "library/Volumes.h"

#include <QRegularExpression>
#include <QtTest>

class TstGuiServices : public QObject
{
    Q_OBJECT
private slots:
    void fileFilters_data();
    void fileFilters();
    void longNamesGetPlacesToWrap();
    void userVolumes_data();
    void userVolumes();
    void cardDriveChosenAtStart_data();
    void cardDriveChosenAtStart();
    void soundWithoutADeviceOrFileFailsSilently();
};

void TstGuiServices::fileFilters_data()
{
    // Each row pairs a description|patterns filter with the Qt string expected: semicolons between
    // patterns become spaces, a blank description is replaced by the patterns, a description
    // without brackets gets them, and a filter already in Qt's form is kept.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("one pattern") << "Skin.ini (*.ini)|*.ini" << "Skin.ini (*.ini)";
    QTest::newRow("several") << "Importation d'image (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"
                             << "Importation d'image (*.jpg *.bmp *.gif)";
    QTest::newRow("no description") << " (*.mp3)|*.mp3" << "*.mp3 (*.mp3)";
    QTest::newRow("description without brackets") << "Fichier|*.ini" << "Fichier (*.ini)";
    QTest::newRow("already Qt's form") << "Images (*.png *.bmp)" << "Images (*.png *.bmp)";
}

// A long name in a message gets a place to wrap every 60 characters; words and lines stay.
void TstGuiServices::longNamesGetPlacesToWrap()
{
    // The path is 11 + 150 + 4 = 165 characters, so (165 - 1) / 60 gives 2 break points.
    const QString path = "/home/user/" + QString(150, 'a') + ".png";
    const QString text = "Cette image ne peut pas être lue :\n" + path;
    const QString broken = QtServices::breakableText(text);
    // Removing every U+200B must give back the exact text, so only break points were added.
    QCOMPARE(QString(broken).remove(QChar(0x200B)), text);
    QCOMPARE(broken.count(QChar(0x200B)), int(path.size() - 1) / 60);
    // Splitting on whitespace and on the break character leaves no piece longer than 60.
    for (const QString &part : broken.split(QRegularExpression("[\\s\\x{200B}]")))
        QVERIFY(part.size() <= 60);
    // A short text gets no break points.
    QCOMPARE(QtServices::breakableText("Nouveau skin"), QString("Nouveau skin"));
}

void TstGuiServices::fileFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtServices::qtFileFilter(filter), qt);
}

void TstGuiServices::userVolumes_data()
{
    // Rows cover removable mounts, the root disk, virtual file systems, the boot partition,
    // per-user runtime folders and desktop fuse mounts; the two vfat rows show that the mount
    // point decides as well as the type.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("user");
    QTest::newRow("card") << QByteArray("vfat") << "/media/ana/SDCARD" << true;
    QTest::newRow("run media") << QByteArray("exfat") << "/run/media/ana/CARD" << true;
    QTest::newRow("root disk") << QByteArray("ext4") << "/" << true;
    QTest::newRow("proc") << QByteArray("proc") << "/proc" << false;
    QTest::newRow("tmpfs") << QByteArray("tmpfs") << "/tmp" << false;
    QTest::newRow("snap image") << QByteArray("squashfs") << "/snap/core/1" << false;
    QTest::newRow("boot partition") << QByteArray("vfat") << "/boot/efi" << false;
    QTest::newRow("runtime folder") << QByteArray("ext4") << "/run/user/1000/doc" << false;
    QTest::newRow("desktop mount") << QByteArray("fuse.gvfsd-fuse") << "/home/ana/.gvfs" << false;
}

void TstGuiServices::userVolumes()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, root);
    QFETCH(bool, user);
    QCOMPARE(volumes::isUserVolume(type, root), user);
}

void TstGuiServices::cardDriveChosenAtStart_data()
{
    // chosen is the index into roots of the drive picked at start, or -1 for none; the look-alike
    // row requires a match on whole path parts, not on a prefix such as /media.
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("offered"); // what a card drive list shows
    QTest::newRow("none") << QStringList{} << -1 << QStringList{};
    QTest::newRow("only system disks") << QStringList{"/", "/home/"} << -1 << QStringList{};
    QTest::newRow("first removable") << QStringList{"/", "/home/", "/media/ana/CARD/", "/mnt/usb/"} << 2
                                     << QStringList{"/media/ana/CARD/", "/mnt/usb/"};
    QTest::newRow("run media") << QStringList{"/", "/run/media/ana/SD/"} << 1 << QStringList{"/run/media/ana/SD/"};
    QTest::newRow("mnt") << QStringList{"/", "/mnt/"} << 1 << QStringList{"/mnt/"};
    QTest::newRow("look-alike") << QStringList{"/mediabackup/", "/mntx/"} << -1 << QStringList{};
}

void TstGuiServices::cardDriveChosenAtStart()
{
    QFETCH(QStringList, roots);
    QFETCH(int, chosen);
    QFETCH(QStringList, offered);
    QList<Services::Drive> drives;
    for (const QString &root : roots)
        drives.append({root, QString()});
    QCOMPARE(volumes::defaultCardDrive(drives), chosen);
#ifdef Q_OS_LINUX
    QStringList cards;
    for (const Services::Drive &drive : volumes::cardDrives(drives))
        cards << drive.root;
    QCOMPARE(cards, offered);
#endif
}

void TstGuiServices::soundWithoutADeviceOrFileFailsSilently()
{
    // Playing a file that does not exist must return without failing the test; every drive root
    // reported must end in a slash.
    QtServices services;
    services.playSound(QDir::tempPath() + "/no such sound.mp3");
    for (const Services::Drive &drive : services.drives())
        QVERIFY(drive.root.endsWith('/'));
}

QTEST_MAIN(TstGuiServices)
#include "tst_gui_services.moc"
