// A small JSON writer: the probe answers every command with one line of JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace probe {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray(std::string_view key);
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& BeginObject(std::string_view key);
    JsonWriter& Field(std::string_view key, int64_t value);
    JsonWriter& Field(std::string_view key, bool value);
    JsonWriter& Field(std::string_view key, std::string_view value);
    JsonWriter& Value(int64_t value);
    const std::string& Text() const { return text_; }

private:
    void Separate();
    void Key(std::string_view key);
    void Quoted(std::string_view value);

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace probe
