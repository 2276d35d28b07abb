/*
 * Checks the caption table, which maps text keys to window controls and tab pages, against the
 * text-key table and against the live windows of an AppFrame. shownTexts snapshots each named
 * control's text under a "window/control" or "window/control#page" key, placeOf builds the same
 * key from a caption target so the two can be compared, and languageFile writes a language file
 * that covers every key with a text that shows which key it came from. Each test gets a new
 * ScriptedServices and an AppFrame rooted in a temporary folder. The tests cover table
 * consistency, that every target exists, that generated texts land exactly where the table names,
 * and what empty, built-in and missing files do to captions and messages.
 */
#include "app/CaptionTargets.h"
#include "gui/AppFrame.h"
#include "gui/FrameWindow.h"
#include "gui/MainWindow.h"
#include "i18n/TextTable.h"
#include "platform/ScriptedServices.h"
#include "platform/TextFile.h"
#include "preview/PreviewScenes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

QString str(std::string_view s)
{
    // The size is passed explicitly because a string_view need not end in a null. Each byte is
    // read as Latin-1.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

const char *const kWindows[] = {"Lanceur", "LanceurINI", "LanceurCommandesIcones", "LanceurOptions",
                                "LanceurPhoto", "LanceurResult"};

// Every text a control of the windows shows, as "window/control" (pages as
// "window/control#index") -> text.
QMap<QString, QString> shownTexts(const AppFrame &frame)
{
    QMap<QString, QString> shown;
    for (const char *name : kWindows) {
        const FrameWindow *window = frame.window(name);
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            // Unnamed widgets are skipped because no caption target can name them. Widgets of
            // types not handled below get no entry at all.
            if (w->objectName().isEmpty())
                continue;
            const QString at = QLatin1String(name) + QLatin1Char('/') + w->objectName();
            if (auto *b = qobject_cast<const QAbstractButton *>(w))
                shown[at] = b->text();
            else if (auto *l = qobject_cast<const QLabel *>(w))
                shown[at] = l->text();
            else if (auto *g = qobject_cast<const QGroupBox *>(w))
                shown[at] = g->title();
            else if (auto *e = qobject_cast<const QLineEdit *>(w))
                shown[at] = e->text();
            else if (auto *c = qobject_cast<const QComboBox *>(w))
                shown[at] = c->placeholderText(); // a list's caption is the prompt it shows without a choice
            else if (auto *t = qobject_cast<const QTabWidget *>(w)) {
                // Each tab page gets its own entry, for example "Lanceur/SSTab1#5".
                for (int i = 0; i < t->count(); ++i)
                    shown[at + QLatin1Char('#') + QString::number(i)] = t->tabText(i);
            }
        }
    }
    return shown;
}

QString placeOf(const captiontargets::CaptionTarget &t)
{
    QString at = str(t.window) + QLatin1Char('/') + str(t.control);
    // A negative page means the target is the control itself. Window "Lanceur", control "SSTab1",
    // page 5 gives "Lanceur/SSTab1#5", the same key shownTexts produces.
    if (t.page >= 0)
        at += QLatin1Char('#') + QString::number(t.page);
    return at;
}

// A language file giving every key of the table, each text built by `text`.
QStringList languageFile(const std::function<QString(const QString &)> &text)
{
    QStringList lines;
    // Empty at first, so the first key always emits its section line. After that a section line is
    // written each time the section changes from one key to the next.
    std::optional<i18n::Section> section;
    for (const i18n::TextKey &key : i18n::kTextKeys) {
        if (section != key.section) {
            section = key.section;
            lines.append(str(i18n::sectionLine(key.section)));
        }
        // Key and text are joined by '*'. With text = "T-" + key, CMD47 gives the line
        // "CMD47*T-CMD47".
        lines.append(str(key.key) + QLatin1Char('*') + text(str(key.key)));
    }
    return lines;
}

} // namespace

class TstGuiLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableNamesKnownKeysAndWindows();
    void everyCaptionTargetExists();
    void everyTextLandsInExactlyTheControlsItsKeyNames();
    void emptyFileBlanksCaptionsAndKeepsMessages();
    void builtInTextsAndMissingFilesChangeNoCaption();

private:
    void applyFile(const QStringList &lines)
    {
        const QString path = m_dir.path() + "/DATA/Language/Test.ini";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(textfile::writeLines(path, lines));
        m_frame->state().LanguageFile = path;
        m_frame->ApplyLanguageFile();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<AppFrame> m_frame;
};

void TstGuiLanguage::init()
{
    m_services = std::make_unique<ScriptedServices>();
    m_frame = std::make_unique<AppFrame>(AppPaths(m_dir.path()), *m_services);
}

void TstGuiLanguage::cleanup()
{
    // The frame was built with a reference to the services, so it is destroyed first.
    m_frame.reset();
    m_services.reset();
}

