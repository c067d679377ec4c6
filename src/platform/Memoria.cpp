#include "Memoria.h"

#include <cstdlib>  // says whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Plataforma {

namespace {
namespace MemoriaInterno {
// Blocks up to this size come from the heap and stay there when freed
// (the largest the C library allows); larger ones go straight back.
constexpr int kBloqueDelHeap = 32 * 1024 * 1024;
// Free memory kept at the top of the heap before it is given back.
constexpr int kLibreConservado = 256 * 1024 * 1024;
} // namespace MemoriaInterno
} // namespace

void ConservarMemoriaLiberada()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MemoriaInterno::kBloqueDelHeap);
    mallopt(M_TRIM_THRESHOLD, MemoriaInterno::kLibreConservado);
#endif
}

} // namespace Plataforma
