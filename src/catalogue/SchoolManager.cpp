#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace SchoolManager {

void Build(const TItemBanks& banks)
{
    const QString module = u"SchoolManager"_s;
    TPosition& position = TPosition::Create(u"Директор общеобразовательного учреждения"_s,
                                            u"Директор общеобразовательного учреждения"_s);

    TTestGroup& knowledge = AddGroup(position, u"Knowledge"_s, u"Уровень квалификации"_s, KnowledgeTabHint());
    // The first letter of "pуководителя" is a Latin "p"; it looks the same as the Cyrillic one and
    // is kept as it has always been.
    AddTest(knowledge, u"Professional"_s, u"Задания для pуководителя общеобразовательного учреждения"_s,
            u"ОУ – общеобразовательное учреждение"_s, banks.Bank(module, u"Professional"_s));

    TTestGroup& qualities = AddGroup(position, u"Qualities"_s, u"Профессионализм"_s, QualitiesTabHint());
    AddTest(qualities, u"DSH-1"_s, u"ДШ-1а"_s,
            u"Ниже приведены попарно фразы, описывающие различные действия директора "
            u"общеобразовательного учреждения как руководителя."_s,
            banks.Bank(module, u"DSH-1"_s));
    AddTest(qualities, u"DSH-2"_s, u"ДШ-2а"_s, QString(), banks.Bank(module, u"DSH-2"_s));
    AddTest(qualities, u"DSH-3"_s, u"ДШ-3"_s, QString(), banks.Bank(module, u"DSH-3"_s));
    AddTest(qualities, u"DSH-4"_s, u"ДШ-4а"_s, QString(), Psychology2Bank(banks));
}

} // namespace SchoolManager
