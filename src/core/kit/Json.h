#pragma once

#include "Instant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>
#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

// The one strict JSON reader/writer of the program.
//
// A record lists its fields once, for reading and writing alike:
//
//     struct FocusSubtask {
//         QString id; QString title; bool completed = false;
//         bool operator==(const FocusSubtask&) const = default;
//         template <class Io, class Self> static void fields(Io& io, Self& s)
//         {
//             io("id", s.id);
//             io("title", s.title);
//             io("completed", s.completed);
//         }
//     };
//
// A plain field is required on read (a missing key or null fails); a std::optional field is
// optional (missing or null gives no value) and is left out when it has none. A value of the
// wrong type fails either way, a fraction in an integer field fails, unknown keys are ignored.
// Writing never produces null and fails on a non-finite number.
//
// A key that may be missing on read but is always written uses io.orElse("key", s.field, fallback).
// Rules that apply only after reading go in `if constexpr (Io::reading) { ... }`.
//
// A type with its own JSON form (an enumeration stored as text, a tagged union) provides
//     bool readJson(const QJsonValue&, T&, kavori::json::ReadContext&);
//     void writeJson(kavori::json::Writer&, const T&);
// in its own namespace.
namespace simdjson::dom {
class parser;
}

namespace kavori::json {

// Collects the first failure of a read, with the path to the value that caused it.
class ReadContext {
public:
    bool failed() const { return m_failed; }
    QString error() const;
    // Records a failure of the value being read; returns false for convenience.
    bool fail(const QString& what);
    // Called while unwinding out of a key or index, to build the path of the failure.
    void prefix(QLatin1StringView key);
    void prefix(qsizetype index);

private:
    bool m_failed = false;
    QString m_what;
    QString m_path;
};

// Appends compact JSON text to a byte buffer.
class Writer {
public:
    explicit Writer(QByteArray& out)
        : m_out(out)
    {
    }

    bool failed() const { return m_failed; }
    const QString& error() const { return m_error; }
    void fail(const QString& what);
    // Instants as ISO 8601 text (UTC, whole seconds) instead of seconds since 2001: for files
    // meant for people, such as the account data export.
    void setDatesAsText(bool asText) { m_datesAsText = asText; }
    bool datesAsText() const { return m_datesAsText; }

    void beginObject() { m_out.append('{'), m_first = true; }
    void endObject() { m_out.append('}'), m_first = false; }
    void beginArray() { m_out.append('['), m_first = true; }
    void endArray() { m_out.append(']'), m_first = false; }
    // Writes the separator before an element or key as needed.
    void element();
    void key(QLatin1StringView name);

