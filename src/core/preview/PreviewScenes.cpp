/*
 * Binds three scenes and one compositor to a skin model. Colour keys flow from the model's
 * settingChanged into applyKey, which records the key's swatch and colours the elements looked up
 * for it in the constructor; ClientBG and ScrollBar go to the compositor and the model instead.
 * Captions go to every scene by element name. Pictures go either to named scene elements or,
 * through the compositor, to its buffers and components. The selected menu title follows one of
 * two keys, picked per scene by a cursor flag.
 */
#include "preview/PreviewScenes.h"

#include "platform/StringView.h"
#include "preview/KeyColour.h"
#include "preview/SceneTables.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

namespace preview {

namespace {

const QString &clientBg()
{
    static const QString key = QStringLiteral("ClientBG");
    return key;
}

const QString &scrollBar()
{
    static const QString key = QStringLiteral("ScrollBar");
    return key;
}

const QString &selectedTitleKey()
{
    static const QString key = QStringLiteral("MWC_MenuSelectText");
    return key;
}

const QString &titleKey()
{
    static const QString key = QStringLiteral("MWC_MenuText");
    return key;
}

} // namespace

PreviewScenes::PreviewScenes(SkinModel &model, QObject *parent)
    : QObject(parent), m_model(model)
{
    for (int w = 0; w < kSceneWindowCount; ++w)
        m_scenes[std::size_t(w)] = std::make_unique<Scene>(SceneWindow(w));
    // The compositor gets raw pointers to the scenes. m_compositor is declared after m_scenes, so
    // it is destroyed first and never outlives them.
    m_compositor = std::make_unique<Compositor>(
        model, Compositor::Scenes{m_scenes[0].get(), m_scenes[1].get(), m_scenes[2].get()});

    // Which elements of which scene each key colours, looked up once.
    for (const tables::KeyTarget &target : tables::kKeyTargets) {
        Target &t = m_targets[fromView(target.key)];
        QStringList names;
        if (target.first < 0) {
            names.append(fromView(target.element));
        } else {
            // A range names each group member: element X with first 0 and last 2 gives X(0), X(1)
            // and X(2), last included.
            for (int i = target.first; i <= target.last; ++i)
                names.append(QStringLiteral("%1(%2)").arg(fromView(target.element)).arg(i));
        }
        for (const QString &name : names) {
            for (int w = 0; w < kSceneWindowCount; ++w) {
                const int index = m_scenes[std::size_t(w)]->indexOf(name);
                if (index >= 0) // a member this scene lacks is skipped
                    t.elements[std::size_t(w)].push_back(index);
            }
        }
    }

    connect(&model, &SkinModel::settingChanged, this, &PreviewScenes::onSettingChanged);
}

PreviewScenes::~PreviewScenes() = default;

void PreviewScenes::onSettingChanged(const QString &name)
{
    applyKey(name);
}

void PreviewScenes::applyKey(const QString &key)
{
    // A key with no table default counts as no colour key and is ignored, which lets applyAllKeys
    // pass every setting key.
    const std::optional<QRgb> fallback = defaultKeyColour(key);
    if (!fallback)
        return;
    const QString text = m_model.setting(key);
    const bool defaultCase = isDefaultKeyText(key, text);
    // A default text takes the table default even when the swatch already holds another colour.
    const std::optional<QRgb> colour = defaultCase ? fallback : colourOfKeyText(text);
    // A text that is no colour changes nothing; it stays in the document as typed.
    if (!colour)
        return;
    // The swatch is set before any element is coloured, because colourSelectedTitle reads it
    // through currentColour.
    setSwatch(key, *colour);

    // ClientBG and ScrollBar return before colourElements, so elements listed for them in the key
    // targets are not coloured here.
    if (key == clientBg()) {
        // In the default case the menu background keeps its colour.
        if (!defaultCase)
            m_compositor->setMenuBackgroundColour(*colour);
        return;
    }
    if (key == scrollBar()) {
        // Shows only where the loaded sb_bg picture does not reach: the picture itself stays.
        m_model.setComponentBackground(skin::componentIndex("sb_bg.bmp"), *colour);
        return;
    }
    colourElements(key, *colour);
}

void PreviewScenes::applyAllKeys()
{
    for (const skin::SettingKey &key : skin::kSettingKeys)
        applyKey(fromView(key.name));
}

void PreviewScenes::colourElements(const QString &key, QRgb colour)
{
    const auto it = m_targets.constFind(key);
    if (it == m_targets.constEnd())
        return;
    for (int w = 0; w < kSceneWindowCount; ++w) {
        for (const int index : it->elements[std::size_t(w)])
            m_scenes[std::size_t(w)]->setColour(index, colour);
    }
    // The selected title is not among the key's targets. It is recoloured in every scene, each
    // scene taking whichever of the two keys its cursor flag picks.
    if (key == selectedTitleKey() || key == titleKey()) {
        for (int w = 0; w < kSceneWindowCount; ++w)
            colourSelectedTitle(SceneWindow(w));
    }
}

void PreviewScenes::setCursorShown(SceneWindow window, bool shown)
{
    m_cursorShown[std::size_t(window)] = shown;
    colourSelectedTitle(window);
}

QRgb PreviewScenes::currentColour(const QString &key) const
{
    const auto it = m_swatches.constFind(key);
    if (it != m_swatches.constEnd())
        return it.value();
    // Unlike swatch(), which answers black for a key never set, this falls back to the key's
    // default.
    return defaultKeyColour(key).value_or(0xFF000000);
}

void PreviewScenes::colourSelectedTitle(SceneWindow window)
{
    const QString &key = m_cursorShown[std::size_t(window)] ? selectedTitleKey() : titleKey();
    scene(window).setColour(QStringLiteral("TMWC_MenuSelectText"), currentColour(key));
}

void PreviewScenes::setSwatch(const QString &key, QRgb colour)
{
    const auto it = m_swatches.find(key);
    // The first set of a key always emits; later sets emit only when the colour differs.
    if (it != m_swatches.end() && it.value() == colour)
        return;
    m_swatches.insert(key, colour);
    emit swatchChanged(key, colour);
}

bool PreviewScenes::setCaption(const QString &element, const QString &caption)
{
    bool found = false;
    for (const std::unique_ptr<Scene> &scene : m_scenes)
        found |= scene->setCaption(element, caption);
    return found;
}

void PreviewScenes::setMenuTitle(int index, const QString &caption)
{
    if (index < 0 || index >= int(kMenuTitleElements.size()))
        return;
    setCaption(fromView(kMenuTitleElements[std::size_t(index)]), caption);
}

void PreviewScenes::setDateLine(const QString &line)
{
    setCaption(QStringLiteral("TTitleD_Text"), line);
    setCaption(QStringLiteral("TTitleA_TextShadow(1)"), line);
}

void PreviewScenes::showDefaultIconLabel(const QString &alias)
{
    const QString label = QString::fromLatin1(kDefaultIconLabel);
    // The custom-label path writes TClienttext(3) with the custom alias, and the next line
    // overwrites it with the given alias, so this order is needed.
    showCustomIconLabel(label);
    setCaption(QStringLiteral("TClienttext(3)"), alias);
}

void PreviewScenes::showCustomIconLabel(const QString &label)
{
    const QString name = label.trimmed();
    // For the label " Palomir " the title is "File Info //MPCF/Palomir 1files".
    const QString title = QStringLiteral("File Info //MPCF/") + name + QStringLiteral(" 1files");
    setCaption(QStringLiteral("TFileSelectBG(0)"), name);
    setCaption(QStringLiteral("TClienttext(5)"), name);
    setCaption(QStringLiteral("TClienttext(3)"), customIconAlias(name));
    setCaption(QStringLiteral("TTitleA_Text"), title);
    setCaption(QStringLiteral("TTitleA_TextShadow(0)"), title);
}

QString PreviewScenes::customIconAlias(const QString &label)
{
    // Example: "Palomir" gives "Alias: PALOMI~1.PLM"; a label shorter than six characters is taken
    // whole.
    return QStringLiteral("Alias: ") + label.trimmed().left(6).toUpper() + QStringLiteral("~1.PLM");
}

void PreviewScenes::setGameIcon(const QImage &icon)
{
    for (const std::unique_ptr<Scene> &scene : m_scenes) {
        scene->setPicture(QStringLiteral("imgIconeJeu(0)"), icon);
        scene->setPicture(QStringLiteral("imgIconeJeu(1)"), icon);
    }
}

void PreviewScenes::showCopy(const QString &element, int item, WindowMask windows, const QImage &picture)
{
    // An empty mask addresses a compositor buffer instead of scene elements; a name that no buffer
    // has is skipped.
    if (windows == 0) {
        if (const std::optional<Compositor::Buffer> buffer = Compositor::bufferNamed(element))
            m_compositor->putIntoBuffer(*buffer, picture);
        return;
    }
    const QString name = item < 0 ? element : QStringLiteral("%1(%2)").arg(element).arg(item);
    for (int w = 0; w < kSceneWindowCount; ++w) {
        if (windows & maskOf(SceneWindow(w)))
            m_scenes[std::size_t(w)]->setPicture(name, picture);
    }
}

void PreviewScenes::showSkin()
{
    for (int i = 0; i < SkinModel::componentCount(); ++i)
        m_compositor->copyComponent(i);
    m_compositor->RefreshPreviewPictures();
    m_compositor->ComposeFileWindow();
}

} // namespace preview
