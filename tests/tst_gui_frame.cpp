/*
 * Exercises the application frame's windows with Qt Test, each slot getting a fresh AppFrame built
 * over a temporary directory and a ScriptedServices object that records messages and opened
 * addresses and answers questions from queues. init shows the main window and installs an exit
 * handler that only counts calls in m_exits, so closing windows can be checked without ending the
 * test process. cleanup destroys the frame before the services it was given by reference.
 * Data-driven slots pair a _data function of rows (window names, buttons, expected pages, sizes or
 * places) with a body that fetches one row. The helpers look controls up by object name and report
 * which of the six listed windows are visible.
 */
#include "gui/AppFrame.h"
#include "gui/HomePage.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/Controls.h"
#include "gui/MainWindow.h"
#include "gui/PhotoWindow.h"
#include "gui/TabControl.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Object names of the six windows the frame shows; visibleWindows and the closing test iterate
// over exactly these, so a window missing here is never checked.
const char *const kShownWindows[] = {"Lanceur", "LanceurINI", "LanceurCommandesIcones", "LanceurOptions",
                                     "LanceurPhoto", "LanceurResult"};

} // namespace

class TstGuiFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowsHaveTheirCaptionSizeAndButtons_data();
    void windowsHaveTheirCaptionSizeAndButtons();
    void mainPagesAndStepping_data();
    void mainPagesAndStepping();
    void steppingWrapsBothWaysAndReactsOnEveryPage();
    void switches_data();
    void switches();
    void reportWindowOpensOnYesOnly();
    void mainWindowKeepsItsPageAcrossSwitches();
    void closingAnyWindowEndsTheProgram_data();
    void closingAnyWindowEndsTheProgram();
    void homePageControlsStandAtTheirPlaces_data();
    void homePageControlsStandAtTheirPlaces();
    void linksAndBannerOpenTheirAddresses_data();
    void linksAndBannerOpenTheirAddresses();
    void diagnosticOptionPlacesTheCollectionList();
    void closingEndsTheRunningProgram();

private:
    // Searches the whole child tree of the named frame window by object name; it gives null when
    // no child has that name, which callers check with QVERIFY before clicking.
    QWidget *control(const char *window, const char *name) const
    {
        return m_frame->window(window)->findChild<QWidget *>(QLatin1String(name));
    }
    // Keeps the order of kShownWindows, so a comparison with a one-name list passes only when
    // exactly that window is visible and every other one is hidden.
    QStringList visibleWindows() const
    {
        QStringList visible;
        for (const char *name : kShownWindows) {
            if (m_frame->window(name)->isVisible())
                visible.append(QLatin1String(name));
        }
        return visible;
    }

    // One directory for the whole test object; each fresh frame roots its AppPaths here.
    QTemporaryDir m_dir;
    // Held by pointer so init can rebuild the services for each slot and cleanup can drop them
    // after the frame.
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<AppFrame> m_frame;
    // Number of times the installed exit handler ran during the current slot; init sets it back to
    // zero.
    int m_exits = 0;
};

void TstGuiFrame::init()
{
    m_services = std::make_unique<ScriptedServices>();
    // The frame takes the services by reference, so they are created first and must outlive it.
    m_frame = std::make_unique<AppFrame>(AppPaths(m_dir.path()), *m_services);
    m_frame->useBuiltInTexts();
    m_exits = 0;
    // Replaces the frame's own exit with a counter; closingEndsTheRunningProgram clears it again
    // to see the default behaviour.
    m_frame->setExitHandler([this] { ++m_exits; });
    m_frame->mainWindow()->show();
    // Waiting for exposure lets mouse clicks and visibility checks act on a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame->mainWindow()));
}

void TstGuiFrame::cleanup()
{
    // Frame first, because it holds a reference to the services reset on the next line.
    m_frame.reset();
    m_services.reset();
}

void TstGuiFrame::windowsHaveTheirCaptionSizeAndButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("minimise");
    // Only the commands window lacks a minimise button; the two windows captioned without the
    // model name are the options and report windows.
    QTest::newRow("main") << "Lanceur" << "Palomir QBX1" << QSize(774, 533) << true;
    QTest::newRow("editor") << "LanceurINI" << "Palomir QBX1" << QSize(772, 531) << true;
    QTest::newRow("commands") << "LanceurCommandesIcones" << "Palomir QBX1" << QSize(770, 529) << false;
    QTest::newRow("options") << "LanceurOptions" << "Palomir" << QSize(774, 533) << true;
    QTest::newRow("photo") << "LanceurPhoto" << "Palomir QBX1" << QSize(774, 563) << true;
    QTest::newRow("report") << "LanceurResult" << "Palomir" << QSize(774, 766) << true;
}

