#pragma once
// Objects made one after another in the same storage: each new one lies at
// the address of the one before, which must have died. A registry that
// keys on raw addresses takes the new object for the dead one; this shows
// it without relying on the allocator. The storage must outlive every
// object made in it (declare the helper before the objects).
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

namespace testsupport {

template <class T>
class SameAddress {
public:
    SameAddress() = default;
    SameAddress(const SameAddress&) = delete;
    SameAddress& operator=(const SameAddress&) = delete;

    std::shared_ptr<T> make() {
        if (live_) throw std::logic_error("SameAddress: the object before is still alive");
        T* object = new (storage_) T();
        live_ = true;
        return std::shared_ptr<T>(object, [this](T* p) {
            p->~T();
            live_ = false;
        });
    }
    const void* address() const { return storage_; }

private:
    alignas(T) std::byte storage_[sizeof(T)];
    bool live_ = false;
};

}  // namespace testsupport
