/*
 * Gives the choice base its instruction and a note asking to avoid «0»; the base does the rest.
 */
#include "TestDSH2.h"

TDSH2Frame::TDSH2Frame(QWidget* parent)
    : TPhraseChoiceFrame(
          parent,
          QStringLiteral("В каждом из 15 нижеприводимых пунктов выберите один из двух вариантов, "
                         "относительно более для Вас приемлемый при решении проблемных вопросов, "
                         "неизбежно возникающих в целом ряде ситуаций делового общения с "
                         "подчиненными."),
          QStringLiteral("Выбором «0» старайтесь, по возможности, не пользоваться."))
{
    // Set after the base constructor has run, so it replaces any name given there.
    setObjectName(QStringLiteral("TDSH2Frame"));
}
