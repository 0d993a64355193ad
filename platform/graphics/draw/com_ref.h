// A counted reference to a COM object: Release when dropped, AddRef when copied.
#pragma once

#include <utility>

namespace gfx::draw {

template <class T>
class ComRef {
public:
    ComRef() = default;
    // Takes over a reference that the caller already holds.
    explicit ComRef(T* object) : ptr_(object) {}
    ComRef(const ComRef& other) : ptr_(other.ptr_) { if (ptr_) ptr_->AddRef(); }
    ComRef(ComRef&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ComRef& operator=(ComRef other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~ComRef() { if (ptr_) ptr_->Release(); }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    // Drops the object held, for a call that fills in a new one.
    T** Out() {
        *this = ComRef();
        return &ptr_;
    }

private:
    T* ptr_ = nullptr;
};

}  // namespace gfx::draw
