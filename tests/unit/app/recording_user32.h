// Stands in for user32 while a test runs and writes down every call the application makes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/user32.h"

class RecordingUser32 : public sys::User32 {
public:
    RecordingUser32() { sys::ReplaceUser32(this); }
    ~RecordingUser32() override { sys::ReplaceUser32(nullptr); }

    int SetWindowPos(void* window, intptr_t insertAfter, int x, int y, int width, int height,
                     uint32_t flags) override {
        calls->push_back("SetWindowPos(" + Handle(window) + "," + std::to_string(insertAfter) + "," +
                        std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) +
                        "," + std::to_string(height) + "," + std::to_string(flags) + ")");
        return 0;
    }
    int32_t GetWindowLongA(void* window, int index) override {
        calls->push_back("GetWindowLongA(" + Handle(window) + "," + std::to_string(index) + ")");
        return extendedStyle;
    }
    int32_t SetWindowLongA(void* window, int index, int32_t value) override {
        calls->push_back("SetWindowLongA(" + Handle(window) + "," + std::to_string(index) + ")");
        written.push_back(static_cast<uint32_t>(value));
        return 0;
    }
    int SetLayeredWindowAttributes(void* window, uint32_t colorKey, uint8_t alpha,
                                   uint32_t flags) override {
        calls->push_back("SetLayeredWindowAttributes(" + Handle(window) + ")");
        attributes.push_back({colorKey, alpha, flags});
        return 0;
    }

    static std::string Handle(void* window) {
        return std::to_string(reinterpret_cast<uintptr_t>(window));
    }

    struct Attributes {
        uint32_t colorKey;
        uint8_t alpha;
        uint32_t flags;
    };

    // What GetWindowLongA answers.
    int32_t extendedStyle = 0;
    // Shared with fakes whose calls must show in the same order.
    std::shared_ptr<std::vector<std::string>> calls =
        std::make_shared<std::vector<std::string>>();
    std::vector<uint32_t> written;
    std::vector<Attributes> attributes;
};
