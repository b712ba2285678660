#include "Json.h"

#include "Uuid.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <charconv>
#include <cmath>

namespace kavori::json {

bool ReadContext::fail(const QString& what)
{
    if (!m_failed) {
        m_failed = true;
        m_what = what;
    }
    return false;
}

QString ReadContext::error() const
{
    return m_path.isEmpty() ? m_what : m_path + QStringLiteral(": ") + m_what;
}

void ReadContext::prefix(QLatin1StringView key)
{
    m_path = m_path.isEmpty() || m_path.startsWith(QLatin1Char('[')) ? QString(key) + m_path
                                                                     : QString(key) + QLatin1Char('.') + m_path;
}

void ReadContext::prefix(qsizetype index)
{
    const QString part = QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    m_path = m_path.isEmpty() || m_path.startsWith(QLatin1Char('[')) ? part + m_path : part + QLatin1Char('.') + m_path;
}

void Writer::fail(const QString& what)
{
    if (!m_failed) {
        m_failed = true;
        m_error = what;
    }
}

void Writer::element()
{
    if (!m_first)
        m_out.append(',');
    m_first = false;
}

void Writer::key(QLatin1StringView name)
{
    element();
    m_out.append('"');
    m_out.append(name.data(), name.size());
    m_out.append("\":", 2);
}

void Writer::writeInt(qint64 v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr - buf);
}

void Writer::writeDouble(double v)
{
    if (!std::isfinite(v)) {
        fail(QStringLiteral("a number that is not finite cannot be written"));
        m_out.append('0');
        return;
    }
    char buf[32];
    // Shortest text that reads back as the same double.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr - buf);
}

static void appendEscaped(QByteArray& out, const char* data, qsizetype size)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(data + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        default: {
            const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(esc, 6);
        }
        }
    }
    out.append(data + runStart, size - runStart);
    out.append('"');
}

void Writer::writeString(QStringView s)
{
    // Lone surrogates become U+FFFD in UTF-8, so the output is always valid UTF-8.
    const QByteArray utf8 = s.toUtf8();
    appendEscaped(m_out, utf8.constData(), utf8.size());
}

void Writer::writeString(QLatin1StringView s)
{
    writeString(QStringView(QString(s)));
}

void Writer::writeValue(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: writeNull(); break;
    case QJsonValue::Bool: writeBool(v.toBool()); break;
    case QJsonValue::Double: {
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong)
            writeInt(var.toLongLong());
        else
            writeDouble(v.toDouble());
        break;
    }
    case QJsonValue::String: writeString(QStringView(v.toString())); break;
    case QJsonValue::Array: {
        beginArray();
        for (const QJsonValue& e : v.toArray()) {
            element();
            writeValue(e);
        }
        endArray();
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        beginObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            element();
            writeString(QStringView(it.key()));
            m_out.append(':');
            writeValue(it.value());
        }
        endObject();
        break;
    }
    }
}

bool readJson(const QJsonValue& v, bool& out, ReadContext& ctx)
{
    if (!v.isBool())
        return ctx.fail(QStringLiteral("expected true or false"));
    out = v.toBool();
    return true;
}

bool readJson(const QJsonValue& v, qint64& out, ReadContext& ctx)
{
    if (!v.isDouble())
        return ctx.fail(QStringLiteral("expected a whole number"));
    // toInteger gives the exact 64-bit value, or the fallback for a fraction or an out-of-range number.
    const qint64 a = v.toInteger(0);
    if (a == 0 && v.toInteger(1) != 0)
        return ctx.fail(QStringLiteral("expected a whole number"));
    out = a;
    return true;
}

bool readJson(const QJsonValue& v, int& out, ReadContext& ctx)
{
    qint64 wide = 0;
    if (!readJson(v, wide, ctx))
        return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return ctx.fail(QStringLiteral("number out of range"));
    out = int(wide);
    return true;
}

bool readJson(const QJsonValue& v, double& out, ReadContext& ctx)
{
    if (!v.isDouble())
        return ctx.fail(QStringLiteral("expected a number"));
    out = v.toDouble();
    return true;
}

bool readJson(const QJsonValue& v, QString& out, ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a text"));
    out = v.toString();
    return true;
}

bool readJson(const QJsonValue& v, QUuid& out, ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a UUID text"));
    const std::optional<QUuid> id = parseUuid(v.toString());
    if (!id)
        return ctx.fail(QStringLiteral("not a UUID"));
    out = *id;
    return true;
}

bool readJson(const QJsonValue& v, Instant& out, ReadContext& ctx)
{
    if (!v.isDouble())
        return ctx.fail(QStringLiteral("expected a time as a number"));
    out = Instant{v.toDouble()};
    return true;
}

bool readJson(const QJsonValue& v, QJsonValue& out, ReadContext&)
{
    out = v;
    return true;
}

void writeJson(Writer& w, const QUuid& v)
{
    w.writeString(QStringView(uuidText(v)));
}

std::optional<QJsonValue> parse(const QByteArray& text, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || doc.isNull()) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    if (doc.isObject())
        return QJsonValue(doc.object());
    return QJsonValue(doc.array());
}

} // namespace kavori::json
