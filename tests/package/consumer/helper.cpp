// A library of the parent project itself, whose type OrvixMath must not change.
int ConsumerHelper()
{
    return 1;
}