    void writeNull() { m_out.append("null"); }
    void writeBool(bool v) { m_out.append(v ? "true" : "false"); }
    void writeInt(qint64 v);
    void writeDouble(double v);
    void writeString(QStringView s);
    void writeString(QLatin1StringView s);
    // Writes an already-encoded JSON value verbatim.
    void writeRaw(const QByteArray& json);
    void writeValue(const QJsonValue& v);

private:
    QByteArray& m_out;
    bool m_first = true;
    bool m_failed = false;
    bool m_datesAsText = false;
    QString m_error;
};

// --- primitives -----------------------------------------------------------------------------

bool readJson(const QJsonValue& v, bool& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, qint64& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, int& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, double& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, QString& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, QUuid& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, Instant& out, ReadContext& ctx);
bool readJson(const QJsonValue& v, QJsonValue& out, ReadContext& ctx);

inline void writeJson(Writer& w, bool v)
{
    w.writeBool(v);
}
inline void writeJson(Writer& w, qint64 v)
{
    w.writeInt(v);
}
inline void writeJson(Writer& w, int v)
{
    w.writeInt(v);
}
inline void writeJson(Writer& w, double v)
{
    w.writeDouble(v);
}
inline void writeJson(Writer& w, const QString& v)
{
    w.writeString(QStringView(v));
}
void writeJson(Writer& w, const QUuid& v);
inline void writeJson(Writer& w, Instant v)
{
    if (w.datesAsText()) {
        const QString text = v.toDateTime().toString(Qt::ISODate);
        w.writeString(QStringView(text));
    } else {
        w.writeDouble(v.seconds);
    }
}
inline void writeJson(Writer& w, const QJsonValue& v)
{
    w.writeValue(v);
}

// --- records --------------------------------------------------------------------------------

class ObjectReader;
class ObjectWriter;

template <class T>
concept Record = requires(ObjectReader& r, ObjectWriter& w, T& t, const T& ct)
{
    T::fields(r, t);
    T::fields(w, ct);
};

template <class T> bool readJson(const QJsonValue& v, std::vector<T>& out, ReadContext& ctx);
template <class T> void writeJson(Writer& w, const std::vector<T>& list);
// A QList reads and writes as a std::vector does: the same JSON array.
template <class T> bool readJson(const QJsonValue& v, QList<T>& out, ReadContext& ctx);
template <class T> void writeJson(Writer& w, const QList<T>& list);
template <class T> bool readJson(const QJsonValue& v, QMap<QString, T>& out, ReadContext& ctx);
template <class T> void writeJson(Writer& w, const QMap<QString, T>& map);
template <Record T> bool readJson(const QJsonValue& v, T& out, ReadContext& ctx);
template <Record T> void writeJson(Writer& w, const T& record);

// The field rules both object readers share: a plain field is required (a missing or null key
// fails, naming the key), an optional one is reset when its key is missing or null, and orElse
// takes its fallback then. Reader finds a member (none when missing or null) and reads it.
template <class Reader> class FieldRules {
public:
    bool ok() const { return !m_ctx.failed(); }
    ReadContext& context() { return m_ctx; }

    template <class T> void operator()(const char* key, T& field)
    {
        if (m_ctx.failed())
            return;
        const QLatin1StringView name(key);
        const auto member = self().member(name);
        if (!member) {
            m_ctx.fail(QStringLiteral("required value is missing"));
            m_ctx.prefix(name);
            return;
        }
        if (!self().read(*member, field))
            m_ctx.prefix(name);
    }

    template <class T> void operator()(const char* key, std::optional<T>& field)
    {
        if (m_ctx.failed())
            return;
        const QLatin1StringView name(key);
        const auto member = self().member(name);
        if (!member) {
            field.reset();
            return;
        }
        T value {};
        if (!self().read(*member, value)) {
            m_ctx.prefix(name);
            return;
        }
        field = std::move(value);
    }

    // A key that may be missing or null on read, in which case the field takes fallback();
    // always written.
    template <class T, class F> void orElse(const char* key, T& field, F fallback)
    {
        std::optional<T> value;
        (*this)(key, value);
        if (!m_ctx.failed())
            field = value ? std::move(*value) : T(fallback());
    }

protected:
    explicit FieldRules(ReadContext& ctx)
        : m_ctx(ctx)
    {
    }

    ReadContext& m_ctx;

private:
    Reader& self() { return static_cast<Reader&>(*this); }
};

class ObjectReader : public FieldRules<ObjectReader> {
public:
    static constexpr bool reading = true;

    ObjectReader(const QJsonObject& object, ReadContext& ctx)
        : FieldRules(ctx)
        , m_object(object)
    {
    }

    const QJsonObject& object() const { return m_object; }

private:
    friend class FieldRules<ObjectReader>;
    std::optional<QJsonValue> member(QLatin1StringView name) const
    {
        QJsonValue v = m_object.value(name);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return v;
    }
    template <class T> bool read(const QJsonValue& v, T& field) { return readJson(v, field, m_ctx); }

    const QJsonObject& m_object;
};

class ObjectWriter {
public:
    static constexpr bool reading = false;

    explicit ObjectWriter(Writer& w)
        : m_w(w)
    {
    }
    Writer& writer() { return m_w; }

    template <class T> void operator()(const char* key, const T& field)
    {
        m_w.key(QLatin1StringView(key));
        writeJson(m_w, field);
    }

    template <class T> void operator()(const char* key, const std::optional<T>& field)
    {
        if (field)
            (*this)(key, *field);
    }

