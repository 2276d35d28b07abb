/*
 * Tests the library functions that find and list the skin folder on a memory card's volume, give
 * each state a label, and open a folder after a yes/no question. Volume makes a temporary folder
 * that stands in for the card's root, with helpers that create folders and one-byte files. The
 * tests check that CheckCardFolder, CardSkinFolder and ListCardSkins agree for the same volume.
 * ScriptedServices answers questions from a list and records messages and opened folders, so the
 * open-folder functions run without a user interface.
 */
#include "i18n/InterfaceTexts.h"
#include "library/CardFolder.h"
#include "platform/ScriptedServices.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace library;

namespace {

// A temporary folder standing in for the card's volume, holding the given folders ("a/b")
// and files ("name" with `files`).
struct Volume {
    QTemporaryDir dir;
    // Ends with a slash, so relative paths can be appended directly.
    QString root() const { return dir.path() + QLatin1Char('/'); }
    void folders(const QStringList &paths)
    {
        for (const QString &path : paths)
            QVERIFY(QDir().mkpath(root() + path));
    }
    void files(const QStringList &paths)
    {
        for (const QString &path : paths)
            QVERIFY(testdata::writeBytes(root() + path, "x"));
    }
};

} // namespace

class TstCardFolder : public QObject
{
    Q_OBJECT

private slots:
    void checkFindsTheSkinFolder_data();
    void checkFindsTheSkinFolder();
    void checkWithoutAVolumeLooksNowhere();
    void labelTexts();
    void listsSkinsByTheListingRule();
    void listingErrorKeepsWhatWasRead();
    void openFolderButtons_data();
    void openFolderButtons();
};

void TstCardFolder::checkFindsTheSkinFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<CardCheck>("check");
    QTest::addColumn<QString>("skinFolder"); // relative to the root
    QTest::newRow("present") << QStringList{"qbshell/skin"} << QStringList{} << CardCheck::Ok << "qbshell/skin/";
    // The case of the folders on disk is kept in the returned path.
    QTest::newRow("upper case") << QStringList{"QBSHELL/SKIN"} << QStringList{} << CardCheck::Ok << "QBSHELL/SKIN/";
    QTest::newRow("mixed case") << QStringList{"QbShell/Skin"} << QStringList{} << CardCheck::Ok << "QbShell/Skin/";
    // When the folder is missing, the path comes back in the lower-case default spelling.
    QTest::newRow("shell only") << QStringList{"qbshell"} << QStringList{} << CardCheck::Missing << "qbshell/skin/";
    QTest::newRow("bare volume") << QStringList{} << QStringList{} << CardCheck::Missing << "qbshell/skin/";
    // A file named skin is not a folder, so the check reports it as missing.
    QTest::newRow("skin is a file") << QStringList{"qbshell"} << QStringList{"qbshell/skin"} << CardCheck::Missing
                                    << "qbshell/skin/";
}

void TstCardFolder::checkFindsTheSkinFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(CardCheck, check);
    QFETCH(QString, skinFolder);
    Volume volume;
    volume.folders(folders);
    volume.files(files);

    QCOMPARE(CheckCardFolder(volume.root()), check);
    QCOMPARE(CardSkinFolder(volume.root()), volume.root() + skinFolder);
    const CardSkinList list = ListCardSkins(volume.root());
    QCOMPARE(list.check, check);
    // No row holds any entry inside the skin folder, so the list is empty even when the check is
    // Ok.
    QVERIFY(list.skins.isEmpty());
}

// A volume that is not mounted, or no drive chosen, is a missing folder, and never a
// folder relative to wherever the program runs.
void TstCardFolder::checkWithoutAVolumeLooksNowhere()
{
    Volume volume;
    volume.folders({"qbshell/skin/Blue"});
    // The working folder becomes the volume, so a relative lookup from an empty volume path would
    // find qbshell/skin; the checks below show that it does not.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(volume.root()));
    const CardCheck unchosen = CheckCardFolder(QString());
    const CardSkinList list = ListCardSkins(QString());
    const QString folder = CardSkinFolder(QString());
    // Restored before any QCOMPARE, since a failed comparison returns at once and would leave the
    // working folder changed.
    QDir::setCurrent(previous);

    QCOMPARE(unchosen, CardCheck::Missing);
    QCOMPARE(list.check, CardCheck::Missing);
    QVERIFY(list.skins.isEmpty());
    QVERIFY(folder.isEmpty());
    // A volume path that does not exist counts as missing.
    QCOMPARE(CheckCardFolder(volume.root() + QStringLiteral("unplugged/")), CardCheck::Missing);
}

