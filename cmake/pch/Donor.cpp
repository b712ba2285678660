// Gives this source one external definition to compile; it only returns 0.
int kavoriPrecompiledHeaderDonor()
{
    return 0;
}
