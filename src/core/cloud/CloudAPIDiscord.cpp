// Discord sign-in with a PKCE proof (RFC 7636, S256).
// GCC 12 reports a CloudUser inside a coroutine's result variant as maybe uninitialised when a
// failure is returned; the variant never reads the inactive member.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/Digits.h"
#include "core/kit/Text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace kavori {

namespace {

// The URL alphabet with no padding lets the result stand in a query unescaped. 32 bytes give 43
// characters.
QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Stands for a start call that succeeded but whose reply can't be used. The 502 is set here, while
// a failure of the call itself is passed on unchanged.
CloudFailure startFailed()
{
    return CloudFailure { 502, QCoreApplication::translate("CloudAPI", "Couldn’t start Discord sign-in.") };
}

// Status 0, as no HTTP reply lies behind it. The refusals in parseDiscordCallback share this one
// result, so the message doesn't tell which check failed.
CloudFailure callbackRefused()
{
    return CloudFailure { 0,
        QCoreApplication::translate("CloudAPI", "Discord sign-in couldn’t be verified. Start again.") };
}

CloudFailure discordUnfinished()
{
    return CloudFailure { 401, QCoreApplication::translate("CloudAPI", "Discord sign-in didn’t finish. Start again.") };
}

} // namespace

// The caller has to keep the verifier until the browser returns: startDiscordAuth sends only the
// challenge, and exchangeDiscordAuth later needs the verifier as its proof.
PKCEProof CloudAPI::generatePKCEProof()
{
    // Left unset because the fill below writes the whole buffer: 32 / 4 = 8 words. A length that
    // is no multiple of four would leave its last bytes unwritten.
    QByteArray bytes(32, Qt::Uninitialized);
    // The system generator is the operating system's cryptographic source.
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32*>(bytes.data()), bytes.size() / int(sizeof(quint32)));
    // 43 characters is also the shortest verifier RFC 7636 allows, so fewer random bytes would
    // break the format.
    const QString verifier = base64Url(bytes);
    return PKCEProof { verifier, pkceChallenge(verifier) };
}

