#include <cstdio>

// Placeholder entry point until the platform layer and the native root exist.
int main() {
    std::puts("Quintavo: the game is not playable yet; only its foundation is built.");
    return 0;
}
