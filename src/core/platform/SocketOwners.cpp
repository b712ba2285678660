#include "SocketOwners.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <array>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace kavori {

namespace {

// TCP states as the kernel numbers them.
constexpr int stateTimeWait = 6;
constexpr int stateClose = 7;
constexpr int stateListen = 10;

// A socket's end as the kernel holds it: the address's 32-bit words and the port in network order.
struct Endpoint {
    int family = AF_UNSPEC;
    std::array<quint32, 4> address {};
    quint16 port = 0;

    bool operator==(const Endpoint&) const = default;
};

std::optional<Endpoint> endpointOf(const sockaddr_storage& storage)
{
    Endpoint e;
    e.family = storage.ss_family;
    if (storage.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
        std::memcpy(e.address.data(), &v4->sin_addr, sizeof v4->sin_addr);
        e.port = v4->sin_port;
        return e;
    }
    if (storage.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
        std::memcpy(e.address.data(), &v6->sin6_addr, sizeof v6->sin6_addr);
        e.port = v6->sin6_port;
        return e;
    }
    return std::nullopt;
}

bool isMappedV4(const Endpoint& e)
{
    return e.family == AF_INET6 && e.address[0] == 0 && e.address[1] == 0 && e.address[2] == htonl(0xffff);
}

Endpoint asV4(const Endpoint& e)
{
    return Endpoint { AF_INET, { e.address[3], 0, 0, 0 }, e.port };
}

bool isLoopbackOrAny(const Endpoint& e)
{
    if (e.family == AF_INET)
        return e.address[0] == 0 || (ntohl(e.address[0]) >> 24) == 127;
    if (isMappedV4(e))
        return isLoopbackOrAny(asV4(e));
    const bool zeroes = e.address[0] == 0 && e.address[1] == 0 && e.address[2] == 0;
    return zeroes && (e.address[3] == 0 || e.address[3] == htonl(1));
}

bool isLive(int state)
{
    // A socket in TIME_WAIT has no owner left (the kernel calls it root's), one that listens is no
    // end of a connection.
    return state != stateTimeWait && state != stateClose && state != stateListen;
}

// --- socket diagnostics ---------------------------------------------------------------------

class Diagnostics {
public:
    Diagnostics()
        : m_fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_SOCK_DIAG))
    {
        // The kernel answers at once; a second is the bound should it ever not.
        const timeval wait { 1, 0 };
        if (m_fd >= 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Diagnostics()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // Asks for the TCP sockets of a family in the given states, the one with the given ends alone
    // when `id` is set, and hands each that comes back to `each`. False when the kernel could not
    // be asked or refused the question (an exact socket it does not hold among them).
    template <class Each> bool ask(int family, quint32 states, const inet_diag_sockid* id, Each each)
    {
        if (m_fd < 0)
            return false;
        struct {
            nlmsghdr header;
            inet_diag_req_v2 request;
        } message {};
        message.header.nlmsg_len = sizeof message;
        message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
        message.header.nlmsg_flags = NLM_F_REQUEST | (id ? 0 : NLM_F_DUMP);
        message.header.nlmsg_seq = ++m_sequence;
        message.request.sdiag_family = quint8(family);
        message.request.sdiag_protocol = IPPROTO_TCP;
        message.request.idiag_states = states;
        if (id)
            message.request.id = *id;
        sockaddr_nl kernel {};
        kernel.nl_family = AF_NETLINK;
        if (::sendto(m_fd, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel)
            != ssize_t(sizeof message))
            return false;
        alignas(nlmsghdr) char buffer[32 * 1024];
        for (;;) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            int left = int(got);
            for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
                if (h->nlmsg_seq != m_sequence)
                    continue;
                if (h->nlmsg_type == NLMSG_DONE)
                    return true;
                if (h->nlmsg_type == NLMSG_ERROR)
                    return false;
                if (h->nlmsg_type == SOCK_DIAG_BY_FAMILY && h->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg)))
                    each(*static_cast<const inet_diag_msg*>(NLMSG_DATA(h)));
            }
            // One socket's answer is one message, with no end mark after it.
            if (id)
                return true;
        }
    }

private:
    int m_fd;
    quint32 m_sequence = 0;
};

std::optional<uid_t> connectedOwnerByDiagnostics(const Endpoint& own, const Endpoint& other)
{
    inet_diag_sockid id {};
    id.idiag_sport = own.port;
    id.idiag_dport = other.port;
    std::memcpy(id.idiag_src, own.address.data(), sizeof id.idiag_src);
    std::memcpy(id.idiag_dst, other.address.data(), sizeof id.idiag_dst);
    id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    std::optional<uid_t> owner;
    Diagnostics kernel;
    kernel.ask(own.family, ~0u, &id, [&](const inet_diag_msg& m) {
        // Without that socket the kernel may answer with a listener on the port instead.
        if (isLive(m.idiag_state) && m.id.idiag_sport == own.port && m.id.idiag_dport == other.port)
            owner = m.idiag_uid;
    });
    return owner;
}