// S256 hashes the verifier's text, not the 32 random bytes it was made from. Hashing the raw bytes
// would give a challenge that the verifier sent later can't match.
QString CloudAPI::pkceChallenge(const QString& verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QCoro::Task<CloudResult<DiscordStart>> CloudAPI::startDiscordAuth(
    std::optional<QString> challenge, std::stop_token stop)
{
    const QString sent = challenge && !challenge->isEmpty() ? *challenge : generatePKCEProof().challenge;
    const QJsonObject body { { QStringLiteral("mode"), QStringLiteral("signin") }, { QStringLiteral("native"), true },
        { QStringLiteral("challenge"), sent } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/discord/start"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    if (!answer->isObject())
        co_return startFailed();
    const QJsonObject object = answer->toObject();
    // An "id" wins over a "state". The chosen value goes back in DiscordStart and is what
    // parseDiscordCallback must later get as its expected state.
    const std::optional<QString> state = reply::nonEmptyText(object, "id").has_value()
        ? reply::nonEmptyText(object, "id")
        : reply::nonEmptyText(object, "state");
    if (!state)
        co_return startFailed();
    // The reply's own address comes first, under either name. The built fallback is only a path
    // and gets its host from m_origin below.
    QString address = reply::nonEmptyText(object, "url")
                          .value_or(reply::nonEmptyText(object, "authorizeUrl")
                                        .value_or(QStringLiteral("/api/discord/authorize?id=") + *state));

    // Only an address on the service's own origin is ever opened.
    const QUrl reference(address);
    if (!reference.isValid())
        co_return startFailed();
    // A relative address takes scheme and host from m_origin, while an absolute one keeps its own.
    // The origin test therefore has to look at the resolved result, not at the reply's text.
    const QUrl url = m_origin.resolved(reference).adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || url.scheme() != u"https" || url.host() != m_origin.host() || url.port() != m_origin.port()
        || !url.userName().isEmpty())
        co_return startFailed();
    co_return DiscordStart { url, *state };
}

// Works on the address alone and sends nothing. With expected state s1, the query "id=s1&code=c9"
// gives code c9 and state s1, while "id=s2&code=c9" is refused.
CloudResult<DiscordCallback> CloudAPI::parseDiscordCallback(const QUrl& address, const QString& expectedState)
{
    // A callback is only taken for an attempt in progress: it must name that attempt's state.
    if (expectedState.isEmpty())
        return callbackRefused();
    if (!address.isValid() || address.scheme() != u"kavori" || address.host() != u"discord")
        return callbackRefused();
    const QString path = address.path();
    if (!(path.isEmpty() || path == u"/") || !address.userName().isEmpty() || !address.hasQuery())
        return callbackRefused();

    std::optional<QString> state;
    std::optional<QString> code;
    // Counted over both names together, so "id=s1&state=s1" makes two items and is refused
    // although they agree. No choice between competing values ever has to be made.
    int stateItems = 0;
    int codeItems = 0;
    for (const auto& [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) {
        if (name == u"id" || name == u"state") {
            ++stateItems;
            state = value;
        } else if (name == u"completion" || name == u"code") {
            ++codeItems;
            code = value;
        }
    }
    if (stateItems != 1 || codeItems != 1 || !state || state->isEmpty() || !code || code->isEmpty())
        return callbackRefused();
    if (*state != expectedState)
        return callbackRefused();
    return DiscordCallback { *code, *state };
}

// Takes the code and state from parseDiscordCallback and the verifier as proof. The exchange reply
// doesn't supply the user: it is fetched afterwards from the session, stored with remember() and
// only then returned.
QCoro::Task<CloudResult<CloudUser>> CloudAPI::exchangeDiscordAuth(
    QString code, QString state, QString proof, QString totpCode, bool confirmLink, std::stop_token stop)
{
    code = text::trimmed(code);
    state = text::trimmed(state);
    proof = text::trimmed(proof);
    totpCode = text::asciiDigits(text::trimmed(totpCode));
    // Checked after trimming and before any request. totpCode is left out of the test, so an empty
    // one is still sent.
    if (code.isEmpty() || state.isEmpty() || proof.isEmpty())
        co_return CloudFailure { 400,
            QCoreApplication::translate("CloudAPI", "Discord sign-in couldn’t be verified. Start again.") };

    // The service reads each value under either of its two names.
    const QJsonObject body { { QStringLiteral("id"), state }, { QStringLiteral("verifier"), proof },
        { QStringLiteral("completion"), code }, { QStringLiteral("code"), code }, { QStringLiteral("state"), state },
        { QStringLiteral("proof"), proof }, { QStringLiteral("totpCode"), totpCode },
        { QStringLiteral("confirmLink"), confirmLink } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/discord/exchange"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    // Only an explicit pending true or linked false stops here. A missing flag, or a reply that is
    // no object, goes on to the session lookup, which decides. Pending is tested first, so it wins
    // when both apply.
    if (answer->isObject()) {
        const QJsonObject object = answer->toObject();
        if (reply::flag(object, "pending") == true)
            co_return CloudFailure { 202,
                QCoreApplication::translate(
                    "CloudAPI", "Finish signing in with Discord in your browser, then try again.") };
        if (reply::flag(object, "linked") == false)
            co_return discordUnfinished();
    }
    CloudResult<std::optional<CloudUser>> user = co_await fetchSessionUser(stop);
    if (!user)
        co_return user.error();
    // The lookup can succeed and still find nobody signed in, which is reported like an unlinked
    // account.
    if (!user.value())
        co_return discordUnfinished();
    // A user that can't be stored makes the whole sign-in fail.
    if (CloudResult<void> stored = remember(**user); !stored)
        co_return stored.error();
    co_return **user;
}

} // namespace kavori
