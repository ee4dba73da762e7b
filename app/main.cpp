#include "platform/engine/log.h"

int main() {
    engine::Log("tidemark");
    return 0;
}
