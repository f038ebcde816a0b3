// What the fuzz targets check beyond "no crash". A property that fails ends the process as a crash
// does, so that libFuzzer keeps the input and the replay of the corpus fails on it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

inline void FuzzCheck(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  std::abort();
}

// Takes the input apart from the front: bytes, small numbers and NUL-ended fields, and zeros once
// it is used up, so that every input means something.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A number from 0 to count - 1.
  unsigned Below(unsigned count) { return Byte() % count; }
  std::string Field() {
    std::string field;
    while (pos_ < size_ && data_[pos_] != 0) field += static_cast<char>(data_[pos_++]);
    if (pos_ < size_) ++pos_;
    return field;
  }
  std::span<const std::uint8_t> Rest() {
    std::span<const std::uint8_t> rest(data_ + pos_, size_ - pos_);
    pos_ = size_;
    return rest;
  }
  std::size_t Left() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
