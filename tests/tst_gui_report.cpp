/*
 * Checks the load report window: its group frames, indicator squares and file labels at geometry
 * taken from the library's report tables, and square colours that track the SkinModel's states. It
 * also checks the title and folder labels, the label listing unusable files, and the title typed
 * in the main window. Each test builds a ResultWindow over a SkinModel and the built-in interface
 * texts. Changes made to the model afterwards must show in the window at once, without any
 * explicit refresh.
 */
#include "gui/AppFrame.h"
#include "gui/MainWindow.h"
#include "gui/ResultWindow.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadReport.h"
#include "platform/ScriptedServices.h"
#include "skin/SkinModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using library::ReportRowGeometry;
using State = SkinModel::ReportState;

namespace {

// Converts the library tables' string views, as Latin-1, to QString for object-name lookups and
// text comparisons.
QString str(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Built on first use and shared by every test.
const InterfaceTexts &texts()
{
    static const InterfaceTexts table = InterfaceTexts::builtIn();
    return table;
}

// Reads the widget's Window palette colour with alpha masked off, so it can be compared to
// 0xRRGGBB constants.
QRgb shownRgb(const QWidget *w)
{
    return w->palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

} // namespace

class TstGuiReport : public QObject
{
    Q_OBJECT
private slots:
    void rowsStandInTheirFrames();
    void fixedElementsStandAtTheirPlaces_data();
    void fixedElementsStandAtTheirPlaces();
    void indicatorsFollowTheModel();
    void titleAndFolderFollowTheSkin();
    void unusableFilesAreNamedUnderTheFolder();
    void titleFollowsTypingInTheMainWindow();
};

void TstGuiReport::rowsStandInTheirFrames()
{
    SkinModel model;
    ResultWindow report(model, texts());
    // Each frame in the table must be a group box inside Frame1, at the table's geometry.
    for (const library::ReportFrameInfo &info : library::kReportFrames) {
        auto *frame = report.findChild<QGroupBox *>(str(info.control));
        QVERIFY2(frame, info.control.data());
        QCOMPARE(frame->parentWidget()->objectName(), QString("Frame1"));
        QCOMPARE(frame->geometry(), QRect(info.x, info.y, info.width, info.height));
    }
    QSet<QString> seen;
    for (const library::ReportRow &row : library::kReportRows) {
        const QString name = str(row.indicator);
        QLabel *square = report.indicator(name);
        QVERIFY2(square, qPrintable(name));
        seen.insert(name);
        // The row's line gives y and its column gives x: 17×20 for the square, and 145×20 for its
        // label further left.
        const int y = ReportRowGeometry::y(row.line);
        QCOMPARE(square->parentWidget()->objectName(), str(library::reportFrameInfo(row.frame).control));
        QCOMPARE(square->geometry(), QRect(ReportRowGeometry::indicatorX(row.column), y, 17, 20));
        // The file-name label stands left of its square, in the same frame.
        QLabel *file = nullptr;
        // The label is found by its text among the labels of the square's frame; if several match,
        // the last one wins.
        for (QLabel *l : square->parentWidget()->findChildren<QLabel *>()) {
            if (l->text() == str(row.label))
                file = l;
        }
        QVERIFY2(file, row.label.data());
        QCOMPARE(file->geometry(), QRect(ReportRowGeometry::labelX(row.column), y, 145, 20));
        QCOMPARE(shownRgb(file), 0xFFFFFFu);
        // Every row lies inside its frame.
        QVERIFY(square->parentWidget()->rect().contains(square->geometry()));
    }
    // One square per indicator of the model, none forgotten.
    QCOMPARE(seen.size(), SkinModel::indicatorNames().size());
    for (const QString &name : SkinModel::indicatorNames())
        QVERIFY2(seen.contains(name), qPrintable(name));
}

void TstGuiReport::fixedElementsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // The built-in texts are French, which is why the fixed captions read in French.
    QTest::newRow("heading") << "Titre12" << "Frame1" << QRect(8, 16, 745, 25) << "Rapport de chargement de la Skin";
    QTest::newRow("title") << "Title" << "Frame1" << QRect(8, 48, 369, 25) << "";
    QTest::newRow("folder") << "Rdossier" << "STitre37" << QRect(8, 16, 353, 92) << "";
    QTest::newRow("found") << "Ligne11001" << "Frame1" << QRect(416, 464, 217, 20) << "Trouvé";
    QTest::newRow("missing") << "Ligne11002" << "Frame1" << QRect(416, 488, 89, 20) << "Manquant";
    QTest::newRow("error") << "Ligne11003" << "Frame1" << QRect(536, 488, 105, 20) << "Erreur";
    QTest::newRow("back") << "CmdBack" << "Frame1" << QRect(648, 488, 105, 25) << "Retour";
}

void TstGuiReport::fixedElementsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    SkinModel model;
    ResultWindow report(model, texts());
    auto *w = report.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), place);
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(w)->text(), text);
    // Every row also checks the group box that holds the folder and problems labels.
    QCOMPARE(report.findChild<QGroupBox *>("STitre37")->geometry(), QRect(384, 336, 369, 121));
}

