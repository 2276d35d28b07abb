#pragma once

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"

#include <array>
#include <string_view>

// The lists fed from the DATA folders and the collection, and the routine that refills them.
namespace library {

struct ListRef {
    std::string_view window;
    std::string_view control;
};

// The collection list, then the twenty lists that choose a component from the
// collection, in the order each collection entry is appended to them.
inline constexpr std::array<ListRef, 22> kCollectionLists{{
    {"Lanceur", "CblisteOpenSkin"},
    {"Lanceur", "CbEcranLancement01"},
    {"Lanceur", "CbAudioStartup"},
    {"Lanceur", "CbAudioShutdown"},
    {"Lanceur", "CbBarreMenu"},
    {"Lanceur", "CbEcranFile"},
    {"Lanceur", "CbEcranDesktop"},
    {"Lanceur", "CbClient"},
    {"Lanceur", "CbText"},
    {"LanceurCommandesIcones", "CbCommandes"},
    {"LanceurCommandesIcones", "Cpth"},
    {"LanceurCommandesIcones", "Crph"},
    {"LanceurCommandesIcones", "Cnds"},
    {"LanceurCommandesIcones", "Cgba"},
    {"LanceurCommandesIcones", "Csav"},
    {"LanceurCommandesIcones", "Cunk"},
    {"LanceurCommandesIcones", "Ctxt"},
    {"LanceurCommandesIcones", "Cbmp"},
    {"LanceurCommandesIcones", "Cdpg"},
    {"LanceurCommandesIcones", "Cwav"},
    {"Lanceur", "CbINI"},
    {"LanceurINI", "Cbsunmenu"},
}};

inline constexpr ListRef kLanguageList{"LanceurOptions", "CblisteLangue"};
inline constexpr ListRef kConsoleColourList{"LanceurPhoto", "CbColorDS"};
inline constexpr ListRef kGameIconList{"LanceurOptions", "CbIconCollection"};

// What the rebuild writes to; the windows implement it. A list that does not exist is
// skipped by the implementation.
class ListsView
{
public:
    virtual ~ListsView() = default;
    virtual void clear(ListRef list) = 0;
    // The text a drop-down list shows while nothing is chosen.
    virtual void setPlaceholder(ListRef list, const QString &text) = 0;
    // Adds `entries` at the end of the list, in their order: one call per list and rebuild.
    virtual void append(ListRef list, const QStringList &entries) = 0;
    virtual void setEnabled(ListRef list, bool enabled) = 0;
};

// Clears and refills the collection lists alone, from `state.CollectionFolder`: what a new
// collection folder changes. A listing that fails shows the Error Detected box.
bool RebuildCollectionLists(const AppState &state, const InterfaceTexts &texts, Services &services,
                            ListsView &view);

// Clears and refills every list above. A listing that fails shows the Error Detected box
// with the step under way and ends the rebuild, the lists keeping what they received;
// returns false then. Missing folders give empty lists.
bool RebuildLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                  Services &services, ListsView &view);

} // namespace library
