/*
 * Exercises the desktop shortcut keys against a program built and started by GuiFixture, whose
 * scripted services record every message box and dialog and hand back queued answers. init
 * replaces the exit handler with one that only sets m_ended, so a test can see whether a quit went
 * through and the run carries on. Each test presses a key on one of the windows and then checks
 * the tab index, the session's modified flag, the questions recorded so far, the written skin.ini
 * or the window place saved in the test's settings file.
 */
#include "gui/CommandsIconsWindow.h"
#include "gui/OptionsWindow.h"
#include "gui/SkinIniWindow.h"
#include "gui/HomePage.h"
#include "gui/TabControl.h"
#include "platform/FolderLookup.h"
#include "platform/WebAddresses.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Answer = Services::Answer;
using guitest::press;

// The desktop keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q, Ctrl+PgUp/PgDn and F1.
class TstGuiKeys : public QObject, guitest::GuiFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        makeProgram();
        start();
        // QTest reuses one object for every test function, so the flag is reset here or a quit in
        // one test would leak into the next.
        m_ended = false;
        m_frame->setExitHandler([this] { m_ended = true; });
    }
    void cleanup() { closeApp(); }

    void pageKeysStepThroughThePages_data();
    void pageKeysStepThroughThePages();
    void newAndOpenRunAsTheirButtons();
    void saveKeySavesInTheSkinsOwnFolder();
    void quitKeyAsksFirst();
    void helpKeyShowsVersionDataAndCommandLine();
    void placeAndPageAreRememberedBetweenRuns();

private:
    // Counts the recorded boxes that offered Save/Discard/Cancel, the question asked before
    // unsaved work is dropped. The bool adds 1 or 0 per message, and the messages pile up over a
    // whole test, so the count is cumulative.
    int saveQuestions() const
    {
        int n = 0;
        for (const ScriptedServices::Message &m : m_services->messages)
            n += m.buttons == Services::Buttons::SaveDiscardCancel;
        return n;
    }
    // Clicking this option serves as an edit: the tests rely on it leaving the session modified.
    void edit() { find<QRadioButton>("OptDual02")->click(); }

    bool m_ended = false;
};

// The main window's pages run 0 to 5, and both directions wrap: Ctrl+PgUp on page 0 lands on 5,
// and Ctrl+PgDn on page 5 lands on 0.
void TstGuiKeys::pageKeysStepThroughThePages_data()
{
    QTest::addColumn<bool>("commandsWindow");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    QTest::newRow("main: next") << false << 0 << true << 1;
    QTest::newRow("main: previous wraps to the last page") << false << 0 << false << 5;
    QTest::newRow("main: next wraps to the first page") << false << 5 << true << 0;
    QTest::newRow("commands window: next") << true << 0 << true << 1;
}

void TstGuiKeys::pageKeysStepThroughThePages()
{
    QFETCH(bool, commandsWindow);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    // The key goes to the window, but the index is read from its tab widget. The casts give both
    // branches of each conditional one common type.
    QWidget *window = commandsWindow ? static_cast<QWidget *>(m_frame->commandsIconsWindow()) : m_frame->mainWindow();
    QTabWidget *tabs = commandsWindow ? static_cast<QTabWidget *>(m_frame->commandsIconsWindow()->tabs())
                                      : m_frame->mainWindow()->tabs();
    tabs->setCurrentIndex(from);
    QVERIFY(press(window, QKeySequence(Qt::CTRL | (forward ? Qt::Key_PageDown : Qt::Key_PageUp))));
    QCOMPARE(tabs->currentIndex(), to);
}

void TstGuiKeys::newAndOpenRunAsTheirButtons()
{
    QWidget *main = m_frame->mainWindow();
    // Ctrl+N asks before the edit is dropped, as "Nouveau" does; Annuler keeps it.
    edit();
    // The first question is answered Cancel, so exactly one question is recorded and the edit
    // survives. The next Ctrl+N gets Discard and drops it.
    m_services->saveAnswers = {Answer::Cancel};
    QVERIFY(press(main, QKeySequence(Qt::CTRL | Qt::Key_N)));
    QCOMPARE(saveQuestions(), 1);
    QVERIFY(m_frame->session().modified());
    m_services->saveAnswers = {Answer::Discard};
    QVERIFY(press(main, QKeySequence(Qt::CTRL | Qt::Key_N)));
    QVERIFY(!m_frame->session().modified());
    // Ctrl+O opens the skin dialog; a cancel changes nothing.
    const qsizetype dialogs = m_services->dialogs.size();
    QVERIFY(press(main, QKeySequence(Qt::CTRL | Qt::Key_O)));
    QCOMPARE(m_services->dialogs.size(), dialogs + 1);
}

