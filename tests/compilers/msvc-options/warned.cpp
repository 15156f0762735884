// A warning that /W4 reports and /WX makes an error.
int Twice(int value)
{
    int unused;
    return 2 * value;
}
