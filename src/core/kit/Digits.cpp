#include "Digits.h"

namespace kavori::text {

QString asciiDigits(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out.append(QChar(u'0' + QChar::digitValue(c)));
        else
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

} // namespace kavori::text
