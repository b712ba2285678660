/*
 * Compares each described state with the tokens and query kept from the last call, and returns
 * only what is new.
 */
#include "PdfViewCoordinator.h"

#include <algorithm>

namespace kavori {

// Page 12 of a 10-page document opens at 9; a count of 0 gives 0.
int PdfViewCoordinator::openingPage(qint64 initialPage, int pageCount)
{
    if (initialPage < 0)
        return 0;
    return int(std::min<qint64>(initialPage, std::max(pageCount - 1, 0)));
}

std::optional<int> PdfViewCoordinator::takePageJump(std::optional<qint64> target, const QUuid& token, int pageCount)
{
    if (!target || token == m_lastJumpToken)
        return std::nullopt;
    // Recorded before the page count is checked, so a request that came while there were no pages
    // is not acted on later.
    m_lastJumpToken = token;
    if (pageCount < 1)
        return std::nullopt;
    return int(std::clamp<qint64>(*target, 0, pageCount - 1));
}

PdfViewCoordinator::SearchStep PdfViewCoordinator::syncSearch(const QString& query, qint64 requestedIndex,
    const QUuid& stepToken, bool hasDocument, const std::function<qint64(const QString&)>& find)
{
    const QString trimmed = query.trimmed();
    // Texts that differ only in how accents are composed count as the same find.
    if (trimmed.normalized(QString::NormalizationForm_C) != m_lastQuery.normalized(QString::NormalizationForm_C)) {
        // The step token is taken along with the new query, so a step arriving together with it is
        // absorbed and the first match is selected instead.
        m_lastQuery = trimmed;
        m_lastStepToken = stepToken;
        m_matchCount = (!trimmed.isEmpty() && hasDocument) ? find(trimmed) : 0;
        SearchStep step;
        step.foundCount = m_matchCount;
        if (m_matchCount > 0)
            step.select = 0;
        return step;
    }
    if (stepToken == m_lastStepToken)
        return {};
    m_lastStepToken = stepToken;
    if (m_matchCount == 0)
        return {};
    SearchStep step;
    step.select = std::clamp<qint64>(requestedIndex, 0, m_matchCount - 1);
    return step;
}

} // namespace kavori
