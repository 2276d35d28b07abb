/*
 * Tests how AppPaths splits the program's data between an installed root that is only read and a
 * per-user root that is written, and how prepareUserData fills the user root. init gives each test
 * a fresh temporary folder, and makeInstalledData lays out a small installed tree inside it. An
 * AppPaths is either built directly from three folders or picked by locate, which takes a portable
 * layout when a writable DATA folder sits beside the program. prepareUserData then runs on the
 * result, and its ok flag, copied list and error are checked against what lands on disk.
 */
#include "app/AppPaths.h"
#include "support/TestData.h"

#include <QtTest>

class TstAppPaths : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void eachItemComesFromItsRoot();
    void dataBesideTheProgramIsUsedWhenWritable();
    void withoutDataBesideTheProgramTheUserFolderIsUsed();
    void readOnlyDataBesideTheProgramIsReadButNotWritten();
    void installedDataIsFoundFromTheExecutable();
    void firstStartCopiesWhatTheUserWrites();
    void laterStartsKeepTheUsersFiles();
    void userFolderThatCannotBeMadeIsNamed();

private:
    // Ends with a slash so that relative names can be appended directly.
    QString root() const { return m_dir->path() + QLatin1Char('/'); }
    // A small installed data folder: an options file, one collection skin, one language,
    // and the folders that stay installed.
    void makeInstalledData(const QString &folder);

    // Held by pointer so that init can replace it for each test; the folder it replaces is removed
    // along with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstAppPaths::init()
{
    // init runs before every test function, so no test sees files that another one made.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstAppPaths::makeInstalledData(const QString &folder)
{
    // mkpath also makes the parent folders, so "Collection/Aurore/ico" brings Collection and
    // Aurore with it.
    for (const char *sub : {"Defaut/ico", "DS Colors", "DS Icons", "Collection/Aurore/ico", "Language"})
        QVERIFY(QDir().mkpath(folder + QLatin1String(sub)));
    QVERIFY(testdata::writeBytes(folder + "Options.ini", "Language=English\r\n"));
    QVERIFY(testdata::writeBytes(folder + "Collection/Aurore/skin.ini", "[Skin]\r\n"));
    QVERIFY(testdata::writeBytes(folder + "Collection/Aurore/ico/nds.bmp", "BM"));
    QVERIFY(testdata::writeBytes(folder + "Language/English.ini", "[Tabs]\r\n"));
    QVERIFY(testdata::writeBytes(folder + "Defaut/skin.ini", "[Skin]\r\n"));
}

void TstAppPaths::eachItemComesFromItsRoot()
{
    // The three roots are the program folder, the installed data and the user data, all given
    // without a trailing slash; every returned folder ends with one.
    const AppPaths installed("/usr/bin", "/usr/share/palomir/DATA", "/home/u/.local/share/palomir");
    QVERIFY(!installed.isPortable());
    const QString share = "/usr/share/palomir/DATA/";
    const QString home = "/home/u/.local/share/palomir/";
    QCOMPARE(installed.defaultFolder(), share + "Defaut/");
    QCOMPARE(installed.consoleColoursFolder(), share + "DS Colors/");
    QCOMPARE(installed.gameIconsFolder(), share + "DS Icons/");
    QCOMPARE(installed.defaultConsolePicture(), share + "Defaut/DS Lite Black.jpg");
    QCOMPARE(installed.optionsFile(), home + "Options.ini");
    QCOMPARE(installed.defaultCollectionFolder(), home + "Collection/");
    QCOMPARE(installed.languageFile("English"), home + "Language/English.ini");
    QCOMPARE(installed.screenshotsFolder(), home + "ScreenShots/");
    // The table says the same, and only what the user writes is copied.
    for (const AppPaths::ItemDef &def : AppPaths::kItems) {
        const QString path = installed.path(def.item);
        // Each item starts with exactly one root, and it must be the root its table entry
        // declares, so no item can fall outside both.
        QCOMPARE(path.startsWith(home), def.root == AppPaths::Root::User);
        QCOMPARE(path.startsWith(share), def.root == AppPaths::Root::Installed);
        QVERIFY(!def.copied || def.root == AppPaths::Root::User);
    }
    // describe gives one line per table item, and each line names its native path with a tag for
    // its root.
    QCOMPARE(installed.describe().size(), qsizetype(AppPaths::kItems.size()));
    QVERIFY(installed.describe().contains(QDir::toNativeSeparators(home + "Options.ini") + " (per-user)"));

    // With only a program folder the layout is portable, and every item lies under that folder's
    // DATA.
    const AppPaths portable("/opt/palomir");
    QVERIFY(portable.isPortable());
    for (const AppPaths::ItemDef &def : AppPaths::kItems)
        QVERIFY(portable.path(def.item).startsWith("/opt/palomir/DATA/"));
}

void TstAppPaths::dataBesideTheProgramIsUsedWhenWritable()
{
    makeInstalledData(root() + "bin/DATA/");
    // bin/DATA exists and is writable here, so locate takes the portable layout and the given
    // share and home folders go unused.
    const AppPaths paths = AppPaths::locate(root() + "bin", root() + "share/palomir/DATA", root() + "home");
    QVERIFY(paths.isPortable());
    QCOMPARE(paths.optionsFile(), root() + "bin/DATA/Options.ini");
    // Nothing to prepare, nothing made elsewhere.
    const PrepareUserDataResult prepared = prepareUserData(paths);
    QVERIFY(prepared.ok);
    QVERIFY(prepared.copied.isEmpty());
    // The home folder was never created, which shows that prepareUserData wrote nothing outside
    // the program's folder.
    QVERIFY(!QFileInfo::exists(root() + "home"));
}

void TstAppPaths::withoutDataBesideTheProgramTheUserFolderIsUsed()
{
    // bin exists but holds no DATA, so locate falls back to the given installed and user folders,
    // each returned with a trailing slash.
    QVERIFY(QDir().mkpath(root() + "bin"));
    const AppPaths paths = AppPaths::locate(root() + "bin", root() + "share/palomir/DATA", root() + "home");
    QVERIFY(!paths.isPortable());
    QCOMPARE(paths.installedDataFolder(), root() + "share/palomir/DATA/");
    QCOMPARE(paths.userDataFolder(), root() + "home/");
}

void TstAppPaths::readOnlyDataBesideTheProgramIsReadButNotWritten()
{
    makeInstalledData(root() + "bin/DATA/");
    // No write bit for anyone, so the folder is read-only for an ordinary user.
    QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(root() + "bin/DATA", readOnly));
    // A user that permission bits do not bind can still write here; the checks then cannot hold,
    // and the test is skipped instead of failing.
    const bool writable = QFileInfo(root() + "bin/DATA").isWritable();
    if (!writable) {
        const AppPaths paths = AppPaths::locate(root() + "bin", root() + "share/palomir/DATA", root() + "home");
        QVERIFY(!paths.isPortable());
        // A read-only DATA beside the program becomes the installed root, while options are
        // written under home.
        QCOMPARE(paths.installedDataFolder(), root() + "bin/DATA/");
        QCOMPARE(paths.optionsFile(), root() + "home/Options.ini");
    }
    // The write bit is restored before a possible skip so that the temporary folder can still be
    // deleted.
    QVERIFY(QFile::setPermissions(root() + "bin/DATA", readOnly | QFile::WriteOwner));
    if (writable)
        QSKIP("this user writes into read-only folders");
}

