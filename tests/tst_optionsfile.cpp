/*
 * Tests the reading and writing of the fifteen-line options file against an AppState built on a
 * temporary program folder. The helpers read and set AppState fields by option name as text, so
 * data rows can name an option by string and compare plain strings. initTestCase must run first:
 * it creates the program folder with DATA inside, an existing collection folder and a plain file,
 * and records the default collection folder that many rows expect. Reading goes through
 * ReadOptionsLines for lines in memory or ReadOptionsFile for a file on disk. Writing goes through
 * OptionsFileLines or WriteOptionsFile, and OptionsNotReadBack predicts which values a write
 * followed by a read would lose.
 */
#include "app/OptionsFile.h"
#include "platform/WebAddresses.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every option of the state as text, by its name in the file (CollectionFolder under
// the key that carries it).
QString field(const AppState &s, const QString &name)
{
    // Calibrations come back through QString::number, so a value of -29 compares as the text
    // "-29". Any name not listed ends the run through qFatal instead of quietly comparing
    // something.
    if (name == "Language") return s.Language;
    if (name == "MyCollectionFolder") return s.CollectionFolder;
    if (name == "CalibrageY") return QString::number(s.CalibrageY);
    if (name == "CalibrageX") return QString::number(s.CalibrageX);
    if (name == "OptPreview01") return s.OptPreview01;
    if (name == "OptPreview02") return s.OptPreview02;
    if (name == "OptPreview03") return s.OptPreview03;
    if (name == "OptPreview04") return s.OptPreview04;
    if (name == "OptDiag") return s.OptDiag;
    if (name == "QBmenub") return s.QBmenub;
    if (name == "IconName") return s.IconName;
    if (name == "IconDirectory") return s.IconDirectory;
    if (name == "Icon") return s.Icon;
    if (name == "MyURL") return s.MyURL;
    if (name == "Forum") return s.Forum;
    qFatal("no option %s", qPrintable(name));
}

// Only the options that the data tables set are handled, and any other name stops the run.
// Calibrations go through toInt, so text that is not a number would set 0.
void setField(AppState &s, const QString &name, const QString &value)
{
    if (name == "CalibrageY") s.CalibrageY = value.toInt();
    else if (name == "CalibrageX") s.CalibrageX = value.toInt();
    else if (name == "Language") s.Language = value;
    else if (name == "MyCollectionFolder") s.CollectionFolder = value;
    else if (name == "OptDiag") s.OptDiag = value;
    else if (name == "IconName") s.IconName = value;
    else if (name == "IconDirectory") s.IconDirectory = value;
    else if (name == "MyURL") s.MyURL = value;
    else qFatal("setField: %s not handled", qPrintable(name));
}

// Each std::string_view is converted with its explicit length because its data need not end in a
// NUL. The loops in readsFileOnDisk and roundTrip index this list, so its order is the order of
// kOptionKeyNames.
QStringList allNames()
{
    QStringList names;
    for (std::string_view n : kOptionKeyNames)
        names << QString::fromLatin1(n.data(), qsizetype(n.size()));
    return names;
}

// Succeeds only when the open works and every byte is written, so a short write counts as a
// failure. WriteOnly on a QFile truncates, so any earlier content is replaced.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives an empty array, so a missing file compares equal to empty
// content.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each private slot is a Qt Test case, and every *_data slot fills a table that the slot of the
// same name runs once per row. The fields set in initTestCase are shared by all cases.
class TstOptionsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readingRules_data();
    void readingRules();
    void reportsKeysRead();
    void readsFileOnDisk();
    void readFailuresLeaveStateAlone();
    void writesFifteenLinesByteExact();
    void writtenValues_data();
    void writtenValues();
    void neverCreatesMissingFile();
    void reportsWriteFailure();
    void roundTrip();
    void readBackCheck_data();
    void readBackCheck();
    void hostileInput();

private:
    // Every file and folder of the cases lives here, and QTemporaryDir removes the whole tree when
    // the test object is destroyed.
    QTemporaryDir m_tmp;
    QString m_program;    // program folder of the tests' AppPaths
    QString m_collection; // an existing folder, no trailing "/"
    // Taken from AppPaths on m_program, so it must be computed after m_program is set. Rows whose
    // folder is rejected expect this value.
    QString m_default;    // the default collection folder
};

