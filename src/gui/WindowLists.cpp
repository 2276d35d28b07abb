#include "gui/WindowLists.h"

#include "app/RebuildLists.h"

#include <QComboBox>
#include <QListWidget>

namespace {

QString key(std::string_view window, std::string_view control)
{
    return QLatin1String(window.data(), qsizetype(window.size())) + QLatin1Char('/')
        + QLatin1String(control.data(), qsizetype(control.size()));
}

// The lists as the rebuild writes to them, found by their window's and their own names in
// the index made once when the lists were handed over.
class ListsWriter : public library::ListsView
{
public:
    explicit ListsWriter(const QHash<QString, QWidget *> &index)
        : m_index(index)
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

    void append(library::ListRef list, const QStringList &entries) override
    {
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
        if (QWidget *w = control(list))
            w->setEnabled(enabled);
    }

private:
    QWidget *control(library::ListRef list) const { return m_index.value(key(list.window, list.control)); }
    QComboBox *comboBox(library::ListRef list) const { return qobject_cast<QComboBox *>(control(list)); }
    QListWidget *listBox(library::ListRef list) const { return qobject_cast<QListWidget *>(control(list)); }

    const QHash<QString, QWidget *> &m_index;
};

} // namespace

WindowLists::WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                         Services &services, std::vector<List> lists)
    : m_paths(paths), m_state(state), m_texts(texts), m_services(services)
{
    for (const List &list : lists)
        m_index.insert(list.window->objectName() + QLatin1Char('/') + list.control->objectName(), list.control);
}

bool WindowLists::rebuild()
{
    ListsWriter writer(m_index);
    return library::RebuildLists(m_paths, m_state, m_texts, m_services, writer);
}

bool WindowLists::rebuildCollection()
{
    ListsWriter writer(m_index);
    return library::RebuildCollectionLists(m_state, m_texts, m_services, writer);
}
