// The runtime's services: class registry, end of program, uncaught runtime errors,
// and the text helpers the application uses.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

namespace rt {

// Runs once; later calls return at once.
void InitRuntime();

// Appends a class to the registry behind the run-time type lookup.
void RegisterClass(const TClass& cls);
const TClass* FindClass(const std::string& name);
const std::vector<const TClass*>& RegisteredClasses();

// Ends the process with exit status 0.
[[noreturn]] void EndProgram();

// An error of the runtime that nothing catches: its text goes to the standard error
// stream and the program ends with exit status -1.
[[noreturn]] void RuntimeError(const std::string& text);
[[noreturn]] void AbstractMethodError();

// The right-hand part of a text: its last count characters, all of it when shorter.
std::string Right(const std::string& text, int count);
std::string IntToText(int value);
// 0 exactly when both texts hold the same characters; otherwise their order.
int CompareText(const std::string& a, const std::string& b);

}  // namespace rt
