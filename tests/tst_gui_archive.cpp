/*
 * GUI tests that build archives of collection skins in several formats and open them through the
 * home page. They check the archive origin, the place and name of the unpacked copy, the result
 * window's report, and the notices for archives that cannot be opened. The fixture makes the
 * program and starts the app before each test and closes it afterwards, so each test begins from
 * the default skin. Dialog answers and messages go through the scripted services recorder and are
 * queued before the click that uses them. The last test compares what "Partager" writes with the
 * command-line pack output, byte for byte.
 */
#include "app/EditorArgs.h"
#include "gui/Editor.h"
#include "gui/HomePage.h"
#include "gui/ResultWindow.h"
#include "skin/SkinModel.h"
#include "support/CliRun.h"
#include "support/GuiFixture.h"
#include "support/MakeArchive.h"
#include "support/ServicesRecord.h"

#include <QLabel>
#include <QPushButton>

using namespace makearchive;

// A skin opens from an archive as from a folder: from the open command, a drop and the
// command line alike; the unpacked copy lives while the skin is open.
class TstGuiArchive : public QObject, guitest::GuiFixture
{
    Q_OBJECT

    QString writeArchive(const QString &name, const std::vector<Item> &items, const char *format = "zip")
    {
        // Archives go into the fixture's folder, so the test can tell the unpacked copy apart from
        // the archive.
        const QString path = m_dir->path() + "/" + name;
        testdata::writeBytes(path, make(format, items));
        return path;
    }
    std::vector<Item> twoSkins()
    {
        // Both skins sit under a common "Pack/" folder, so the archive holds several skins and
        // opening it has to ask which one.
        std::vector<Item> items = folderItems(collection() + "Aurore", "Pack/Aurore/");
        for (const Item &item : folderItems(collection() + "Lagon", "Pack/Lagon/"))
            items.push_back(item);
        return items;
    }
    // The folder line of the result window, which also carries the archive notice.
    QString reportFolder() const { return m_frame->resultWindow()->findChild<QLabel *>("Rdossier")->text(); }

private slots:
    void init()
    {
        makeProgram();
        start();
    }
    void cleanup() { closeApp(); }

    void theOpenCommandOpensAnArchive()
    {
        const QString zip = writeArchive("Aurore.zip", folderItems(collection() + "Aurore", ""));
        // Queued as the answer to the file dialog that the click opens.
        m_services->dialogAnswers << zip;
        find<QPushButton>("CmdOuvrirSkin")->click();
        // The open dialog's filter must offer archives as well as skin folders.
        QVERIFY(m_services->dialogs.last().filter.contains("*.zip"));
        const SkinModel &model = m_frame->model();
        // An empty inner path means the skin lies at the archive's root.
        QCOMPARE(m_frame->homePage()->archiveOrigin(), (skinarchive::ArchiveOrigin{zip, QString()}));
        const QString copy = model.sourceFolder();
        // The model reads from an unpacked copy outside the folder that holds the archive, and the
        // copy is named after the skin.
        QVERIFY(!copy.startsWith(m_dir->path()));
        QCOMPARE(QDir(copy).dirName(), QStringLiteral("Aurore"));
        QVERIFY(model.loadProblems().isEmpty());
        QVERIFY2(reportFolder().startsWith("Skin ouverte depuis l'archive " + QDir::toNativeSeparators(zip)), qPrintable(reportFolder()));

        // Another skin opened: the copy goes, and the report names a folder again.
        m_frame->homePage()->openPath(collection() + "Lagon");
        // Opening a folder resets the origin to its default and deletes the unpacked copy.
        QCOMPARE(m_frame->homePage()->archiveOrigin(), skinarchive::ArchiveOrigin());
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(reportFolder(), QDir::toNativeSeparators(collection() + "Lagon/"));
    }

    void theCommandLineOpensAnArchive()
    {
        const QString tar = writeArchive("Lagon.tar", folderItems(collection() + "Lagon", "Lagon/"), "tar");
        // Parses the arguments as the program would receive them, with the program name first.
        openSkinFromCommandLine(*m_frame, EditorArgs::parse({"palomir", tar}));
        // The origin keeps the folder inside the tar where the skin sits.
        QCOMPARE(m_frame->homePage()->archiveOrigin(), (skinarchive::ArchiveOrigin{tar, "Lagon/"}));
    }

