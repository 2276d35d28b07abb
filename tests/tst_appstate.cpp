/*
 * Tests the portable AppPaths layout, case-insensitive lookup of language files, the defaults of a
 * fresh AppState, and the date line that DateLine builds from what ReadClock stored. Each test
 * builds its own AppPaths, and only the language lookup touches the disk, inside a temporary
 * folder.
 */
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "platform/WebAddresses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstAppState : public QObject
{
    Q_OBJECT
private slots:
    void dataFolders();
    void languageFileFoundRegardlessOfCase();
    void defaults();
    void clockAndDateLine_data();
    void clockAndDateLine();
};

void TstAppState::dataFolders()
{
    const AppPaths paths("/opt/palomir");
    // A program folder given without a slash comes back with one, and every data item lies under
    // its DATA subfolder.
    QCOMPARE(paths.programFolder(), QString("/opt/palomir/"));
    QCOMPARE(paths.defaultFolder(), QString("/opt/palomir/DATA/Defaut/"));
    QCOMPARE(paths.defaultCollectionFolder(), QString("/opt/palomir/DATA/Collection/"));
    QCOMPARE(paths.languageFile("Francais"), QString("/opt/palomir/DATA/Language/Francais.ini"));
    QCOMPARE(paths.optionsFile(), QString("/opt/palomir/DATA/Options.ini"));
    QCOMPARE(paths.consoleColoursFolder(), QString("/opt/palomir/DATA/DS Colors/"));
    QCOMPARE(paths.defaultConsolePicture(), QString("/opt/palomir/DATA/Defaut/DS Lite Black.jpg"));
}

void TstAppState::languageFileFoundRegardlessOfCase()
{
    QTemporaryDir dir;
    const AppPaths paths(dir.path());
    QVERIFY(QDir().mkpath(paths.languageFolder()));
    for (const char *name : {"Deutsch.INI", "english.ini", "English.ini"}) {
        QFile f(paths.languageFolder() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Only "Deutsch.INI" exists, so both spellings are matched without regard to case and return
    // the file's real name.
    QCOMPARE(paths.languageFile("Deutsch"), paths.languageFolder() + "Deutsch.INI");
    QCOMPARE(paths.languageFile("deutsch"), paths.languageFolder() + "Deutsch.INI");
    // An exact match wins.
    QCOMPARE(paths.languageFile("English"), paths.languageFolder() + "English.ini");
    // With no file present, the name falls back to "<name>.ini" in the language folder, even
    // though nothing exists there.
    QCOMPARE(paths.languageFile("Italiano"), paths.languageFolder() + "Italiano.ini");
}

void TstAppState::defaults()
{
    // The trailing slash of "/p/" is not doubled in the derived folders.
    const AppState s(AppPaths("/p/"));
    QCOMPARE(s.CollectionFolder, QString("/p/DATA/Collection/"));
    QCOMPARE(s.CalibrageY, -29);
    QCOMPARE(s.CalibrageX, -3);
    QCOMPARE(s.OptPreview03, QString("0"));
    QCOMPARE(s.Icon, QString("0"));
    QCOMPARE(s.MyURL, webaddress::defaultPersonal());
    QVERIFY(s.Language.isEmpty());
}

void TstAppState::clockAndDateLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");
    // Numbers are printed without zero padding, so 09:05:07 becomes "9:5:7"; the temperature part
    // is the same fixed text in every row.
    QTest::newRow("no leading zeros") << QDateTime(QDate(2009, 3, 7), QTime(9, 5, 7)) << "2009/3/7 9:5:7 25.5C";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)) << "2026/12/31 0:0:0 25.5C";
    QTest::newRow("two digits") << QDateTime(QDate(2010, 10, 10), QTime(23, 59, 58)) << "2010/10/10 23:59:58 25.5C";
}

void TstAppState::clockAndDateLine()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, line);
    AppState s(AppPaths("/p"));
    // ReadClock stores the given instant in the state, and DateLine formats from that state, so
    // the two calls must come in this order.
    ReadClock(s, now);
    QCOMPARE(DateLine(s), line);
}

QTEST_GUILESS_MAIN(TstAppState)
#include "tst_appstate.moc"