    template <class T, class F> void orElse(const char* key, const T& field, F) { (*this)(key, field); }

private:
    Writer& m_w;
};

template <class T> bool readJson(const QJsonValue& v, std::vector<T>& out, ReadContext& ctx)
{
    if (!v.isArray())
        return ctx.fail(QStringLiteral("expected an array"));
    const QJsonArray array = v.toArray();
    std::vector<T> result;
    result.reserve(size_t(array.size()));
    qsizetype index = 0;
    for (const QJsonValue& element : array) {
        T item {};
        if (element.isNull() || element.isUndefined()) {
            ctx.fail(QStringLiteral("null in a list"));
            ctx.prefix(index);
            return false;
        }
        if (!readJson(element, item, ctx)) {
            ctx.prefix(index);
            return false;
        }
        result.push_back(std::move(item));
        ++index;
    }
    out = std::move(result);
    return true;
}

template <class T> void writeJson(Writer& w, const std::vector<T>& list)
{
    w.beginArray();
    for (const T& item : list) {
        w.element();
        writeJson(w, item);
    }
    w.endArray();
}

template <class T> bool readJson(const QJsonValue& v, QList<T>& out, ReadContext& ctx)
{
    std::vector<T> read;
    if (!readJson(v, read, ctx))
        return false;
    out = QList<T>(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

template <class T> void writeJson(Writer& w, const QList<T>& list)
{
    w.beginArray();
    for (const T& item : list) {
        w.element();
        writeJson(w, item);
    }
    w.endArray();
}

template <class T> bool readJson(const QJsonValue& v, QMap<QString, T>& out, ReadContext& ctx)
{
    if (!v.isObject())
        return ctx.fail(QStringLiteral("expected an object"));
    const QJsonObject object = v.toObject();
    QMap<QString, T> result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        T item {};
        if (!readJson(it.value(), item, ctx)) {
            ctx.prefix(QLatin1StringView(it.key().toUtf8()));
            return false;
        }
        result.insert(it.key(), std::move(item));
    }
    out = std::move(result);
    return true;
}

template <class T> void writeJson(Writer& w, const QMap<QString, T>& map)
{
    w.beginObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        w.element();
        w.writeString(QStringView(it.key()));
        w.writeRaw(QByteArrayLiteral(":"));
        writeJson(w, it.value());
    }
    w.endObject();
}

template <Record T> bool readJson(const QJsonValue& v, T& out, ReadContext& ctx)
{
    if (!v.isObject())
        return ctx.fail(QStringLiteral("expected an object"));
    const QJsonObject object = v.toObject();
    ObjectReader reader(object, ctx);
    T::fields(reader, out);
    return !ctx.failed();
}

template <Record T> void writeJson(Writer& w, const T& record)
{
    w.beginObject();
    ObjectWriter writer(w);
    T::fields(writer, record);
    w.endObject();
}

// --- entry points ---------------------------------------------------------------------------

// Encodes a value as compact JSON; no value when it holds something JSON cannot carry.
template <class T> std::optional<QByteArray> encode(const T& value, QString* error = nullptr)
{
    QByteArray out;
    Writer w(out);
    writeJson(w, value);
    if (w.failed()) {
        if (error)
            *error = w.error();
        return std::nullopt;
    }
    return out;
}

// Parses JSON text; no value when the text is not JSON. An empty text is not JSON.
std::optional<QJsonValue> parse(const QByteArray& text, QString* error = nullptr);

// Decodes one value of a parsed document strictly.
template <class T> std::optional<T> fromJson(const QJsonValue& v, QString* error = nullptr)
{
    ReadContext ctx;
    T value {};
    if (!readJson(v, value, ctx)) {
        if (error)
            *error = ctx.error();
        return std::nullopt;
    }
    return value;
}

// Parses and decodes JSON text strictly.
template <class T> std::optional<T> decode(const QByteArray& text, QString* error = nullptr)
{
    const std::optional<QJsonValue> v = parse(text, error);
    if (!v)
        return std::nullopt;
    return fromJson<T>(*v, error);
}

// --- reading large documents straight from text ----------------------------------------------
//
// decodeText<T> reads like decode<T>, by the same rules, but parses with simdjson into a flat
// node list instead of building a QJsonDocument first: several times faster for a large file
// such as the workspace. Types with their own readJson(QJsonValue) still get a QJsonValue.

// The text parsed once into a flat list of nodes; each container is followed by its elements
// (an object by key and value nodes in turn), and `end` is the index just past a node's subtree.
class TextDocument {
public:
    enum Kind : quint8 { Null, False, True, Number, String, Array, Object };
    // 24 bytes: a large document has millions of nodes.
    struct Node {
        Kind kind = Null;
        bool integer = false; // a number written without fraction or exponent that fits 64 bits
        bool nonAscii = false; // a string with bytes above 0x7F
        quint32 end = 0;
        quint32 count = 0; // elements of an array, members of an object, bytes of a string
        union {
            double d;
            qint64 i = 0;
            const char* text; // a string's unescaped UTF-8 bytes, held by the parser
        } number;
    };

