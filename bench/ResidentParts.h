#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// This process's resident memory by kind of mapping, from /proc/self/smaps, in MB: what the
// status file's anon/file/shmem split cannot tell apart (the main heap from the heaps glibc gives
// other threads, from blocks large enough for mappings of their own, such as pictures).
struct ResidentParts {
    double heap = 0; // the main heap
    double threadHeaps = 0; // glibc's heaps for other threads: anonymous, on a 64 MB boundary
    double largeBlocks = 0; // other private anonymous mappings (blocks from 256 KB, stacks)
    double files = 0; // the program, its libraries and fonts, their relocated pages included
    double shared = 0; // shared memory (the window's image)

    static ResidentParts read()
    {
        ResidentParts parts;
        QFile f(QStringLiteral("/proc/self/smaps"));
        if (!f.open(QIODevice::ReadOnly))
            return parts;
        double* current = nullptr;
        for (const QByteArray& line : f.readAll().split('\n')) {
            // A mapping's first line: "start-end perms offset dev inode [name]".
            const int dash = line.indexOf('-');
            const int space = line.indexOf(' ');
            if (dash > 0 && space > dash && !line.endsWith(" kB")) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                const QByteArray name = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray();
                const quint64 start = line.left(dash).toULongLong(nullptr, 16);
                if (name == "[heap]")
                    current = &parts.heap;
                else if (name.startsWith("/memfd:") || name.startsWith("/dev/shm") || name.startsWith("/SYSV")
                    || name.endsWith("(deleted)"))
                    current = &parts.shared;
                else if (name.startsWith('/'))
                    current = &parts.files;
                else if (name.isEmpty() && fields.value(1).startsWith("rw") && start % (quint64(64) << 20) == 0)
                    current = &parts.threadHeaps;
                else if (name.isEmpty() || name.startsWith("[stack"))
                    current = &parts.largeBlocks;
                else
                    current = nullptr; // [vdso] and the like
                continue;
            }
            if (current && line.startsWith("Rss:"))
                *current += line.mid(4).trimmed().split(' ').first().toDouble() / 1024.0;
        }
        return parts;
    }

    QString text() const
    {
        const auto mb = [](double value) { return QString::number(value, 'f', 1); };
        return QStringLiteral("heap %1, thread heaps %2, large blocks %3, files %4, shared %5 MB")
            .arg(mb(heap), mb(threadHeaps), mb(largeBlocks), mb(files), mb(shared));
    }
};
