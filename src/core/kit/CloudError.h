#pragma once

#include "CloudFailure.h"

#include <QNetworkReply>
#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace kavori {

// A transfer that did not complete: no connection, time-out, TLS failure or cancellation.
// Carries the network stack's own error.
struct TransferError {
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    QString message;

    bool cancelled() const { return code == QNetworkReply::OperationCanceledError; }
    bool operator==(const TransferError&) const = default;
};

// The saved session could not be read, decoded, written or deleted; the file system's or the
// decoder's own words.
struct VaultError {
    QString message;
    bool operator==(const VaultError&) const = default;
};

// A request body that cannot be written as JSON (a number that is not finite).
struct EncodingError {
    QString message;
    bool operator==(const EncodingError&) const = default;
};

// Every way a call of the service client can fail. Only a CloudFailure comes from the service
// or from the client's own checks; the others are the platform's errors, passed on unchanged.
using CloudError = std::variant<CloudFailure, TransferError, VaultError, EncodingError>;

// The CloudFailure inside an error, or null when the error is of another kind.
inline const CloudFailure* cloudFailure(const CloudError& error)
{
    return std::get_if<CloudFailure>(&error);
}

// A description of any error, for logs and for callers that show the platform's words.
QString errorDescription(const CloudError& error);

// The value of a client call or the error that ended it.
template <class T> class [[nodiscard]] CloudResult {
public:
    CloudResult(T value)
        : m_v(std::in_place_index<0>, std::move(value))
    {
    }
    CloudResult(CloudError error)
        : m_v(std::in_place_index<1>, std::move(error))
    {
    }
    CloudResult(CloudFailure failure)
        : CloudResult(CloudError(std::move(failure)))
    {
    }
    CloudResult(TransferError error)
        : CloudResult(CloudError(std::move(error)))
    {
    }
    CloudResult(VaultError error)
        : CloudResult(CloudError(std::move(error)))
    {
    }
    CloudResult(EncodingError error)
        : CloudResult(CloudError(std::move(error)))
    {
    }

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_v); }
    T& value() & { return std::get<0>(m_v); }
    T&& value() && { return std::get<0>(std::move(m_v)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const CloudError& error() const { return std::get<1>(m_v); }
    // The CloudFailure of a failed call, null when it succeeded or failed otherwise.
    const CloudFailure* failure() const { return ok() ? nullptr : cloudFailure(error()); }

private:
    std::variant<T, CloudError> m_v;
};

template <> class [[nodiscard]] CloudResult<void> {
public:
    CloudResult() = default;
    CloudResult(CloudError error)
        : m_error(std::move(error))
    {
    }
    CloudResult(CloudFailure failure)
        : m_error(CloudError(std::move(failure)))
    {
    }
    CloudResult(TransferError error)
        : m_error(CloudError(std::move(error)))
    {
    }
    CloudResult(VaultError error)
        : m_error(CloudError(std::move(error)))
    {
    }
    CloudResult(EncodingError error)
        : m_error(CloudError(std::move(error)))
    {
    }

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    const CloudError& error() const { return *m_error; }
    const CloudFailure* failure() const { return m_error ? cloudFailure(*m_error) : nullptr; }

private:
    std::optional<CloudError> m_error;
};

} // namespace kavori
