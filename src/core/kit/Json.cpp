#include "Json.h"

#include "Uuid.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

// Room for n more bytes at the end of out; QByteArray::resize grows the capacity geometrically.
// Much cheaper than append() for the many short pieces a large document is made of.
static char* grow(QByteArray& out, qsizetype n)
{
    const qsizetype old = out.size();
    out.resize(old + n);
    return out.data() + old;
}

static void appendBytes(QByteArray& out, const char* data, qsizetype n)
{
    std::memcpy(grow(out, n), data, size_t(n));
}

void Writer::key(QLatin1StringView name)
{
    const bool comma = !m_first;
    m_first = false;
    char* p = grow(m_out, name.size() + 3 + (comma ? 1 : 0));
    if (comma)
        *p++ = ',';
    *p++ = '"';
    std::memcpy(p, name.data(), size_t(name.size()));
    p += name.size();
    *p++ = '"';
    *p = ':';
}

void Writer::writeRaw(const QByteArray& json)
{
    appendBytes(m_out, json.constData(), json.size());
}

void Writer::writeInt(qint64 v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    appendBytes(m_out, buf, r.ptr - buf);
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
    appendBytes(m_out, buf, r.ptr - buf);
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
    // Most texts (ids, keys, day keys, names) are plain ASCII with nothing to escape: copy them
    // straight across.
    const char16_t* u = s.utf16();
    const qsizetype n = s.size();
    qsizetype plain = 0;
    while (plain < n && u[plain] < 0x80 && u[plain] >= 0x20 && u[plain] != u'"' && u[plain] != u'\\')
        ++plain;
    if (plain == n) {
        char* p = grow(m_out, n + 2);
        *p++ = '"';
        for (qsizetype i = 0; i < n; ++i)
            *p++ = char(u[i]);
        *p = '"';
        return;
    }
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
    // The canonical upper-case text (as uuidText gives), written without building a QString.
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray raw = v.toRfc4122();
    char text[38];
    char* p = text;
    *p++ = '"';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *p++ = '-';
        const auto b = static_cast<unsigned char>(raw[i]);
        *p++ = hex[b >> 4];
        *p++ = hex[b & 0xF];
    }
    *p = '"';
    w.writeRaw(QByteArray::fromRawData(text, sizeof text));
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

// --- reading straight from text -------------------------------------------------------------

namespace {

// A recursive-descent JSON parser into TextDocument nodes that accepts exactly what QJsonDocument
// accepts: RFC 8259 with an object or array at the top, valid UTF-8 and no trailing data, plus
// QJsonDocument's few leniencies (a leading byte order mark, "1." as a number, raw control
// characters in texts, and an unknown escape standing for its character).
class TextParser {
public:
    TextParser(const QByteArray& text, std::vector<TextDocument::Node>& nodes)
        : m_begin(text.constData()), m_p(m_begin), m_end(m_begin + text.size()), m_nodes(nodes)
    {
    }

    bool document()
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xef\xbb\xbf", 3) == 0)
            m_p += 3;
        skipSpace();
        if (m_p == m_end || (*m_p != '{' && *m_p != '['))
            return fail("expected an object or an array");
        if (!value(0))
            return false;
        skipSpace();
        return m_p == m_end || fail("garbage after the document");
    }

