/*
 * Passes the command line to runZandrel and returns its result.
 */
#include "app/gstartup.h"

int main(int argc, char *argv[])
{
    return runZandrel(argc, argv);
}
