// A disk that fails on purpose, for the store's tests: an SQLite VFS over the real one
// that, while a fault is set, refuses to open files or to write to them (as a full disk or
// a failing one does), or stops the process at its Nth write (as a kill or a power cut
// would). Installed as SQLite's default for its scope, so PrefsStore::Open uses it.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include <sqlite3.h>

namespace velmora::test {

enum class DiskFault {
    None,
    Full,          // every write and every growth of a file: SQLITE_FULL
    CantOpen,      // opening any file: SQLITE_CANTOPEN (no permission)
    KillAtWrite,   // the process dies with SIGKILL at write number `killAtWrite`
};

class FaultyDisk {
public:
    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "velmora-faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        Self() = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        Self() = nullptr;
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(DiskFault fault) { fault_ = fault; }
    // Writes counted from now; with KillAtWrite the process dies at write number `n` (1-based).
    void KillAtWrite(long n) {
        writes_ = 0;
        killAt_ = n;
        fault_ = DiskFault::KillAtWrite;
    }
    long writes() const { return writes_; }

private:
    // Our file object, followed in memory by the real VFS's own.
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static FaultyDisk*& Self() {
        static FaultyDisk* self = nullptr;
        return self;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

    // Counts a write; false when it must fail.
    static bool Writing() {
        FaultyDisk* d = Self();
        if (d->fault_ == DiskFault::Full) return false;
        if (d->fault_ == DiskFault::KillAtWrite && ++d->writes_ >= d->killAt_) kill(getpid(), SIGKILL);
        return true;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        FaultyDisk* d = Self();
        file->pMethods = nullptr;
        if (d->fault_ == DiskFault::CantOpen) return SQLITE_CANTOPEN;
        File* f = reinterpret_cast<File*>(file);
        int rc = d->real_->xOpen(d->real_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        f->base.pMethods = &Methods();
        return SQLITE_OK;
    }

    static const sqlite3_io_methods& Methods() {
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) {
                int rc = Real(f)->pMethods->xClose(Real(f));
                f->pMethods = nullptr;
                return rc;
            },
            [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), buf, n, at); },
            [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
                if (!Writing()) return SQLITE_FULL;
                return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                if (!Writing()) return SQLITE_FULL;
                return Real(f)->pMethods->xTruncate(Real(f), size);
            },
            [](sqlite3_file* f, int flags) {
                if (!Writing()) return SQLITE_FULL;
                return Real(f)->pMethods->xSync(Real(f), flags);
            },
            [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
            [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
            [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
            [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                // Growing the WAL index takes disk space like any write.
                if (extend && Self()->fault_ == DiskFault::Full) return SQLITE_FULL;
                return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
            [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
            [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
            // No memory-mapped reads: every page goes through xRead above.
            [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return m;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    std::atomic<DiskFault> fault_{DiskFault::None};
    long writes_ = 0;
    long killAt_ = 0;
};

}  // namespace velmora::test
