#include "gui/CommandsIconsPage.h"

#include "editors/EditHistory.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "gui/CanvasView.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/DisabledWhile.h"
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
    bindCanvases();

    const CommandsIconsWindow::CommandsPage &commands = m_window.commandsPage();
    const CommandsIconsWindow::IconsPage &icons = m_window.iconsPage();
    const auto onClick = [this](QPushButton *button, auto reaction) {
        connect(button, &QPushButton::clicked, this, reaction);
    };
    onClick(commands.importCommandsButton, [this] { importCommands(); });
    onClick(icons.importIconsButton, [this] { importIcons(); });
    onClick(commands.element.importButton, [this] { importElement(ElementKind::Command, elementFrame(ElementKind::Command).list->currentText()); });
    onClick(icons.element.importButton, [this] { importElement(ElementKind::Icon, elementFrame(ElementKind::Icon).list->currentText()); });
    onClick(commands.element.exportButton, [this] { exportElement(ElementKind::Command); });
    onClick(icons.element.exportButton, [this] { exportElement(ElementKind::Icon); });

    // A pick is the user's choice of an entry; a rebuild of the list is none.
    QComboBox *commandsList = commands.commandsList;
    connect(commandsList, &QComboBox::activated, this,
            [this, commandsList](int index) { pickCommands(commandsList->itemText(index)); });
    for (const CommandsIconsWindow::IconList &icon : icons.lists) {
        QComboBox *list = icon.list;
        connect(list, &QComboBox::activated, this,
                [this, list, type = icon.type](int index) { pickIcon(type, list->itemText(index)); });
    }

    QRadioButton *large = commands.largeBar;
    QRadioButton *small = commands.smallBar;
    connect(large, &QRadioButton::clicked, this, [this] { setProgressBarSize(editors::ProgressBarSize::Large); });
    connect(small, &QRadioButton::clicked, this, [this] { setProgressBarSize(editors::ProgressBarSize::Small); });
    // A loaded skin may choose the size too.
    connect(&m_context.model, &SkinModel::progressBarWidthChanged, this, [large, small](int width) {
        (width == skin::kProgressSmallWidth ? small : large)->setChecked(true);
    });
}

void CommandsIconsPage::bindCanvases()
{
    for (const CommandsIconsWindow::ElementCanvas &canvas : m_window.canvases()) {
        canvas.view->bind(m_context.model, canvas.component);
        const ElementKind kind = canvas.kind;
        QString name = editors::componentName(canvas.component);
        if (kind == ElementKind::Icon)
            name = name.mid(int(skin::kIconFolder.size()) + 1);
        connect(canvas.view, &CanvasView::fileDropped, this,
                [this, kind, name](const QString &file) { importElement(kind, name, file); });
    }
}

QString CommandsIconsPage::text(const char *key) const
{
    return m_context.texts.text(QString::fromLatin1(key));
}

const CommandsIconsWindow::ElementFrame &CommandsIconsPage::elementFrame(ElementKind kind) const
{
    return kind == ElementKind::Command ? m_window.commandsPage().element : m_window.iconsPage().element;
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
    const QString name = elementFrame(kind).list->currentText();
    if (!knownName(kind, name))
        return;
    const DisabledWhile disabled(&m_window);
    const std::optional<QString> chosen = m_context.services.saveFileDialog(
        QStringLiteral("Tessaly QBY1: "), name + QStringLiteral(".bmp"),
        elementFrame(kind).exportButton->text() + QStringLiteral(" (*.bmp) |*.bmp"));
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