void TstAppPaths::installedDataIsFoundFromTheExecutable()
{
    // The data folder is found through a sibling share folder of the executable's folder; the
    // trailing slash on "/opt/x/bin/" changes nothing, and the result is "/opt/x/share/.../DATA/".
    QCOMPARE(AppPaths::installedDataFor("/usr/bin"), QString("/usr/share/palomir/DATA/"));
    QCOMPARE(AppPaths::installedDataFor("/opt/x/bin/"), QString("/opt/x/share/palomir/DATA/"));
}

void TstAppPaths::firstStartCopiesWhatTheUserWrites()
{
    const QString installed = root() + "share/palomir/DATA/";
    makeInstalledData(installed);
    // The user folder lies several levels down, and none of those levels exist yet, so
    // prepareUserData must create the whole chain.
    const AppPaths paths(root() + "bin", installed, root() + "home/.local/share/palomir");
    const PrepareUserDataResult prepared = prepareUserData(paths);
    QVERIFY2(prepared.ok, qPrintable(prepared.error));
    // Only the user-root items are copied, in table order, and folder names keep their trailing
    // slash.
    QCOMPARE(prepared.copied, (QStringList{"Options.ini", "Collection/", "Language/"}));
    QCOMPARE(testdata::readAll(paths.optionsFile()), QByteArray("Language=English\r\n"));
    QCOMPARE(testdata::readAll(paths.defaultCollectionFolder() + "Aurore/ico/nds.bmp"), QByteArray("BM"));
    QVERIFY(QFileInfo(paths.languageFile("English")).isFile());
    // Read from where they are installed, never copied; no half-made copy left behind.
    const QStringList made = QDir(paths.userDataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // entryList sorts by name, so the expected order is alphabetical rather than the order in
    // which items were copied.
    QCOMPARE(made, (QStringList{"Collection", "Language", "Options.ini"}));
    QVERIFY(QFileInfo(paths.optionsFile()).isWritable());
}

void TstAppPaths::laterStartsKeepTheUsersFiles()
{
    const QString installed = root() + "share/palomir/DATA/";
    makeInstalledData(installed);
    const AppPaths paths(root() + "bin", installed, root() + "home");
    QVERIFY(prepareUserData(paths).ok);
    QVERIFY(testdata::writeBytes(paths.optionsFile(), "Language=Francais\r\n"));
    // Only Aurore is removed, so Collection still exists and counts as the user's; Language is
    // removed as a whole.
    QVERIFY(QDir(paths.defaultCollectionFolder() + "Aurore").removeRecursively());
    QVERIFY(QDir(paths.languageFolder()).removeRecursively());

    // The user's options and collection stay as they are; a folder gone as a whole comes back.
    const PrepareUserDataResult again = prepareUserData(paths);
    QVERIFY(again.ok);
    QCOMPARE(again.copied, QStringList{"Language/"});
    QCOMPARE(testdata::readAll(paths.optionsFile()), QByteArray("Language=Francais\r\n"));
    QVERIFY(!QFileInfo::exists(paths.defaultCollectionFolder() + "Aurore"));
}

void TstAppPaths::userFolderThatCannotBeMadeIsNamed()
{
    const QString installed = root() + "share/palomir/DATA/";
    makeInstalledData(installed);
    // A plain file named home blocks the creation of home/palomir.
    QVERIFY(testdata::writeBytes(root() + "home", "a file where the folder should be"));
    const AppPaths paths(root() + "bin", installed, root() + "home/palomir");
    const PrepareUserDataResult prepared = prepareUserData(paths);
    QVERIFY(!prepared.ok);
    // On failure, error holds the folder that could not be made, with its trailing slash.
    QCOMPARE(prepared.error, root() + "home/palomir/");
}

QTEST_GUILESS_MAIN(TstAppPaths)
#include "tst_apppaths.moc"