// The owner of a listener on the port, when the kernel could be asked; `answered` tells whether
// it could.
std::optional<uid_t> listenerOwnerByDiagnostics(quint16 port, bool& answered)
{
    Diagnostics kernel;
    std::optional<uid_t> owner;
    answered = false;
    for (const int family : { AF_INET, AF_INET6 }) {
        const bool asked = kernel.ask(family, 1u << stateListen, nullptr, [&](const inet_diag_msg& m) {
            Endpoint local { family, {}, m.id.idiag_sport };
            std::memcpy(local.address.data(), m.id.idiag_src, sizeof m.id.idiag_src);
            if (family == AF_INET)
                local.address = { local.address[0], 0, 0, 0 };
            if (!owner && ntohs(m.id.idiag_sport) == port && isLoopbackOrAny(local))
                owner = m.idiag_uid;
        });
        answered = answered || asked;
        if (owner)
            break;
    }
    return owner;
}

// Whether this system answers socket diagnostics at all, asked once: where it does, a socket it
// does not know is gone, and the tables (read whole, milliseconds each) are not read in vain.
bool diagnosticsAnswer()
{
    static const bool answer = [] {
        Diagnostics kernel;
        return kernel.ask(AF_INET, 1u << stateListen, nullptr, [](const inet_diag_msg&) {});
    }();
    return answer;
}

// --- /proc/net/tcp and tcp6 -------------------------------------------------------------------

// An end as the tables write it: the address's words each as one hexadecimal number in the
// machine's order, a colon, the port as one in host order ("0100007F:1F90").
std::optional<Endpoint> parseTableEndpoint(QByteArrayView text, int family)
{
    const int words = family == AF_INET ? 1 : 4;
    if (text.size() != words * 8 + 5 || text[words * 8] != ':')
        return std::nullopt;
    Endpoint e;
    e.family = family;
    bool ok = false;
    for (int i = 0; i < words; ++i) {
        e.address[size_t(i)] = text.sliced(i * 8, 8).toByteArray().toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
    }
    const uint port = text.sliced(words * 8 + 1).toByteArray().toUInt(&ok, 16);
    if (!ok || port > 0xffff)
        return std::nullopt;
    e.port = htons(quint16(port));
    return e;
}

struct TableRow {
    Endpoint local;
    Endpoint remote;
    int state = 0;
    uid_t uid = 0;
};

// Every row of the family's table that reads whole, handed to `each` until it returns true.
template <class Each> void eachTableRow(int family, Each each)
{
    QFile table(family == AF_INET ? QStringLiteral("/proc/net/tcp") : QStringLiteral("/proc/net/tcp6"));
    if (!table.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = table.readAll();
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) { // the first names the columns
        // sl, local address, remote address, state, queues, timer, retransmits, uid, …
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8)
            continue;
        const std::optional<Endpoint> local = parseTableEndpoint(fields[1], family);
        const std::optional<Endpoint> remote = parseTableEndpoint(fields[2], family);
        bool stateRead = false;
        bool uidRead = false;
        const int state = fields[3].toInt(&stateRead, 16);
        const uint uid = fields[7].toUInt(&uidRead);
        if (!local || !remote || !stateRead || !uidRead)
            continue;
        if (each(TableRow { *local, *remote, state, uid_t(uid) }))
            return;
    }
}

std::optional<uid_t> connectedOwnerInTables(const Endpoint& own, const Endpoint& other)
{
    std::optional<uid_t> owner;
    const auto search = [&owner](const Endpoint& local, const Endpoint& remote) {
        eachTableRow(local.family, [&](const TableRow& row) {
            if (row.local == local && row.remote == remote && isLive(row.state))
                owner = row.uid;
            return owner.has_value();
        });
    };
    search(own, other);
    // A socket of either family may be on the other end of an IPv4 address written the IPv6 way.
    if (!owner && isMappedV4(own) && isMappedV4(other))
        search(asV4(own), asV4(other));
    return owner;
}

std::optional<uid_t> listenerOwnerInTables(quint16 port)
{
    std::optional<uid_t> owner;
    for (const int family : { AF_INET, AF_INET6 }) {
        eachTableRow(family, [&](const TableRow& row) {
            if (row.state == stateListen && ntohs(row.local.port) == port && isLoopbackOrAny(row.local))
                owner = row.uid;
            return owner.has_value();
        });
        if (owner)
            break;
    }
    return owner;
}

} // namespace

std::optional<uid_t> SocketOwners::peerOf(int descriptor, Via via)
{
    sockaddr_storage local {};
    sockaddr_storage peer {};
    socklen_t size = sizeof local;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0)
        return std::nullopt;
    size = sizeof peer;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return std::nullopt;
    // The socket sought is the caller's: its own end is this one's peer.
    const std::optional<Endpoint> own = endpointOf(peer);
    const std::optional<Endpoint> other = endpointOf(local);
    if (!own || !other || own->family != other->family)
        return std::nullopt;
    if (via == Via::diagnostics || (via == Via::any && diagnosticsAnswer()))
        return connectedOwnerByDiagnostics(*own, *other);
    return connectedOwnerInTables(*own, *other);
}

std::optional<uid_t> SocketOwners::listenerOn(quint16 port, Via via)
{
    bool answered = false;
    if (via != Via::tables) {
        const std::optional<uid_t> owner = listenerOwnerByDiagnostics(port, answered);
        if (owner || answered)
            return owner;
    }
    if (via != Via::diagnostics)
        return listenerOwnerInTables(port);
    return std::nullopt;
}

} // namespace kavori
