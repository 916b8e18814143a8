/*
 * Enlarges the buffer when room() finds too little space left.
 */
#include "dry/GrowingBytes.h"

#include <new>

namespace zemok::dry {

void GrowingBytes::grow(std::size_t bytes) {
    std::size_t grown = 2 * (used_ + bytes);
    char* moved = static_cast<char*>(std::realloc(bytes_.get(), grown));
    if (!moved) throw std::bad_alloc();
    // realloc has already freed or reused the old block, so ownership is dropped without freeing
    // it again.
    static_cast<void>(bytes_.release());
    bytes_.reset(moved);
    capacity_ = grown;
}

} // namespace zemok::dry
