#include "gui/WindowLists.h"

#include "app/RebuildLists.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// The lists as the rebuild writes to them, found by their window's and their own names.
class ListsWriter : public library::ListsView
{
public:
    explicit ListsWriter(const WindowLists::ControlLookup &lookup)
        : m_lookup(lookup)
    {
    }

    void clear(library::ListRef list) override
    {
        if (auto *combo = comboBox(list))
            combo->clear();
        else if (auto *box = listBox(list))
            box->clear();
    }

    void setPlaceholder(library::ListRef list, const QString &text) override
    {
        if (auto *combo = comboBox(list)) {
            combo->setPlaceholderText(text);
            combo->setCurrentIndex(-1);
        }
    }

    void append(library::ListRef list, const QString &entry) override
    {
        if (auto *combo = comboBox(list)) {
            // Adding to a list that shows its prompt keeps the prompt showing.
            const bool prompting = combo->currentIndex() < 0;
            combo->addItem(entry);
            if (prompting)
                combo->setCurrentIndex(-1);
        } else if (auto *box = listBox(list)) {
            box->addItem(entry);
        }
    }

    void setEnabled(library::ListRef list, bool enabled) override
    {
        if (QWidget *w = m_lookup(list.window, list.control))
            w->setEnabled(enabled);
    }

private:
    QComboBox *comboBox(library::ListRef list) const
    {
        return qobject_cast<QComboBox *>(m_lookup(list.window, list.control));
    }
    QListWidget *listBox(library::ListRef list) const
    {
        return qobject_cast<QListWidget *>(m_lookup(list.window, list.control));
    }

    const WindowLists::ControlLookup &m_lookup;
};

} // namespace

WindowLists::WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                         Services &services, ControlLookup lookup)
    : m_paths(paths), m_state(state), m_texts(texts), m_services(services), m_lookup(std::move(lookup))
{
}

bool WindowLists::rebuild()
{
    ListsWriter writer(m_lookup);
    return library::RebuildLists(m_paths, m_state, m_texts, m_services, writer);
}

bool WindowLists::rebuildCollection()
{
    ListsWriter writer(m_lookup);
    return library::RebuildCollectionLists(m_state, m_texts, m_services, writer);
}
