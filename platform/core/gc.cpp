#include "platform/core/gc.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void GC::Collect() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
