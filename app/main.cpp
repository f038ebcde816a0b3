// Zorvik's program body.
#include <cstdio>

int main() {
  std::fputs("zorvik: the main window is not built yet\n", stderr);
  return 1;
}
