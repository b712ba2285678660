// The kavori executable: sets up the application and hands over to the shell.
#include "KavoriApplication.h"

int main(int argc, char** argv)
{
    return kavori::runKavoriApplication(argc, argv);
}