    QString error() const { return m_error; }

private:
    bool fail(const char* what)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at offset %2").arg(QLatin1StringView(what)).arg(m_p - m_begin);
        return false;
    }

    void skipSpace()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    quint32 offset() const { return quint32(m_p - m_begin); }

    bool literal(const char* word, TextDocument::Kind kind)
    {
        const size_t n = std::strlen(word);
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return fail("illegal value");
        m_p += n;
        TextDocument::Node node;
        node.kind = kind;
        node.end = quint32(m_nodes.size() + 1);
        m_nodes.push_back(node);
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool number()
    {
        const char* start = m_p;
        bool integer = true;
        if (m_p != m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            return fail("illegal number");
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        if (m_p != m_end && *m_p == '.') {
            integer = false;
            ++m_p;
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            integer = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return fail("illegal number");
            while (m_p != m_end && isDigit(*m_p))
                ++m_p;
        }
        TextDocument::Node node;
        node.kind = TextDocument::Number;
        node.start = quint32(start - m_begin);
        node.size = quint32(m_p - start);
        node.end = quint32(m_nodes.size() + 1);
        if (integer) {
            const auto r = std::from_chars(start, m_p, node.number.i);
            node.integer = r.ec == std::errc();
        }
        if (!node.integer) {
            // from_chars reads the shortest form the writer produces exactly, whatever the locale.
            // Out of the range of a double, too large or too small, is refused.
            const auto r = std::from_chars(start, m_p, node.number.d);
            if (r.ec != std::errc() || r.ptr != m_p)
                return fail("illegal number");
        }
        m_nodes.push_back(node);
        return true;
    }

    bool string(TextDocument::Node& node)
    {
        ++m_p; // opening quote
        node.kind = TextDocument::String;
        node.start = offset();
        for (;;) {
            if (m_p == m_end)
                return fail("unterminated string");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"')
                break;
            if (c >= 0x80) {
                node.nonAscii = true;
                ++m_p;
                continue;
            }
            if (c == '\\') {
                node.escaped = true;
                ++m_p;
                if (m_p == m_end)
                    return fail("unterminated string");
                if (*m_p++ == 'u') {
                    for (int k = 0; k < 4; ++k, ++m_p) {
                        if (m_p == m_end || !std::isxdigit(static_cast<unsigned char>(*m_p)))
                            return fail("illegal escape");
                    }
                }
                continue;
            }
            ++m_p;
        }
        node.size = offset() - node.start;
        ++m_p; // closing quote
        if (node.nonAscii && !QByteArrayView(m_begin + node.start, node.size).isValidUtf8())
            return fail("illegal UTF-8 in a string");
        return true;
    }

    bool value(int depth)
    {
        if (depth > 1024)
            return fail("too deeply nested");
        skipSpace();
        if (m_p == m_end)
            return fail("unexpected end of text");
        switch (*m_p) {
        case '{': return container(depth, TextDocument::Object, '}');
        case '[': return container(depth, TextDocument::Array, ']');
        case '"': {
            TextDocument::Node node;
            if (!string(node))
                return false;
            node.end = quint32(m_nodes.size() + 1);
            m_nodes.push_back(node);
            return true;
        }
        case 't': return literal("true", TextDocument::True);
        case 'f': return literal("false", TextDocument::False);
        case 'n': return literal("null", TextDocument::Null);
        default: return number();
        }
    }

    bool container(int depth, TextDocument::Kind kind, char close)
    {
        const size_t self = m_nodes.size();
        TextDocument::Node head;
        head.kind = kind;
        head.start = offset();
        m_nodes.push_back(head);
        ++m_p;
        skipSpace();
        quint32 count = 0;
        if (m_p != m_end && *m_p == close) {
            ++m_p;
        } else {
            for (;;) {
                if (kind == TextDocument::Object) {
                    skipSpace();
                    if (m_p == m_end || *m_p != '"')
                        return fail("expected a key");
                    TextDocument::Node key;
                    if (!string(key))
                        return false;
                    key.end = quint32(m_nodes.size() + 1);
                    m_nodes.push_back(key);
                    skipSpace();
                    if (m_p == m_end || *m_p != ':')
                        return fail("expected a colon");
                    ++m_p;
                }
                if (!value(depth + 1))
                    return false;
                ++count;
                skipSpace();
                if (m_p != m_end && *m_p == ',') {
                    ++m_p;
                    continue;
                }
                if (m_p != m_end && *m_p == close) {
                    ++m_p;
                    break;
                }
                return fail("expected a comma or the end of the container");
            }
        }
        TextDocument::Node& node = m_nodes[self];
        node.count = count;
        node.size = offset() - node.start;
        node.end = quint32(m_nodes.size());
        return true;
    }

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    std::vector<TextDocument::Node>& m_nodes;
    QString m_error;
};

int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

} // namespace

bool TextDocument::parse(const QByteArray& text, QString* error)
{
    m_text = text;
    m_nodes.clear();
    if (text.size() >= qsizetype(std::numeric_limits<quint32>::max())) {
        if (error)
            *error = QStringLiteral("document too large");
        return false;
    }
    // Roughly one node per eight bytes of a typical document; spares most reallocations.
    m_nodes.reserve(size_t(text.size() / 8 + 16));
    TextParser parser(m_text, m_nodes);
    if (!parser.document()) {
        if (error)
            *error = parser.error();
        m_nodes.clear();
        return false;
    }
    return true;
}

