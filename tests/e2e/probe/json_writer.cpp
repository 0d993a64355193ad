#include "json_writer.h"

#include <cstdio>

namespace probe {

void JsonWriter::Separate() {
    if (needsComma_) text_ += ',';
    needsComma_ = false;
}

void JsonWriter::Quoted(std::string_view value) {
    text_ += '"';
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text_ += escaped;
        } else {
            text_ += static_cast<char>(c);
        }
    }
    text_ += '"';
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    text_ += ':';
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    text_ += '{';
    return *this;
}

JsonWriter& JsonWriter::BeginObject(std::string_view key) {
    Key(key);
    text_ += '{';
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray(std::string_view key) {
    Key(key);
    text_ += '[';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    text_ += '[';
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, int64_t value) {
    Key(key);
    text_ += std::to_string(value);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, std::string_view value) {
    Key(key);
    Quoted(value);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Value(int64_t value) {
    Separate();
    text_ += std::to_string(value);
    needsComma_ = true;
    return *this;
}

}  // namespace probe
