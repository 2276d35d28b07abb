/*
 * Drives library::RebuildLists against a temporary program folder and uses a fake list view to
 * record what each list receives. init rebuilds the DATA tree before every test slot. Each test
 * then builds AppPaths and AppState over that tree and calls RebuildLists, with ScriptedServices
 * collecting any message boxes. It checks entries, placeholders, enabled flags, the return value
 * and the reported messages. The data-driven failure test picks which folder is unreadable and
 * expects one error naming the failed step.
 */
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/RebuildLists.h"
#include "i18n/InterfaceTexts.h"
#include "library/FolderListing.h"
#include "platform/ScriptedServices.h"

#include <QtTest>

namespace {

// State of one list as last written; enabled starts true, and appends counts calls so one bulk
// insertion can be told from many.
struct RecordedList {
    QStringList entries;
    QString placeholder;
    bool enabled = true;
    int appends = 0;
};

// Records what the rebuild writes, list by list.
class RecordingLists : public library::ListsView
{
public:
    QHash<QString, RecordedList> lists;

    // Joins window and control with a slash so each ListRef maps to one hash entry; built from
    // data and size, so the names need no terminating null.
    static QString key(library::ListRef ref)
    {
        return QString::fromLatin1(ref.window.data(), qsizetype(ref.window.size())) + QLatin1Char('/')
            + QString::fromLatin1(ref.control.data(), qsizetype(ref.control.size()));
    }
    // operator[] inserts a default RecordedList on first use, so a list the rebuild never touched
    // reads as empty and enabled instead of failing.
    RecordedList &at(library::ListRef ref) { return lists[key(ref)]; }

    // Only entries are emptied; placeholder and the appends count survive a clear.
    void clear(library::ListRef list) override { at(list).entries.clear(); }
    void setPlaceholder(library::ListRef list, const QString &text) override { at(list).placeholder = text; }
    void append(library::ListRef list, const QStringList &entries) override
    {
        ++at(list).appends;
        at(list).entries.append(entries);
    }
    void setEnabled(library::ListRef list, bool enabled) override { at(list).enabled = enabled; }
};

// Opening for writing creates the file, or truncates one left by an earlier slot; a failed QVERIFY
// here returns from touch only.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TstRebuildLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listsEveryEntryOfEveryDataFolder();
    void rebuildingReplacesWhatWasListed();
    void missingFoldersGiveEmptyListsWithoutAnError();
    void unreadableFolderReportsItsStepAndStops_data();
    void unreadableFolderReportsItsStepAndStops();

private:
    // Shared by every slot, so init runs over the same tree each time; mkpath accepts existing
    // folders and recreates the Rouge folder that one test removes.
    QTemporaryDir m_dir;
    QString m_program;
    InterfaceTexts m_texts = InterfaceTexts::builtIn();
};

