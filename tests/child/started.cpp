// A real program for the launcher's suite: writes the number of its
// arguments and the folder it was started in into "started.txt" there.

#include <cstdio>
#include <unistd.h>

int main(int argc, char**)
{
    char folder[4096];
    if (!getcwd(folder, sizeof folder))
        return 1;
    std::FILE* report = std::fopen("started.txt", "w");
    if (!report)
        return 1;
    std::fprintf(report, "%d\n%s\n", argc - 1, folder);
    return std::fclose(report) == 0 ? 0 : 1;
}
