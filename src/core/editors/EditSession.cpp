/*
 * Turns user actions on the skin into named undo steps and hands what changed to the preview
 * scenes. Each action builds its step's name from the interface texts and runs its editors::
 * function through edit (EditHistory::record) or typing (a recording merged per box). The changed
 * components come either from the function's own report or from a ChangeRecorder set up by
 * observed. follow copies most of them to the scenes at once, while undo and redo show everything
 * through showStep. Loading a document clears the history and emits loaded and settingsRead; a
 * folder error skips both.
 */
#include "editors/EditSession.h"

#include "editors/ColourKeyRows.h"
#include "editors/MenuBackgroundEditor.h"
#include "editors/SkinFromPicture.h"
#include "editors/WindowRectEditor.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Picture.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniReader.h"

#include <QDir>
#include <QFileInfo>

namespace editors {

namespace {

// Looked up once, when the program starts; follow and pickComponent compare indices against these
// two.
const int kFile = skin::componentIndex("c_file.bmp");
const int kSubmenu = skin::componentIndex("submenu.bmp");

// Any sound other than Startup takes the shutdown file name.
QString soundFile(Sound sound)
{
    const std::string_view file = sound == Sound::Startup ? skin::kStartupSound : skin::kShutdownSound;
    return QString::fromLatin1(file.data(), qsizetype(file.size()));
}

// A name that elementIndex does not resolve to a component is used as it stands, so the step still
// names something.
QString elementFile(ElementKind kind, const QString &name)
{
    const int component = elementIndex(kind, name);
    return component >= 0 ? componentFile(component) : name;
}

// What the model announced while `action` ran, with the action's own error.
template <class Action>
EditReport observed(SkinModel &model, Action &&action)
{
    EditReport report;
    {
        // The recorder lives only inside these braces, so it disconnects before the report is
        // returned. The action may fill the report's error itself beside the components the model
        // announced.
        const ChangeRecorder recorder(model, report);
        action(report);
    }
    return report;
}

} // namespace

EditSession::EditSession(SkinModel &model, preview::PreviewScenes &scenes, const InterfaceTexts &texts,
                         SessionEnvironment environment, QObject *parent)
    : QObject(parent), m_model(model), m_scenes(scenes), m_texts(texts), m_environment(std::move(environment))
{
    // The history's clean flag is inverted into modifiedChanged, so an undo back to the saved
    // state reports the document unmodified again.
    connect(&m_history.stack(), &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

EditSession::~EditSession() = default;

QString EditSession::stepName(const char *key, std::initializer_list<QString> subjects) const
{
    return editors::stepName(m_texts, key, subjects);
}

// byFile picks the file name ("logo.bmp") over the bare name ("logo") as the step's subject.
QString EditSession::componentStep(const char *key, int component, bool byFile) const
{
    return stepName(key, {byFile ? componentFile(component) : componentName(component)});
}

template <class Action>
EditReport EditSession::edit(const QString &name, Action &&action)
{
    // An action that changes nothing records no step, but its report still reaches follow, which
    // then has nothing to copy. The action must return an EditReport.
    const EditReport report = m_history.record(name, std::forward<Action>(action));
    follow(report);
    return report;
}

template <class Action>
EditReport EditSession::typing(const QString &name, const QString &box, Action &&action)
{
    // Unlike edit, the recording carries `box`, so successive keystrokes in the same box merge
    // into one step until endTyping.
    Recording recording = m_history.begin(box);
    const EditReport report = std::forward<Action>(action)();
    recording.commit(name);
    follow(report);
    return report;
}

void EditSession::follow(const EditReport &report)
{
    bool compose = false;
    // Each index is used unchecked into kComponents, so it must be a valid component. Screens
    // other than c_file.bmp wait for the next full refresh; the file window is composed once after
    // the loop.
    for (const int component : report.components) {
        if (skin::kComponents[std::size_t(component)].kind != skin::ComponentKind::Screen)
            m_scenes.copyComponent(component);
        else if (component == kFile)
            compose = true;
    }
    if (compose)
        m_scenes.ComposeFileWindow();
}

void EditSession::showStep(const EditReport &report)
{
    // Unlike follow, screens are copied too, and the file window is recomposed whenever anything
    // changed, so an undo shows its whole result at once.
    for (const int component : report.components)
        m_scenes.copyComponent(component);
    if (!report.components.empty())
        m_scenes.ComposeFileWindow();
}

// --- Opening -------------------------------------------------------------------------------------

void EditSession::setSource(const QString &folder, const QString &iniPath)
{
    m_model.setSourceFolder(folder);
    m_model.setIniPath(iniPath);
}

void EditSession::setSounds(const QString &startup, const QString &shutdown)
{
    m_model.setStartupSound(startup);
    m_model.setShutdownSound(shutdown);
}

library::LoadSkinResult EditSession::loadDocument()
{
    library::LoadSkinHooks hooks;
    // The hooks let the loader show a thumbnail and copy pictures into the scenes as it reads
    // them.
    hooks.showThumbnail = [this](const library::SkinThumbnail &thumbnail) { emit thumbnailChosen(thumbnail); };
    hooks.previewCopy = [this](const library::PreviewCopy &copy) {
        m_scenes.showCopy(copy.element, copy.item, preview::WindowMask(copy.windows), copy.picture);
    };
    hooks.composeFileWindow = [this] { m_scenes.ComposeFileWindow(); };
    const library::LoadSkinResult result = library::LoadSkinComponents(m_model, m_environment.loadOptions(), hooks);
    // On a folder error the old steps stay undoable, and neither loaded nor settingsRead is
    // emitted.
    if (!result.folderError.isEmpty())
        return result;
    m_history.clear();
    emit loaded(result);
    emit settingsRead();
    return result;
}

library::LoadSkinResult EditSession::load()
{
    return loadDocument();
}

library::LoadSkinResult EditSession::open(const QString &folder, const QString &iniPath)
{
    // All three are kept, so that a folder error can put the source, the settings path and the
    // opened path back together.
    const QString previousFolder = m_model.sourceFolder();
    const QString previousIni = m_model.iniPath();
    const QString previousOpened = m_openedIniPath;
    setSource(folder, iniPath);
    m_openedIniPath = iniPath;
    library::LoadSkinResult result = loadDocument();
    if (!result.folderError.isEmpty()) {
        // Nothing of it could be read: the skin in the editor stays the one it was.
        setSource(previousFolder, previousIni);
        m_openedIniPath = previousOpened;
    }
    return result;
}

void EditSession::reload()
{
    // The load may have pointed IniPath at the default skin.ini. m_openedIniPath puts back the
    // file actually opened; when it is empty, the model's own path is kept.
    if (!m_openedIniPath.isEmpty())
        m_model.setIniPath(m_openedIniPath);
    // A failed reload leaves the scenes' pictures as they were.
    if (!loadDocument().folderError.isEmpty())
        return;
    m_scenes.RefreshPreviewPictures();
    m_scenes.ComposeFileWindow();
}

void EditSession::importSettings(const QString &iniPath)
{
    // m_openedIniPath belongs to the session, not to the document, so an undo of this step does
    // not bring the previous path back. A later reload reads this file.
    m_openedIniPath = QDir::fromNativeSeparators(iniPath);
    // The file read and the address it finds are part of the step.
    edit(stepName("CMDPasImporter", {QFileInfo(m_openedIniPath).fileName()}), [this] {
        return observed(m_model, [this](EditReport &) {
            // The options are read at each call, because they can change while the program runs.
            const library::LoadSkinOptions options = m_environment.loadOptions();
            m_model.setIniPath(m_openedIniPath);
            // ReadSkinIni runs inside observed, so the components it changes are recorded as part
            // of the step.
            ReadSkinIni(m_model, options.defaultFolder, options.programPage);
        });
    });
    // Emitted even when the import changed nothing and no step was recorded.
    emit settingsRead();
}

EditReport EditSession::newSkinFromPicture(const QString &path, const QString &title)
{
    EditReport report;
    // The picture is read first, so an unreadable file returns before the default skin is loaded
    // at all.
    PictureResult picture = picture::load(path);
    if (!picture.ok()) {
        report.error = picture.error;
        return report;
    }
    // Made aside from the default skin, then taken whole: one step from the skin that was open.
    SkinModel made;
    const library::LoadSkinOptions options = m_environment.loadOptions();
    made.setSourceFolder(options.defaultFolder);
    // The default folder is joined without a separator, so it must end with one.
    made.setIniPath(options.defaultFolder + QStringLiteral("skin.ini"));
    const library::LoadSkinResult loaded = library::LoadSkinComponents(made, options);
    if (!loaded.folderError.isEmpty()) {
        report.error = loaded.folderError;
        return report;
    }
    makeSkinFromPicture(made, picture.image, title);
    report = edit(stepName("CMDPhotoPas", {QFileInfo(path).fileName()}), [this, &made] {
        // restore takes the made document whole, and the recorder sees what the model announces
        // while it does. One undo then returns to the skin that was open.
        return observed(m_model, [this, &made](EditReport &) { m_model.restore(made.document()); });
    });
    // follow copies no screen except through the file window, so every picture is refreshed after
    // the whole skin changed.
    m_scenes.RefreshPreviewPictures();
    m_scenes.ComposeFileWindow();
    emit settingsRead();
    return report;
}

// --- The component pages ---------------------------------------------------------------------------

EditReport EditSession::importPicture(int component, const FileChooser &choose, bool scaled)
{
    // The recording begins before the pad is made inactive. When it ends uncommitted (a cancel or
    // a failed read), that change stays in the document without any step.
    Recording recording = m_history.begin();
    // Before the dialog, as the page shows it: the pad goes inactive.
    EditReport report = editors::importPicture(m_model, component, std::nullopt);
    if (!report.ok())
        return report;
    // An empty chooser counts as a cancel.
    const std::optional<QString> path = choose ? choose() : std::nullopt;
    if (!path)
        return report;
    // This report replaces the first one, so follow sees only what the import itself changed.
    report = scaled ? editors::importPictureScaled(m_model, component, path) : editors::importPicture(m_model, component, path);
    if (report.ok())
        recording.commit(componentStep("CMDPasImporter", component, true));
    follow(report);
    return report;
}

EditReport EditSession::importPictureFile(int component, const QString &path, bool scaled)
{
    // No dialog: a file that cannot be read leaves everything as it was, the pad included.
    return edit(componentStep("CMDPasImporter", component, true), [&] {
        return scaled ? editors::importPictureScaled(m_model, component, path)
                      : editors::importPicture(m_model, component, path);
    });
}

EditReport EditSession::movePicture(int component, Direction direction)
{
    return edit(componentStep("CMDPasDeplacer", component), [&] { return editors::movePicture(m_model, component, direction); });
}

EditReport EditSession::movePictureBy(int component, QPoint delta)
{
    return edit(componentStep("CMDPasDeplacer", component), [&] { return editors::movePictureBy(m_model, component, delta); });
}

EditReport EditSession::centrePicture(int component)
{
    return edit(componentStep("CMDPasCentrer", component), [&] { return editors::centrePicture(m_model, component); });
}

EditReport EditSession::setMoveStep(int component, int step)
{
    return edit(componentStep("CMDPasPas", component), [&] { return editors::setMoveStep(m_model, component, step); });
}

EditReport EditSession::chooseDualScreenMode(SkinModel::DualScreenMode mode)
{
    // kLetters is indexed by the mode's numeric value, so the modes must stay 0, 1 and 2 in that
    // order (A, B, C).
    static constexpr const char *kLetters[] = {"A", "B", "C"};
    return edit(stepName("CMDPasMode", {QLatin1String(kLetters[int(mode)])}),
                [&] { return editors::chooseDualScreenMode(m_model, mode); });
}

EditReport EditSession::swapMenuBars(bool ticked)
{
    return edit(stepName("CMDPasInverser"), [&] { return editors::swapMenuBars(m_model, ticked); });
}

EditReport EditSession::importMenuBar(const QString &path)
{
    const int bar = skin::componentIndex("qbmenu.bmp");
    return edit(componentStep("CMDPasImporter", bar, true),
                [&] { return editors::importMenuBar(m_model, path, m_environment.folders().defaults); });
}

EditReport EditSession::pickComponent(int component, const QString &entry)
{
    const Folders folders = m_environment.folders();
    // The menu background's list goes through pickMenuBackground under its own step name instead
    // of the generic pick.
    if (component == kSubmenu)
        return edit(stepName("CMDPasFond"), [&] { return editors::pickMenuBackground(m_model, folders, entry); });
    return edit(stepName("CMDPasChoisir", {componentFile(component), entry}),
                [&] { return editors::pickComponent(m_model, component, folders, entry); });
}

EditReport EditSession::importSound(Sound sound, const QString &path)
{
    return edit(stepName("CMDPasImporter", {soundFile(sound)}), [&] { return editors::importSound(m_model, sound, path); });
}

EditReport EditSession::pickSound(Sound sound, const QString &entry)
{
    const Folders folders = m_environment.folders();
    return edit(stepName("CMDPasChoisir", {soundFile(sound), entry}),
                [&] { return editors::pickSound(m_model, sound, folders, entry); });
}

// --- Settings ------------------------------------------------------------------------------------

EditReport EditSession::typeSetting(const QString &name, const QString &text)
{
    // A name with a colour key row gives a colour step. The name also serves as the merge box, so
    // each setting's keystrokes merge separately.
    const bool colour = colourKeyRow(name.toStdString()) != nullptr;
    return typing(stepName(colour ? "CMDPasCouleur" : "CMDPasTexte", {name}), name, [&] {
        // Only the error of setSettingText is kept; the changed components come from the recorder.
        return observed(m_model, [&](EditReport &report) { report.error = setSettingText(m_model, name, text).error; });
    });
}

EditReport EditSession::setSetting(const QString &name, const QString &text)
{
    return edit(stepName("CMDPasTexte", {name}), [&] {
        return observed(m_model, [&](EditReport &report) { report.error = setSettingText(m_model, name, text).error; });
    });
}

EditReport EditSession::dropMixerColour(const QString &key, const QString &mixerText)
{
    return edit(stepName("CMDPasCouleur", {key}), [&] {
        return observed(m_model, [&](EditReport &) { editors::dropMixerColour(m_model, key, mixerText); });
    });
}

EditReport EditSession::leaveColourKey(const QString &key)
{
    return edit(stepName("CMDPasCouleur", {key}), [&] {
        return observed(m_model, [&](EditReport &) { editors::leaveColourKey(m_model, key); });
    });
}

EditReport EditSession::fillLastUpdate(QDate today)
{
    const QString name = QStringLiteral("LastUpdate");
    return edit(stepName("CMDPasTexte", {name}), [&] {
        return observed(m_model, [&](EditReport &) {
            // Month and day are not zero-padded, so the ninth day is written 9, not 09.
            m_model.setSetting(name, QStringLiteral("%1/%2/%3").arg(today.year()).arg(today.month()).arg(today.day()));
        });
    });
}

EditReport EditSession::typeUrlToWrite(const QString &address)
{
    // Not a setting: its box has a merge key of its own.
    static const QString kBox = QStringLiteral("URLINI");
    return typing(stepName("CMDPasTexte", {QStringLiteral("URL")}), kBox, [&] {
        return observed(m_model, [&](EditReport &) { m_model.setUrlToWrite(address); });
    });
}

EditReport EditSession::setUrlToWrite(const QString &address)
{
    return edit(stepName("CMDPasTexte", {QStringLiteral("URL")}),
                [&] { return observed(m_model, [&](EditReport &) { m_model.setUrlToWrite(address); }); });
}

EditReport EditSession::setCheckUrl(bool checked)
{
    return edit(stepName("CMDPasTexte", {QStringLiteral("URL")}),
                [&] { return observed(m_model, [&](EditReport &) { m_model.setCheckUrl(checked); }); });
}

// --- The advanced editor ---------------------------------------------------------------------------

EditReport EditSession::storeWindowRect(const QString &selectorText, const WindowRect &boxes)
{
    return edit(stepName("CMDPasRectangle", {selectorText}), [&] {
        return observed(m_model, [&](EditReport &report) {
            // A false return (no such section) becomes the report's error. The model is observed
            // either way, and a step is kept only if something changed.
            if (!editors::storeWindowRect(m_model, selectorText, boxes))
                report.error = QStringLiteral("unknown section '%1'").arg(selectorText);
        });
    });
}

EditReport EditSession::setMenuBackgroundMode(MenuBackgroundMode mode)
{
    return edit(stepName("CMDPasFond"), [&] { return editors::setMenuBackgroundMode(m_model, mode); });
}

// --- The commands and icons window ---------------------------------------------------------------

EditReport EditSession::loadCommands(const QString &folder)
{
    const QString defaults = m_environment.folders().defaults;
    return edit(stepName("CMDPasCommandes", {QDir(folder).dirName()}), [&] {
        EditReport report;
        // The changed components come from the function's return rather than from a recorder.
        report.components = editors::loadCommands(m_model, folder, defaults);
        return report;
    });
}

EditReport EditSession::loadIcons(const QString &folder)
{
    const QString defaults = m_environment.folders().defaults;
    return edit(stepName("CMDPasIcones", {QDir(folder).dirName()}), [&] {
        EditReport report;
        report.components = editors::loadIcons(m_model, folder, defaults);
        return report;
    });
}

EditReport EditSession::pickCommands(const QString &entry)
{
    const Folders folders = m_environment.folders();
    // A refused entry is answered before any step begins, with a message of its own in place of
    // the refusal's text.
    if (!collectionEntryRefusal(folders, entry).isEmpty()) {
        EditReport refused;
        refused.error = QStringLiteral("no such collection skin: %1").arg(entry);
        return refused;
    }
    // An accepted entry goes through loadCommands, so its step is named after the collection
    // folder rather than the entry.
    return loadCommands(collectionEntryFolder(folders, entry));
}

EditReport EditSession::pickIcon(const QString &type, const QString &entry)
{
    const Folders folders = m_environment.folders();
    return edit(stepName("CMDPasIcone", {type, entry}), [&] {
        EditReport report;
        // Here the refusal's text itself becomes the error. Otherwise an empty component list
        // means nothing could be read, and pickIcon fills report.missing with the file that was
        // lacking.
        if (const QString why = collectionEntryRefusal(folders, entry); !why.isEmpty())
            report.error = why;
        else if ((report.components = editors::pickIcon(m_model, type, collectionEntryFolder(folders, entry), &report.missing)).empty())
            report.error = QStringLiteral("%1 has no readable %2").arg(entry, report.missing);
        return report;
    });
}

EditReport EditSession::importElement(ElementKind kind, const QString &name, const QString &file)
{
    const QString defaults = m_environment.folders().defaults;
    return edit(stepName("CMDPasImporter", {elementFile(kind, name)}), [&] {
        const ElementImport imported = editors::importElement(m_model, kind, name, file, defaults);
        EditReport report;
        report.components = imported.changed;
        report.blended = imported.blended;
        // The importer's own detail is preferred; without one, a generic message names the file.
        if (imported.error != ElementError::None)
            report.error = imported.detail.isEmpty() ? QStringLiteral("cannot import %1").arg(file) : imported.detail;
        return report;
    });
}

EditReport EditSession::setProgressBarSize(ProgressBarSize size)
{
    return edit(stepName("CMDPasBarre"), [&] {
        EditReport report;
        report.components = editors::setProgressBarSize(m_model, size);
        return report;
    });
}

// --- Undo ------------------------------------------------------------------------------------------

EditReport EditSession::undo()
{
    // With no step to undo, the report is empty, yet stepApplied is still emitted. follow is
    // skipped because showStep shows every changed component itself.
    const EditReport report = m_history.undo();
    showStep(report);
    emit stepApplied(report);
    return report;
}

EditReport EditSession::redo()
{
    // The same as undo, one step forward; stepApplied lets the window do what is its own.
    const EditReport report = m_history.redo();
    showStep(report);
    emit stepApplied(report);
    return report;
}

} // namespace editors
