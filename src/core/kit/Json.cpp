#include "Json.h"

#include "Uuid.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <simdjson.h>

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
    // Both zeros compare equal and read back as one: one text for both keeps saves canonical.
    if (v == 0) {
        m_out.append('0');
        return;
    }
    char buf[32];
    // Shortest text that reads back as the same double.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // A whole number beyond the 64-bit range in plain digits is an integer no strict reader takes:
    // such a value is written with an exponent, which every reader takes as a double.
    constexpr double twoTo63 = 9223372036854775808.0;
    if (std::fabs(v) >= twoTo63 && std::find_if(buf, r.ptr, [](char c) { return c == '.' || c == 'e'; }) == r.ptr)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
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
        case '"':
            out.append("\\\"", 2);
            break;
        case '\\':
            out.append("\\\\", 2);
            break;
        case '\n':
            out.append("\\n", 2);
            break;
        case '\r':
            out.append("\\r", 2);
            break;
        case '\t':
            out.append("\\t", 2);
            break;
        case '\b':
            out.append("\\b", 2);
            break;
        case '\f':
            out.append("\\f", 2);
            break;
        default: {
            const char esc[6] = { '\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF] };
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
    case QJsonValue::Undefined:
        writeNull();
        break;
    case QJsonValue::Bool:
        writeBool(v.toBool());
        break;
    case QJsonValue::Double: {
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong)
            writeInt(var.toLongLong());
        else
            writeDouble(v.toDouble());
        break;
    }
    case QJsonValue::String:
        writeString(QStringView(v.toString()));
        break;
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
    out = Instant { v.toDouble() };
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

// A leading byte order mark, as an editor may add, is not part of the document.
qsizetype byteOrderMarkLength(QByteArrayView text)
{
    return text.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Flattens a simdjson document into TextDocument nodes: each container followed by its
// elements (an object by key and value nodes in turn). Strings stay where the parser unescaped
// them, which lasts until the document parses again.
class NodeBuilder {
public:
    explicit NodeBuilder(std::vector<TextDocument::Node>& nodes)
        : m_nodes(nodes)
    {
    }

    void value(simdjson::dom::element e)
    {
        using simdjson::dom::element_type;
        TextDocument::Node node;
        switch (e.type()) {
        case element_type::ARRAY: {
            const size_t self = m_nodes.size();
            node.kind = TextDocument::Array;
            m_nodes.push_back(node);
            quint32 count = 0;
            for (simdjson::dom::element child : simdjson::dom::array(e)) {
                value(child);
                ++count;
            }
            close(self, count);
            return;
        }
        case element_type::OBJECT: {
            const size_t self = m_nodes.size();
            node.kind = TextDocument::Object;
            m_nodes.push_back(node);
            quint32 count = 0;
            for (simdjson::dom::key_value_pair member : simdjson::dom::object(e)) {
                string(member.key);
                value(member.value);
                ++count;
            }
            close(self, count);
            return;
        }
        case element_type::INT64:
            node.kind = TextDocument::Number;
            node.integer = true;
            node.number.i = int64_t(e);
            break;
        case element_type::UINT64: // above the signed range: no integer field can hold it
            node.kind = TextDocument::Number;
            node.number.d = double(uint64_t(e));
            break;
        case element_type::DOUBLE:
            node.kind = TextDocument::Number;
            node.number.d = double(e);
            break;
        case element_type::STRING:
            string(std::string_view(e));
            return;
        case element_type::BOOL:
            node.kind = bool(e) ? TextDocument::True : TextDocument::False;
            break;
        case element_type::NULL_VALUE:
            node.kind = TextDocument::Null;
            break;
        }
        node.end = quint32(m_nodes.size() + 1);
        m_nodes.push_back(node);
    }

private:
    void string(std::string_view text)
    {
        TextDocument::Node node;
        node.kind = TextDocument::String;
        node.number.text = text.data();
        node.count = quint32(text.size());
        node.nonAscii = !QtPrivate::isAscii(QLatin1StringView(text.data(), qsizetype(text.size())));
        node.end = quint32(m_nodes.size() + 1);
        m_nodes.push_back(node);
    }

    void close(size_t self, quint32 count)
    {
        m_nodes[self].count = count;
        m_nodes[self].end = quint32(m_nodes.size());
    }

    std::vector<TextDocument::Node>& m_nodes;
};

} // namespace

TextDocument::TextDocument() = default;
TextDocument::~TextDocument() = default;

qsizetype TextDocument::padding()
{
    return qsizetype(simdjson::SIMDJSON_PADDING);
}

bool TextDocument::parse(const QByteArray& text, QString* error)
{
    return parse(QByteArrayView(text), text.capacity() - text.size() >= padding(), error);
}

bool TextDocument::parse(QByteArrayView text, bool readablePastEnd, QString* error)
{
    m_nodes.clear(); // emptied, not freed: the next text reuses the room
    auto failWith = [&](const QString& what) {
        if (error)
            *error = what;
        m_nodes.clear();
        return false;
    };
    if (text.size() >= qsizetype(std::numeric_limits<quint32>::max()))
        return failWith(QStringLiteral("document too large"));
    const qsizetype skip = byteOrderMarkLength(text);
    // An empty (or null) text has nothing to hand the parser, whose copy must not be given a null
    // pointer; it is no document either way.
    if (text.size() == skip)
        return failWith(QString::fromUtf8(simdjson::error_message(simdjson::EMPTY)));
    if (!m_parser)
        m_parser = std::make_unique<simdjson::dom::parser>();
    simdjson::dom::element root;
    // simdjson validates UTF-8, structure, numbers and nesting depth. It reads a little past the
    // end: the text is copied unless the caller says those bytes are there.
    if (const auto code = m_parser->parse(text.data() + skip, size_t(text.size() - skip), !readablePastEnd).get(root))
        return failWith(QString::fromUtf8(simdjson::error_message(code)));
    const auto rootType = root.type();
    if (rootType != simdjson::dom::element_type::OBJECT && rootType != simdjson::dom::element_type::ARRAY)
        return failWith(QStringLiteral("expected an object or an array"));
    // Roughly one node per eight bytes of a typical document; spares most reallocations.
    m_nodes.reserve(size_t(text.size() / 8 + 16));
    NodeBuilder(m_nodes).value(root);
    return true;
}

namespace {

// The index of the quote that closes the text whose first character is at `start`: a quote ends
// the text unless an odd number of backslashes stands right before it. -1 when the text is cut off.
qsizetype closingQuote(const char* data, qsizetype size, qsizetype start)
{
    for (qsizetype i = start;; ++i) {
        const void* quote = std::memchr(data + i, '"', size_t(size - i));
        if (!quote)
            return -1;
        i = static_cast<const char*>(quote) - data;
        qsizetype slashes = 0;
        while (i - slashes > start && data[i - slashes - 1] == '\\')
            ++slashes;
        if (slashes % 2 == 0)
            return i;
    }
}

// Walks an object's text by its strings and nesting only, which is all finding the parts takes;
// the caller parses every part strictly, so a text this lets through unchecked is refused there.
class Scanner {
public:
    explicit Scanner(QByteArrayView text)
        : m_data(text.data())
        , m_size(text.size())
    {
    }

    qsizetype at() const { return m_at; }
    void skipTo(qsizetype at) { m_at = at; }
    void skipSpace()
    {
        while (m_at < m_size && isJsonSpace(m_data[m_at]))
            ++m_at;
    }
    // Takes the character if it comes next, after any white space.
    bool take(char c)
    {
        skipSpace();
        if (m_at == m_size || m_data[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    bool next(char c)
    {
        skipSpace();
        return m_at < m_size && m_data[m_at] == c;
    }
    // A string's content, the quotes taken; none when it is cut off or holds an escape.
    std::optional<std::string_view> plainString()
    {
        if (!take('"'))
            return std::nullopt;
        const qsizetype close = closingQuote(m_data, m_size, m_at);
        if (close < 0)
            return std::nullopt;
        const std::string_view content(m_data + m_at, size_t(close - m_at));
        m_at = close + 1;
        if (content.find('\\') != std::string_view::npos)
            return std::nullopt;
        return content;
    }
    // Steps over one value: an object or array to its matching close, a string, or a bare word.
    bool skipValue()
    {
        skipSpace();
        if (m_at == m_size)
            return false;
        const char c = m_data[m_at];
        if (c == '"') {
            const qsizetype close = closingQuote(m_data, m_size, m_at + 1);
            m_at = close + 1;
            return close >= 0;
        }
        if (c != '{' && c != '[') {
            while (m_at < m_size && !isJsonSpace(m_data[m_at]) && m_data[m_at] != ',' && m_data[m_at] != '}'
                && m_data[m_at] != ']')
                ++m_at;
            return true;
        }
        int depth = 0;
        for (; m_at < m_size; ++m_at) {
            switch (m_data[m_at]) {
            case '"': {
                const qsizetype close = closingQuote(m_data, m_size, m_at + 1);
                if (close < 0)
                    return false;
                m_at = close;
                break;
            }
            case '{':
            case '[':
                ++depth;
                break;
            case '}':
            case ']':
                if (--depth == 0) {
                    ++m_at;
                    return true;
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    const char* m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

} // namespace

std::optional<SplitText> splitArrays(const QByteArray& text, const std::vector<QLatin1StringView>& keys)
{
    if (text.size() >= qsizetype(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    Scanner scan(text);
    scan.skipTo(byteOrderMarkLength(text));
    if (!scan.take('{'))
        return std::nullopt;
    SplitText split;
    split.arrays.resize(keys.size());
    std::vector<std::pair<qsizetype, qsizetype>> cuts; // [from, to) of each lifted array, in order
    bool more = !scan.take('}');
    while (more) {
        // An escaped key could spell a lifted one: such a text is read whole, the ordinary way.
        const std::optional<std::string_view> key = scan.plainString();
        if (!key || !scan.take(':'))
            return std::nullopt;
        const auto wanted = std::find_if(keys.begin(), keys.end(),
            [&](QLatin1StringView k) { return std::string_view(k.data(), size_t(k.size())) == *key; });
        if (wanted == keys.end()) {
            if (!scan.skipValue())
                return std::nullopt;
        } else {
            // A repeated key: the text is read whole, so that every value in it is checked.
            if (split.arrays[size_t(wanted - keys.begin())].whole)
                return std::nullopt;
            // An array of objects, one comma between two of them.
            if (!scan.take('['))
                return std::nullopt;
            const qsizetype from = scan.at() - 1;
            SplitText::Array lifted;
            if (!scan.take(']')) {
                do {
                    if (!scan.next('{'))
                        return std::nullopt;
                    const qsizetype start = scan.at();
                    if (!scan.skipValue())
                        return std::nullopt;
                    lifted.elements.push_back({ start, scan.at() - start });
                } while (scan.take(','));
                if (!scan.take(']'))
                    return std::nullopt;
            }
            cuts.emplace_back(from, scan.at());
            lifted.whole = SplitText::Piece { from, scan.at() - from };
            split.arrays[size_t(wanted - keys.begin())] = std::move(lifted);
        }
        if (scan.take('}'))
            more = false;
        else if (!scan.take(','))
            return std::nullopt;
    }
    scan.skipSpace();
    if (scan.at() != text.size())
        return std::nullopt;

    // Everything outside the lifted arrays stays in the head, which the caller parses strictly.
    const qsizetype skip = byteOrderMarkLength(text);
    qsizetype lifted = 0;
    for (const auto& [from, to] : cuts)
        lifted += to - from - 2;
    qsizetype from = skip;
    // Room past the end lets the caller's parser read the head in place.
    split.head.reserve(text.size() - skip - lifted + TextDocument::padding());
    for (const auto& [cutFrom, cutTo] : cuts) {
        split.head.append(text.constData() + from, cutFrom - from).append("[]");
        from = cutTo;
    }
    split.head.append(text.constData() + from, text.size() - from);
    return split;
}

std::optional<qsizetype> findMember(QByteArrayView text, const std::vector<QLatin1StringView>& keys)
{
    const char* const data = text.data();
    const qsizetype size = text.size();
    qsizetype i = byteOrderMarkLength(text);
    while (i < size && isJsonSpace(data[i]))
        ++i;
    if (i == size || data[i] != '{')
        return std::nullopt;
    qsizetype separator = i; // the brace or comma before the member being read
    bool keyNext = true;
    int depth = 1;
    for (++i; i < size; ++i) {
        const char c = data[i];
        if (c == '"') {
            const qsizetype start = i + 1;
            i = closingQuote(data, size, start);
            if (i < 0)
                return std::nullopt; // cut off inside a text
            if (depth == 1 && keyNext) {
                const QLatin1StringView key(data + start, i - start);
                if (key.contains(QLatin1Char('\\')))
                    return std::nullopt;
                if (std::find(keys.begin(), keys.end(), key) != keys.end())
                    return separator;
                keyNext = false;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return std::nullopt; // the object ended without such a member
        } else if (c == ',' && depth == 1) {
            separator = i;
            keyNext = true;
        }
    }
    return std::nullopt;
}

quint32 TextDocument::member(quint32 object, QLatin1StringView key) const
{
    const Node& o = m_nodes[object];
    quint32 found = 0;
    for (quint32 k = object + 1; k < o.end; k = m_nodes[k + 1].end) {
        const Node& n = m_nodes[k];
        if (n.count == quint32(key.size()) && std::memcmp(n.number.text, key.data(), n.count) == 0)
            found = k + 1; // keep looking: with a repeated key the last one holds
    }
    return found;
}

QString TextDocument::string(quint32 index) const
{
    const Node& n = m_nodes[index];
    const char* p = n.number.text;
    if (!n.nonAscii)
        return QString::fromLatin1(p, n.count);
    // fromUtf8 drops a leading byte order mark, which inside a string is the text's own
    // character: every leading one is kept apart, so none is lost however many there are.
    quint32 marks = 0;
    while (n.count - marks * 3 >= 3 && std::memcmp(p + marks * 3, "\xef\xbb\xbf", 3) == 0)
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(p, n.count);
    return QString(qsizetype(marks), QChar(0xFEFF)) + QString::fromUtf8(p + marks * 3, n.count - marks * 3);
}

QJsonValue TextDocument::toJsonValue(quint32 index) const
{
    const Node& n = m_nodes[index];
    switch (n.kind) {
    case Null:
        return QJsonValue(QJsonValue::Null);
    case False:
        return QJsonValue(false);
    case True:
        return QJsonValue(true);
    case Number:
        return n.integer ? QJsonValue(n.number.i) : QJsonValue(n.number.d);
    case String:
        return QJsonValue(string(index));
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

namespace {

// Short texts that a document spells again and again (a stroke's tool and colour, a page's paper,
// a task's project and priority, a day key) are made once and shared: a workspace file repeats
// them in every element of its long lists, tens of thousands of separate strings otherwise. Kept
// per thread, so no lock; emptied when full, so what it holds stays small.
class RecurringTexts {
public:
    static constexpr quint32 longest = 20; // bytes; longer texts seldom repeat (ids, titles, notes)

    QString take(const TextDocument& doc, quint32 i)
    {
        const TextDocument::Node& n = doc.node(i);
        const QByteArray key = QByteArray::fromRawData(n.number.text, n.count);
        if (const auto found = m_texts.constFind(key); found != m_texts.constEnd())
            return *found;
        if (m_texts.size() >= capacity)
            m_texts.clear();
        QString text = doc.string(i);
        m_texts.insert(QByteArray(n.number.text, n.count), text);
        return text;
    }

private:
    static constexpr qsizetype capacity = 512;
    QHash<QByteArray, QString> m_texts;
};

} // namespace

bool readText(const TextDocument& doc, quint32 i, QString& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::String)
        return ctx.fail(QStringLiteral("expected a text"));
    if (n.count == 0 || n.count > RecurringTexts::longest) {
        out = doc.string(i);
        return true;
    }
    thread_local RecurringTexts recurring;
    out = recurring.take(doc, i);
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
    out = Instant { n.integer ? double(n.number.i) : n.number.d };
    return true;
}

bool readText(const TextDocument& doc, quint32 i, QJsonValue& out, ReadContext&)
{
    out = doc.toJsonValue(i);
    return true;
}

} // namespace kavori::json
