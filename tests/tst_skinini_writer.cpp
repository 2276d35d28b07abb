/*
 * Tests the writing of skin.ini by building a SkinModel, either with fillSample or a few setters,
 * and passing it to WriteSkinIni or SkinIniLines. WriteSkinIni gets a context made of a
 * ScriptedServices and the built-in interface texts, and each test then checks three things: the
 * returned outcome, the messages recorded by the scripted services, and the bytes on disk. The
 * checks cover golden files for each save layout, the trailing URL line, how control characters in
 * values are flattened, the halting-value callback that runs before any question, the replace
 * question and its follow-up messages, failures that must leave an old file whole, reading back
 * through ReadSkinIni, and Windows-1252 encoding.
 */
#include "i18n/InterfaceTexts.h"
#include "platform/ScriptedServices.h"
#include "platform/TextFile.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QProcess>
#include <QtTest>

namespace {

using Layout = SkinModel::SaveLayout;
using Outcome = SkinIniWriteResult::Outcome;

QString name(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The skin the golden files were made from: every kind of value the writer meets, with
// a menu key holding its absent marker, first-6 keys holding longer values, and an address.
void fillSample(SkinModel &model)
{
    model.setSetting("Title", QString::fromUtf8("Sakura d'été"));
    model.setSetting("Author", "mio");
    model.setSetting("LastUpdate", "2009/3/7");
    // n counts from 1, so the first key gets 07, 0D and 1D, giving "070D1D"; the third gets 21, 39
    // and 87 in hex, giving "152757".
    int n = 0;
    for (const skin::SettingKey &key : skin::kSettingKeys) {
        ++n;
        // Six digits for most, eight for every third first-6 key, "-1" for a few.
        QString value = QStringLiteral("%1%2%3").arg(n * 7 % 256, 2, 16, QLatin1Char('0')).arg(n * 13 % 256, 2, 16, QLatin1Char('0')).arg(n * 29 % 256, 2, 16, QLatin1Char('0')).toUpper();
        // A first-6 key at n = 3 becomes "152757FF". The "-1" below is assigned afterwards, so at
        // n = 30 it replaces even a lengthened value.
        if (key.read == skin::ReadMode::First6 && n % 3 == 0)
            value += QStringLiteral("FF");
        if (n % 10 == 0)
            value = QStringLiteral("-1");
        model.setSetting(name(key.name), value);
    }
    // Holds a semicolon with text after it, inside an ordinary colour value.
    model.setSetting("DesktopBG", "00FF00 ; fond");
    // The absent marker is the key's own name after a semicolon; roundTrip relies on this form to
    // skip the six-character cut.
    model.setSetting("MWC_MenuText", ";MWC_MenuText");
    model.setSetting("MWC_MenuLetfBG", "C89272");
    model.setSetting("MWC_ICOSelect", "000000");
    model.setSetting("menu_background", name(skin::kMenuBackgroundLine));
    // At r = 0 the rectangle is {"0","0","256","100"} and at r = 1 it is {"1","16","255","-1"}, so
    // odd rectangles carry "-1" in their last field.
    for (int r = 0; r < SkinModel::windowRectCount(); ++r)
        model.setWindowRect(r, {QString::number(r), QString::number(r * 16), QString::number(256 - r), r % 2 ? "-1" : QString::number(100 + r)});
    model.setCheckUrl(true);
    // The spaces around the address are trimmed on writing, as roundTrip's detectedUrl check and
    // urlLine's first row show.
    model.setUrlToWrite("  https://www.example.net/skins/ ");
}

using testdata::readAll;
// Wrapped in a void function because QVERIFY returns from the function it sits in when it fails.
void writeBytes(const QString &path, const QByteArray &bytes) { QVERIFY(testdata::writeBytes(path, bytes)); }

// Makes `folder` refuse new files. Root ignores permission bits, so the immutable
// attribute is tried as well; false when neither holds on this machine.
bool makeReadOnly(const QString &folder)
{
    // Keeps read and list rights for the owner but drops write, which is enough unless the process
    // runs as root.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Probes by creating a file and removes it at once when that succeeds, so the probe never
    // leaves the folder changed.
    auto writable = [&] {
        QFile probe(folder + QStringLiteral("/probe"));
        const bool ok = probe.open(QIODevice::WriteOnly);
        if (ok)
            probe.remove();
        return ok;
    };
    // The permission bits alone blocked the write, so the immutable attribute is not needed.
    if (!writable())
        return true;
    // The exit code of chattr is ignored; the second probe decides whether the folder is locked.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    return !writable();
}

void makeWritable(const QString &folder)
{
    // The immutable attribute goes first, because an immutable folder's permissions cannot be
    // changed. Write access must come back so QTemporaryDir can delete the folder.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TstSkinIniWriter : public QObject
{
    Q_OBJECT

private slots:
    void goldenLayouts_data();
    void goldenLayouts();
    void urlLine_data();
    void urlLine();
    void valuesCannotAddLines();
    void haltingValuesAreToldFirst();
    void replaceQuestion_data();
    void replaceQuestion();
    void failureLeavesOldFile();
    void roundTrip_data();
    void roundTrip();
    void windows1252RoundTrip();

private:
    // Shared by every test; valuesCannotAddLines copies it so that it can change one text.
    const InterfaceTexts m_texts = InterfaceTexts::builtIn();
};

void TstSkinIniWriter::goldenLayouts_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("comment");
    QTest::addColumn<QString>("golden");

    QTest::newRow("SP4") << Layout::Sp4 << false << "golden_sp4.ini";
    QTest::newRow("SP4 commented") << Layout::Sp4 << true << "golden_sp4_commented.ini";
    QTest::newRow("SP3") << Layout::Sp3 << false << "golden_sp3.ini";
    // The comment option does not apply to the older layout.
    QTest::newRow("SP3 with comment ticked") << Layout::Sp3 << true << "golden_sp3.ini";
}

// Writes into an empty folder with announce off, so neither a replace question nor a completion
// message is expected.
void TstSkinIniWriter::goldenLayouts()
{
    QFETCH(Layout, layout);
    QFETCH(bool, comment);
    QFETCH(QString, golden);

    SkinModel model;
    fillSample(model);
    model.setSaveLayout(layout);
    model.setCommentIni(comment);

    QTemporaryDir dir;
    ScriptedServices services;
    const QString target = dir.filePath("skin.ini");
    const SkinIniWriteResult result = WriteSkinIni(model, target, false, {services, m_texts});
    QVERIFY2(result.written(), qPrintable(result.error));
    QVERIFY(services.messages.isEmpty());

    const QByteArray expected = readAll(testdata::fixture("skinini/" + golden));
    QVERIFY(!expected.isEmpty());
    const QByteArray actual = readAll(target);
    // Lines are split on '\n' only, so each CR stays at the end of its line and counts in the
    // comparison. The first differing line is named; when all shared lines match, only the line
    // count can still differ.
    if (actual != expected) {
        const QList<QByteArray> a = actual.split('\n');
        const QList<QByteArray> e = expected.split('\n');
        for (qsizetype i = 0; i < qMin(a.size(), e.size()); ++i)
            QVERIFY2(a[i] == e[i], qPrintable(QStringLiteral("line %1 differs: %2").arg(i + 1).arg(QString::fromLatin1(a[i]))));
        QCOMPARE(a.size(), e.size());
    }
}

// An address is written trimmed, an address of spaces alone gives an empty line, and an unticked
// option gives an empty line whatever the address holds.
void TstSkinIniWriter::urlLine_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("line");

    QTest::newRow("ticked") << true << " https://www.example.net/ " << ";URL>https://www.example.net/";
    QTest::newRow("ticked, only spaces") << true << "   " << "";
    QTest::newRow("unticked") << false << "https://www.example.net/" << "";
}

void TstSkinIniWriter::urlLine()
{
    QFETCH(bool, checked);
    QFETCH(QString, address);
    QFETCH(QString, line);

    SkinModel model;
    model.setCheckUrl(checked);
    model.setUrlToWrite(address);
    // Sp4Commented is the line-level form that SaveLayout Sp4 takes when commentIni is set.
    for (SkinIniLayout layout : {SkinIniLayout::Sp4, SkinIniLayout::Sp4Commented, SkinIniLayout::Sp3}) {
        const QStringList lines = SkinIniLines(model, layout, m_texts, programVersionCaption(), webaddress::forum());
        // The file ends with the forum line, an empty line, the URL line and an empty line.
        QCOMPARE(lines.mid(lines.size() - 4), (QStringList{";" + webaddress::forum(), "", line, ""}));
    }
}

// A line break inside a value would start a line of its own that the shell would read as
// a broken key line; only the menu background is meant to hold several lines.
void TstSkinIniWriter::valuesCannotAddLines()
{
    // Within values, each character below 0x20 becomes one space, and a CR LF pair becomes a
    // single space. Only menu_background is split into separate lines at its breaks.
    SkinModel model;
    model.setSetting("Title", "Two\r\nlines");
    model.setSetting("ClientBG", "00FF00\n[SkinInfo]");
    model.setSetting("menu_background", ";first\r\n;sec\tond");
    // The shell ends a line at every character below 0x20, not only at line breaks.
    model.setSetting("DesktopBG", QString::fromUtf8("A\tB\x1b" "C") + QChar(0) + "D\x1f" "E\r");
    // The first field of a window rectangle is written under the key x, as the check below shows.
    model.setWindowRect(0, WindowRect{"1\t2", "3", "4", "5"});
    InterfaceTexts texts = m_texts;
    // This comment text has no leading semicolon; the written line gains one, as the last check
    // shows.
    texts.setText("Cmt01", "Sans point-virgule");

    const QStringList lines = SkinIniLines(model, SkinIniLayout::Sp4Commented, texts, programVersionCaption(), webaddress::forum());
    // "Two\r\nlines" becomes "Two lines", with one space for the CR LF pair rather than two.
    QVERIFY(lines.contains("Title=Two lines"));
    QVERIFY(lines.contains("ClientBG=00FF00 [SkinInfo]"));
    // A single [SkinInfo] line shows that the text in ClientBG did not start a section.
    QCOMPARE(lines.count("[SkinInfo]"), 1);
    const qsizetype first = lines.indexOf(";first");
    QVERIFY(first > 0);
    QCOMPARE(lines.at(first + 1), QStringLiteral(";sec ond"));
    // The trailing CR turns into a trailing space, and the split literal above stops C from being
    // read as part of the \x1b escape.
    QVERIFY(lines.contains("DesktopBG=A B C D E "));
    QVERIFY(lines.contains("x=1 2"));
    for (const QString &line : lines)
        QVERIFY2(std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x20; }), qPrintable(line));
    QCOMPARE(lines.at(lines.indexOf("Title=Two lines") - 1), QStringLiteral(";Sans point-virgule"));
}

