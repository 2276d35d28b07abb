#pragma once

// Header-only on purpose: every test compiles the support sources, and only the tst_gui_*
// suites link palomir_gui.
#include "gui/AppFrame.h"
#include "gui/MainWindow.h"
#include "platform/ScriptedServices.h"
#include "platform/TextFile.h"
#include "support/TestData.h"

#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace guitest {

// Presses a window's shortcut as the keyboard would; false when it has none for `keys`.
inline bool press(QWidget *window, const QKeySequence &keys)
{
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (shortcut->key() == keys && shortcut->isEnabled()) {
            emit shortcut->activated();
            return true;
        }
    }
    return false;
}

// Notes, for every box, whether the main window was on screen and whether it took input.
class WatchingServices : public ScriptedServices
{
public:
    QWidget *mainWindow = nullptr;
    QList<bool> mainVisibleAtBox;
    QList<bool> mainEnabledAtBox;

    Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) override
    {
        mainVisibleAtBox.append(mainWindow && mainWindow->isVisible());
        mainEnabledAtBox.append(mainWindow && mainWindow->isEnabled());
        return ScriptedServices::message(title, text, buttons, icon);
    }
};

// The program installed in a temporary folder with a copy of DATA, run on scripted services.
// A suite calls makeProgram() from init(), start() when it wants the windows, and
// closeApp() from cleanup().
class GuiFixture
{
protected:
    QString program() const { return m_dir->path() + "/program/"; }
    QString data() const { return program() + "DATA/"; }
    QString collection() const { return data() + "Collection/"; }

    void makeProgram()
    {
        m_services = std::make_unique<WatchingServices>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The program's own settings go to the test's folder, never the user's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path() + "/settings");
        QVERIFY(testdata::copyTree(testdata::sourceData() + "/", data()));
        // The shipped options name no language (the system's is taken); the suites read French.
        QStringList options = textfile::readLines(data() + "Options.ini").value_or(QStringList());
        QVERIFY(!options.isEmpty() && options.first() == QLatin1String("Language="));
        options.first() = QStringLiteral("Language=Francais");
        QVERIFY(textfile::writeLines(data() + "Options.ini", options));
    }

    // Runs the start-up, which must raise no box; the main window is shown.
    void start()
    {
        m_frame = std::make_unique<AppFrame>(AppPaths(program()), *m_services);
        m_services->mainWindow = m_frame->mainWindow();
        m_frame->setExitHandler([] { QFAIL("the program ended"); });
        QVERIFY(m_frame->runStartup());
        QVERIFY(m_services->messages.isEmpty());
    }

    void closeApp()
    {
        m_frame.reset();
        m_services.reset();
        m_dir.reset();
    }

    // A control of the main window, or null.
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return m_frame->mainWindow()->findChild<T *>(QLatin1String(name));
    }
    // A control the suite relies on: without it nothing further can be checked.
    template <typename T = QWidget>
    T *find(const char *name) const
    {
        T *found = control<T>(name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WatchingServices> m_services;
    std::unique_ptr<AppFrame> m_frame;
};

} // namespace guitest
