#include "app/AppPaths.h"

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
