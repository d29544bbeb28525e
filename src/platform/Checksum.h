#pragma once

#include <cstddef>
#include <cstdint>

namespace pm {

// The CRC-32 of the zip and PNG formats, carried on from `crc` so that a
// file can be checked as it is written or read in pieces: start from 0.
std::uint32_t crc32(std::uint32_t crc, const void* data, std::size_t length);

}  // namespace pm
