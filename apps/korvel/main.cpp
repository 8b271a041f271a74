#include <cstdio>

int main(int argc, char** argv) {
    std::puts("korvel: no command yet");
    return 0;
}
