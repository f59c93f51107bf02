#include "sandbox/GatheredJournal.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <string>

namespace lantern::sandbox {
namespace {

/// SQLite writes each page to the journal in two writes, its frame's header and then the page, and a
/// commit of a few dozen pages made a hundred calls into the system. Here they wait in memory, in order,
/// until the frame that ends a transaction is whole, and then go in one write. Anything else done to the
/// file first writes what waits, so that SQLite never sees the file other than as it wrote it.
struct Gathering {
    sqlite3_file base;
    /// The system's own file, placed after this one.
    sqlite3_file* real = nullptr;
    std::string waiting;
    sqlite3_int64 waitingAt = 0;
    /// Whether the last header written was that of a frame that ends a transaction.
    bool ending = false;
};

/// A frame's header holds the page's number and then, for the last frame of a transaction only, the size
/// of the database after it, in pages.
constexpr int FrameHeaderSize = 24;
/// What waits is written before it grows beyond this, as in a long catch-up that commits only at its end:
/// the system's file writes less than 128 KiB at a time.
constexpr std::size_t MostWaiting = 96 * 1024;

sqlite3_vfs* systemFiles() {
    return sqlite3_vfs_find(nullptr);
}

constexpr int realOffset() {
    constexpr int alignment = alignof(std::max_align_t);
    return (static_cast<int>(sizeof(Gathering)) + alignment - 1) / alignment * alignment;
}

Gathering& gathering(sqlite3_file* file) {
    return *reinterpret_cast<Gathering*>(file);
}

int writeWaiting(Gathering& file) {
    if (file.waiting.empty()) return SQLITE_OK;
    const int result = file.real->pMethods->xWrite(file.real, file.waiting.data(),
                                                   static_cast<int>(file.waiting.size()), file.waitingAt);
    file.waiting.clear();
    return result;
}

bool endsTransaction(const void* data, int amount) {
    if (amount != FrameHeaderSize) return false;
    unsigned char size[4];
    std::memcpy(size, static_cast<const unsigned char*>(data) + 4, sizeof size);
    return (size[0] | size[1] | size[2] | size[3]) != 0;
}

int write(sqlite3_file* handle, const void* data, int amount, sqlite3_int64 offset) {
    Gathering& file = gathering(handle);
    const auto size = static_cast<std::size_t>(amount);
    const bool follows = offset == file.waitingAt + static_cast<sqlite3_int64>(file.waiting.size()) &&
                         file.waiting.size() + size <= MostWaiting;
    if (!follows) {
        if (const int result = writeWaiting(file); result != SQLITE_OK) return result;
        file.waitingAt = offset;
    }
    file.waiting.append(static_cast<const char*>(data), size);
    // The page after the header of the last frame completes the transaction.
    const bool completes = file.ending && !endsTransaction(data, amount);
    file.ending = endsTransaction(data, amount);
    return completes ? writeWaiting(file) : SQLITE_OK;
}

/// Every other call writes what waits first.
template <auto Method, class... Arguments>
int afterWriting(sqlite3_file* handle, Arguments... arguments) {
    Gathering& file = gathering(handle);
    if (const int result = writeWaiting(file); result != SQLITE_OK) return result;
    return (file.real->pMethods->*Method)(file.real, arguments...);
}

int close(sqlite3_file* handle) {
    Gathering& file = gathering(handle);
    const int written = writeWaiting(file);
    const int closed = file.real->pMethods->xClose(file.real);
    file.~Gathering();
    return written != SQLITE_OK ? written : closed;
}

int sectorSize(sqlite3_file* handle) {
    sqlite3_file* real = gathering(handle).real;
    return real->pMethods->xSectorSize(real);
}

int deviceCharacteristics(sqlite3_file* handle) {
    sqlite3_file* real = gathering(handle).real;
    return real->pMethods->xDeviceCharacteristics(real);
}

const sqlite3_io_methods gatheringMethods = {
    .iVersion = 1,
    .xClose = close,
    .xRead = afterWriting<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = write,
    .xTruncate = afterWriting<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = afterWriting<&sqlite3_io_methods::xSync, int>,
    .xFileSize = afterWriting<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = afterWriting<&sqlite3_io_methods::xLock, int>,
    .xUnlock = afterWriting<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = afterWriting<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = afterWriting<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
};

/// Only the journal is gathered; every other file is the system's own, opened in place.
int open(sqlite3_vfs*, const char* name, sqlite3_file* handle, int flags, int* outFlags) {
    sqlite3_vfs* real = systemFiles();
    if ((flags & SQLITE_OPEN_WAL) == 0) return real->xOpen(real, name, handle, flags, outFlags);
    auto* file = new (handle) Gathering{};
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(handle) + realOffset());
    file->real->pMethods = nullptr;
    const int result = real->xOpen(real, name, file->real, flags, outFlags);
    if (result != SQLITE_OK) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        file->~Gathering();
        handle->pMethods = nullptr;
        return result;
    }
    file->base.pMethods = &gatheringMethods;
    return SQLITE_OK;
}

sqlite3_vfs makeFileSystem() {
    sqlite3_vfs* real = systemFiles();
    sqlite3_vfs made{};
    made.iVersion = 2;
    made.szOsFile = realOffset() + real->szOsFile;
    made.mxPathname = real->mxPathname;
    made.zName = "lantern-gathered-journal";
    made.xOpen = open;
    made.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
        return systemFiles()->xDelete(systemFiles(), name, syncFolder);
    };
    made.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* found) {
        return systemFiles()->xAccess(systemFiles(), name, flags, found);
    };
    made.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* full) {
        return systemFiles()->xFullPathname(systemFiles(), name, size, full);
    };
    made.xDlOpen = [](sqlite3_vfs*, const char* name) { return systemFiles()->xDlOpen(systemFiles(), name); };
    made.xDlError = [](sqlite3_vfs*, int size, char* message) {
        systemFiles()->xDlError(systemFiles(), size, message);
    };
    made.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return systemFiles()->xDlSym(systemFiles(), library, symbol);
    };
    made.xDlClose = [](sqlite3_vfs*, void* library) { systemFiles()->xDlClose(systemFiles(), library); };
    made.xRandomness = [](sqlite3_vfs*, int size, char* bytes) {
        return systemFiles()->xRandomness(systemFiles(), size, bytes);
    };
    made.xSleep = [](sqlite3_vfs*, int microseconds) {
        return systemFiles()->xSleep(systemFiles(), microseconds);
    };
    made.xCurrentTime = [](sqlite3_vfs*, double* now) {
        return systemFiles()->xCurrentTime(systemFiles(), now);
    };
    made.xGetLastError = [](sqlite3_vfs*, int size, char* message) {
        return systemFiles()->xGetLastError(systemFiles(), size, message);
    };
    made.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
        return systemFiles()->xCurrentTimeInt64(systemFiles(), now);
    };
    return made;
}

}  // namespace

const char* gatheredJournal() {
    static sqlite3_vfs fileSystem = makeFileSystem();
    static const int registered = sqlite3_vfs_register(&fileSystem, 0);
    static_cast<void>(registered);
    return fileSystem.zName;
}

}  // namespace lantern::sandbox