void TstRebuildLists::init()
{
    QVERIFY(m_dir.isValid());
    m_program = m_dir.path() + QStringLiteral("/program/");
    // Thumbs.db and Dossier.ini are folders, so a rebuild must not take a name shaped like a file
    // for one.
    QDir root(m_program);
    // Created out of alphabetical order, which most disks keep for a small folder.
    for (const char *folder : {"DATA/Collection/Blue", "DATA/Collection/Thumbs.db", "DATA/Collection/Zeta",
                               "DATA/Collection/Ambre", "DATA/Collection/Rouge",
                               "DATA/Language/Dossier.ini", "DATA/DS Colors", "DATA/DS Icons"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    // Mixed-case and doubled suffixes, other extensions, a hidden file and a file with no
    // extension exercise each list's filter.
    for (const char *file : {"DATA/Collection/notes.txt", "DATA/Collection/.hidden", "DATA/Language/Francais.ini",
                             "DATA/Language/English.INI", "DATA/Language/old.ini.ini", "DATA/Language/readme.txt",
                             "DATA/DS Colors/Black.jpg", "DATA/DS Colors/Red.JPG", "DATA/DS Colors/notes.png",
                             "DATA/DS Icons/mario.gif", "DATA/DS Icons/noextension"})
        touch(m_program + QLatin1String(file));
}

void TstRebuildLists::listsEveryEntryOfEveryDataFolder()
{
    const AppPaths paths(m_program);
    const AppState state(paths);
    ScriptedServices services;
    RecordingLists view;
    QVERIFY(library::RebuildLists(paths, state, m_texts, services, view));
    QVERIFY(services.messages.isEmpty());

    // Folders and plain files alike, in the order the disk lists them: never sorted.
    QStringList expected;
    // The expectation comes from the same unsorted listing, so the order comparison holds whatever
    // order the file system returns.
    for (const QString &name : QDir(paths.defaultCollectionFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (name != QLatin1String("Thumbs.db"))
            expected.append(name);
    }
    QCOMPARE(QSet<QString>(expected.begin(), expected.end()), (QSet<QString>{"Blue", "Zeta", "Ambre", "Rouge", "notes.txt"}));
    // Every collection list gets the identical entry list.
    for (const library::ListRef &list : library::kCollectionLists)
        QCOMPARE(view.at(list).entries, expected);
    // Each list is filled in one go, so a large collection costs one insertion per list.
    for (const RecordedList &list : std::as_const(view.lists))
        QCOMPARE(list.appends, 1);

    const QString modelPrompt = m_texts.text("CMD07");
    QVERIFY(!modelPrompt.isEmpty());
    // The first collection list alone takes no prompt; each other collection list shows the CMD07
    // text.
    QVERIFY(view.at(library::kCollectionLists[0]).placeholder.isEmpty()); // a list box has no prompt
    for (size_t i = 1; i < library::kCollectionLists.size(); ++i)
        QCOMPARE(view.at(library::kCollectionLists[i]).placeholder, modelPrompt);
    QCOMPARE(view.at(library::kLanguageList).placeholder, QString("Select your language:"));
    QCOMPARE(view.at(library::kConsoleColourList).placeholder, m_texts.text("CMD54"));
    QCOMPARE(view.at(library::kGameIconList).placeholder, m_texts.text("CMD86"));

    // "*.ini" matches regardless of case and its suffix goes in any case, only at the end
    // of the name; folders are not languages.
    const QStringList languages = view.at(library::kLanguageList).entries;
    // English.INI gives English and old.ini.ini gives old.ini, since only the final suffix is
    // removed; readme.txt and the Dossier.ini folder are left out.
    QCOMPARE(QSet<QString>(languages.begin(), languages.end()), (QSet<QString>{"Francais", "English", "old.ini"}));
    const QStringList colours = view.at(library::kConsoleColourList).entries;
    // Only .jpg files of any case are colours, shown without suffix; icons keep every plain file
    // name whole.
    QCOMPARE(QSet<QString>(colours.begin(), colours.end()), (QSet<QString>{"Black", "Red"}));
    const QStringList icons = view.at(library::kGameIconList).entries;
    QCOMPARE(QSet<QString>(icons.begin(), icons.end()), (QSet<QString>{"mario.gif", "noextension"}));
    for (library::ListRef list : {library::kLanguageList, library::kConsoleColourList, library::kGameIconList})
        QVERIFY(view.at(list).enabled);
}

void TstRebuildLists::rebuildingReplacesWhatWasListed()
{
    const AppPaths paths(m_program);
    const AppState state(paths);
    ScriptedServices services;
    RecordingLists view;
    QVERIFY(library::RebuildLists(paths, state, m_texts, services, view));
    // Removing a folder between rebuilds shows the lists are refilled, not added to; three
    // languages, not six, shows the same for the language list.
    QVERIFY(QDir(paths.defaultCollectionFolder()).rmdir("Rouge"));
    QVERIFY(library::RebuildLists(paths, state, m_texts, services, view));
    const QStringList skins = view.at(library::kCollectionLists[0]).entries;
    QCOMPARE(QSet<QString>(skins.begin(), skins.end()), (QSet<QString>{"Blue", "Zeta", "Ambre", "notes.txt"}));
    QCOMPARE(view.at(library::kLanguageList).entries.size(), 3);
}

void TstRebuildLists::missingFoldersGiveEmptyListsWithoutAnError()
{
    // This program folder does not exist, yet the rebuild still succeeds, shows no message and
    // leaves the language list enabled.
    const AppPaths paths(m_dir.path() + QStringLiteral("/nowhere/"));
    const AppState state(paths);
    ScriptedServices services;
    RecordingLists view;
    QVERIFY(library::RebuildLists(paths, state, m_texts, services, view));
    QVERIFY(services.messages.isEmpty());
    for (const RecordedList &list : std::as_const(view.lists))
        QVERIFY(list.entries.isEmpty());
    QVERIFY(view.at(library::kLanguageList).enabled);
}

void TstRebuildLists::unreadableFolderReportsItsStepAndStops_data()
{
    // True makes the collection folder unreadable; false makes the program root unreadable while
    // the collection stays readable.
    QTest::addColumn<bool>("collection"); // the collection fails, else every DATA folder
    QTest::addColumn<QString>("step");
    QTest::newRow("collection") << true << "Création de la liste des dossiers des Skins";
    QTest::newRow("languages") << false << "Création de la liste des langages";
}

void TstRebuildLists::unreadableFolderReportsItsStepAndStops()
{
    QFETCH(bool, collection);
    QFETCH(QString, step);
    // A name longer than any file system allows cannot be read, even by root.
    const QString unreadable = m_dir.path() + QLatin1Char('/') + QString(300, QLatin1Char('x')) + QLatin1Char('/');
    const AppPaths paths(collection ? m_program : unreadable);
    AppState state(paths);
    // In the languages row the collection is real, so its five entries are listed before the
    // failure.
    state.CollectionFolder = collection ? unreadable : AppPaths(m_program).defaultCollectionFolder();

    ScriptedServices services;
    RecordingLists view;
    // A stale entry shows the colour list is cleared even though its own step is never reached.
    view.at(library::kConsoleColourList).entries = {"stale"};
    QVERIFY(!library::RebuildLists(paths, state, m_texts, services, view));
    // Exactly one message: the rebuild stops at the first failure instead of reporting each later
    // step.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QString("Palomir: Error Detected"));
    QCOMPARE(services.messages[0].text, "Error: " + step);
    QCOMPARE(services.messages[0].buttons, Services::Buttons::OkCancel);
    QCOMPARE(services.messages[0].icon, Services::Icon::Information);
    // What came before the failure stays; nothing after it is listed, the lists stay cleared.
    QCOMPARE(view.at(library::kCollectionLists[0]).entries.size(), collection ? 0 : 5);
    QVERIFY(view.at(library::kConsoleColourList).entries.isEmpty());
    // The language list ends disabled only when its own step fails; a failure at the collection
    // step leaves it enabled.
    QCOMPARE(view.at(library::kLanguageList).enabled, collection);
}

// Runs without a GUI application, since the view is recorded in memory.
QTEST_GUILESS_MAIN(TstRebuildLists)
#include "tst_rebuildlists.moc"
