#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

namespace kavori::test {

// While it lives, the kernel refuses to grow any file of the process past `bytes`, as a full disk
// would: a write past the limit fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return m_active; }

private:
    rlimit m_saved {};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace kavori::test