// DATA/plain.txt gives the "plain file" row a path that exists but is not a folder. The collection
// folder name contains a space, so folder values with spaces are exercised as well.
void TstOptionsFile::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_program = m_tmp.path() + "/prog/";
    m_collection = m_tmp.path() + "/Mes Skins";
    QVERIFY(QDir().mkpath(m_program + "DATA"));
    QVERIFY(QDir().mkpath(m_collection));
    QVERIFY(writeBytes(m_program + "DATA/plain.txt", "x"));
    m_default = AppPaths(m_program).defaultCollectionFolder();
}

// Each row gives the lines read into a fresh state, the option to inspect, and its expected text
// afterwards. Folder rows first read `own`, a valid folder, so a later rejected line must replace
// it with the default instead of leaving it in place.
void TstOptionsFile::readingRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    // Rows whose MyURL line is rejected expect this starting address, which shows that the option
    // was left untouched.
    const QString url = webaddress::defaultPersonal();
    const QString own = "MyCollectionFolder=" + m_collection;
    const QString aFile = m_program + "DATA/plain.txt";

    // Web address line
    QTest::newRow("MyURL holding =") << QStringList{"MyURL>http://x.org/?a=1&b=2"} << "MyURL" << "http://x.org/?a=1&b=2";
    QTest::newRow("MyURL ends at second >") << QStringList{"MyURL>http://a>b"} << "MyURL" << "http://a";
    QTest::newRow("MyURL trimmed") << QStringList{"MyURL>  http://x.org  "} << "MyURL" << "http://x.org";
    // MyURL accepts only '>' as its separator, spelled in exactly this case, so "=", a bare key or
    // "myurl" all leave the starting address.
    QTest::newRow("MyURL with = separator ignored") << QStringList{"MyURL=http://x.org"} << "MyURL" << url;
    QTest::newRow("MyURL without separator ignored") << QStringList{"MyURL"} << "MyURL" << url;
    QTest::newRow("MyURL wrong case ignored") << QStringList{"myurl>http://x.org"} << "MyURL" << url;

    // Values of "=" lines
    QTest::newRow("value cut at second =") << QStringList{"Language=Fran=cais"} << "Language" << "Fran";
    QTest::newRow("Language untrimmed") << QStringList{"Language= English "} << "Language" << " English ";
    QTest::newRow("empty Language") << QStringList{"Language="} << "Language" << "";
    QTest::newRow("key with space ignored") << QStringList{"Language =English"} << "Language" << "";
    QTest::newRow("key in other case ignored") << QStringList{"language=English"} << "Language" << "";
    // The OptDiag rows expect "1", the starting value, because a key without '=', or with '>', is
    // not read.
    QTest::newRow("key without separator ignored") << QStringList{"OptDiag"} << "OptDiag" << "1";
    QTest::newRow("key with > ignored") << QStringList{"OptDiag>0"} << "OptDiag" << "1";
    // The empty line in the middle is skipped, and the later Forum line overwrites the earlier
    // one.
    QTest::newRow("later line wins") << QStringList{"Forum=1", "", "Forum=0"} << "Forum" << "0";

    // Flags are stored as read; only the trimmed ones lose their spaces
    QTest::newRow("flag yes") << QStringList{"OptDiag=yes"} << "OptDiag" << "yes";
    QTest::newRow("flag with spaces kept") << QStringList{"OptPreview01= 0"} << "OptPreview01" << " 0";
    QTest::newRow("Forum empty") << QStringList{"Forum="} << "Forum" << "";
    // Icon, IconName and IconDirectory are trimmed on reading, while OptPreview01, Forum and the
    // other flags keep their spaces.
    QTest::newRow("Icon trimmed") << QStringList{"Icon= 1 "} << "Icon" << "1";
    QTest::newRow("IconName trimmed") << QStringList{"IconName=  Mon Jeu "} << "IconName" << "Mon Jeu";
    QTest::newRow("IconDirectory trimmed") << QStringList{"IconDirectory= /i/a.gif "} << "IconDirectory" << "/i/a.gif";

    // Collection folder
    QTest::newRow("existing folder gains /") << QStringList{own} << "MyCollectionFolder" << m_collection + "/";
    QTest::newRow("existing folder with /") << QStringList{own + "/"} << "MyCollectionFolder" << m_collection + "/";
    // The word the writer uses for the default folder, a missing path, a plain file, an empty
    // value and the relative "." each reset the folder to m_default, even after a valid folder was
    // read.
    QTest::newRow("Palomir") << QStringList{own, "MyCollectionFolder=Palomir"} << "MyCollectionFolder" << m_default;
    QTest::newRow("missing folder") << QStringList{own, "MyCollectionFolder=" + m_tmp.path() + "/gone"}
                                    << "MyCollectionFolder" << m_default;
    QTest::newRow("plain file") << QStringList{own, "MyCollectionFolder=" + aFile} << "MyCollectionFolder" << m_default;
    QTest::newRow("empty folder value") << QStringList{own, "MyCollectionFolder="} << "MyCollectionFolder" << m_default;
    QTest::newRow("relative folder") << QStringList{own, "MyCollectionFolder=."} << "MyCollectionFolder" << m_default;

    // Calibration
    QTest::newRow("calibration") << QStringList{"CalibrageY=12"} << "CalibrageY" << "12";
    QTest::newRow("negative calibration") << QStringList{"CalibrageX=-7"} << "CalibrageX" << "-7";
    QTest::newRow("calibration not a number") << QStringList{"CalibrageY=abc"} << "CalibrageY" << "-29";
    QTest::newRow("calibration empty") << QStringList{"CalibrageX="} << "CalibrageX" << "-3";
    QTest::newRow("calibration not whole") << QStringList{"CalibrageY=2.5"} << "CalibrageY" << "-29";
    QTest::newRow("calibration too large") << QStringList{"CalibrageY=99999999999"} << "CalibrageY" << "-29";
    QTest::newRow("bad calibration keeps earlier") << QStringList{"CalibrageY=5", "CalibrageY=x"} << "CalibrageY" << "5";
}

