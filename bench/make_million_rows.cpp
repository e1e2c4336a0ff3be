// Writes the generated million-row postc.dat into a folder, for measuring the program with it:
//     make_million_rows FOLDER

#include "core/datafile.h"
#include "generatedrows.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_million_rows FOLDER\n");
        return 2;
    }
    try {
        const auto file = kalvoro::writeGeneratedFile(argv[1]);
        std::printf("%s\n", kalvoro::displayPath(file).c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_million_rows: %s\n", failure.what());
        return 1;
    }
    return 0;
}