void TstGuiLanguage::tableNamesKnownKeysAndWindows()
{
    QSet<QString> written;
    for (const captiontargets::CaptionTarget &t : captiontargets::all()) {
        // Each target's key must be in the text table, and its window must exist in the frame.
        const i18n::TextKey *key = i18n::findTextKey(t.key);
        QVERIFY2(key, t.key.data());
        QVERIFY2(m_frame->window(t.window), t.window.data());
        // Message keys reach controls only from the command family and the card and report legends.
        if (key->kind == i18n::KeyKind::Message)
            QVERIFY2(key->section == i18n::Section::Command || t.key.starts_with("Ligne06001")
                         || t.key.starts_with("Ligne1100"),
                     t.key.data());
        written.insert(str(t.key));
    }
    // Every caption key writes somewhere, except the ten recognised and discarded.
    for (const i18n::TextKey &key : i18n::kTextKeys) {
        if (key.kind != i18n::KeyKind::Caption)
            continue;
        // string_view comparison is lexicographic, so this is the inclusive range Ligne07033 to
        // Ligne07042. The != requires that these keys are never written and that every other
        // caption key is.
        const bool discarded = key.key >= "Ligne07033" && key.key <= "Ligne07042";
        QVERIFY2(written.contains(str(key.key)) != discarded, key.key.data());
    }
    // Written in the order the keys are listed.
    int last = -1;
    for (const captiontargets::CaptionTarget &t : captiontargets::all()) {
        // The pointer difference is the key's position in kTextKeys. Using >= lets several targets
        // in a row share one key.
        const int index = int(i18n::findTextKey(t.key) - i18n::kTextKeys.data());
        QVERIFY(index >= last);
        last = index;
    }
}

// Controls not built yet: frames of the main window and the photo workshop that hold no
// control here. Any other target of the caption table that names no control, or a page its tab
// control lacks, is a misspelt name whose caption would be lost without a word. Shrink the
// list as they land.
const QSet<QString> kNotBuiltYet{
    "Lanceur/STitre10", "Lanceur/STitre11", "Lanceur/STitre17", "Lanceur/STitre18",
    "LanceurPhoto/STitre11", "LanceurPhoto/STitre14",
};

void TstGuiLanguage::everyCaptionTargetExists()
{
    QStringList missing;
    QStringList built;
    for (const captiontargets::CaptionTarget &t : captiontargets::all()) {
        const FrameWindow *window = m_frame->window(t.window);
        QVERIFY2(window, t.window.data());
        const QWidget *control = window->findChild<QWidget *>(str(t.control));
        bool exists = control != nullptr;
        // A page target exists only if its control is a tab widget with more than page tabs.
        if (exists && t.page >= 0) {
            const auto *tabs = qobject_cast<const QTabWidget *>(control);
            exists = tabs && t.page < tabs->count();
        }
        // The menu titles and the text-window sample are elements of the scenes.
        if (!exists) {
            for (auto [name, scene] : {std::pair{"Lanceur", preview::SceneWindow::Main},
                                       std::pair{"LanceurINI", preview::SceneWindow::Editor},
                                       std::pair{"LanceurPhoto", preview::SceneWindow::Photo}}) {
                if (t.window == name && m_frame->preview().scene(scene).has(str(t.control)))
                    exists = true;
            }
        }
        const QString at = placeOf(t);
        // A target that should exist but doesn't is a failure. A listed one that now exists only
        // draws a warning, so the list can shrink without breaking the test.
        if (!exists && !kNotBuiltYet.contains(at))
            missing.append(at + " (" + str(t.key) + ")");
        if (exists && kNotBuiltYet.contains(at))
            built.append(at);
    }
    if (!built.isEmpty())
        qWarning("built since, to strike from the list: %s", qPrintable(built.join(", ")));
    for (const QString &at : missing)
        qWarning("no such control: %s", qPrintable(at));
    QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + " caption targets name no control"));
}

