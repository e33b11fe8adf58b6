// A record keeps the bytes it was read from and writes a text field back as those
// bytes while the field's text still reads the same. Zero bytes read as blanks, so
// a field that must be written as blanks over zero bytes (a blank password, a blank
// template name) would stay zero bytes; dropping the field's stored bytes makes the
// record write it from its text.
#pragma once

#include <cstddef>
#include <string>

#include "platform/text.h"

// Sets a text field to text and makes sure the record writes it from that text.
inline void setStoredText(std::string& field, std::string& storedBytes, std::size_t offset,
                          std::size_t width, const std::string& text) {
  field = text;
  if (storedBytes.size() >= offset + width) storedBytes.replace(offset, width, width, '\x01');
}

// Byte offsets of the text fields written that way.
namespace field_offset {
inline constexpr std::size_t kLbfsPassword = 28, kLbfsCompany = 34;
inline constexpr std::size_t kGzfyPassword = 10;
inline constexpr std::size_t kLpfsPassword = 4;
inline constexpr std::size_t kGxfsPassword = 8;
inline constexpr std::size_t kCbLeftName = 0, kCbRightName = 56, kCbFooter = 228;
inline constexpr std::size_t kGxSlotName = 0;
}  // namespace field_offset
