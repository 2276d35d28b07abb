/*
 * Each test runs a program through the GuiFixture, replaces its exit with a flag, makes one edit
 * by ticking OptDual02, then closes the main window or clicks "Nouveau" or the reload button. The
 * scripted services answer the save question from the queued saveAnswers and record every message.
 * The tests check how many save questions were asked, whether the program ended, and whether the
 * edit, the skin and the window title survived.
 */
#include "editors/EditSession.h"
#include "gui/HomePage.h"
#include "platform/FolderLookup.h"
#include "skin/SkinModel.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Answer = Services::Answer;

// Edits are never dropped without a word: closing, "Nouveau", opening and reloading ask first
// when the document changed since it was opened or saved.
class TstGuiUnsaved : public QObject, guitest::GuiFixture
{
    Q_OBJECT

private slots:
    // The flag is reset and the exit handler replaced before each test, so an ending only sets
    // m_ended and never quits the test run.
    void init()
    {
        makeProgram();
        start();
        m_ended = false;
        m_frame->setExitHandler([this] { m_ended = true; });
    }
    void cleanup() { closeApp(); }

    void withoutEditsNothingIsAsked();
    void theAnswersOfTheQuestion_data();
    void theAnswersOfTheQuestion();
    void aSkinOfTheCollectionIsSavedInItsOwnFolder();
    void aSkinWithNoFolderGoesToTheSavePage();
    void newAndReloadAskToo();
    void theTitleMarksUnsavedEdits();

private:
    // The save questions asked so far.
    int questions() const
    {
        // Only messages offering Save, Discard and Cancel count, so a yes/no question, such as
        // replacing a folder, is not counted as a save question.
        int n = 0;
        for (const ScriptedServices::Message &m : m_services->messages)
            n += m.buttons == Services::Buttons::SaveDiscardCancel;
        return n;
    }
    // The tests that keep the edit check for DualScreenMode::B afterwards, so this click is what
    // they look for.
    void edit() { control<QRadioButton>("OptDual02")->click(); }
    void openAurore()
    {
        const QString folder = collection() + QStringLiteral("Aurore/");
        m_frame->homePage()->openSkin(folder, folder + QStringLiteral("skin.ini"));
    }

    bool m_ended = false;
};

void TstGuiUnsaved::withoutEditsNothingIsAsked()
{
    // An edit undone is no edit either.
    edit();
    // The undo brings the document back to the opened state, so closing sees nothing unsaved and
    // ends without a question.
    m_frame->session().undo();
    m_frame->mainWindow()->close();
    QVERIFY(m_ended);
    QCOMPARE(questions(), 0);
}

void TstGuiUnsaved::theAnswersOfTheQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("cancel keeps the window and the edit") << int(Answer::Cancel) << false;
    QTest::newRow("discard ends") << int(Answer::Discard) << true;
}

void TstGuiUnsaved::theAnswersOfTheQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    edit();
    // The one queued answer is consumed by the question that close() raises.
    m_services->saveAnswers = {Answer(answer)};
    m_frame->mainWindow()->close();
    QCOMPARE(questions(), 1);
    const ScriptedServices::Message &asked = m_services->messages.last();
    // The question names the skin by its Title setting.
    QVERIFY2(asked.text.contains(m_frame->model().setting(QStringLiteral("Title"))), qPrintable(asked.text));
    QCOMPARE(m_ended, ends);
    if (!ends) {
        QVERIFY(m_frame->mainWindow()->isVisible());
        QCOMPARE(m_frame->model().dualScreenMode(), SkinModel::DualScreenMode::B);
    }
}

void TstGuiUnsaved::aSkinOfTheCollectionIsSavedInItsOwnFolder()
{
    openAurore();
    auto *author = find<QLineEdit>("Author");
    author->setText(QStringLiteral("Quelqu'un"));
    m_services->saveAnswers = {Answer::Save};
    // With defaultYes set, the yes/no question about replacing the skin's own folder is confirmed,
    // and the save writes into Aurore/.
    m_services->defaultYes = true; // replacing its own folder is asked, and confirmed
    m_frame->mainWindow()->close();
    QVERIFY(m_ended);
    const QByteArray ini = testdata::readAll(folderlookup::find(collection() + QStringLiteral("Aurore/"), QStringLiteral("skin.ini")));
    QVERIFY2(ini.contains("Author=Quelqu'un"), ini.constData());
    QVERIFY(!m_frame->session().modified());
}

void TstGuiUnsaved::aSkinWithNoFolderGoesToTheSavePage()
{
    // "Nouveau" starts from the default skin, which is no folder to save into.
    find<QPushButton>("CmdNouveauSkin")->click();
    edit();
    m_services->saveAnswers = {Answer::Save};
    m_frame->mainWindow()->close();
    QVERIFY(!m_ended);
    QVERIFY(m_frame->mainWindow()->isVisible());
    // Save has no folder to write into here, so it opens the last page, the save page. Nothing
    // ends, and the document stays modified.
    QCOMPARE(m_frame->mainWindow()->currentPage(), MainWindow::kPageCount - 1);
    QVERIFY(m_frame->session().modified());
}

void TstGuiUnsaved::newAndReloadAskToo()
{
    openAurore();
    edit();
    // There are two answers, one for each question: "Nouveau" asks first, then reload asks.
    m_services->saveAnswers = {Answer::Cancel, Answer::Cancel};
    find<QPushButton>("CmdNouveauSkin")->click();
    find<QPushButton>("CmdReloadSkin")->click();
    QCOMPARE(questions(), 2);
    // Neither ran: the edit and the skin are still there.
    QCOMPARE(m_frame->model().dualScreenMode(), SkinModel::DualScreenMode::B);
    QVERIFY(m_frame->model().sourceFolder().endsWith(QStringLiteral("Aurore/")));
    m_services->saveAnswers = {Answer::Discard};
    find<QPushButton>("CmdReloadSkin")->click();
    // Discard lets the reload run, so the document again matches the files and is no longer
    // modified.
    QVERIFY(!m_frame->session().modified());
}

void TstGuiUnsaved::theTitleMarksUnsavedEdits()
{
    QWidget *main = m_frame->mainWindow();
    const QString caption = main->windowTitle();
    edit();
    // An unsaved edit adds " *" to the caption, and the undo below removes it.
    QCOMPARE(main->windowTitle(), caption + QStringLiteral(" *"));
    m_frame->session().undo();
    QCOMPARE(main->windowTitle(), caption);
}

QTEST_MAIN(TstGuiUnsaved)
#include "tst_gui_unsaved.moc"