void TstGuiFrame::windowsHaveTheirCaptionSizeAndButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, minimise);
    const FrameWindow *w = m_frame->window(name.toStdString());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    // Minimum and maximum equal to the size make the window fixed-size.
    QCOMPARE(w->minimumSize(), size); // not resizable
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TstGuiFrame::mainPagesAndStepping_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    // With six pages, Back from page 0 wraps to 5 and Next from page 5 wraps to 0.
    QTest::newRow("back from home wraps") << 0 << "CmdOB" << 5;
    QTest::newRow("back") << 3 << "CmdOB" << 2;
    QTest::newRow("next") << 3 << "CmdON" << 4;
    QTest::newRow("next from final wraps") << 5 << "CmdON" << 0;
}

void TstGuiFrame::mainPagesAndStepping()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    const QStringList captions{"Accueil", "Etape 01", "Etape 02", "Etape 03", "Etape 04", "Etape Final"};
    TabControl *tabs = m_frame->mainWindow()->tabs();
    QCOMPARE(tabs->objectName(), QString("SSTab1"));
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(tabs->tabText(i), captions[i]);

    // The page is set before the spy exists, so only the emission caused by the click is counted;
    // it must be one signal carrying the new index.
    m_frame->mainWindow()->setCurrentPage(from);
    QSignalSpy reactions(m_frame->mainWindow(), &MainWindow::pageEntered);
    auto *stepper = qobject_cast<QPushButton *>(control("Lanceur", button.toLatin1()));
    QVERIFY(stepper);
    QCOMPARE(stepper->palette().color(QPalette::Button), QColor(0xC0C0C0));
    QVERIFY(stepper->font().bold());
    QTest::mouseClick(stepper, Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), to);
    QCOMPARE(reactions.size(), 1);
    QCOMPARE(reactions[0][0].toInt(), to);
}

void TstGuiFrame::steppingWrapsBothWaysAndReactsOnEveryPage()
{
    MainWindow *main = m_frame->mainWindow();
    QSignalSpy reactions(main, &MainWindow::pageEntered);
    QList<int> forward;
    // Starting on page 0, kPageCount forward steps visit 1 to 5 then wrap to 0, and the same
    // number backward visit 5 down to 0; each step emits pageEntered once, giving 2 * kPageCount
    // signals.
    for (int i = 0; i < MainWindow::kPageCount; ++i) {
        main->stepOn();
        forward.append(main->currentPage());
    }
    QCOMPARE(forward, (QList<int>{1, 2, 3, 4, 5, 0}));
    QList<int> backward;
    for (int i = 0; i < MainWindow::kPageCount; ++i) {
        main->stepBack();
        backward.append(main->currentPage());
    }
    QCOMPARE(backward, (QList<int>{5, 4, 3, 2, 1, 0}));
    QCOMPARE(reactions.size(), 2 * MainWindow::kPageCount);
}

void TstGuiFrame::switches_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("page"); // the page the target's tab control shows, or -1
    QTest::newRow("options") << "Lanceur" << "CmdOptions" << "LanceurOptions" << -1;
    QTest::newRow("editor") << "Lanceur" << "CmdEditAvancee" << "LanceurINI" << -1;
    QTest::newRow("commands") << "Lanceur" << "cmdLanceurCommandesIcones" << "LanceurCommandesIcones" << 0;
    QTest::newRow("icons") << "Lanceur" << "cmdLanceurCommandesIcones2" << "LanceurCommandesIcones" << 1;
    QTest::newRow("photo") << "Lanceur" << "CmdScreenshot03" << "LanceurPhoto" << -1;
    QTest::newRow("back from editor") << "LanceurINI" << "CmdBack" << "Lanceur" << -1;
    QTest::newRow("back from commands") << "LanceurCommandesIcones" << "cmdBACK" << "Lanceur" << -1;
    QTest::newRow("back from options") << "LanceurOptions" << "CmdBack" << "Lanceur" << -1;
    QTest::newRow("back from photo") << "LanceurPhoto" << "CmdBack" << "Lanceur" << -1;
    QTest::newRow("back from report") << "LanceurResult" << "CmdBack" << "Lanceur" << -1;
}

