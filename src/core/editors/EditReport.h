#pragma once

#include <QMetaObject>
#include <QString>

#include <algorithm>
#include <vector>

class SkinModel;

namespace editors {

// What one editing operation did to the document. The window's handler reads it to do
// what is its own (composing the file window, handing the bar to the scenes, playing a
// sound); the command line reads `error`.
struct EditReport {
    QString error;               // why the action was refused or ended early; empty on success
    std::vector<int> components; // canvases whose pixels or placement changed, in order
    QString play;                // a sound the player should play now
    int blended = 0;             // partly transparent pixels an import blended over their ground
    QString missing;             // the file a collection pick's skin lacks (nothing changed)

    bool ok() const { return error.isEmpty(); }
    bool changed(int component) const
    {
        return std::find(components.begin(), components.end(), component) != components.end();
    }
};

// Records the components the model announces as changed while it lives.
class ChangeRecorder
{
public:
    ChangeRecorder(SkinModel &model, EditReport &report);
    ~ChangeRecorder();
    ChangeRecorder(const ChangeRecorder &) = delete;
    ChangeRecorder &operator=(const ChangeRecorder &) = delete;

private:
    QMetaObject::Connection m_connection;
};

// A component by the name `check` prints: its file name without ".bmp" ("logo", "c_file",
// "ico/nds", "DEFAUlT"); -1 for any other name.
int componentNamed(const QString &name);
QString componentName(int component);
// Its file in the skin folder ("logo.bmp", "ico/nds.bmp"); empty for no component.
QString componentFile(int component);

} // namespace editors
