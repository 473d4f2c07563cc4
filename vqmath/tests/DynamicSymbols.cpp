#include "DynamicSymbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

using Bytes = std::vector<char>;

template <typename T>
T ReadAt(const Bytes& file, std::size_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) {
        throw std::runtime_error("truncated ELF file");
    }
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

template <typename Ehdr, typename Shdr, typename Sym>
std::vector<std::string> DefinedNames(const Bytes& file) {
    const auto header = ReadAt<Ehdr>(file, 0);
    const auto section = [&](std::size_t index) {
        return ReadAt<Shdr>(file, header.e_shoff + index * sizeof(Shdr));
    };
    std::vector<std::string> names;
    for (std::size_t s = 0; s < header.e_shnum; ++s) {
        const Shdr table = section(s);
        if (table.sh_type != SHT_DYNSYM) {
            continue;
        }
        const Shdr strings = section(table.sh_link);
        for (std::size_t k = 1; k < table.sh_size / sizeof(Sym); ++k) {
            const auto symbol = ReadAt<Sym>(file, table.sh_offset + k * sizeof(Sym));
            if (symbol.st_shndx == SHN_UNDEF) {
                continue;
            }
            const std::size_t at = strings.sh_offset + symbol.st_name;
            if (symbol.st_name >= strings.sh_size || at >= file.size()) {
                throw std::runtime_error("symbol name outside the string table");
            }
            names.emplace_back(file.data() + at, strnlen(file.data() + at, file.size() - at));
        }
    }
    return names;
}

}  // namespace

std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) {
        throw std::runtime_error(path + ": not an ELF file");
    }
    if (file[EI_CLASS] == ELFCLASS64) {
        return DefinedNames<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym>(file);
    }
    return DefinedNames<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym>(file);
}
