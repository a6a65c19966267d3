#pragma once

#include <QtGlobal>

// What a skin file can hold.  The reader refuses more, and so a save refuses
// to write more: a file that cannot be read back is as good as lost.
namespace SkinFileLimits {

// A skin is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

// NbrBackgroundAll is a 16-bit number.
constexpr qsizetype kMaxBackgrounds = 32767;

} // namespace SkinFileLimits