void TstGuiKeys::saveKeySavesInTheSkinsOwnFolder()
{
    const QString folder = collection() + QStringLiteral("Aurore/");
    m_frame->homePage()->openSkin(folder, folder + QStringLiteral("skin.ini"));
    find<QLineEdit>("Author")->setText(QStringLiteral("Quelqu'un"));
    // With the overwrite confirmation answered yes, the save goes through without a queued answer.
    m_services->defaultYes = true; // replacing its own folder is asked, and confirmed
    // From another window too.
    QVERIFY(press(m_frame->skinIniWindow(), QKeySequence(Qt::CTRL | Qt::Key_S)));
    // The file is read back from disk, so the check proves the author reached skin.ini and not
    // just the form.
    const QByteArray ini = testdata::readAll(folderlookup::find(folder, QStringLiteral("skin.ini")));
    QVERIFY2(ini.contains("Author=Quelqu'un"), ini.constData());
    QVERIFY(!m_frame->session().modified());

    // A skin with no folder of its own: the save page, where the user chooses one.
    find<QPushButton>("CmdNouveauSkin")->click();
    edit();
    m_frame->mainWindow()->setCurrentPage(2);
    QVERIFY(press(m_frame->mainWindow(), QKeySequence(Qt::CTRL | Qt::Key_S)));
    QCOMPARE(m_frame->mainWindow()->currentPage(), MainWindow::kPageCount - 1);
    QVERIFY(m_frame->session().modified());
}

void TstGuiKeys::quitKeyAsksFirst()
{
    const QKeySequence quit(Qt::CTRL | Qt::Key_Q);
    edit();
    m_services->saveAnswers = {Answer::Cancel};
    // Cancel from the commands window keeps the program running. After undo nothing is unsaved, so
    // the second Ctrl+Q asks nothing (the count stays 1) and quits.
    QVERIFY(press(m_frame->commandsIconsWindow(), quit));
    QCOMPARE(saveQuestions(), 1);
    QVERIFY(!m_ended);
    m_frame->session().undo();
    QVERIFY(press(m_frame->mainWindow(), quit));
    QCOMPARE(saveQuestions(), 1);
    QVERIFY(m_ended);
}

void TstGuiKeys::helpKeyShowsVersionDataAndCommandLine()
{
    // Messages are cleared each round, so exactly one box, the F1 help, is expected per language.
    // After the loop the box left is the English one, which is where the "Keys:" heading is
    // checked.
    for (const char *language : {"Francais", "English"}) {
        m_frame->state().LanguageFile = data() + QStringLiteral("Language/%1.ini").arg(QLatin1String(language));
        m_frame->ApplyLanguageFile();
        m_services->messages.clear();
        QVERIFY(press(m_frame->optionsWindow(), QKeySequence(Qt::Key_F1)));
        QCOMPARE(m_services->messages.size(), 1);
        const ScriptedServices::Message &box = m_services->messages.first();
        QCOMPARE(box.title, m_frame->texts().text(QStringLiteral("CMDHabAide")));
        for (const QString &part : {programVersionCaption(), QDir::toNativeSeparators(data()), QStringLiteral("palomir-skin --help"),
                                    QStringLiteral("Ctrl+S")})
            QVERIFY2(box.text.contains(part), qPrintable(box.text));
    }
    QVERIFY(m_services->messages.first().text.contains(QStringLiteral("Keys:")));
}

// Not a key, but the same habit: the next run opens where the user left the main window, in
// the test's own settings file.
void TstGuiKeys::placeAndPageAreRememberedBetweenRuns()
{
    // Place and page are set, then Ctrl+Q ends the run and writes the settings file under the
    // test's temporary folder. A second frame sharing the same services must start on page 3 at
    // (37, 41).
    MainWindow *main = m_frame->mainWindow();
    main->move(37, 41);
    main->setCurrentPage(3);
    QVERIFY(press(main, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    QVERIFY(m_ended);
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/settings/palomir/palomir.ini")));

    AppFrame next(AppPaths(program()), *m_services);
    QVERIFY(next.runStartup());
    QCOMPARE(next.mainWindow()->currentPage(), 3);
    QCOMPARE(next.mainWindow()->frameGeometry().topLeft(), QPoint(37, 41));

    // A place no screen shows any more is the window's own (centred) again.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("palomir"), QStringLiteral("palomir"))
        .setValue(QStringLiteral("MainWindow/place"), QPoint(-5000, -5000));
    AppFrame third(AppPaths(program()), *m_services);
    QVERIFY(third.runStartup());
    QVERIFY(third.mainWindow()->frameGeometry().left() > -5000);
}

QTEST_MAIN(TstGuiKeys)
#include "tst_gui_keys.moc"
