#pragma once

#include <QHash>
#include <QString>

#include <vector>

class AppPaths;
struct AppState;
class InterfaceTexts;
class QWidget;
class Services;

// Every list fed from DATA and the collection, in whichever window it stands.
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

private:
    const AppPaths &m_paths;
    const AppState &m_state;
    const InterfaceTexts &m_texts;
    Services &m_services;
    // The controls by "window/control" name.
    QHash<QString, QWidget *> m_index;
};
