#pragma once

#include <sqlite3.h>

#include <cstring>

// A storage device that fails on request, under every SQLite file the process opens: it becomes SQLite's default
// file system, passing all to the usual one except the writes and syncs that a test wants to fail, as a full disk
// or a failing device fails them. Nothing else changes, so files stay readable by any other process.
namespace failingstorage {

struct Faults {
    // Bytes that writes may still add; past them every write fails as on a full disk. Negative: no limit.
    long long bytesLeft = -1;
    // How many of the next writes, and of the next syncs, fail as I/O errors.
    int failingWrites = 0;
    int failingSyncs = 0;
};

inline Faults& faults()
{
    static Faults current;
    return current;
}

namespace detail {

struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_vfs*& realVfs()
{
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

inline int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    Faults& f = faults();
    if (f.bytesLeft >= 0) {
        if (amount > f.bytesLeft)
            return SQLITE_FULL;
        f.bytesLeft -= amount;
    }
    if (f.failingWrites > 0) {
        --f.failingWrites;
        return SQLITE_IOERR_WRITE;
    }
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

inline int sync(sqlite3_file* file, int flags)
{
    Faults& f = faults();
    if (f.failingSyncs > 0) {
        --f.failingSyncs;
        return SQLITE_IOERR_FSYNC;
    }
    return real(file)->pMethods->xSync(real(file), flags);
}

inline int close(sqlite3_file* file)
{
    return real(file)->pMethods->xClose(real(file));
}

// Everything else goes straight to the real file.
inline const sqlite3_io_methods& methods()
{
    static const sqlite3_io_methods table = {
        3,
        close,
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), data, amount, offset);
        },
        write,
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        sync,
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return real(f)->pMethods->xFetch(real(f), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return real(f)->pMethods->xUnfetch(real(f), offset, page);
        },
    };
    return table;
}

inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<File*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    std::memset(shim->real, 0, static_cast<size_t>(realVfs()->szOsFile));
    int code = realVfs()->xOpen(realVfs(), name, shim->real, flags, outFlags);
    // SQLite closes a file only when its methods are set, and the real one's are set even on some failures.
    shim->base.pMethods = shim->real->pMethods ? &methods() : nullptr;
    return code;
}

} // namespace detail

// Makes the failing device the default for every connection opened from now on in this process.
inline void install()
{
    static sqlite3_vfs vfs;
    if (detail::realVfs())
        return;
    detail::realVfs() = sqlite3_vfs_find("unix");
    vfs = *detail::realVfs();
    vfs.zName = "failing";
    vfs.szOsFile = static_cast<int>(sizeof(detail::File)) + detail::realVfs()->szOsFile;
    vfs.xOpen = detail::open;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace failingstorage
