#include <cstdio>

int main() {
    std::puts("busgame");
    return 0;
}
