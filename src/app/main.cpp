// The kavori executable: sets up the application and hands over to the shell.
#include "app/shell/KavoriApplication.h"
#include "core/kit/Heap.h"

int main(int argc, char** argv)
{
    kavori::heap::configureForLargeDocuments();
    return kavori::runKavoriApplication(argc, argv);
}
