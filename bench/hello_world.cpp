// A C++ hello world built with the project's flags: the floor that scripts/bench times
// zelka-search against as a whole process.
#include <iostream>

int main()
{
    std::cout << "Hello, world!\n";
}