void TstCardFolder::labelTexts()
{
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    // The built-in texts are French, except that Error keeps its English wording.
    QCOMPARE(cardCheckText(CardCheck::Waiting, texts), QStringLiteral("En attente"));
    QCOMPARE(cardCheckText(CardCheck::Ok, texts), QStringLiteral("Dossier: OK"));
    QCOMPARE(cardCheckText(CardCheck::Missing, texts), QStringLiteral("Dossier: Non"));
    QCOMPARE(cardCheckText(CardCheck::Error, texts), QStringLiteral("Error"));
    InterfaceTexts english = texts;
    // Changing the text under that key changes the Missing label, so labels are looked up in the
    // given texts.
    english.setText(QStringLiteral("Ligne06003"), QStringLiteral("Folder: No"));
    QCOMPARE(cardCheckText(CardCheck::Missing, english), QStringLiteral("Folder: No"));
}

// Folders and plain files alike, without Thumbs.db (exact case) and hidden entries.
void TstCardFolder::listsSkinsByTheListingRule()
{
    Volume volume;
    // The folder named exactly Thumbs.db and the hidden .trash are left out, while the file
    // thumbs.db, in lower case, is kept.
    volume.folders({"QBShell/SKIN/Blue", "QBShell/SKIN/Thumbs.db", "QBShell/SKIN/.trash", "QBShell/SKIN/Rouge"});
    volume.files({"QBShell/SKIN/notes.txt", "QBShell/SKIN/thumbs.db"});

    CardSkinList list = ListCardSkins(volume.root());
    QCOMPARE(list.check, CardCheck::Ok);
    list.skins.sort(); // the disk's own order otherwise
    QCOMPARE(list.skins, (QStringList{"Blue", "Rouge", "notes.txt", "thumbs.db"}));
}

// A skin folder that exists but cannot be read shows "Error" with what was read.
void TstCardFolder::listingErrorKeepsWhatWasRead()
{
    // The super-user can read the folder anyway, so the error could not occur.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the super-user");
    Volume volume;
    volume.folders({"qbshell/skin/Blue"});
    const QString skin = volume.root() + QStringLiteral("qbshell/skin");
    // Write permission alone, with no read or execute, makes listing fail while the folder still
    // exists.
    QVERIFY(QFile::setPermissions(skin, QFileDevice::WriteOwner));
    const CardSkinList list = ListCardSkins(volume.root());
    // Permissions are restored so that the temporary folder can be removed.
    QFile::setPermissions(skin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(list.check, CardCheck::Error);
    QVERIFY(list.skins.isEmpty());
    QCOMPARE(CheckCardFolder(volume.root()), CardCheck::Ok); // the check only asks whether it exists
}

void TstCardFolder::openFolderButtons_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QString>("opened"); // relative to the volume, "-" for nothing
    // Each row gives the kind of folder, the scripted answer, the folder to create and the folder
    // expected to open.
    QTest::newRow("collection, yes") << false << true << "Collection" << "Collection";
    QTest::newRow("collection, no") << false << false << "Collection" << "-";
    // The question is still asked when the collection folder is absent, but nothing is opened.
    QTest::newRow("collection missing") << false << true << "" << "-";
    // The card's folder is found in any case and opened under its real spelling, with a trailing
    // slash.
    QTest::newRow("card, yes") << true << true << "QBSHELL/skin" << "QBSHELL/skin/";
    // A card with no skin folder opens nothing, even when the answer is yes.
    QTest::newRow("card without folder") << true << true << "qbshell" << "-";
}

void TstCardFolder::openFolderButtons()
{
    QFETCH(bool, card);
    QFETCH(bool, answer);
    QFETCH(QString, prepared);
    QFETCH(QString, opened);
    Volume volume;
    if (!prepared.isEmpty())
        volume.folders({prepared});
    ScriptedServices services;
    // One answer is scripted for the single question that each call asks.
    services.yesNoAnswers = {answer};
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    if (card)
        openCardSkinFolder(volume.root(), services, texts);
    else
        openCollectionFolder(volume.root() + QStringLiteral("Collection"), services, texts);

    // Exactly one message in every row, including the rows where nothing opens.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QStringLiteral("Palomir: Ouverture d'un dossier"));
    QCOMPARE(services.messages[0].text,
             QStringLiteral("Voulez-vous ouvrir le dossier\n")
                 + (card ? QStringLiteral("contenant les skins de vôtre MicroSD ?")
                         : QStringLiteral("contenant les collections de Palomir ?")));
    QCOMPARE(services.openedFolders, opened == QLatin1String("-") ? QStringList() : QStringList{volume.root() + opened});
}

QTEST_GUILESS_MAIN(TstCardFolder)
#include "tst_cardfolder.moc"