// Every row builds a fresh state from the same paths, so no row sees another row's values.
void TstOptionsFile::readingRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const AppPaths paths(m_program);
    AppState state(paths);
    ReadOptionsLines(state, paths, lines);
    QCOMPARE(field(state, option), expected);
}

// ReadOptionsLines returns each accepted key once, in the order it was first accepted. The second
// Forum line adds no entry. The rejected CalibrageY and OptDiag lines and the unknown Stray key
// are left out.
void TstOptionsFile::reportsKeysRead()
{
    const AppPaths paths(m_program);
    AppState state(paths);
    const QList<OptionKey> keys = ReadOptionsLines(
        state, paths,
        {"Forum=1", "CalibrageY=oops", "Language=English", "OptDiag", "MyURL>http://x.org", "Forum=0", "Stray=1"});
    QCOMPARE(keys, (QList<OptionKey>{OptionKey::Forum, OptionKey::Language, OptionKey::MyURL}));
    // Keys in another order than the writer's all take effect.
    QCOMPARE(state.Forum, QString("0"));
    QCOMPARE(state.Language, QString("English"));
    QCOMPARE(state.MyURL, QString("http://x.org"));
    // The rejected "oops" left CalibrageY at its starting value.
    QCOMPARE(state.CalibrageY, -29);
}

// The folder is set to a valid one before reading, yet m_default is expected afterwards: the
// fixture's folder line is rejected on this machine and resets the folder. The result converts to
// bool, and its error text is printed when it fails.
void TstOptionsFile::readsFileOnDisk()
{
    const AppPaths paths(m_program);
    AppState state(paths);
    state.CollectionFolder = m_collection + "/";
    const OptionsFileResult r = ReadOptionsFile(state, paths, testdata::fixture("options/Options.ini"));
    QVERIFY2(r, qPrintable(r.error));
    QCOMPARE(r.keysRead.size(), 15);

    // The values follow the order of allNames: Language, folder, the two calibrations, the four
    // previews, OptDiag, QBmenub, IconName, IconDirectory, Icon, MyURL and Forum.
    const QStringList expected{"Francais", m_default, "-31", "4", "0", "0", "1", "0", "yes", "0",
                               QString::fromUtf8("Mon Jeu é"), "", "1",
                               "https://forum.example.org/viewtopic.php?f=3&t=12", "1"};
    const QStringList names = allNames();
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(field(state, names[i]), expected[i]);
}

// A missing path reports Missing and converts to false. A folder exists but cannot be read as a
// file, so it reports Failed with an error text. Neither read touches the state, which the OptDiag
// marker shows.
void TstOptionsFile::readFailuresLeaveStateAlone()
{
    const AppPaths paths(m_program);
    AppState state(paths);
    state.OptDiag = "keep";

    OptionsFileResult r = ReadOptionsFile(state, paths, m_tmp.path() + "/none.ini");
    QCOMPARE(r.status, OptionsFileStatus::Missing);
    QVERIFY(!r);

    r = ReadOptionsFile(state, paths, m_collection); // a folder: exists, cannot be read
    QCOMPARE(r.status, OptionsFileStatus::Failed);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(state.OptDiag, QString("keep"));
}

