#pragma once

#include <string>

// Makes a fresh folder the current directory of this fuzzing process (on tmpfs when there is
// one, the runs write files at every input) and removes it when the process ends normally.
// Takes libFuzzer's arguments, whose paths must keep meaning what they meant where it started.
void EnterFuzzScratch(int* argc, char*** argv);

// Ends the run with the broken invariant named: libFuzzer keeps the input as a crash.
void Require(bool holds, const char* invariant);

void WriteFile(const char* name, const std::string& bytes);
std::string ReadFile(const char* name);
bool Exists(const char* name);
