#pragma once

#include <cstdint>
#include <cstdlib>
#include <type_traits>

// A list that grows by a fixed step and never owns what its elements point to.
template <typename T>
class GrowArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved with realloc");

  public:
    GrowArray() = default;
    GrowArray(const GrowArray&) = delete;
    GrowArray& operator=(const GrowArray&) = delete;
    virtual ~GrowArray() { std::free(storage_); }

    // Returns the index stored at, or -1 when the list cannot grow; then nothing changes.
    std::int32_t Append(T element) {
        if (count_ >= capacity_) {
            std::int32_t grown = count_ + step_;
            void* moved = std::realloc(storage_, static_cast<std::size_t>(grown) * sizeof(T));
            if (moved == nullptr) return -1;
            storage_ = static_cast<T*>(moved);
            capacity_ = grown;
        }
        storage_[count_] = element;
        return count_++;
    }

    // Frees the storage only.
    void Clear() {
        std::free(storage_);
        storage_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

    // Keeps the storage for the elements to come.
    void RemoveAll() { count_ = 0; }

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return capacity_; }
    T At(std::int32_t index) const { return storage_[index]; }

  private:
    T* storage_ = nullptr;
    std::int32_t step_ = 10;
    std::int32_t count_ = 0;
    std::int32_t capacity_ = 0;
};