void TstGuiLanguage::everyTextLandsInExactlyTheControlsItsKeyNames()
{
    // Every key gets the text "T-" + key, so any control showing such a text reveals which key
    // reached it.
    applyFile(languageFile([](const QString &key) { return "T-" + key; }));

    QMultiHash<QString, QString> placesOfKey;
    for (const captiontargets::CaptionTarget &t : captiontargets::all())
        placesOfKey.insert(str(t.key), placeOf(t));

    const QMap<QString, QString> shown = shownTexts(*m_frame);
    int landed = 0;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        // Controls whose text came from elsewhere are ignored.
        if (!it.value().startsWith("T-"))
            continue;
        const QString key = it.value().mid(2);
        // One key can have several places, CMD47 for instance, hence the multi-hash. This catches
        // text landing anywhere the table doesn't name.
        QVERIFY2(placesOfKey.contains(key, it.key()), qPrintable(it.key() + " shows " + it.value()));
        ++landed;
    }
    // ... and every named control that exists shows its key's text.
    for (const captiontargets::CaptionTarget &t : captiontargets::all()) {
        // This is the reverse check. Targets whose place is not in the snapshot are skipped here,
        // since existence is checked by everyCaptionTargetExists.
        if (shown.contains(placeOf(t)))
            QCOMPARE(shown.value(placeOf(t)), "T-" + str(t.key));
    }
    // Where the keys of the windows built so far land, key by key.
    const QMap<QString, QString> expected{
        {"Lanceur/SSTab1#5", "Onglet06"},
        {"Lanceur/CmdOB", "Onglet07"},
        {"Lanceur/CmdON", "Onglet08"},
        {"Lanceur/Titre09", "Titre09"},
        {"Lanceur/MaMicroSD", "CMD55"},
        {"Lanceur/CbINI", "CMD07"},
        {"Lanceur/LbResultatCheckFolder2", "Ligne06001"},
        {"Lanceur/cmdLanceurCommandesIcones2", "CMD21"},
        {"Lanceur/CmdScreenshot03", "CMD49"},
        {"LanceurPhoto/Titre11", "CMD49"},
        {"LanceurPhoto/SSTab1#2", "Onglet11"},
        {"LanceurPhoto/CbColorDS", "CMD54"},
        {"LanceurOptions/Titre11", "Titre11"},
        {"LanceurOptions/SSTab1#0", "Onglet09"},
        {"LanceurOptions/STitre45", "STitre45"},
        {"LanceurOptions/CbIconCollection", "CMD86"},
        {"LanceurINI/SSTab2#3", "Onglet14"},
        {"LanceurINI/CmdBack", "CMD47"},
        {"LanceurCommandesIcones/SSTab1#1", "Onglet13"},
        {"LanceurCommandesIcones/cmdBACK", "CMD47"},
        {"LanceurCommandesIcones/Ligne08010", "Ligne08010"},
        {"LanceurCommandesIcones/Cwav", "CMD07"},
        {"LanceurResult/Titre12", "Titre12"},
        {"LanceurResult/CmdBack", "CMD47"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(shown.value(it.key()), "T-" + it.value());
    // A floor on how many controls showed a file text.
    QVERIFY(landed > 60);
    // Message keys are stored for the boxes that show them later.
    QCOMPARE(m_frame->texts().text("Code01044"), QString("T-Code01044"));
    QCOMPARE(m_frame->texts().text("Cmt01"), QString("T-Cmt01"));
}

void TstGuiLanguage::emptyFileBlanksCaptionsAndKeepsMessages()
{
    // Starts from the built-in texts, then applies a file with no lines at all.
    m_frame->useBuiltInTexts();
    applyFile({});
    const QMap<QString, QString> shown = shownTexts(*m_frame);
    // Caption keys the file lacks leave their controls empty ...
    for (const char *at : {"Lanceur/SSTab1#0", "Lanceur/CmdON", "Lanceur/Titre01", "LanceurOptions/SSTab1#1"})
        QVERIFY2(shown.value(QLatin1String(at)).isEmpty(), at);
    // ... message keys keep their texts and show them again.
    QCOMPARE(shown.value("Lanceur/CmdNouveauSkin"), QString("Nouveau"));
    // Controls fed by message keys show these texts again after the empty file.
    QCOMPARE(shown.value("Lanceur/CbEcranFile"), QString("Sélectionnez un model existant"));
    QCOMPARE(shown.value("LanceurINI/CmdBack"), QString("Retour"));
    QCOMPARE(shown.value("Lanceur/LbResultatCheckFolder2"), QString("En attente"));
    QCOMPARE(m_frame->texts().text("Code01044"), QString("Options enregistrés."));
}

void TstGuiLanguage::builtInTextsAndMissingFilesChangeNoCaption()
{
    // The captions as the windows are built. The built-in texts must match them exactly.
    const QMap<QString, QString> designed = shownTexts(*m_frame);
    QCOMPARE(designed.value("Lanceur/SSTab1#0"), QString("Accueil"));
    m_frame->useBuiltInTexts();
    QCOMPARE(shownTexts(*m_frame), designed);
    QCOMPARE(m_frame->texts().text("CMD47"), QString("Retour"));

    applyFile(languageFile([](const QString &key) { return "Other " + key; }));
    const QMap<QString, QString> applied = shownTexts(*m_frame);
    QVERIFY(applied != designed);
    // Deleted.ini is never written. Applying it must leave both the captions and the stored texts
    // from the previous file unchanged.
    m_frame->state().LanguageFile = m_dir.path() + "/DATA/Language/Deleted.ini";
    m_frame->ApplyLanguageFile();
    QCOMPARE(shownTexts(*m_frame), applied);
    QCOMPARE(m_frame->texts().text("CMD47"), QString("Other CMD47"));
}

QTEST_MAIN(TstGuiLanguage)
#include "tst_gui_language.moc"
