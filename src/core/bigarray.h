#pragma once

#include <cstddef>
#include <memory>

namespace kalvoro {

namespace bigmemory {

// Uninitialised memory for `bytes` bytes, aligned for any scalar. Blocks from some tens of
// kilobytes on are put in memory whole at once, and blocks of some megabytes are backed by
// large pages where the system offers them: on a virtual machine a page fault can cost over
// ten microseconds, and a million rows touch tens of megabytes for the first time while the
// program starts.
void* allocate(std::size_t bytes);
// The same, all 0; cheaper than allocate and a fill where the system hands out zeroed pages.
void* allocateZeroed(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;

// Puts the pages of a block of heap memory in place with one call, where the system offers
// that (Linux); only a hint. The pages it shares with memory around it are heap too.
void populate(void* block, std::size_t bytes);

} // namespace bigmemory

// An array of trivial values with uninitialised elements, in such memory. Move-only.
template <typename T> class BigArray {
public:
    BigArray() = default;
    explicit BigArray(std::size_t size)
        : data_(static_cast<T*>(bigmemory::allocate(size * sizeof(T)))), size_(size) {}
    // An array whose elements are all 0 bits, for types where that is a value.
    static BigArray zeroed(std::size_t size) {
        BigArray array;
        array.data_ = static_cast<T*>(bigmemory::allocateZeroed(size * sizeof(T)));
        array.size_ = size;
        return array;
    }
    BigArray(BigArray&& other) noexcept : data_(other.data_), size_(other.size_) {
        other.data_ = nullptr;
        other.size_ = 0;
    }
    BigArray& operator=(BigArray&& other) noexcept {
        if (this != &other) {
            bigmemory::release(data_, size_ * sizeof(T));
            data_ = other.data_;
            size_ = other.size_;
            other.data_ = nullptr;
            other.size_ = 0;
        }
        return *this;
    }
    BigArray(const BigArray&) = delete;
    BigArray& operator=(const BigArray&) = delete;
    ~BigArray() { bigmemory::release(data_, size_ * sizeof(T)); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace kalvoro
