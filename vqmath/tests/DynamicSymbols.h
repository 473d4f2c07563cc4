#pragma once

#include <string>
#include <vector>

// Names that the ELF shared object at path defines in its dynamic symbol table, the table the
// run-time linker binds against. Throws std::runtime_error when the file is not such an object.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path);
