/*
 * Ties each interface language to its stored text and its own-language name through one table, and
 * turns stored text back into a language. Lookups by language index the table, lookups by text
 * scan it. The resolving step puts trimming and an English fallback around the scan, so it yields
 * a language for any input.
 */
#include "MacAppLanguage.h"

#include "kit/Text.h"

namespace kavori::appLanguage {

namespace {

struct Entry {
    MacAppLanguage language;
    const char16_t* raw;
    const char16_t* name;
};

// Rows keep the enumeration's order, because entry() uses the enumerator's value as the index:
// ptBR is 10 and must find the "pt-BR" row there.
constexpr Entry entries[] = {
    {MacAppLanguage::en, u"en", u"English"},
    {MacAppLanguage::ar, u"ar", u"العربية"},
    {MacAppLanguage::de, u"de", u"Deutsch"},
    {MacAppLanguage::es, u"es", u"Español"},
    {MacAppLanguage::fr, u"fr", u"Français"},
    {MacAppLanguage::hi, u"hi", u"हिन्दी"},
    {MacAppLanguage::id, u"id", u"Bahasa Indonesia"},
    {MacAppLanguage::it, u"it", u"Italiano"},
    {MacAppLanguage::ja, u"ja", u"日本語"},
    {MacAppLanguage::ko, u"ko", u"한국어"},
    {MacAppLanguage::ptBR, u"pt-BR", u"Português (Brasil)"},
    {MacAppLanguage::tr, u"tr", u"Türkçe"},
    {MacAppLanguage::zhCN, u"zh-CN", u"简体中文"},
};

const Entry& entry(MacAppLanguage language)
{
    return entries[static_cast<int>(language)];
}

} // namespace

const std::array<MacAppLanguage, 13>& allCases()
{
    static const std::array<MacAppLanguage, 13> cases = [] {
        // Filled from the table so that both share one order; the count of 13 has to change
        // together with the rows.
        std::array<MacAppLanguage, 13> a{};
        for (int i = 0; i < 13; ++i)
            a[i] = entries[i].language;
        return a;
    }();
    return cases;
}

QString rawValue(MacAppLanguage language)
{
    return QString::fromUtf16(entry(language).raw);
}

QString displayName(MacAppLanguage language)
{
    return QString::fromUtf16(entry(language).name);
}

bool isRightToLeft(MacAppLanguage language)
{
    return language == MacAppLanguage::ar;
}

std::optional<MacAppLanguage> fromRaw(QStringView text)
{
    for (const Entry& e : entries) {
        if (text == QStringView(e.raw))
            return e.language;
    }
    return std::nullopt;
}

MacAppLanguage resolve(const std::optional<QString>& text)
{
    if (!text)
        return MacAppLanguage::en;
    // " de " resolves to German, while "DE" matches no row and becomes English.
    return fromRaw(text::trimmed(*text)).value_or(MacAppLanguage::en);
}

} // namespace kavori::appLanguage
