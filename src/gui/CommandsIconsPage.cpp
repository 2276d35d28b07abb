#include "gui/CommandsIconsPage.h"

#include "editors/EditHistory.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "gui/CanvasView.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/DisabledWhile.h"
#include "gui/TabControl.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

using editors::ElementKind;

namespace {

// "ADD.bmp", "ico/nds.bmp": the file an element import replaces.
QString elementFile(editors::ElementKind kind, const QString &name)
{
    const int component = editors::elementIndex(kind, name);
    return component < 0 ? name : editors::componentFile(component);
}

struct CanvasPlace {
    std::string_view control; // as in skin::kComponents
    int page;
    QPoint at;
};

// Where each canvas stands on its page.
constexpr CanvasPlace kCanvasPlaces[] = {
    {"imgadd", 0, {480, 72}},      {"imgcopy", 0, {512, 72}},      {"imgdel", 0, {480, 96}},
    {"imgchange", 0, {512, 96}},   {"imgload", 0, {480, 120}},     {"imgdefault", 0, {512, 120}},
    {"imgok", 0, {480, 144}},      {"imgsetpatch", 0, {512, 144}}, {"imgsave", 0, {480, 168}},
    {"imgmulitsv", 0, {512, 168}}, {"imgwait", 0, {480, 192}},     {"imgsdspeed", 0, {480, 216}},
    {"imgprgbard", 0, {480, 248}}, {"imgprgbara", 0, {480, 272}},  {"imgtitlea", 0, {480, 296}},
    {"imgtitled", 0, {480, 320}},  {"imgminiBtn", 0, {672, 72}},   {"imgnoclose", 0, {688, 72}},
    {"imgclosebtn", 0, {704, 72}}, {"imguncheck", 0, {672, 96}},   {"imgcheck", 0, {688, 96}},
    {"imgsb_part", 0, {728, 72}},  {"imgsb_body", 0, {728, 88}},   {"imgsb_bg", 0, {728, 104}},
    {"imgpth", 1, {24, 72}},       {"imgnds", 1, {24, 128}},       {"imgsav", 1, {24, 184}},
    {"imgtxt", 1, {24, 240}},      {"imgdpg", 1, {24, 296}},       {"imgrph", 1, {360, 72}},
    {"imggba", 1, {360, 128}},     {"imgunk", 1, {360, 184}},      {"imgbmp", 1, {360, 240}},
    {"imgwav", 1, {360, 296}},
};

constexpr const char *kIconTypes[] = {"bmp", "dpg", "gba", "nds", "pth", "rph", "sav", "txt", "unk", "wav"};

QString asFolder(QString path)
{
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

CommandsIconsPage::CommandsIconsPage(const EditorContext &context, CommandsIconsWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    placeCanvases();

    const auto onClick = [this](const char *name, auto reaction) {
        if (auto *b = m_window.findChild<QPushButton *>(QLatin1String(name)))
            connect(b, &QPushButton::clicked, this, reaction);
    };
    onClick("cmdimportimage01", [this] { importCommands(); });
    onClick("cmdimportimage02", [this] { importIcons(); });
    onClick("CmdElement01", [this] { importElement(ElementKind::Command, elementList(ElementKind::Command)->currentText()); });
    onClick("CmdElement01b", [this] { importElement(ElementKind::Icon, elementList(ElementKind::Icon)->currentText()); });
    onClick("CmdElement02", [this] { exportElement(ElementKind::Command); });
    onClick("CmdElement02b", [this] { exportElement(ElementKind::Icon); });

    // A pick is the user's choice of an entry; a rebuild of the list is none.
    if (auto *commands = m_window.findChild<QComboBox *>(QStringLiteral("CbCommandes"))) {
        connect(commands, &QComboBox::activated, this,
                [this, commands](int index) { pickCommands(commands->itemText(index)); });
    }
    for (const char *type : kIconTypes) {
        auto *list = m_window.findChild<QComboBox *>(QStringLiteral("C") + QLatin1String(type));
        if (!list)
            continue;
        connect(list, &QComboBox::activated, this,
                [this, list, type](int index) { pickIcon(QLatin1String(type), list->itemText(index)); });
    }

    auto *large = m_window.findChild<QRadioButton *>(QStringLiteral("OptCmd02"));
    auto *small = m_window.findChild<QRadioButton *>(QStringLiteral("OptCmd01"));
    if (large && small) {
        connect(large, &QRadioButton::clicked, this, [this] { setProgressBarSize(editors::ProgressBarSize::Large); });
        connect(small, &QRadioButton::clicked, this, [this] { setProgressBarSize(editors::ProgressBarSize::Small); });
        // A loaded skin may choose the size too.
        connect(&m_context.model, &SkinModel::progressBarWidthChanged, this, [large, small](int width) {
            (width == skin::kProgressSmallWidth ? small : large)->setChecked(true);
        });
    }
}

void CommandsIconsPage::placeCanvases()
{
    for (const CanvasPlace &place : kCanvasPlaces) {
        int component = -1;
        for (int i = 0; i < SkinModel::componentCount(); ++i) {
            if (skin::kComponents[std::size_t(i)].control == place.control)
                component = i;
        }
        Q_ASSERT(component >= 0);
        auto *view = new CanvasView(m_window.tabs()->surface(place.page), place.control.data(), place.at,
                                    m_context.model.canvas(component).image().size());
        view->bind(m_context.model, component);
        const ElementKind kind = place.page == CommandsIconsWindow::kCommandsPage ? ElementKind::Command : ElementKind::Icon;
        QString name = editors::componentName(component);
        if (kind == ElementKind::Icon)
            name = name.mid(int(skin::kIconFolder.size()) + 1);
        connect(view, &CanvasView::fileDropped, this,
                [this, kind, name](const QString &file) { importElement(kind, name, file); });
    }
}

QString CommandsIconsPage::text(const char *key) const
{
    return m_context.texts.text(QString::fromLatin1(key));
}

QComboBox *CommandsIconsPage::elementList(ElementKind kind) const
{
    return m_window.findChild<QComboBox *>(kind == ElementKind::Command ? QStringLiteral("CbElement01")
                                                                          : QStringLiteral("CbElement01b"));
}

void CommandsIconsPage::showCopies(const std::vector<int> &components)
{
    for (int component : components)
        m_context.scenes.copyComponent(component);
}

bool CommandsIconsPage::knownName(ElementKind kind, const QString &name)
{
    if (editors::elementIndex(kind, name) >= 0)
        return true;
    QStringList lines;
    if (!name.isEmpty())
        lines << QStringLiteral("Picture not found :") + name;
    lines << text("Code09001") << editors::elementNames(kind).join(QStringLiteral(", "));
    m_context.services.notify(QStringLiteral("Palomir: Error"), lines.join(QLatin1Char('\n')));
    return false;
}

QString CommandsIconsPage::stepName(const char *key, std::initializer_list<QString> subjects) const
{
    return editors::stepName(m_context.texts, key, subjects);
}

void CommandsIconsPage::pickCommands(const QString &name)
{
    if (name.isEmpty())
        return;
    const DisabledWhile disabled(&m_window);
    const QString folder = asFolder(m_context.state.CollectionFolder) + name + QLatin1Char('/');
    showCopies(m_context.history.record(stepName("CMDPasCommandes", {name}), [&] { return editors::loadCommands(m_context.model, folder, m_context.paths.defaultFolder()); }));
}

void CommandsIconsPage::importCommands()
{
    const std::optional<QString> chosen = m_context.services.openFileDialog(
        QStringLiteral("Palomir QBX1: ") + text("Code01024"), QString(), text("Code01025") + QStringLiteral(" (*.bmp)|*.bmp"));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    const QString folder = editors::folderOfFile(*chosen);
    showCopies(m_context.history.record(stepName("CMDPasCommandes", {QDir(folder).dirName()}), [&] { return editors::loadCommands(m_context.model, folder, m_context.paths.defaultFolder()); }));
}

void CommandsIconsPage::importIcons()
{
    const std::optional<QString> chosen =
        m_context.services.openFileDialog(QStringLiteral("Palomir QBX1: ") + text("Code01024"), QString(),
                                          text("Code01025") + QStringLiteral(" (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png"));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    const QString folder = editors::iconFolderOfFile(*chosen);
    m_context.history.record(stepName("CMDPasIcones", {QDir(folder).dirName()}), [&] { return editors::loadIcons(m_context.model, folder, m_context.paths.defaultFolder()); });
}

void CommandsIconsPage::pickIcon(const QString &type, const QString &name)
{
    if (name.isEmpty())
        return;
    const QString folder = asFolder(m_context.state.CollectionFolder) + name + QLatin1Char('/');
    m_context.history.record(stepName("CMDPasIcone", {type, name}), [&] { return editors::pickIcon(m_context.model, type, folder, m_context.paths.defaultFolder()); });
}

void CommandsIconsPage::importElement(ElementKind kind, const QString &name, const QString &file)
{
    if (!knownName(kind, name))
        return;
    QString path = file;
    if (path.isEmpty()) {
        const std::optional<QString> chosen = m_context.services.openFileDialog(
            QStringLiteral("Palomir QBX1: ") + text("Code01024"), name,
            text("Code01025") + QStringLiteral(" (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png"));
        if (!chosen)
            return;
        path = QDir::fromNativeSeparators(*chosen);
    }
    const DisabledWhile disabled(&m_window);
    const editors::ElementImport result =
        m_context.history.record(stepName("CMDPasImporter", {elementFile(kind, name)}), [&] { return editors::importElement(m_context.model, kind, name, path, m_context.paths.defaultFolder()); });
    if (result.error == editors::ElementError::Unreadable) {
        m_context.services.notify(QStringLiteral("Palomir: Error"),
                                  text("Code09003") + QStringLiteral(" :\n") + QDir::toNativeSeparators(path));
        return;
    }
    // Only commands have pictures in the scenes that follow at once.
    if (kind == ElementKind::Command)
        showCopies(result.changed);
}

void CommandsIconsPage::exportElement(ElementKind kind)
{
    const QString name = elementList(kind)->currentText();
    if (!knownName(kind, name))
        return;
    const DisabledWhile disabled(&m_window);
    auto *command = m_window.findChild<QPushButton *>(kind == ElementKind::Command ? QStringLiteral("CmdElement02")
                                                                                     : QStringLiteral("CmdElement02b"));
    const std::optional<QString> chosen = m_context.services.saveFileDialog(
        QStringLiteral("Tessaly QBY1: "), name + QStringLiteral(".bmp"),
        (command ? command->text() : text("CMD85")) + QStringLiteral(" (*.bmp) |*.bmp"));
    if (!chosen)
        return;
    const QString path = QDir::fromNativeSeparators(*chosen);
    // The dialog does not ask; replacing a file the user has is asked here.
    if (QFileInfo::exists(path)
        && !m_context.services.ask(QStringLiteral("Palomir: ") + text("Code01030"),
                                   text("Code09002") + QLatin1Char('\n') + QDir::toNativeSeparators(path)))
        return;
    const editors::ElementExport result = editors::exportElement(m_context.model, kind, name, path);
    if (!result.written.ok) {
        m_context.services.notify(QStringLiteral("Palomir: ") + text("Code01030"),
                                  text("Code01011") + QStringLiteral(" :\n") + QDir::toNativeSeparators(path));
        return;
    }
    m_context.services.notify(QStringLiteral("Palomir: ") + text("Code01030"), text("Code01057"));
}

void CommandsIconsPage::setProgressBarSize(editors::ProgressBarSize size)
{
    m_context.history.record(stepName("CMDPasBarre"), [&] { return editors::setProgressBarSize(m_context.model, size); });
}