quint32 TextDocument::member(quint32 object, QLatin1StringView key) const
{
    const Node& o = m_nodes[object];
    quint32 found = 0;
    for (quint32 k = object + 1; k < o.end; k = m_nodes[k + 1].end) {
        const Node& n = m_nodes[k];
        const bool match = n.escaped ? string(k) == key
                                     : n.size == quint32(key.size())
                && std::memcmp(m_text.constData() + n.start, key.data(), n.size) == 0;
        if (match)
            found = k + 1; // keep looking: with a repeated key the last one holds
    }
    return found;
}

QString TextDocument::string(quint32 index) const
{
    const Node& n = m_nodes[index];
    const char* p = m_text.constData() + n.start;
    if (!n.escaped)
        return n.nonAscii ? QString::fromUtf8(p, n.size) : QString::fromLatin1(p, n.size);
    QString out;
    out.reserve(n.size);
    const char* end = p + n.size;
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\')
            ++p;
        if (p != run)
            out += QString::fromUtf8(run, p - run);
        if (p == end)
            break;
        ++p; // backslash
        switch (*p++) {
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'u': {
            const char16_t unit = char16_t(hexValue(p[0]) << 12 | hexValue(p[1]) << 8 | hexValue(p[2]) << 4 | hexValue(p[3]));
            out += QChar(unit);
            p += 4;
            break;
        }
        default: out += QLatin1Char(p[-1]); break; // " \ / and unknown escapes
        }
    }
    return out;
}

QJsonValue TextDocument::toJsonValue(quint32 index) const
{
    const Node& n = m_nodes[index];
    switch (n.kind) {
    case Null: return QJsonValue(QJsonValue::Null);
    case False: return QJsonValue(false);
    case True: return QJsonValue(true);
    case Number: return n.integer ? QJsonValue(n.number.i) : QJsonValue(n.number.d);
    case String: return QJsonValue(string(index));
    case Array: {
        QJsonArray array;
        for (quint32 e = index + 1; e < n.end; e = m_nodes[e].end)
            array.append(toJsonValue(e));
        return array;
    }
    case Object: {
        QJsonObject object;
        for (quint32 k = index + 1; k < n.end; k = m_nodes[k + 1].end)
            object.insert(string(k), toJsonValue(k + 1));
        return object;
    }
    }
    return {};
}

bool readText(const TextDocument& doc, quint32 i, bool& out, ReadContext& ctx)
{
    const TextDocument::Kind kind = doc.node(i).kind;
    if (kind != TextDocument::True && kind != TextDocument::False)
        return ctx.fail(QStringLiteral("expected true or false"));
    out = kind == TextDocument::True;
    return true;
}

bool readText(const TextDocument& doc, quint32 i, qint64& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::Number)
        return ctx.fail(QStringLiteral("expected a whole number"));
    if (n.integer) {
        out = n.number.i;
        return true;
    }
    // As QJsonValue::toInteger: a whole value within the 64-bit range.
    const double d = n.number.d;
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!(d >= -twoTo63 && d < twoTo63) || std::trunc(d) != d)
        return ctx.fail(QStringLiteral("expected a whole number"));
    out = qint64(d);
    return true;
}

bool readText(const TextDocument& doc, quint32 i, int& out, ReadContext& ctx)
{
    qint64 wide = 0;
    if (!readText(doc, i, wide, ctx))
        return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return ctx.fail(QStringLiteral("number out of range"));
    out = int(wide);
    return true;
}

bool readText(const TextDocument& doc, quint32 i, double& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::Number)
        return ctx.fail(QStringLiteral("expected a number"));
    out = n.integer ? double(n.number.i) : n.number.d;
    return true;
}

bool readText(const TextDocument& doc, quint32 i, QString& out, ReadContext& ctx)
{
    if (doc.node(i).kind != TextDocument::String)
        return ctx.fail(QStringLiteral("expected a text"));
    out = doc.string(i);
    return true;
}

bool readText(const TextDocument& doc, quint32 i, QUuid& out, ReadContext& ctx)
{
    if (doc.node(i).kind != TextDocument::String)
        return ctx.fail(QStringLiteral("expected a UUID text"));
    const std::optional<QUuid> id = parseUuid(doc.string(i));
    if (!id)
        return ctx.fail(QStringLiteral("not a UUID"));
    out = *id;
    return true;
}

bool readText(const TextDocument& doc, quint32 i, Instant& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::Number)
        return ctx.fail(QStringLiteral("expected a time as a number"));
    out = Instant{n.integer ? double(n.number.i) : n.number.d};
    return true;
}

bool readText(const TextDocument& doc, quint32 i, QJsonValue& out, ReadContext&)
{
    out = doc.toJsonValue(i);
    return true;
}

} // namespace kavori::json