// The file is first filled with longer content, so the exact comparison proves the old bytes are
// fully replaced and no tail is left behind. Options that are not set show their starting values,
// for example OptPreview03=0. The default folder is written as a fixed word, é becomes the single
// byte E9, every line ends in CRLF, and MyURL is trimmed and uses '>'.
void TstOptionsFile::writesFifteenLinesByteExact()
{
    const AppPaths paths(m_program);
    AppState s(paths);
    s.Language = "English";
    s.CalibrageY = -30;
    s.CalibrageX = 2;
    s.OptDiag = "yes";
    s.IconName = QString::fromUtf8("Pokémon");
    s.IconDirectory = "/i/a.gif";
    s.Icon = "1";
    s.MyURL = "  https://a.example/?x=1  ";
    s.Forum = "1";

    const QString path = m_tmp.path() + "/write.ini";
    QVERIFY(writeBytes(path, "old content that is longer than nothing\r\n"));
    const OptionsFileResult r = WriteOptionsFile(s, paths, path);
    QVERIFY2(r, qPrintable(r.error));
    QCOMPARE(readBytes(path), QByteArray("Language=English\r\n"
                                         "MyCollectionFolder=Palomir\r\n"
                                         "CalibrageY=-30\r\n"
                                         "CalibrageX=2\r\n"
                                         "OptPreview01=1\r\n"
                                         "OptPreview02=1\r\n"
                                         "OptPreview03=0\r\n"
                                         "OptPreview04=1\r\n"
                                         "OptDiag=yes\r\n"
                                         "QBmenub=1\r\n"
                                         "IconName=Pok\xe9mon\r\n"
                                         "IconDirectory=/i/a.gif\r\n"
                                         "Icon=1\r\n"
                                         "MyURL>https://a.example/?x=1\r\n"
                                         "Forum=1\r\n"));
}

// `line` is the index into the fifteen lines of OptionsFileLines, for example 0 for Language, 1
// for the folder, 10 for IconName and 11 for IconDirectory. The last row shows that \n and \r
// become spaces, so the embedded "Language=x" stays inside the IconDirectory line and cannot
// become a line of its own.
void TstOptionsFile::writtenValues_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own collection") << "MyCollectionFolder" << m_collection + "/" << 1
                                    << "MyCollectionFolder=" + m_collection + "/";
    QTest::newRow("default collection") << "MyCollectionFolder" << m_default << 1 << "MyCollectionFolder=Palomir";
    QTest::newRow("empty Language") << "Language" << "" << 0 << "Language=";
    // IconName is trimmed when read but written untrimmed, as " A " shows.
    QTest::newRow("IconName not trimmed") << "IconName" << " A " << 10 << "IconName= A ";
    QTest::newRow("line break stays on its line") << "IconDirectory" << "/a\nLanguage=x\r" << 11
                                                  << "IconDirectory=/a Language=x ";
}

// Only the one option is set on a fresh state, and only its line is checked. The line count must
// be 15 whatever the value holds.
void TstOptionsFile::writtenValues()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(int, line);
    QFETCH(QString, expected);
    const AppPaths paths(m_program);
    AppState s(paths);
    setField(s, option, value);
    const QStringList lines = OptionsFileLines(s, paths);
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[line], expected);
}

