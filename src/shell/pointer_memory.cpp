#include "shell/pointer_memory.h"

QPoint& rememberedPointerPosition() {
    static QPoint position;
    return position;
}
