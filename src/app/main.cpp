// The kavori executable: sets up the application and hands over to the shell.
#include "KavoriApplication.h"
#include "kit/Heap.h"

int main(int argc, char** argv)
{
    kavori::heap::configureForLargeDocuments();
    return kavori::runKavoriApplication(argc, argv);
}
