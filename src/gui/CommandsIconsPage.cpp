/*
 * Connects the commands-and-icons window's buttons, lists, radio buttons and canvases to the edit
 * session, so each user action becomes a call on the session or, for exports, on the model. The
 * constructor binds the canvases first, then routes clicks and list activations to the import,
 * export and pick methods. It also keeps the pick lists and the progress-bar radio buttons in step
 * with undo/redo reports and with the model. Element imports and exports check the typed name with
 * knownName before any dialog opens. The loads, imports and exports run inside a DisabledWhile on
 * the window; icon picks and size changes do not.
 */
#include "gui/CommandsIconsPage.h"

#include "i18n/DialogTitle.h"
#include "editors/EditSession.h"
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

CommandsIconsPage::CommandsIconsPage(const EditorContext &context, CommandsIconsWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    // Each canvas is bound to its model component, and its file drops are routed to importElement,
    // before any other control is wired.
    bindCanvases();

    const CommandsIconsWindow::CommandsPage &commands = m_window.commandsPage();
    const CommandsIconsWindow::IconsPage &icons = m_window.iconsPage();
    // A list whose pick an undo or a redo changed no longer says what the document holds.
    connect(&m_context.session, &editors::EditSession::stepApplied, this, [this](const editors::EditReport &report) {
        // report.components holds component indices; every changed component of kind Command
        // clears the one commands list, so several such changes just repeat the same clear.
        for (const int component : report.components) {
            if (skin::kComponents[std::size_t(component)].kind == skin::ComponentKind::Command)
                m_window.commandsPage().commandsList->setCurrentIndex(-1);
        }
        // Each icon list is checked against its own element index, so only the lists whose icon
        // changed lose their pick.
        for (const CommandsIconsWindow::IconList &icon : m_window.iconsPage().lists) {
            if (report.changed(editors::elementIndex(ElementKind::Icon, icon.type)))
                icon.list->setCurrentIndex(-1);
        }
    });
    // Connects a button's clicked signal with this page as the context object, so the connection
    // goes away when the page is destroyed.
    const auto onClick = [this](QPushButton *button, auto reaction) {
        connect(button, &QPushButton::clicked, this, reaction);
    };
    onClick(commands.importCommandsButton, [this] { importCommands(); });
    onClick(icons.importIconsButton, [this] { importIcons(); });
    // The name is the editable list's current text at click time, so a typed name that is not in
    // the list still reaches knownName and is rejected there.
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
        // The icon type is captured by value, so each list's lambda keeps its own type after the
        // loop moves on.
        connect(list, &QComboBox::activated, this,
                [this, list, type = icon.type](int index) { pickIcon(type, list->itemText(index)); });
    }

    QRadioButton *large = commands.largeBar;
    QRadioButton *small = commands.smallBar;
    // The radio buttons only ask the session for a size; their checked state is set back from the
    // model's progressBarWidthChanged signal.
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
        // Icon component names carry the icon folder and one separator in front; mid drops both,
        // so if the folder name is k characters long, the first k+1 characters go.
        if (kind == ElementKind::Icon)
            name = name.mid(int(skin::kIconFolder.size()) + 1);
        // kind and name are captured per canvas, so a drop imports that canvas's own element
        // without reading the list.
        connect(canvas.view, &CanvasView::fileDropped, this,
                [this, kind, name](const QString &file) { importElement(kind, name, file); });
    }
}

QString CommandsIconsPage::text(const char *key) const
{
    return m_context.texts.text(QString::fromLatin1(key));
}

// Both pages hold an ElementFrame; any kind other than Command selects the icons page's one.
const CommandsIconsWindow::ElementFrame &CommandsIconsPage::elementFrame(ElementKind kind) const
{
    return kind == ElementKind::Command ? m_window.commandsPage().element : m_window.iconsPage().element;
}

// A name with a non-negative element index passes silently. Otherwise one notice lists the missing
// name (left out when empty), the Code09001 text and every name of that kind joined by commas, and
// the caller must drop the action.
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

