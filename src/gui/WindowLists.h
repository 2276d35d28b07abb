#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class AppPaths;
struct AppState;
class InterfaceTexts;
class QWidget;
class Services;

// Every list fed from DATA and the collection, in whichever window it stands. What each list
// was last given is kept, so that a window made later shows its lists as if it had been there.
class WindowLists
{
public:
    // A drop-down or list box that a rebuild fills, and the window that holds it. The rebuild
    // names its lists by the window's and the control's names.
    struct List {
        const QWidget *window = nullptr;
        QWidget *control = nullptr;
    };

    WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts, Services &services,
                std::vector<List> lists);

    // Clears and refills them all; false when a listing failed (its box was shown).
    bool rebuild();
    // The collection lists alone, from the current collection folder.
    bool rebuildCollection();
    // Lists of a window made after a rebuild: they get what the rebuilds gave them, and every
    // later rebuild fills them too.
    void attach(const std::vector<List> &lists);

    // What a rebuild last wrote to one list.
    struct Content {
        QStringList entries;
        QString placeholder;
        bool hasPlaceholder = false;
        bool enabled = true;
    };

private:
    const AppPaths &m_paths;
    const AppState &m_state;
    const InterfaceTexts &m_texts;
    Services &m_services;
    // The controls by "window/control" name.
    QHash<QString, QWidget *> m_index;
    // By the same name, also for lists whose window is not made yet.
    QHash<QString, Content> m_contents;
};
