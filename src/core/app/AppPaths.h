#pragma once

#include <QString>

// The DATA folder beside the executable and everything in it. Folder paths end with "/".
class AppPaths
{
public:
    explicit AppPaths(const QString &programFolder);
    // The folder of the running executable.
    static AppPaths forApplication();

    QString programFolder() const { return m_program; }
    QString dataFolder() const { return m_program + QStringLiteral("DATA/"); }
    QString defaultFolder() const { return dataFolder() + QStringLiteral("Defaut/"); }
    QString defaultCollectionFolder() const { return dataFolder() + QStringLiteral("Collection/"); }
    QString languageFolder() const { return dataFolder() + QStringLiteral("Language/"); }
    QString consoleColoursFolder() const { return dataFolder() + QStringLiteral("DS Colors/"); }
    QString gameIconsFolder() const { return dataFolder() + QStringLiteral("DS Icons/"); }
    QString screenshotsFolder() const { return dataFolder() + QStringLiteral("ScreenShots/"); }
    QString optionsFile() const { return dataFolder() + QStringLiteral("Options.ini"); }
    QString defaultConsolePicture() const { return defaultFolder() + QStringLiteral("DS Lite Black.jpg"); }
    // The language's file, its name matched regardless of case ("Deutsch" finds "Deutsch.INI");
    // the path it would have when there is no such file.
    QString languageFile(const QString &language) const;

private:
    QString m_program;
};
