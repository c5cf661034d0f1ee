#include <cstdio>

int main() {
    std::fprintf(stderr, "Vezu: the quiz program is not built yet.\n");
    return 1;
}