void TstGuiReport::indicatorsFollowTheModel()
{
    SkinModel model;
    model.setIndicator("Rwait", State::Found);
    ResultWindow report(model, texts());
    // Made after the model: it shows the states the model already holds.
    QCOMPARE(shownRgb(report.indicator("Rwait")), 0x00C000u);
    QCOMPARE(shownRgb(report.indicator("Rlogo")), 0x000000u);

    model.setIndicator("Rc_text", State::DefaultUsed);
    model.setIndicator("RPLM", State::Found);
    // Changes made after construction repaint the square at once.
    QCOMPARE(shownRgb(report.indicator("Rc_text")), 0xFF8000u);
    QCOMPARE(shownRgb(report.indicator("RPLM")), 0x00C000u);
    model.setIndicator("Rc_text", State::NotDealt);
    QCOMPARE(shownRgb(report.indicator("Rc_text")), 0x000000u);
    // Its neighbours are untouched.
    QCOMPARE(shownRgb(report.indicator("Rclient")), 0x000000u);
    QCOMPARE(shownRgb(report.indicator("Rwait")), 0x00C000u);

    // The legend's squares carry the three colours.
    QCOMPARE(shownRgb(report.findChild<QWidget *>("Shape46")), 0x00C000u);
    QCOMPARE(shownRgb(report.findChild<QWidget *>("Shape47")), 0xFF8000u);
    QCOMPARE(shownRgb(report.findChild<QWidget *>("Shape1")), 0x000000u);
    QCOMPARE(report.findChild<QWidget *>("Shape46")->geometry().topLeft(), QPoint(392, 464));
    QCOMPARE(report.findChild<QWidget *>("Shape47")->geometry().topLeft(), QPoint(392, 488));
    QCOMPARE(report.findChild<QWidget *>("Shape1")->geometry().topLeft(), QPoint(512, 488));
}

void TstGuiReport::titleAndFolderFollowTheSkin()
{
    SkinModel model;
    model.setSetting("Title", "Lagon");
    ResultWindow report(model, texts());
    auto *title = report.findChild<QLabel *>("Title");
    QCOMPARE(title->text(), QString("Lagon"));
    model.setSetting("Title", "Lagon bleu");
    QCOMPARE(title->text(), QString("Lagon bleu"));
    model.setSetting("Author", "Someone");
    QCOMPARE(title->text(), QString("Lagon bleu"));

    report.setReportFolder("/skins/Lagon/");
    QCOMPARE(report.findChild<QLabel *>("Rdossier")->text(), QString("/skins/Lagon/"));
}

// The files whose indicators are black are named, so the user knows what broke and that a
// save would write defaults over them.
void TstGuiReport::unusableFilesAreNamedUnderTheFolder()
{
    SkinModel model;
    ResultWindow report(model, texts());
    auto *problems = report.findChild<QLabel *>("LbLoadProblems");
    auto *folder = report.findChild<QLabel *>("Rdossier");
    QVERIFY(problems && folder);
    QVERIFY(!problems->isVisibleTo(&report));

    model.setLoadProblems({{"titlea.bmp", "cannot be read as a picture"}, {"ico/nds.bmp", "cannot be read as a picture"}});
    QVERIFY(problems->isVisibleTo(&report));
    // The list is the Code01060 text, a space, then the file names joined by ", " in the order
    // given.
    QCOMPARE(problems->text(), texts().text("Code01060") + " titlea.bmp, ico/nds.bmp");
    QCOMPARE(problems->parentWidget()->objectName(), QString("STitre37"));
    // The problems label sits inside STitre37 without overlapping the folder label.
    QVERIFY(!problems->geometry().intersects(folder->geometry()));
    QVERIFY(problems->parentWidget()->rect().contains(problems->geometry()));

    model.setLoadProblems({});
    QVERIFY(!problems->isVisibleTo(&report));
    // Hiding the problems again leaves the folder label at its full 92-pixel height.
    QCOMPARE(folder->height(), 92);
}

void TstGuiReport::titleFollowsTypingInTheMainWindow()
{
    QTemporaryDir dir;
    ScriptedServices services;
    AppFrame frame{AppPaths(dir.path()), services};
    auto *box = frame.mainWindow()->findChild<QLineEdit *>("Title");
    if (!box)
        QSKIP("the main window has no Title box yet");
    frame.mainWindow()->setCurrentPage(MainWindow::kPreviewPage);
    // Real key clicks need the window shown and exposed.
    frame.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.mainWindow()));
    box->setFocus();
    // Selecting everything first makes the typed text replace the existing title.
    box->selectAll();
    QTest::keyClicks(box, "Oc");
    auto *title = frame.resultWindow()->findChild<QLabel *>("Title");
    // The report follows each keystroke, with no confirm step needed.
    QCOMPARE(title->text(), QString("Oc"));
    QTest::keyClicks(box, "ean");
    QCOMPARE(title->text(), QString("Ocean"));
}

QTEST_MAIN(TstGuiReport)
#include "tst_gui_report.moc"
