#pragma once

#include "editors/CommandsIcons.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/EditorContext.h"

#include <QObject>

// The commands and icons window's reactions: the 24 commands and the ten icons from the
// collection, a folder or a file, the export of one, the progress-bar width. Each action is
// one call of the edit session; the window is disabled while it runs.
class CommandsIconsPage : public QObject
{
    Q_OBJECT
public:
    CommandsIconsPage(const EditorContext &context, CommandsIconsWindow &window, QObject *parent = nullptr);

    // CbCommandes: all 24 commands from the collection skin `name`.
    void pickCommands(const QString &name);
    // cmdimportimage01: all 24 from the folder of a chosen file.
    void importCommands();
    // cmdimportimage02: all ten icons from the folder of a chosen file (or its ico folder).
    void importIcons();
    // A list C + type: that icon from the collection skin `name`.
    void pickIcon(const QString &type, const QString &name);
    // CmdElement01/CmdElement01b (or a file dropped on a canvas): one element from a file;
    // with an empty `file`, the file dialog asks for it.
    void importElement(editors::ElementKind kind, const QString &name, const QString &file = QString());
    // CmdElement02/CmdElement02b.
    void exportElement(editors::ElementKind kind);
    // OptCmd01/OptCmd02.
    void setProgressBarSize(editors::ProgressBarSize size);

private:
    void bindCanvases();
    // The list's name is checked before any dialog: an unknown one is told, with the names.
    bool knownName(editors::ElementKind kind, const QString &name);
    QString text(const char *key) const;
    const CommandsIconsWindow::ElementFrame &elementFrame(editors::ElementKind kind) const;

    EditorContext m_context;
    CommandsIconsWindow &m_window;
};
