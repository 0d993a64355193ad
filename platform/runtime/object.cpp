#include "runtime/object.h"

namespace rt {

const TClass Object::classInfo{"Object", nullptr};

int Object::New() { return 0; }
int Object::Delete() { return 0; }
std::string Object::ToString() { return Class().name; }

int Object::Compare(Object* other) {
    if (this == other) return 0;
    return this < other ? -1 : 1;
}

int Object::Message(Object*, Object*) { return 0; }

void Object::Release() {
    if (--refs_ > 0) return;
    Delete();
    delete this;
}

bool DerivesFrom(const TClass& cls, const TClass& target) {
    for (const TClass* c = &cls; c; c = c->super) {
        if (c == &target) return true;
    }
    return false;
}

}  // namespace rt