    TextDocument();
    ~TextDocument();
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    // Parses the text strictly; false with an error when it is not a JSON object or array.
    bool parse(const QByteArray& text, QString* error);
    // As above; `readablePastEnd` says the bytes just past the text may be read (their values do
    // not matter), which spares a padded copy. A document parses many texts in turn and keeps its
    // buffers, so a run of texts is read without allocating afresh for each.
    bool parse(QByteArrayView text, bool readablePastEnd, QString* error);
    // How many bytes past a text must be readable for `readablePastEnd`.
    static qsizetype padding();

    const Node& node(quint32 index) const { return m_nodes[index]; }
    // The value node of the last member of an object with this key, or 0 when there is none.
    quint32 member(quint32 object, QLatin1StringView key) const;
    QString string(quint32 index) const;
    QJsonValue toJsonValue(quint32 index) const;

private:
    std::vector<Node> m_nodes;
    std::unique_ptr<simdjson::dom::parser> m_parser;
};

bool readText(const TextDocument& doc, quint32 i, bool& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, qint64& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, int& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, double& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, QString& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, QUuid& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, Instant& out, ReadContext& ctx);
bool readText(const TextDocument& doc, quint32 i, QJsonValue& out, ReadContext& ctx);

// Any other type reads through its own readJson from a QJsonValue of just that value.
template <class T> bool readText(const TextDocument& doc, quint32 i, T& out, ReadContext& ctx)
{
    return readJson(doc.toJsonValue(i), out, ctx);
}
template <class T> bool readText(const TextDocument& doc, quint32 i, std::vector<T>& out, ReadContext& ctx);
template <class T> bool readText(const TextDocument& doc, quint32 i, QList<T>& out, ReadContext& ctx);
template <class T> bool readText(const TextDocument& doc, quint32 i, QMap<QString, T>& out, ReadContext& ctx);
template <Record T> bool readText(const TextDocument& doc, quint32 i, T& out, ReadContext& ctx);

// The reading side of a record's field list, over a TextDocument object.
class TextObjectReader : public FieldRules<TextObjectReader> {
public:
    static constexpr bool reading = true;

    TextObjectReader(const TextDocument& doc, quint32 object, ReadContext& ctx)
        : FieldRules(ctx)
        , m_doc(doc)
        , m_object(object)
    {
    }

private:
    friend class FieldRules<TextObjectReader>;
    std::optional<quint32> member(QLatin1StringView name) const
    {
        const quint32 v = m_doc.member(m_object, name);
        if (v == 0 || m_doc.node(v).kind == TextDocument::Null)
            return std::nullopt;
        return v;
    }
    template <class T> bool read(quint32 v, T& field) { return readText(m_doc, v, field, m_ctx); }

