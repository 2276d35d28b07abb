/*
 * Fills drop-downs and list boxes in several windows from the library's rebuilds, and records what
 * each list was last given. Controls are indexed by a "window/control" name. Each rebuild call
 * hands the library a fresh ListsWriter, which updates a list's record and, when that list is
 * indexed, its control too. attach replays the recorded content to newly made controls.
 */
#include "gui/WindowLists.h"

#include "app/RebuildLists.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Same "window/control" form that the constructor and attach build from object names, so lookups
// match. The views are read as Latin-1, the encoding attach converts back to.
QString key(std::string_view window, std::string_view control)
{
    return QLatin1String(window.data(), qsizetype(window.size())) + QLatin1Char('/')
        + QLatin1String(control.data(), qsizetype(control.size()));
}

// The lists as the rebuild writes to them, found by their window's and their own names in
// the index made once when the lists were handed over; what each gets is also kept.
class ListsWriter : public library::ListsView
{
public:
    ListsWriter(const QHash<QString, QWidget *> &index, QHash<QString, WindowLists::Content> &contents)
        : m_index(index), m_contents(contents)
    {
    }

    void clear(library::ListRef list) override
    {
        // operator[] makes a default record for a list never written before, so a list whose
        // window does not exist yet is still recorded.
        m_contents[key(list.window, list.control)].entries.clear();
        // A control of neither kind keeps only its record.
        if (auto *combo = comboBox(list))
            combo->clear();
        else if (auto *box = listBox(list))
            box->clear();
    }

    void setPlaceholder(library::ListRef list, const QString &text) override
    {
        WindowLists::Content &content = m_contents[key(list.window, list.control)];
        content.placeholder = text;
        content.hasPlaceholder = true;
        if (auto *combo = comboBox(list)) {
            combo->setPlaceholderText(text);
            // Index -1 shows the placeholder instead of the first entry; a list box only gets the
            // record.
            combo->setCurrentIndex(-1);
        }
    }

    void append(library::ListRef list, const QStringList &entries) override
    {
        m_contents[key(list.window, list.control)].entries += entries;
        if (auto *combo = comboBox(list)) {
            // Adding to a list that shows its prompt keeps the prompt showing.
            const bool prompting = combo->currentIndex() < 0;
            combo->insertItems(combo->count(), entries);
            if (prompting)
                combo->setCurrentIndex(-1);
        } else if (auto *box = listBox(list)) {
            box->addItems(entries);
        }
    }

    void setEnabled(library::ListRef list, bool enabled) override
    {
        m_contents[key(list.window, list.control)].enabled = enabled;
        if (QWidget *w = control(list))
            w->setEnabled(enabled);
    }

private:
    // This is null for an unindexed list, and qobject_cast of null is null, so the write then
    // reaches only the record.
    QWidget *control(library::ListRef list) const { return m_index.value(key(list.window, list.control)); }
    QComboBox *comboBox(library::ListRef list) const { return qobject_cast<QComboBox *>(control(list)); }
    QListWidget *listBox(library::ListRef list) const { return qobject_cast<QListWidget *>(control(list)); }

    // Both are held by reference, so a writer must not outlive these hashes; each call makes its
    // own.
    const QHash<QString, QWidget *> &m_index;
    QHash<QString, WindowLists::Content> &m_contents;
};

} // namespace

WindowLists::WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                         Services &services, std::vector<List> lists)
    : m_paths(paths), m_state(state), m_texts(texts), m_services(services)
{
    for (const List &list : lists)
        m_index.insert(list.window->objectName() + QLatin1Char('/') + list.control->objectName(), list.control);
}

void WindowLists::attach(const std::vector<List> &lists)
{
    QHash<QString, QWidget *> added;
    for (const List &list : lists)
        added.insert(list.window->objectName() + QLatin1Char('/') + list.control->objectName(), list.control);
    // The same writes as a rebuild's, in its order, to the new lists alone.
    QHash<QString, Content> scratch;
    ListsWriter writer(added, scratch);
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        // The control is indexed even when no record exists, so later rebuilds still reach it.
        m_index.insert(it.key(), it.value());
        const auto kept = m_contents.constFind(it.key());
        if (kept == m_contents.cend())
            continue;
        const QString name = it.key();
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        // For example, "Main/skins" gives "Main" and "skins". These byte arrays must outlive ref,
        // whose views point into them.
        const QByteArray window = name.first(slash).toLatin1(), control = name.sliced(slash + 1).toLatin1();
        const library::ListRef ref{std::string_view(window.constData(), std::size_t(window.size())),
                                   std::string_view(control.constData(), std::size_t(control.size()))};
        writer.clear(ref);
        // The placeholder comes before the entries because append keeps a combo at index -1, so
        // the prompt still shows afterwards.
        if (kept->hasPlaceholder)
            writer.setPlaceholder(ref, kept->placeholder);
        writer.append(ref, kept->entries);
        writer.setEnabled(ref, kept->enabled);
    }
}

bool WindowLists::rebuild()
{
    ListsWriter writer(m_index, m_contents);
    return library::RebuildLists(m_paths, m_state, m_texts, m_services, writer);
}

bool WindowLists::rebuildCollection()
{
    ListsWriter writer(m_index, m_contents);
    return library::RebuildCollectionLists(m_state, m_texts, m_services, writer);
}
