#include "runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
std::vector<const TClass*>& Registry() {
    static std::vector<const TClass*> classes;
    return classes;
}
}  // namespace

void InitRuntime() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass(Object::classInfo);
}

void RegisterClass(const TClass& cls) { Registry().push_back(&cls); }

const TClass* FindClass(const std::string& name) {
    for (const TClass* c : Registry()) {
        if (name == c->name) return c;
    }
    return nullptr;
}

const std::vector<const TClass*>& RegisteredClasses() { return Registry(); }

void EndProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

void RuntimeError(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(-1);
}

void AbstractMethodError() { RuntimeError("Attempt to call abstract method"); }

std::string Right(const std::string& text, int count) {
    if (count <= 0) return {};
    if (static_cast<size_t>(count) >= text.size()) return text;
    return text.substr(text.size() - static_cast<size_t>(count));
}

std::string IntToText(int value) { return std::to_string(value); }

int CompareText(const std::string& a, const std::string& b) { return a.compare(b); }

}  // namespace rt