// The folder exists but the file does not: the writer reports Missing and creates nothing. The
// listing includes hidden entries, so it would also catch a leftover temporary file.
void TstOptionsFile::neverCreatesMissingFile()
{
    const AppPaths paths(m_program);
    const QString path = m_tmp.path() + "/missing/Options.ini";
    QVERIFY(QDir().mkpath(m_tmp.path() + "/missing"));
    const OptionsFileResult r = WriteOptionsFile(AppState(paths), paths, path);
    QCOMPARE(r.status, OptionsFileStatus::Missing);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(m_tmp.path() + "/missing").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// The write must fail with an error text, and the folder must still be there afterwards.
void TstOptionsFile::reportsWriteFailure()
{
    // A folder where the file should be: it exists, but no file can replace it.
    const AppPaths paths(m_program);
    const QString path = m_tmp.path() + "/blocked.ini";
    QVERIFY(QDir().mkpath(path));
    const OptionsFileResult r = WriteOptionsFile(AppState(paths), paths, path);
    QCOMPARE(r.status, OptionsFileStatus::Failed);
    QVERIFY(!r.error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
}

// The values are chosen so that all of them survive a read: the '=' inside MyURL is kept through
// the '>' separator, Language holds no '=', IconName stays within Latin-1, and the folder exists
// and ends in '/'.
void TstOptionsFile::roundTrip()
{
    const AppPaths paths(m_program);
    AppState out(paths);
    out.Language = "English";
    out.CollectionFolder = m_collection + "/";
    out.CalibrageY = 17;
    out.CalibrageX = -40;
    out.OptPreview01 = "0";
    out.OptPreview02 = "0";
    out.OptPreview03 = "1";
    out.OptPreview04 = "0";
    out.OptDiag = "yes";
    out.QBmenub = "0";
    out.IconName = QString::fromUtf8("Éclair");
    out.IconDirectory = m_tmp.path() + "/icône.gif";
    out.Icon = "1";
    out.MyURL = "http://x.org/index.php?a=b=c";
    out.Forum = "1";

    const QString path = m_tmp.path() + "/round.ini";
    // The empty file is created first because the writer reports Missing instead of creating one.
    QVERIFY(writeBytes(path, ""));
    QVERIFY(WriteOptionsFile(out, paths, path));
    AppState in(paths);
    const OptionsFileResult r = ReadOptionsFile(in, paths, path);
    QVERIFY(r);
    QCOMPARE(r.keysRead.size(), 15);
    for (const QString &name : allNames())
        QCOMPARE(field(in, name), field(out, name));
}

// One MiB of random bytes comes from a fixed seed, so every run reads the same input. The valid
// lines that follow come after a CRLF and are the last lines read, so they win over anything the
// random part may hold.
void TstOptionsFile::hostileInput()
{
    const AppPaths paths(m_program);
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    QRandomGenerator rng(1234);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    const QByteArray longValue(100000, 'a');
    bytes += "\r\nLanguage=" + longValue + "\r\nMyURL>" + longValue + "=\r\n"
           + "MyCollectionFolder=/" + longValue + "\r\nOptDiag=0\r\n";

    const QString path = m_tmp.path() + "/hostile.ini";
    QVERIFY(writeBytes(path, bytes));
    AppState state(paths);
    QVERIFY(ReadOptionsFile(state, paths, path));
    // The values are not capped in length. MyURL keeps its trailing '=', giving one character more
    // than longValue. The folder line names a path that does not exist, so the folder falls back
    // to the default.
    QCOMPARE(state.Language.size(), longValue.size());
    QCOMPARE(state.MyURL.size(), longValue.size() + 1);
    QCOMPARE(state.CollectionFolder, m_default);
    QCOMPARE(state.OptDiag, QString("0"));
}

// Each row sets one option and says whether OptionsNotReadBack finds that it survives a write and
// a read. '=' breaks the '=' lines but not MyURL. Latin-1 reads back while Cyrillic does not,
// matching the single-byte é seen in the written file.
void TstOptionsFile::readBackCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value"); // "@" stands for the temporary folder
    QTest::addColumn<bool>("readsBack");
    QTest::newRow("address with =") << "MyURL" << "http://x.org/?a=b" << true;
    QTest::newRow("address padded") << "MyURL" << "  http://x.org/  " << true;
    QTest::newRow("language with =") << "Language" << "Fr=ancais" << false;
    QTest::newRow("icon name with =") << "IconName" << "a=b" << false;
    QTest::newRow("icon name Latin-1") << "IconName" << QString::fromUtf8("Éclair") << true;
    QTest::newRow("icon name Cyrillic") << "IconName" << QString::fromUtf8("Игра") << false;
    QTest::newRow("icon file with line break") << "IconDirectory" << "@/a\nb.gif" << false;
    QTest::newRow("folder that exists") << "MyCollectionFolder" << "@/" << true;
    QTest::newRow("folder with =") << "MyCollectionFolder" << "@/a=b/" << false;
    QTest::newRow("Cyrillic folder") << "MyCollectionFolder" << QString::fromUtf8("@/Скины/") << false;
    QTest::newRow("diagnostic yes") << "OptDiag" << "yes" << true;
}

// Folder rows create their folder first, so the folder's existence is never the reason a value is
// lost. When a value is lost, exactly one key is reported and it is the option the row changed, so
// every other field of the state reads back.
void TstOptionsFile::readBackCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, readsBack);
    value.replace("@", m_tmp.path()).replace("\\n", "\n");
    if (name == "MyCollectionFolder")
        QVERIFY(QDir().mkpath(value));
    const AppPaths paths(m_program);
    AppState state(paths);
    state.Language = "Francais";
    setField(state, name, value);
    const QList<OptionKey> lost = OptionsNotReadBack(state, paths);
    QCOMPARE(lost.isEmpty(), readsBack);
    if (!readsBack) {
        QCOMPARE(lost.size(), 1);
        QCOMPARE(optionName(lost.first()), name);
    }
}

QTEST_GUILESS_MAIN(TstOptionsFile)
#include "tst_optionsfile.moc"