// Values the shell halts on go to the caller's check before any question; a refusal
// writes nothing and shows nothing, an acceptance writes them as typed.
void TstSkinIniWriter::haltingValuesAreToldFirst()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("skin.ini");
    SkinModel model;
    // Of the two settings, only the 130-character Author is a halting value; ClientBG is an
    // ordinary colour.
    model.setSetting("Author", QString(130, 'a'));
    model.setSetting("ClientBG", "00FF00");
    // The refusal runs first, so no file exists yet when the acceptance runs and no replace
    // question is shown.
    for (bool accept : {false, true}) {
        ScriptedServices services;
        QList<QStringList> told;
        SkinIniWriteContext context{services, m_texts};
        context.haltingValues = [&](const QStringList &keys) {
            told << keys;
            return accept;
        };
        const SkinIniWriteResult result = WriteSkinIni(model, target, false, context);
        // The callback is called once per write with just the halting keys, before anything is
        // written or shown.
        QCOMPARE(told, QList<QStringList>{QStringList{"Author"}});
        QCOMPARE(result.written(), accept);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(QFileInfo::exists(target), accept);
    }
    // The accepted value is written whole, all 130 characters, between CR LF line ends.
    QVERIFY(readAll(target).contains("\r\nAuthor=" + QByteArray(130, 'a') + "\r\n"));

    // Nothing to tell: the check is not called.
    model.setSetting("Author", "A");
    ScriptedServices services;
    // The file now exists, so the replace question is asked, and defaultYes answers it.
    services.defaultYes = true;
    SkinIniWriteContext context{services, m_texts};
    context.haltingValues = [](const QStringList &) {
        // qFail records the failure without stopping the write, so the return value still matters.
        QTest::qFail("called without a halting value", __FILE__, __LINE__);
        return false;
    };
    QVERIFY(WriteSkinIni(model, target, false, context).written());
}

