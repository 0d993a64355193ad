// Counted objects, the class registry's descriptors, and the downcast.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace rt {

// Describes one class for the run-time type lookup: its name and its base.
struct TClass {
    const char* name;
    const TClass* super;
};

// The root of every framework and application class. Its virtual operations form the
// class's table of operations: these five first, then each subclass's own in the order
// it declares them.
class Object {
public:
    static const TClass classInfo;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual int New();
    virtual int Delete();
    virtual std::string ToString();
    virtual int Compare(Object* other);
    virtual int Message(Object* message, Object* context);

    const TClass& Class() const { return *class_; }
    int RefCount() const { return refs_; }
    void Retain() { ++refs_; }
    // Lowers the count; at zero the object runs Delete and is freed.
    void Release();

    // Set once by Make, so that the downcast sees the most derived class.
    void SetClass(const TClass& cls) { class_ = &cls; }

private:
    const TClass* class_ = &classInfo;
    int refs_ = 0;
};

// A counted reference. The empty reference is the framework's null object ("none"):
// it is never freed. Every assignment follows one rule: raise the new object's count,
// lower the old one's (freeing it at zero), then store.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) { if (ptr_) ptr_->Retain(); }
    Ref(const Ref& other) : Ref(other.ptr_) {}
    template <class U> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ~Ref() { if (ptr_) ptr_->Release(); }

    Ref& operator=(const Ref& other) { Assign(other.ptr_); return *this; }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            T* incoming = std::exchange(other.ptr_, nullptr);
            T* old = ptr_;
            if (old) old->Release();
            ptr_ = incoming;
        }
        return *this;
    }
    Ref& operator=(T* object) { Assign(object); return *this; }
    Ref& operator=(std::nullptr_t) { Assign(nullptr); return *this; }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.ptr_ == nullptr; }

private:
    void Assign(T* incoming) {
        if (incoming) incoming->Retain();
        T* old = ptr_;
        if (old) old->Release();
        ptr_ = incoming;
    }
    T* ptr_ = nullptr;
};

// True when cls is target or derives from it.
bool DerivesFrom(const TClass& cls, const TClass& target);

// The framework's downcast: the object itself when its class is T or derives from it,
// otherwise null; null gives null.
template <class T>
T* Downcast(Object* object) {
    if (object && DerivesFrom(object->Class(), T::classInfo)) return static_cast<T*>(object);
    return nullptr;
}

// Makes a new object of class T: constructs it, records its class, runs its New.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->SetClass(T::classInfo);
    object->New();
    return object;
}

}  // namespace rt