void CommandsIconsPage::pickCommands(const QString &name)
{
    // An empty entry is ignored; the window stays disabled until the session call returns, because
    // DisabledWhile lives to the end of the scope.
    if (name.isEmpty())
        return;
    const DisabledWhile disabled(&m_window);
    m_context.session.pickCommands(name);
}

void CommandsIconsPage::importCommands()
{
    const std::optional<QString> chosen = m_context.services.openFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), QString(), text("Code01025") + QStringLiteral(" (*.bmp)|*.bmp"));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    // Only the folder of the chosen file is passed; the session loads the commands from that
    // folder, not from the file itself.
    m_context.session.loadCommands(editors::folderOfFile(*chosen));
}

void CommandsIconsPage::importIcons()
{
    const std::optional<QString> chosen =
        m_context.services.openFileDialog(dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), QString(),
                                          pictureFilter(m_context.texts));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    // iconFolderOfFile maps the chosen file to its folder, unlike importCommands, which uses
    // folderOfFile.
    m_context.session.loadIcons(editors::iconFolderOfFile(*chosen));
}

void CommandsIconsPage::pickIcon(const QString &type, const QString &name)
{
    if (name.isEmpty())
        return;
    // No DisabledWhile here; the session's result goes to tellPick together with the name.
    tellPick(m_context, m_context.session.pickIcon(type, name), name);
}

void CommandsIconsPage::importElement(ElementKind kind, const QString &name, const QString &file)
{
    if (!knownName(kind, name))
        return;
    QString path = file;
    // A canvas drop supplies the file and skips the dialog; a button click passes an empty file,
    // and the dialog then opens on the element's name. Paths from the dialog get forward slashes,
    // while dropped paths are passed as given.
    if (path.isEmpty()) {
        const std::optional<QString> chosen = m_context.services.openFileDialog(
            dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), name,
            pictureFilter(m_context.texts));
        if (!chosen)
            return;
        path = QDir::fromNativeSeparators(*chosen);
    }
    const DisabledWhile disabled(&m_window);
    // The name was checked above: what fails here is the picture.
    tellImport(m_context, m_context.session.importElement(kind, name, path), path);
}

void CommandsIconsPage::exportElement(ElementKind kind)
{
    const QString name = elementFrame(kind).list->currentText();
    if (!knownName(kind, name))
        return;
    // The window is disabled from before the save dialog until the function returns, through the
    // overwrite question and the final notice.
    const DisabledWhile disabled(&m_window);
    const std::optional<QString> chosen = m_context.services.saveFileDialog(
        dialogTitle(TitlePrefix::TessalyQby1), name + QStringLiteral(".bmp"),
        elementFrame(kind).exportButton->text() + QStringLiteral(" (*.bmp) |*.bmp"));
    if (!chosen)
        return;
    const QString path = QDir::fromNativeSeparators(*chosen);
    // The dialog does not ask; replacing a file the user has is asked here.
    if (QFileInfo::exists(path)
        && !m_context.services.ask(dialogTitle(TitlePrefix::Palomir, text("Code01030")),
                                   text("Code09002") + QLatin1Char('\n') + QDir::toNativeSeparators(path)))
        return;
    // The export reads the model directly instead of going through the edit session.
    const editors::ElementExport result = editors::exportElement(m_context.model, kind, name, path);
    // Failure and success each end in exactly one notice; on failure, the path is shown with
    // native separators.
    if (!result.written.ok) {
        m_context.services.notify(dialogTitle(TitlePrefix::Palomir, text("Code01030")),
                                  text("Code01011") + QStringLiteral(" :\n") + QDir::toNativeSeparators(path));
        return;
    }
    m_context.services.notify(dialogTitle(TitlePrefix::Palomir, text("Code01030")), text("Code01057"));
}

void CommandsIconsPage::setProgressBarSize(editors::ProgressBarSize size)
{
    m_context.session.setProgressBarSize(size);
}
