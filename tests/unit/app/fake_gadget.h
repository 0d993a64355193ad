// A gadget that only records what is asked of it, with a made-up native handle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/gadget.h"

class FakeGadget : public gui::TGadget {
public:
    static const rt::TClass classInfo;

    void* Query(int what) override { return what == gui::QueryWindowHandle ? handle : nullptr; }
    int ClientWidth() override { return clientWidth; }
    int ClientHeight() override { return clientHeight; }
    void SetLayout(int, int, int, int) override {}
    void SetText(const std::string&) override {}
    int Activate(int command) override {
        log->push_back(name + ".Activate(" + std::to_string(command) + ")");
        return 0;
    }
    int Delete() override {
        log->push_back(name + ".Delete");
        return gui::TGadget::Delete();
    }

    std::string name = "gadget";
    void* handle = reinterpret_cast<void*>(0x1234);
    int clientWidth = 512, clientHeight = 512;
    // Shared with the test; a gadget may outlive it inside an object that the test released.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

inline const rt::TClass FakeGadget::classInfo{"FakeGadget", &gui::TGadget::classInfo};
