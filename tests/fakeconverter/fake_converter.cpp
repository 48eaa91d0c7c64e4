// Stand-in for the converter in tests; filled in with the runner.
int main()
{
    return 0;
}