void TstGuiFrame::switches()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, to);
    QFETCH(int, page);
    FrameWindow *source = m_frame->window(from.toStdString());
    // Each row starts with its source window as the only visible one; the main window is already
    // alone after init.
    if (source != m_frame->mainWindow())
        m_frame->switchWindow(source, m_frame->mainWindow());
    QCOMPARE(visibleWindows(), QStringList{from});

    // The commands window opens on the page its command names, whatever it showed before.
    TabControl *commandTabs = m_frame->commandsIconsWindow()->tabs();
    // Showing the opposite page first (0 becomes 1, 1 becomes 0) proves the click selects its page
    // rather than leaving the previous one.
    if (page >= 0)
        commandTabs->setCurrentIndex(1 - page);

    auto *command = qobject_cast<QPushButton *>(control(from.toLatin1(), button.toLatin1()));
    QVERIFY(command);
    // Every row that returns to the main window also checks the button's "Retour" caption and its
    // back-button colour.
    if (to == "Lanceur") {
        QCOMPARE(command->text(), QString("Retour"));
        QCOMPARE(command->palette().color(QPalette::Button), QColor(controls::kBackButtonRgb));
    }
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{to});
    if (page >= 0)
        QCOMPARE(commandTabs->currentIndex(), page);
    // A switch must neither show a message nor end the program.
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_exits, 0);
}

void TstGuiFrame::reportWindowOpensOnYesOnly()
{
    QWidget *command = control("Lanceur", "CmdResultWindow");
    // The answers are taken in order: the first click gets no and the main window stays alone, the
    // second gets yes and only the report shows. Both clicks record a question, so index 1 is the
    // one that opened it.
    m_services->yesNoAnswers = {false, true};
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"Lanceur"});
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"LanceurResult"});

    QCOMPARE(m_services->messages.size(), 2);
    const ScriptedServices::Message &question = m_services->messages[1];
    QCOMPARE(question.title, QString("Palomir: Fenêtre de résultat"));
    QCOMPARE(question.text, QString("Voulez-vous ouvrir la fenêtre de résultat ?\n"
                                    "(Cette fenêtre vous informes des composants manquant de la Skin chargée)"));
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    QCOMPARE(question.icon, Services::Icon::Question);
}

void TstGuiFrame::mainWindowKeepsItsPageAcrossSwitches()
{
    // Page 4 is set before leaving for the commands window; coming back must not reset it to the
    // home page.
    m_frame->mainWindow()->setCurrentPage(4);
    QTest::mouseClick(control("Lanceur", "cmdLanceurCommandesIcones2"), Qt::LeftButton);
    QTest::mouseClick(control("LanceurCommandesIcones", "cmdBACK"), Qt::LeftButton);
    QCOMPARE(m_frame->mainWindow()->currentPage(), 4);
}

void TstGuiFrame::closingAnyWindowEndsTheProgram_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : kShownWindows)
        QTest::newRow(name) << QString(name);
}

void TstGuiFrame::closingAnyWindowEndsTheProgram()
{
    QFETCH(QString, name);
    FrameWindow *w = m_frame->window(name.toStdString());
    // The window is shown first, so close acts on a visible window and must be accepted and run
    // the exit handler once.
    if (w != m_frame->mainWindow())
        m_frame->switchWindow(w, m_frame->mainWindow());
    QVERIFY(w->close());
    QCOMPARE(m_exits, 1);
    // Quitting closes the other windows too; the program still ends once.
    m_frame->mainWindow()->close();
    QCOMPARE(m_exits, 1);
    QVERIFY(m_services->messages.isEmpty()); // no question asked
}

void TstGuiFrame::homePageControlsStandAtTheirPlaces_data()
{
    // Places inside the tab control, tab strip included.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Places are in the tab control's coordinates; Titre00 at y 32 is why the tab strip must end
    // above 32.
    QTest::newRow("Titre00") << "Titre00" << QRect(8, 32, 745, 25);
    QTest::newRow("Titre01") << "Titre01" << QRect(576, 37, 169, 17);
    QTest::newRow("Image1") << "Image1" << QRect(8, 64, 442, 417);
    QTest::newRow("ImgSponsor01") << "ImgSponsor01" << QRect(16, 72, 204, 67);
    QTest::newRow("LabelLiens02") << "LabelLiens02" << QRect(16, 152, 121, 21);
    QTest::newRow("LabelLiens01") << "LabelLiens01" << QRect(16, 248, 233, 29);
    QTest::newRow("Label1") << "Label1" << QRect(16, 288, 193, 29);
    QTest::newRow("ImgPreviewLogo") << "ImgPreviewLogo" << QRect(264, 72, 179, 135);
    QTest::newRow("ImgPreview") << "ImgPreview" << QRect(264, 208, 179, 261);
    QTest::newRow("ImgLogoPLM") << "ImgLogoPLM" << QRect(392, 424, 48, 48);
    QTest::newRow("MaCollection") << "MaCollection" << QRect(456, 64, 297, 25);
    QTest::newRow("CblisteOpenSkin") << "CblisteOpenSkin" << QRect(456, 88, 297, 147);
    QTest::newRow("CmdOpenCollection") << "CmdOpenCollection" << QRect(456, 240, 297, 25);
    QTest::newRow("CbListeDiagnostic") << "CbListeDiagnostic" << QRect(456, 272, 297, 56);
    QTest::newRow("MaMicroSD") << "MaMicroSD" << QRect(456, 336, 297, 25);
    QTest::newRow("CblisteOpenSkinMicro") << "CblisteOpenSkinMicro" << QRect(456, 360, 297, 69);
    QTest::newRow("DriverCard2") << "DriverCard2" << QRect(456, 432, 185, 21);
    QTest::newRow("LbResultatCheckFolder2") << "LbResultatCheckFolder2" << QRect(640, 432, 113, 21);
    QTest::newRow("CmdOpenMicroSD") << "CmdOpenMicroSD" << QRect(456, 456, 297, 25);
    QTest::newRow("CmdNouveauSkin") << "CmdNouveauSkin" << QRect(8, 488, 145, 25);
    QTest::newRow("CmdOuvrirSkin") << "CmdOuvrirSkin" << QRect(152, 488, 153, 25);
    QTest::newRow("CmdOptions") << "CmdOptions" << QRect(304, 488, 145, 25);
    QTest::newRow("CmdResultWindow") << "CmdResultWindow" << QRect(456, 488, 185, 25);
    QTest::newRow("CmdActualise") << "CmdActualise" << QRect(640, 488, 113, 25);
}

