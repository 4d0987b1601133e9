#include <cstdio>

int main(int, char**) {
    std::puts("mofuta");
    return 0;
}
