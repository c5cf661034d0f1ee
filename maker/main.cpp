#include <cstdio>

int main() {
    std::fprintf(stderr, "Tallowick: the editor is not built yet.\n");
    return 1;
}
