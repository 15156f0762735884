#include "ErrorText.h"

#include <cerrno>

QString ErrorText(const std::error_code& error)
{
    struct TCause
    {
        int Error;
        const char16_t* Text;
    };
    // The causes a teacher's computer meets: a full disk or quota, a
    // write-protected stick or share, a folder of someone else's, a path
    // beyond the system's limit, a folder removed or never made, a file
    // where a folder should be and the other way round.
    static const TCause causes[] = {
        {ENOSPC, u"на диске не осталось свободного места"},
#ifdef EDQUOT
        {EDQUOT, u"на диске не осталось свободного места"},
#endif
        {EROFS, u"диск доступен только для чтения"},
        {EACCES, u"нет прав на запись"},
        {EPERM, u"нет прав на запись"},
        {ENAMETOOLONG, u"слишком длинный путь или имя файла"},
        {ENOENT, u"папка не найдена"},
        {ENOTDIR, u"папка не найдена"},
        {EEXIST, u"на этом месте уже есть файл с таким именем"},
        {EISDIR, u"на этом месте уже есть папка с таким именем"},
        {EIO, u"ошибка чтения или записи на диске"},
    };
    // On Windows the system's codes are matched to these through the
    // standard library's table.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        for (const TCause& cause : causes) {
            if (condition.value() == cause.Error)
                return QString::fromUtf16(cause.Text);
        }
    }
    return QString::fromLocal8Bit(error.message());
}
