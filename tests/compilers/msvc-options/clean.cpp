// Code of the program's kind, free of warnings under /W4 /permissive-.
struct TCause
{
    int Error;
    const char16_t* Text;
};

constexpr TCause Causes[] = {{28, u"на диске не осталось свободного места"},
                             {30, u"диск доступен только для чтения"}};

// Read as UTF-8, «ё» is one UTF-16 unit and two bytes.
static_assert(sizeof(u"ё") == 2 * sizeof(char16_t));
static_assert(sizeof(u8"ё") == 3);

const char16_t* CauseText(int error)
{
    for (const TCause& cause : Causes) {
        if (cause.Error == error)
            return cause.Text;
    }
    return nullptr;
}
