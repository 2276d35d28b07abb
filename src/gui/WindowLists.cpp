#include "gui/WindowLists.h"

#include "app/RebuildLists.h"

#include <QComboBox>
#include <QListWidget>

namespace {

bool named(const QWidget *widget, std::string_view name)
{
    return widget->objectName() == QLatin1String(name.data(), qsizetype(name.size()));
}

// The lists as the rebuild writes to them, told apart by their window's and their own names.
class ListsWriter : public library::ListsView
{
public:
    explicit ListsWriter(const std::vector<WindowLists::List> &lists)
        : m_lists(lists)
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
        if (QWidget *w = control(list))
            w->setEnabled(enabled);
    }

private:
    QWidget *control(library::ListRef list) const
    {
        for (const WindowLists::List &candidate : m_lists) {
            if (named(candidate.window, list.window) && named(candidate.control, list.control))
                return candidate.control;
        }
        return nullptr;
    }
    QComboBox *comboBox(library::ListRef list) const { return qobject_cast<QComboBox *>(control(list)); }
    QListWidget *listBox(library::ListRef list) const { return qobject_cast<QListWidget *>(control(list)); }

    const std::vector<WindowLists::List> &m_lists;
};

} // namespace

WindowLists::WindowLists(const AppPaths &paths, const AppState &state, const InterfaceTexts &texts,
                         Services &services, std::vector<List> lists)
    : m_paths(paths), m_state(state), m_texts(texts), m_services(services), m_lists(std::move(lists))
{
}

bool WindowLists::rebuild()
{
    ListsWriter writer(m_lists);
    return library::RebuildLists(m_paths, m_state, m_texts, m_services, writer);
}

bool WindowLists::rebuildCollection()
{
    ListsWriter writer(m_lists);
    return library::RebuildCollectionLists(m_state, m_texts, m_services, writer);
}