void TstGuiFrame::homePageControlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TabControl *tabs = m_frame->mainWindow()->tabs();
    QWidget *c = control("Lanceur", name.toLatin1());
    QVERIFY(c);
    QVERIFY(tabs->widget(0)->isAncestorOf(c));
    // mapTo gives the control's top-left inside the tab control, whatever widgets lie between
    // them.
    QCOMPARE(QRect(c->mapTo(tabs, QPoint(0, 0)), c->size()), place);
    QVERIFY(c->isVisible());
    // The strip above the pages hides nothing of the page's controls.
    QVERIFY(tabs->tabBar()->geometry().bottom() < 32);
}

void TstGuiFrame::linksAndBannerOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // Two labels lead to the same author page; the banner opens the forum address.
    QTest::newRow("program link") << "LabelLiens01" << webaddress::programPage();
    QTest::newRow("author link") << "LabelLiens02" << webaddress::authorPage();
    QTest::newRow("author link 2") << "Label1" << webaddress::authorPage();
    QTest::newRow("forum banner") << "ImgSponsor01" << webaddress::forum();
}

void TstGuiFrame::linksAndBannerOpenTheirAddresses()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QWidget *link = control("Lanceur", name.toLatin1());
    // The up-arrow cursor marks each of these labels and the banner as clickable.
    QCOMPARE(link->cursor().shape(), Qt::UpArrowCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    // The services are fresh for each row, so one click must leave exactly one address.
    QCOMPARE(m_services->openedAddresses, QStringList{address});
}

void TstGuiFrame::diagnosticOptionPlacesTheCollectionList()
{
    // With OptDiag "0" the diagnostic list hides and the collection list takes its room: 147 high
    // becomes 212, so 88 + 212 ends at 300 and the button below moves from 240 to 304.
    m_frame->state().OptDiag = "0";
    m_frame->state().OptPreview01 = "0";
    m_frame->homePage()->applyOptions();
    QVERIFY(!control("Lanceur", "CbListeDiagnostic")->isVisible());
    QCOMPARE(control("Lanceur", "CblisteOpenSkin")->geometry().height(), 212);
    QCOMPARE(control("Lanceur", "CmdOpenCollection")->geometry().top(), 304);
    QVERIFY(!control("Lanceur", "ImgPreview")->isVisible());

    m_frame->state().OptDiag = "yes"; // any text but "0" ticks
    m_frame->state().OptPreview01 = "1";
    m_frame->homePage()->applyOptions();
    QVERIFY(control("Lanceur", "CbListeDiagnostic")->isVisible());
    QCOMPARE(control("Lanceur", "CblisteOpenSkin")->geometry(), QRect(456, 88, 297, 147));
    QCOMPARE(control("Lanceur", "CmdOpenCollection")->geometry().top(), 240);
    QVERIFY(control("Lanceur", "ImgPreviewLogo")->isVisible());
}

void TstGuiFrame::closingEndsTheRunningProgram()
{
    // Without a handler of its own the frame quits the application's event loop.
    m_frame->setExitHandler(nullptr);
    // The photo window is shown alone, and its close is queued with a zero timer so it runs inside
    // exec.
    m_frame->switchWindow(m_frame->photoWindow(), m_frame->mainWindow());
    QTimer::singleShot(0, m_frame->photoWindow(), [this] { m_frame->photoWindow()->close(); });
    // Should the frame not quit the loop, this timer ends exec with 99 and the comparison fails
    // instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); }); // never reached when it works
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TstGuiFrame)
#include "tst_gui_frame.moc"
