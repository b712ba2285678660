/*
 * Lowers the process's file size limit on construction and puts back the old limit and signal
 * handler on destruction.
 */
#include "FileSizeLimit.h"

namespace kavori::test {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
        return;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = m_saved;
    // Only the soft limit drops; with the hard limit kept, the destructor may raise it again
    // without privileges.
    limited.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_active)
        setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousHandler);
}

} // namespace kavori::test