void TstSkinIniWriter::replaceQuestion_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("announce");
    QTest::addColumn<QStringList>("texts"); // every message, in order

    // SP4 asks "le remplacer" and SP3 asks "la remplacer". A refusal always shows the cancel
    // message, even with announce off, while the completion message needs both a yes and announce.
    const QString exists = QString::fromUtf8("Un fichier '.ini' de ce nom existe déjà\n");
    QTest::newRow("SP4 refused") << Layout::Sp4 << false << true
                                 << QStringList{exists + "Voulez-vous le remplacer ?", "Vous avez annuler l'enregistrement !"};
    QTest::newRow("SP3 refused") << Layout::Sp3 << false << false
                                 << QStringList{exists + "Voulez-vous la remplacer ?", "Vous avez annuler l'enregistrement !"};
    QTest::newRow("SP4 replaced, announced") << Layout::Sp4 << true << true
                                             << QStringList{exists + "Voulez-vous le remplacer ?", QString::fromUtf8("Enregistrement du fichier skin.ini terminé !")};
    QTest::newRow("SP3 replaced, silent") << Layout::Sp3 << true << false << QStringList{exists + "Voulez-vous la remplacer ?"};
}

void TstSkinIniWriter::replaceQuestion()
{
    QFETCH(Layout, layout);
    QFETCH(bool, yes);
    QFETCH(bool, announce);
    QFETCH(QStringList, texts);

    SkinModel model;
    fillSample(model);
    model.setSaveLayout(layout);
    QTemporaryDir dir;
    // The existing file differs in case from the target: it is the same file to the shell.
    const QString existing = dir.filePath("SKIN.INI");
    writeBytes(existing, "old\r\n");

    ScriptedServices services;
    // One queued answer, used by the replace question.
    services.yesNoAnswers.append(yes);
    const SkinIniWriteResult result = WriteSkinIni(model, dir.filePath("skin.ini"), announce, {services, m_texts});

    QCOMPARE(result.outcome, yes ? Outcome::Written : Outcome::Refused);
    QCOMPARE(services.messages.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ScriptedServices::Message &m = services.messages[i];
        QCOMPARE(m.title, QStringLiteral("Palomir: Enregistrement du fichier skin.ini"));
        // The question names the folder on its last line.
        QCOMPARE(m.text, i == 0 ? texts[i] + QLatin1Char('\n') + QDir::toNativeSeparators(dir.path()) : texts[i]);
        // Only the first message is the Yes/No question; any later message is an informational one
        // with OK and Cancel.
        QCOMPARE(m.buttons, i == 0 ? Services::Buttons::YesNo : Services::Buttons::OkCancel);
        QCOMPARE(m.icon, i == 0 ? Services::Icon::Question : Services::Icon::Information);
    }
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // A yes leaves only the lower-case target, so the upper-case old file is not kept beside it.
    if (yes) {
        QCOMPARE(files, QStringList{"skin.ini"});
        // A written file starts with an empty line and then the section header, with CR LF line
        // ends.
        QVERIFY(readAll(dir.filePath("skin.ini")).startsWith("\r\n[SkinInfo]\r\n"));
    } else {
        QCOMPARE(files, QStringList{"SKIN.INI"});
        QCOMPARE(readAll(existing), QByteArray("old\r\n"));
    }
}

