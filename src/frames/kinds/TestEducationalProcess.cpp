/*
 * Gives the choice base an instruction about motives at work and a note that one phrase of each
 * pair must be chosen.
 */
#include "TestEducationalProcess.h"

TEducationalProcessFrame::TEducationalProcessFrame(QWidget* parent)
    : TPhraseChoiceFrame(
          parent,
          QStringLiteral("В каждой из нижеприведенных пар фраз выберите ту фразу, которая, по Вашему "
                         "мнению, более точно, чем соседняя фраза в данной паре, характеризует "
                         "мотивы Вашей активности в профессиональной деятельности."),
          QStringLiteral("Отказываться от выбора нельзя и в каждой паре необходимо выбрать только "
                         "одну из двух фраз."))
{
    // Runs after the base constructor, so this name replaces any set there.
    setObjectName(QStringLiteral("TEducationalProcessFrame"));
}
