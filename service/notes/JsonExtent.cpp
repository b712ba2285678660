/*
 * Sizes up a JSON text by its punctuation alone, without checking its grammar. `jsonExtent` walks
 * byte by byte and hands each opening quote to `jsonStringEnd`, so brackets and commas inside
 * strings are not counted. For `{"a":[1,2]}` it gives five values and depth 2.
 */
#include "JsonExtent.h"

#include <algorithm>
#include <cstring>

namespace kavori::service {

JsonExtent jsonExtent(QByteArrayView text, qint64 mostValues)
{
    JsonExtent extent;
    int depth = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    bool inScalar = false; // within a number or a literal
    while (at < end && extent.values <= mostValues) {
        const char c = *at++;
        switch (c) {
        case '"': {
            ++extent.values;
            inScalar = false;
            // `at` already stands past the quote, so one is taken off to give the quote's own
            // index.
            const qsizetype close = jsonStringEnd(text, at - 1 - text.data());
            at = close < 0 ? end : text.data() + close + 1;
            break;
        }
        case '{':
        case '[':
            ++extent.values;
            extent.depth = std::max(extent.depth, ++depth);
            inScalar = false;
            break;
        case '}':
        case ']':
            --depth;
            inScalar = false;
            break;
        case ',':
        case ':':
        case ' ':
        case '\t':
        case '\r':
        case '\n':
            inScalar = false;
            break;
        default:
            // A run of other characters counts once, at its first: `-12.5` or `true` is one value.
            if (!inScalar)
                ++extent.values;
            inScalar = true;
            break;
        }
    }
    return extent;
}

qsizetype jsonStringEnd(QByteArrayView text, qsizetype open)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin + open + 1;
    while (at < end) {
        const auto* quote = static_cast<const char*>(std::memchr(at, '"', size_t(end - at)));
        if (!quote)
            return -1;
        // Escaped when an odd number of backslashes stands right before it.
        qsizetype slashes = 0;
        // Counting stops at `at`, past the opening quote and any quote already found escaped. Two
        // backslashes are an escaped backslash, so the quote after them closes the string.
        while (quote - slashes > at && quote[-slashes - 1] == '\\')
            ++slashes;
        if (slashes % 2 == 0)
            return quote - begin;
        at = quote + 1;
    }
    return -1;
}

} // namespace kavori::service
