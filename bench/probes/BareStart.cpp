#include "probes/BareWindow.h"

// The reference for the start: a program that links Qt Quick alone and draws one rectangle.
int main(int argc, char *argv[])
{
    return runBareWindow(argc, argv);
}
