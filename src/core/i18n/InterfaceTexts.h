#pragma once

#include <QHash>
#include <QString>

// The message texts of the run, indexed by key; empty until set.
class InterfaceTexts
{
public:
    // The current text of a message key; empty when it has none.
    QString text(const QString &key) const { return m_texts.value(key); }
    void setText(const QString &key, const QString &value) { m_texts.insert(key, value); }

    // Stores the built-in French text of every message key that has one; nothing else.
    void loadBuiltInTexts();

    // A table already filled with the built-in texts (built once; copies are cheap).
    static InterfaceTexts builtIn();

private:
    QHash<QString, QString> m_texts;
};
