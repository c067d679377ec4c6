// Runs a fuzz harness on files, as libFuzzer replays them, without libFuzzer:
// each argument is a file or a folder whose files are fed in name order. A
// finding ends the program as it ends the fuzzer (the harness aborts).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);
// Only the harnesses that prepare something define it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> archivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path ruta(argv[i]);
        std::error_code error;
        if (fs::is_directory(ruta, error)) {
            for (const fs::directory_entry& entrada : fs::directory_iterator(ruta))
                if (entrada.is_regular_file())
                    archivos.push_back(entrada.path());
        } else if (fs::is_regular_file(ruta, error)) {
            archivos.push_back(ruta);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
    }
    if (archivos.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...: no input to run\n", argv[0]);
        return 2;
    }
    std::sort(archivos.begin(), archivos.end());
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& archivo : archivos) {
        std::ifstream entrada(archivo, std::ios::binary);
        if (!entrada) {
            std::fprintf(stderr, "%s: cannot be read\n", archivo.c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs run\n", archivos.size());
    return 0;
}
