// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_size_limit.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>

namespace {

// Files may not grow beyond `bytes` while it lives.
class LimitedFileSize {
public:
    explicit LimitedFileSize(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~LimitedFileSize() { setrlimit(RLIMIT_FSIZE, &saved_); }
    LimitedFileSize(const LimitedFileSize&) = delete;
    LimitedFileSize& operator=(const LimitedFileSize&) = delete;

private:
    rlimit saved_{};
};

}  // namespace

class FileSizeLimitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kq::FailWritesPastFileSizeLimit(); }

    // Without the call this test process would end at the second write.
    void aWritePastTheLimitFailsWithEfbig() {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("file")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const char bytes[16] = {};
        ssize_t first = 0;
        ssize_t second = 0;
        int error = 0;
        {
            const LimitedFileSize limit(10);
            first = ::write(fd, bytes, sizeof bytes);
            second = ::write(fd, bytes, sizeof bytes);
            error = errno;
        }
        ::close(fd);
        QCOMPARE(first, ssize_t(10));  // up to the limit
        QCOMPARE(second, ssize_t(-1));
        QCOMPARE(error, EFBIG);
    }

    // A program started from this one is ended by the signal as usual, not left ignoring it.
    void programsStartedLaterKeepTheDefault() {
        QProcess child;
        child.start(QStringLiteral("grep"), {QStringLiteral("^SigIgn:"), "/proc/self/status"});
        QVERIFY(child.waitForFinished(10000));
        bool read = false;
        const qulonglong ignored =
            child.readAllStandardOutput().split(':').value(1).trimmed().toULongLong(&read, 16);
        QVERIFY(read);
        QCOMPARE(ignored & (1ULL << (SIGXFSZ - 1)), 0ULL);
    }
};

QTEST_GUILESS_MAIN(FileSizeLimitTest)

#include "file_size_limit_test.moc"
