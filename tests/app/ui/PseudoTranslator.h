#pragma once

// A pseudo-language: every text that goes through the translation system comes back wrapped in
// [« »], so a screen shows at a glance which of its texts were looked up and which were not.
#include <QString>
#include <QTranslator>

namespace kavori::test {

class PseudoTranslator final : public QTranslator {
public:
    static QString wrap(const QString& text) { return QStringLiteral("[«") + text + QStringLiteral("»]"); }
    static bool isWrapped(const QString& text) { return text.contains(QStringLiteral("[«")); }

    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // Qt replaces %n in what comes back, as it does for a real translation.
        return sourceText && *sourceText ? wrap(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace kavori::test