    void oneOfSeveralSkinsIsChosen()
    {
        const QString tgz = writeArchive("Pack.tar.gz", twoSkins(), "tar.gz");
        const QString before = m_frame->model().sourceFolder();
        QList<QStringList> offered;
        // Empty at first, so the first open cancels; it is set to 1 below to pick the second
        // entry.
        std::optional<int> answer; // none: the choice is cancelled
        m_frame->homePage()->setSkinChooser([&](const QString &, const QString &text, const QStringList &items) {
            offered << items;
            // QCOMPARE returns from its enclosing function on failure, so it runs inside a lambda
            // returning void, because the chooser itself must return an optional.
            [&] { QCOMPARE(text, QStringLiteral("Cette archive contient plusieurs skins. Laquelle ouvrir ?")); }();
            return answer;
        });
        m_frame->homePage()->openPath(tgz);
        // Each open offers the entries once, in native separators and without the trailing slash.
        QCOMPARE(offered, (QList<QStringList>{{QDir::toNativeSeparators("Pack/Aurore"), QDir::toNativeSeparators("Pack/Lagon")}}));
        // Cancelling the choice leaves the current skin in place.
        QCOMPARE(m_frame->model().sourceFolder(), before);

        // Index 1 is "Pack/Lagon" in the offered list.
        answer = 1;
        m_frame->homePage()->openPath(tgz);
        QCOMPARE(m_frame->homePage()->archiveOrigin(), (skinarchive::ArchiveOrigin{tgz, "Pack/Lagon/"}));
        QCOMPARE(QDir(m_frame->model().sourceFolder()).dirName(), QStringLiteral("Lagon"));
        // Either case of the skin.ini name is accepted.
        QVERIFY(QFileInfo(m_frame->model().sourceFolder() + "skin.ini").isFile() || QFileInfo(m_frame->model().sourceFolder() + "SKIN.INI").isFile());
    }

    void aHostileArchiveIsOneNoticeAndChangesNothing()
    {
        // A link entry pointing outside the archive, which must make the whole archive refused.
        const QString zip = writeArchive("evil.zip", {file("Skin/skin.ini", "x"), {"Skin/ico", {}, Kind::Link, "/etc"}});
        const QString before = m_frame->model().sourceFolder();
        m_frame->homePage()->openPath(zip);
        // Exactly one message: the notice, with no further dialog.
        QCOMPARE(m_services->messages.size(), 1);
        const QString notice = servicesrecord::lastText(*m_services);
        // The notice gives the archive's native path and then, after " : ", the reason.
        QVERIFY2(notice.startsWith("Cette archive ne peut pas être ouverte\n" + QDir::toNativeSeparators(zip) + " : "), qPrintable(notice));
        QVERIFY2(notice.contains("a link"), qPrintable(notice));
        QCOMPARE(m_frame->model().sourceFolder(), before);
    }

    // "Partager" writes what pack writes, and says where.
    void shareWritesThePackedSkin()
    {
        QPushButton *share = find<QPushButton>("CmdArcPartager");
        m_frame->homePage()->openPath(collection() + "Aurore");
        // Share becomes enabled once a skin from a folder is open.
        QVERIFY(share->isEnabled());
        const QString zip = m_dir->path() + "/shared";
        // The answer has no extension; the share appends ".zip", as the expected notice shows.
        m_services->dialogAnswers << zip;
        share->click();
        QCOMPARE(servicesrecord::lastText(*m_services), "La skin est partagée dans " + QDir::toNativeSeparators(zip + ".zip"));
        const testdata::CliRun packed = testdata::runCli({"pack", collection() + "Aurore", m_dir->path() + "/packed.zip"});
        QCOMPARE(packed.code, 0);
        // Identical bytes show that share and pack write the same archive for the same skin.
        QCOMPARE(testdata::readAll(zip + ".zip"), testdata::readAll(m_dir->path() + "/packed.zip"));
    }
};

QTEST_MAIN(TstGuiArchive)
#include "tst_gui_archive.moc"
