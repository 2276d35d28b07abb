/*
 * Turns the model's componentChanged announcements into an EditReport's component list for as long
 * as a ChangeRecorder lives. It also maps component indices to their file names and back through
 * skin::kComponents.
 */
#include "editors/EditReport.h"

#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

namespace editors {

ChangeRecorder::ChangeRecorder(SkinModel &model, EditReport &report)
{
    // The lambda holds the report by reference, so the recorder must not outlive it. A component
    // announced twice is listed once, in the order first announced.
    m_connection = QObject::connect(&model, &SkinModel::componentChanged, [&report](int index) {
        if (!report.changed(index))
            report.components.push_back(index);
    });
}

ChangeRecorder::~ChangeRecorder()
{
    QObject::disconnect(m_connection);
}

QString componentFile(int component)
{
    if (component < 0 || component >= int(skin::kComponents.size()))
        return {};
    const std::string_view file = skin::kComponents[std::size_t(component)].file;
    return QString::fromLatin1(file.data(), qsizetype(file.size()));
}

QString componentName(int component)
{
    QString name = componentFile(component);
    // Drops the four characters of the extension. An index out of range gives an empty file, and
    // so an empty name.
    name.chop(4); // ".bmp"
    return name;
}

int componentNamed(const QString &name)
{
    for (int i = 0; i < int(skin::kComponents.size()); ++i) {
        if (componentName(i) == name)
            return i;
    }
    return -1;
}

} // namespace editors
