/*
 * Refills the windows' drop-down lists through the ListsView interface. It fills the twenty-two
 * collection lists from the skin entries of the collection folder first, then the language,
 * console colour and game icon lists from their DATA folders. Each list is cleared and given its
 * placeholder before anything is appended. When a listing fails, the Error Detected box names the
 * step under way through `step`, except for the collection part, which shows its own box.
 */
#include "app/RebuildLists.h"

#include "app/ErrorDetected.h"
#include "library/FolderListing.h"

namespace library {

namespace {

// The language list's prompt is not an interface text: it reads the same in every language.
const QString kLanguagePrompt = QStringLiteral("Select your language:");

} // namespace

bool RebuildCollectionLists(const AppState &state, const InterfaceTexts &texts, Services &services, ListsView &view)
{
    for (const ListRef &list : kCollectionLists)
        view.clear(list);
    // The CMD07 prompt goes to every collection list except index 0, the collection list itself,
    // which gets no placeholder.
    const QString componentPrompt = texts.text(QStringLiteral("CMD07"));
    for (size_t i = 1; i < kCollectionLists.size(); ++i)
        view.setPlaceholder(kCollectionLists[i], componentPrompt);

    // The folder is read once and its names go to every list at once.
    folderlisting::Listing skins = folderlisting::entries(state.CollectionFolder);
    // Names that isSkinEntry rejects are dropped once here, so none of the lists ever sees them.
    skins.names.removeIf([](const QString &name) { return !folderlisting::isSkinEntry(name); });
    // The names are appended before `skins.ok` is checked, so a listing that failed part-way still
    // leaves what it returned in every list.
    for (const ListRef &list : kCollectionLists)
        view.append(list, skins.names);
    if (!skins.ok) {
        ShowErrorDetected(services, QStringLiteral("Création de la liste des dossiers des Skins"));
        return false;
    }
    return true;
}

bool RebuildLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                  Services &services, ListsView &view)
{
    QString step = QStringLiteral("Initialisation des listes de la collection");
    view.clear(kLanguageList);
    view.clear(kConsoleColourList);
    view.clear(kGameIconList);
    view.setPlaceholder(kLanguageList, kLanguagePrompt);
    view.setPlaceholder(kConsoleColourList, texts.text(QStringLiteral("CMD54")));
    view.setPlaceholder(kGameIconList, texts.text(QStringLiteral("CMD86")));

    // `step` is captured by reference, so the box shows the text assigned just before the failing
    // listing, not the one held when the lambda was made.
    const auto fail = [&] {
        ShowErrorDetected(services, step);
        return false;
    };

    // On failure RebuildCollectionLists has already shown its own box, so this returns without a
    // second one.
    if (!RebuildCollectionLists(state, texts, services, view))
        return false;

    step = QStringLiteral("Création de la liste des langages");
    // The language list stays disabled after a failed listing; it is enabled again only at the end
    // of this step.
    view.setEnabled(kLanguageList, false);
    folderlisting::Listing languages = folderlisting::files(paths.languageFolder(), QStringLiteral(".ini"));
    // The extension is stripped for display, so "English.ini" is listed as "English".
    for (QString &name : languages.names)
        name = folderlisting::withoutExtension(name, QStringLiteral(".ini"));
    view.append(kLanguageList, languages.names);
    if (!languages.ok)
        return fail();
    view.setEnabled(kLanguageList, true);

    step = QStringLiteral("Création de la liste des couleurs DS");
    folderlisting::Listing colours = folderlisting::files(paths.consoleColoursFolder(), QStringLiteral(".jpg"));
    for (QString &name : colours.names)
        name = folderlisting::withoutExtension(name, QStringLiteral(".jpg"));
    view.append(kConsoleColourList, colours.names);
    if (!colours.ok)
        return fail();
    view.setEnabled(kConsoleColourList, true);

    step = QStringLiteral("Création de la liste des icônes pour les aperçus");
    view.setEnabled(kGameIconList, false);
    // Unlike the two lists above, icon names keep their extensions.
    const folderlisting::Listing icons = folderlisting::files(paths.gameIconsFolder());
    view.append(kGameIconList, icons.names);
    if (!icons.ok)
        return fail();
    view.setEnabled(kGameIconList, true);
    return true;
}

} // namespace library
