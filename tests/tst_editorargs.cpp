/*
 * Tests EditorArgs::parse, which turns the command line into an action, a quit-when-started flag,
 * an error text and, when a skin is given, its folder and skin.ini path. Each call passes the
 * program name first, as a real command line would, and the rows check which arguments are taken,
 * which lead to an error and which are left to Qt.
 */
#include "app/EditorArgs.h"
#include "support/TestData.h"

#include <QtTest>

class TstEditorArgs : public QObject
{
    Q_OBJECT
private slots:
    void actions_data();
    void actions();
    void skinGivenAsFolderOrSkinIni();
};

void TstEditorArgs::actions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("quit");
    using A = EditorArgs::Action;
    QTest::newRow("nothing") << QStringList{} << int(A::Run) << false;
    QTest::newRow("help") << QStringList{"--help"} << int(A::Help) << false;
    QTest::newRow("h") << QStringList{"-h"} << int(A::Help) << false;
    QTest::newRow("version") << QStringList{"--version"} << int(A::Version) << false;
    QTest::newRow("quit") << QStringList{"--quit-when-started"} << int(A::Run) << true;
    // An option parse does not know, or a second positional skin, yields the Error action.
    QTest::newRow("unknown option") << QStringList{"--colour"} << int(A::Error) << false;
    QTest::newRow("two skins") << QStringList{"a", "b"} << int(A::Error) << false;
    // Qt's own options are left to Qt, their values too.
    QTest::newRow("qt options") << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse",
                                               "--quit-when-started"}
                                << int(A::Run) << true;
}

void TstEditorArgs::actions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, quit);
    const EditorArgs args = EditorArgs::parse(QStringList{"palomir"} + arguments);
    QCOMPARE(int(args.action), action);
    QCOMPARE(args.quitWhenStarted, quit);
    // The error text is non-empty exactly when the action is Error.
    QCOMPARE(args.error.isEmpty(), action != int(EditorArgs::Action::Error));
    // None of these rows names a skin, so no folder is set.
    QVERIFY(args.skinFolder.isEmpty());
}

void TstEditorArgs::skinGivenAsFolderOrSkinIni()
{
    const QString skin = testdata::collectionSkin("Aurore");
    // collectionSkin returns the path with a trailing slash; chopped(1) removes it, and parse must
    // give it back.
    const EditorArgs folder = EditorArgs::parse({"palomir", skin.chopped(1)});
    QCOMPARE(folder.action, EditorArgs::Action::Run);
    QCOMPARE(folder.skinFolder, skin);
    // The ini path is the folder with "skin.ini" appended.
    QCOMPARE(folder.skinIni, skin + "skin.ini");

    // A skin.ini path is split into its folder, which keeps the trailing slash, and the file.
    const EditorArgs ini = EditorArgs::parse({"palomir", skin + "skin.ini"});
    QCOMPARE(ini.skinFolder, skin);
    QCOMPARE(ini.skinIni, skin + "skin.ini");

    // The value of "-platform" is skipped as well, so the skin after it is still found.
    const EditorArgs afterQtOption = EditorArgs::parse({"palomir", "-platform", "xcb", skin});
    QCOMPARE(afterQtOption.skinFolder, skin);

    // A path that is not there is kept for the editor to report.
    const EditorArgs missing = EditorArgs::parse({"palomir", "/nowhere/skin"});
    QCOMPARE(missing.action, EditorArgs::Action::Run);
    // A path that does not exist is still accepted with action Run and gets its trailing slash.
    QCOMPARE(missing.skinFolder, QString("/nowhere/skin/"));
}

QTEST_GUILESS_MAIN(TstEditorArgs)
#include "tst_editorargs.moc"