void TstSkinIniWriter::failureLeavesOldFile()
{
    SkinModel model;
    fillSample(model);
    ScriptedServices services;
    // Answers yes to the replace question that the locked folder raises later.
    services.defaultYes = true;

    // A folder that does not exist.
    QTemporaryDir dir;
    SkinIniWriteResult result = WriteSkinIni(model, dir.filePath("missing/skin.ini"), true, {services, m_texts});
    QCOMPARE(result.outcome, Outcome::Failed);
    QVERIFY(!result.error.isEmpty());
    // The missing folder holds no old file, so no question is asked and the only message is the
    // error.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages.last().text, QStringLiteral("Une erreur c'est produite !"));
    QCOMPARE(services.messages.last().title, QStringLiteral("Palomir: Enregistrement du fichier skin.ini"));

    // A read-only folder holding the old file: the question is asked, the write fails,
    // and the old file is whole with nothing left beside it.
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    writeBytes(folder + "/skin.ini", "old\r\n");
    const bool locked = makeReadOnly(folder);
    services.messages.clear();
    if (locked)
        result = WriteSkinIni(model, folder + "/skin.ini", true, {services, m_texts});
    // Runs before any check because a failing QCOMPARE returns early, which would leave a locked
    // folder that QTemporaryDir cannot remove.
    makeWritable(folder);
    if (!locked)
        QSKIP("no way to make a folder read-only here");
    QCOMPARE(result.outcome, Outcome::Failed);
    // Two messages: the replace question, then the error.
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages.last().text, QStringLiteral("Une erreur c'est produite !"));
    QCOMPARE(readAll(folder + "/skin.ini"), QByteArray("old\r\n"));
    // Hidden files are listed as well, so a leftover temporary file whose name starts with a dot
    // would also fail the check.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"skin.ini"});
}

