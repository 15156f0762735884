/*
 * Scripts a no and then a yes, and checks that the dialog functions hand these back in that order
 * and that the texts are recorded, both all together and filtered by kind.
 */
#include "Dialogs.h"
#include "ScriptedDialogs.h"

#include <QtTest>

// The dialog seam that every modal interaction goes through.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void askYesNoGoesThroughTheSeam()
    {
        ScriptedDialogs dialogs;
        dialogs.answerNo();
        dialogs.answerYes();
        QCOMPARE(AskYesNo("Первый?"), false);
        QCOMPARE(AskYesNo("Второй?"), true);
        ShowMessage("Готово");
        QCOMPARE(dialogs.texts(), QStringList({"Первый?", "Второй?", "Готово"}));
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList({"Готово"}));
        QVERIFY(dialogs.allAnswersUsed());
    }
};

QTEST_GUILESS_MAIN(DialogsTest)
#include "tst_dialogs.moc"
