#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// Where the program's data lives. Folder paths end with "/".
//
// Two roots: the installed data (the default skin, the console pictures, the game icons,
// read and never written) and the user's data (the options file, the screenshots, the
// collection, the language files: everything the program writes). A portable program,
// whose DATA folder beside the executable exists and is writable, uses that one folder for
// both. An installed one reads <prefix>/share/palomir/DATA and writes to the per-user
// folder, made from the installed data on first start (prepareUserData).
class AppPaths
{
public:
    enum class Root { Installed, User };
    enum class Item { Default, Collection, Language, ConsoleColours, GameIcons, Screenshots, Options };

    struct ItemDef {
        Item item;
        Root root;
        std::string_view name; // inside the root; a folder's ends with "/"
        bool copied;           // copied from the installed data when the user's copy is missing
    };

    // One row per item: which root it comes from, and what first start copies.
    static constexpr std::array<ItemDef, 7> kItems = {{
        {Item::Default, Root::Installed, "Defaut/", false},
        {Item::ConsoleColours, Root::Installed, "DS Colors/", false},
        {Item::GameIcons, Root::Installed, "DS Icons/", false},
        {Item::Options, Root::User, "Options.ini", true},
        {Item::Collection, Root::User, "Collection/", true},
        {Item::Language, Root::User, "Language/", true},
        {Item::Screenshots, Root::User, "ScreenShots/", false},
    }};

    // Portable: DATA beside the program holds everything.
    explicit AppPaths(const QString &programFolder);
    // Installed: read from `installedData`, write to `userData`.
    AppPaths(const QString &programFolder, const QString &installedData, const QString &userData);

    // The rule, for a program in `programFolder`: its DATA folder when that exists and is
    // writable; otherwise `userData` for what is written, over the installed data (a
    // read-only DATA beside the program, or else `installedData`).
    static AppPaths locate(const QString &programFolder, const QString &installedData, const QString &userData);
    // The rule for the running executable; the per-user folder is
    // QStandardPaths::AppDataLocation of the application named "palomir".
    static AppPaths forApplication();
    // Where an installed executable finds the installed data, from its own folder.
    static QString installedDataFor(const QString &programFolder);
    // The name both executables run under, which names the per-user folder.
    static QString applicationName() { return QStringLiteral("palomir"); }

    bool isPortable() const { return m_installed == m_user; }
    QString programFolder() const { return m_program; }
    QString installedDataFolder() const { return m_installed; }
    QString userDataFolder() const { return m_user; }
    QString rootFolder(Root root) const { return root == Root::Installed ? m_installed : m_user; }
    static Root rootOf(Item item);
    QString path(Item item) const;

    QString defaultFolder() const { return path(Item::Default); }
    QString defaultCollectionFolder() const { return path(Item::Collection); }
    QString languageFolder() const { return path(Item::Language); }
    QString consoleColoursFolder() const { return path(Item::ConsoleColours); }
    QString gameIconsFolder() const { return path(Item::GameIcons); }
    QString screenshotsFolder() const { return path(Item::Screenshots); }
    QString optionsFile() const { return path(Item::Options); }
    QString defaultConsolePicture() const { return defaultFolder() + QStringLiteral("DS Lite Black.jpg"); }
    // The language's file, its name matched regardless of case ("Deutsch" finds "Deutsch.INI");
    // the path it would have when there is no such file.
    QString languageFile(const QString &language) const;

    // One line per item: its path and the root it comes from, for --help texts and reports.
    QStringList describe() const;

private:
    QString m_program;
    QString m_installed;
    QString m_user;
};

struct PrepareUserDataResult {
    bool ok = true;
    QString error;       // names the file or folder that could not be made
    QStringList copied;  // the items copied this time, as kItems names them
};

// Makes the per-user folder and copies into it each copied item it lacks (a file, or a
// whole folder), never replacing what is there. Nothing to do for a portable program.
PrepareUserDataResult prepareUserData(const AppPaths &paths);