void TstSkinIniWriter::roundTrip_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("comment");
    QTest::newRow("SP4") << Layout::Sp4 << false;
    QTest::newRow("SP4 commented") << Layout::Sp4 << true;
    QTest::newRow("SP3") << Layout::Sp3 << false;
}

// What is written reads back as the same settings, but for first-6 values longer than six
// characters and, in the older layout, MWC_ICOSelect.
void TstSkinIniWriter::roundTrip()
{
    QFETCH(Layout, layout);
    QFETCH(bool, comment);

    // Tries a real colour and the key's absent marker; the absent marker is never cut to six
    // characters.
    for (const QString icoSelect : {"FF00FF", ";MWC_ICOSelect"}) {
        SkinModel written;
        fillSample(written);
        written.setSetting("MWC_ICOSelect", icoSelect);
        written.setSaveLayout(layout);
        written.setCommentIni(comment);
        QTemporaryDir dir;
        ScriptedServices services;
        QVERIFY(WriteSkinIni(written, dir.filePath("skin.ini"), false, {services, m_texts}).written());

        SkinModel read;
        read.setSourceFolder(dir.path());
        read.setIniPath(dir.filePath("skin.ini"));
        QVERIFY(ReadSkinIni(read, dir.filePath("none/"), webaddress::programPage()).opened);

        for (const QString &setting : SkinModel::settingNames()) {
            QString expected = written.setting(setting);
            const int k = skin::settingKeyIndex(setting.toStdString());
            // A first-6 value reads back as its first six characters, so "152757FF" becomes
            // "152757", while "-1" and the absent marker come back unchanged.
            if (k >= 0 && skin::kSettingKeys[std::size_t(k)].read == skin::ReadMode::First6 && expected != ";" + setting)
                expected = expected.left(6);
            // With the SP3 layout, MWC_ICOSelect reads back as "000000" whatever was written,
            // whether the colour or the marker.
            if (setting == name(skin::kIcoSelectKey) && layout == Layout::Sp3)
                expected = QStringLiteral("000000");
            QCOMPARE(read.setting(setting), expected);
        }
        // fillSample gives this key a value longer than six characters, so this check proves the
        // cut path above was taken.
        QVERIFY(read.setting("TitleA_TextShadow") != written.setting("TitleA_TextShadow")); // a cut did happen
        for (int r = 0; r < SkinModel::windowRectCount(); ++r)
            QCOMPARE(read.windowRect(r), written.windowRect(r));
        QCOMPARE(read.versionMark(), programVersionCaption());
        // Matches fillSample's address with its surrounding spaces removed.
        QCOMPARE(read.detectedUrl(), QStringLiteral("https://www.example.net/skins/"));
        QVERIFY(read.checkUrl());
    }
}

void TstSkinIniWriter::windows1252RoundTrip()
{
    SkinModel written;
    written.setSetting("Title", QString::fromUtf8("é€œ Ω"));
    QTemporaryDir dir;
    ScriptedServices services;
    QVERIFY(WriteSkinIni(written, dir.filePath("skin.ini"), false, {services, m_texts}).written());
    // In Windows-1252, é is E9, € is 80 and œ is 9C; Ω has no byte there and is written as '?'.
    QVERIFY(readAll(dir.filePath("skin.ini")).contains("\r\nTitle=\xE9\x80\x9C ?\r\n"));

    SkinModel read;
    read.setIniPath(dir.filePath("skin.ini"));
    QVERIFY(ReadSkinIni(read, dir.path(), webaddress::programPage()).opened);
    // The '?' is read back literally, so the Ω is lost for good.
    QCOMPARE(read.setting("Title"), QString::fromUtf8("é€œ ?"));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstSkinIniWriter)
#include "tst_skinini_writer.moc"
