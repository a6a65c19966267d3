#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <QByteArray>
#include <QString>

// A file read whole and deflated in memory, with what an archive entry needs
// to hold it: its checksum, its size, its time and its mode.
struct DeflatedFile {
    QByteArray data; // the raw deflate stream
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    std::time_t modified = 0;
    std::uint32_t mode = 0;
    // Why the file could not be read: a zip library error code (0 when it
    // was) and the system's error number.
    int zipError = 0;
    int systemError = 0;

    // Files at most this large are deflated in memory; larger ones go
    // through the zip library's own streaming.
    static constexpr std::int64_t kInMemoryLimit = 16 * 1024 * 1024;

    // The file deflated at zip's usual level, or a DeflatedFile telling why it
    // could not be read.
    static DeflatedFile of(const QString& path);
};
