#include "app/AppPaths.h"

#include "platform/FolderLookup.h"

#include <QCoreApplication>
#include <QDir>

AppPaths::AppPaths(const QString &programFolder)
    : m_program(QDir::fromNativeSeparators(programFolder))
{
    if (!m_program.endsWith(QLatin1Char('/')))
        m_program += QLatin1Char('/');
}

AppPaths AppPaths::forApplication()
{
    return AppPaths(QCoreApplication::applicationDirPath());
}

QString AppPaths::languageFile(const QString &language) const
{
    const QString name = language + QStringLiteral(".ini");
    const QString found = language.isEmpty() ? QString() : folderlookup::find(languageFolder(), name);
    return found.isEmpty() ? languageFolder() + name : found;
}