    const TextDocument& m_doc;
    quint32 m_object;
};

// A list reads the same whichever container holds it.
template <class List> bool readTextList(const TextDocument& doc, quint32 i, List& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::Array)
        return ctx.fail(QStringLiteral("expected an array"));
    List result;
    result.reserve(n.count);
    qsizetype index = 0;
    for (quint32 e = i + 1; e < n.end; e = doc.node(e).end, ++index) {
        if (doc.node(e).kind == TextDocument::Null) {
            ctx.fail(QStringLiteral("null in a list"));
            ctx.prefix(index);
            return false;
        }
        typename List::value_type item {};
        if (!readText(doc, e, item, ctx)) {
            ctx.prefix(index);
            return false;
        }
        result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
}

template <class T> bool readText(const TextDocument& doc, quint32 i, std::vector<T>& out, ReadContext& ctx)
{
    return readTextList(doc, i, out, ctx);
}

template <class T> bool readText(const TextDocument& doc, quint32 i, QList<T>& out, ReadContext& ctx)
{
    return readTextList(doc, i, out, ctx);
}

template <class T> bool readText(const TextDocument& doc, quint32 i, QMap<QString, T>& out, ReadContext& ctx)
{
    const TextDocument::Node& n = doc.node(i);
    if (n.kind != TextDocument::Object)
        return ctx.fail(QStringLiteral("expected an object"));
    QMap<QString, T> result;
    for (quint32 k = i + 1; k < n.end; k = doc.node(k + 1).end) {
        const QString key = doc.string(k);
        T item {};
        if (!readText(doc, k + 1, item, ctx)) {
            ctx.prefix(QLatin1StringView(key.toUtf8()));
            return false;
        }
        result.insert(key, std::move(item)); // a repeated key: the last one holds, as in QJsonObject
    }
    out = std::move(result);
    return true;
}

template <Record T> bool readText(const TextDocument& doc, quint32 i, T& out, ReadContext& ctx)
{
    if (doc.node(i).kind != TextDocument::Object)
        return ctx.fail(QStringLiteral("expected an object"));
    TextObjectReader reader(doc, i, ctx);
    T::fields(reader, out);
    return !ctx.failed();
}

// Decodes what the document parsed last.
template <class T> std::optional<T> decodeText(const TextDocument& doc, QString* error)
{
    ReadContext ctx;
    T value {};
    if (!readText(doc, 0, value, ctx)) {
        if (error)
            *error = ctx.error();
        return std::nullopt;
    }
    return value;
}

// Parses and decodes JSON text strictly, like decode<T>, without building a QJsonDocument.
template <class T> std::optional<T> decodeText(const QByteArray& text, QString* error = nullptr)
{
    TextDocument doc;
    if (!doc.parse(text, error))
        return std::nullopt;
    return decodeText<T>(doc, error);
}

// Reads a run of texts through one document (see TextDocument::parse).
template <class T>
std::optional<T> decodeText(QByteArrayView text, TextDocument& doc, bool readablePastEnd, QString* error = nullptr)
{
    if (!doc.parse(text, readablePastEnd, error))
        return std::nullopt;
    return decodeText<T>(doc, error);
}

// An object's text with some of its top-level arrays lifted out, so a large document can be read
// in parts and each part's exact text kept. `head` is the text with each such array emptied;
// `arrays[k]` tells where, in the original text, the last array under keys[k] stands and where
// each of its elements does (nothing when the key is absent).
struct SplitText {
    struct Piece {
        qsizetype start = 0;
        qsizetype size = 0;
    };
    struct Array {
        std::optional<Piece> whole;
        std::vector<Piece> elements;
    };
    QByteArray head;
    std::vector<Array> arrays;
};

// Splits an object's text whose arrays under `keys` hold objects only. Only strings, nesting and
// the separators around the lifted arrays are checked here: the caller must parse the head and
// every element strictly (a text that is not JSON fails there). None when the text is not shaped
// so, when a key is written with escapes, or when one of the keys comes twice (only the last
// array would be parsed, and an earlier one must not go unchecked).
std::optional<SplitText> splitArrays(const QByteArray& text, const std::vector<QLatin1StringView>& keys);

// Where, in the beginning of an object's text, the first top-level member named by one of keys
// starts: the offset of the comma before it, or of the object's opening brace when it comes
// first. Only strings and nesting are followed, nothing is parsed, so the text may be cut off
// anywhere after that member. None when the text holds no such member (as far as it goes), is
// not an object, or names a member with escapes in its key.
std::optional<qsizetype> findMember(QByteArrayView text, const std::vector<QLatin1StringView>& keys);

// The value as a QJsonValue, for request bodies and other Qt JSON users.
template <class T> std::optional<QJsonValue> toJson(const T& value, QString* error = nullptr)
{
    const std::optional<QByteArray> bytes = encode(value, error);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes, error);
}

} // namespace kavori::json
