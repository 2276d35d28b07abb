#pragma once

#include <functional>
#include <string_view>

class AppPaths;
struct AppState;
class InterfaceTexts;
class QWidget;
class Services;

// Every list fed from DATA and the collection, in whichever window it stands.
class WindowLists
{
public:
    // A control of a window by the two names, or null.
    using ControlLookup = std::function<QWidget *(std::string_view window, std::string_view control)>;

    WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts, Services &services,
                ControlLookup lookup);

    // Clears and refills them all; false when a listing failed (its box was shown).
    bool rebuild();
    // The collection lists alone, from the current collection folder.
    bool rebuildCollection();

private:
    const AppPaths &m_paths;
    const AppState &m_state;
    const InterfaceTexts &m_texts;
    Services &m_services;
    ControlLookup m_lookup;
};
