/*
 * Keeps the stored text and own-language name of each interface language in one table and answers
 * lookups from it. Going from a language to its texts indexes the table by enum value, while going
 * from text to a language scans it, so rawValue() and fromRaw() undo each other.
 */
#include "AppLanguage.h"

#include "core/kit/Text.h"

namespace kavori::appLanguage {

namespace {

struct Entry {
    AppLanguage language;
    const char16_t* raw;
    const char16_t* name;
};

// Rows must stand in the enum's order, because entry() indexes without a check: ptBR has the value
// 10 and reads the eleventh row. A new language also changes the count of 13 in allCases().
constexpr Entry entries[] = {
    { AppLanguage::en, u"en", u"English" },
    { AppLanguage::ar, u"ar", u"العربية" },
    { AppLanguage::de, u"de", u"Deutsch" },
    { AppLanguage::es, u"es", u"Español" },
    { AppLanguage::fr, u"fr", u"Français" },
    { AppLanguage::hi, u"hi", u"हिन्दी" },
    { AppLanguage::id, u"id", u"Bahasa Indonesia" },
    { AppLanguage::it, u"it", u"Italiano" },
    { AppLanguage::ja, u"ja", u"日本語" },
    { AppLanguage::ko, u"ko", u"한국어" },
    { AppLanguage::ptBR, u"pt-BR", u"Português (Brasil)" },
    { AppLanguage::tr, u"tr", u"Türkçe" },
    { AppLanguage::zhCN, u"zh-CN", u"简体中文" },
};

const Entry& entry(AppLanguage language)
{
    return entries[static_cast<int>(language)];
}

} // namespace

const std::array<AppLanguage, 13>& allCases()
{
    static const std::array<AppLanguage, 13> cases = [] {
        std::array<AppLanguage, 13> a {};
        for (int i = 0; i < 13; ++i)
            a[i] = entries[i].language;
        return a;
    }();
    return cases;
}

QString rawValue(AppLanguage language)
{
    return QString::fromUtf16(entry(language).raw);
}

QString displayName(AppLanguage language)
{
    return QString::fromUtf16(entry(language).name);
}

bool isRightToLeft(AppLanguage language)
{
    return language == AppLanguage::ar;
}

std::optional<AppLanguage> fromRaw(QStringView text)
{
    for (const Entry& e : entries) {
        if (text == QStringView(e.raw))
            return e.language;
    }
    return std::nullopt;
}

AppLanguage resolve(const std::optional<QString>& text)
{
    if (!text)
        return AppLanguage::en;
    // " pt-BR " is trimmed and found; "pt-br" differs in case and becomes en.
    return fromRaw(text::trimmed(*text)).value_or(AppLanguage::en);
}

} // namespace kavori::appLanguage
