#include "NotebookSaveText.h"

#include "JsonExtent.h"

#include <vector>

namespace kavori::service {

namespace {

enum class Role { Other, Document, Pages };

// A container open at some depth of the text.
struct Level {
    bool object = false;
    bool expectKey = false; // an object's next string is a member's name
    QByteArrayView key; // the last member's name, raw
    Role role = Role::Other;
};

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && space(text.back()))
        text.chop(1);
    return text;
}

} // namespace

NotebookSaveText splitNotebookSave(const QByteArray& saved)
{
    // Shares the text, never copies it: a save is tens of megabytes.
    const NotebookSaveText whole { saved, {}, false };
    const QByteArrayView text(saved);
    NotebookSaveText parts;
    std::vector<Level> levels;
    qsizetype pagesOpen = -1;
    qsizetype pagesClose = -1;
    qsizetype elementStart = -1;
    bool afterComma = false; // between pages
    int documents = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (space(c))
            continue;
        Level* top = levels.empty() ? nullptr : &levels.back();
        if (top && top->role == Role::Pages && elementStart < 0 && c != ']' && c != ',') {
            elementStart = i;
            afterComma = false;
        }
        switch (c) {
        case '"': {
            const qsizetype end = jsonStringEnd(text, i);
            if (end < 0)
                return whole;
            if (top && top->object && top->expectKey) {
                top->key = text.sliced(i + 1, end - i - 1);
                top->expectKey = false;
                // A name spelled with escapes ("d\u006fcument") is compared here as written but
                // read decoded by whoever reads the parts: where the names of the save and its
                // document decide what is taken apart, such a name leaves the text whole.
                if ((levels.size() == 1 || top->role == Role::Document) && top->key.contains('\\'))
                    return whole;
            }
            i = end;
            break;
        }
        case '{':
        case '[': {
            Role role = Role::Other;
            if (top && top->object && !top->expectKey) {
                if (levels.size() == 1 && top->key == "document" && c == '{') {
                    role = Role::Document;
                    ++documents;
                } else if (top->role == Role::Document && top->key == "pages" && c == '[') {
                    if (pagesOpen >= 0)
                        return whole; // read otherwise by different readers
                    role = Role::Pages;
                    pagesOpen = i;
                }
            }
            levels.push_back({ c == '{', c == '{', {}, role });
            break;
        }
        case '}':
        case ']':
            if (!top)
                return whole;
            if (top->role == Role::Pages) {
                if (afterComma)
                    return whole;
                if (elementStart >= 0)
                    parts.pages.append(trimmed(text.sliced(elementStart, i - elementStart)));
                elementStart = -1;
                pagesClose = i;
            }
            levels.pop_back();
            break;
        case ',':
            if (top && top->role == Role::Pages) {
                if (elementStart < 0)
                    return whole;
                parts.pages.append(trimmed(text.sliced(elementStart, i - elementStart)));
                elementStart = -1;
                afterComma = true;
            }
            if (top && top->object)
                top->expectKey = true;
            break;
        default:
            break;
        }
    }
    if (documents != 1 || !levels.empty() || (pagesOpen >= 0 && pagesClose < 0))
        return whole;
    if (pagesOpen < 0) {
        parts.rest = saved;
        return parts;
    }
    parts.hasPages = true;
    const QByteArrayView before = text.first(pagesOpen);
    const QByteArrayView after = text.sliced(pagesClose + 1);
    parts.rest.reserve(before.size() + 2 + after.size());
    parts.rest.append(before).append("[]").append(after);
    return parts;
}

} // namespace kavori::service
