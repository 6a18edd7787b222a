#include "desktop/platform/platform.h"

#include <cassert>

namespace {
Platform* installed = nullptr;
}

Platform& platform() {
    assert(installed && "no platform installed");
    return *installed;
}

void setPlatform(Platform* p) {
    installed = p;
}
