#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"

#include <QCoreApplication>
#include <QtTest>

// What the catalogue adds to start-up: reading and checking the 43 banks,
// then building the six positions from them.
class CatalogueBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ClearPositions();
        ClearItemBanks();
    }

    void loadAndBuild()
    {
        QBENCHMARK
        {
            ClearPositions();
            ClearItemBanks();
            const QString error = LoadItemBanks();
            if (!error.isEmpty())
                QFAIL(qPrintable(error));
            BuildCatalogue(ItemBanks());
        }
        QCOMPARE(Positions().size(), size_t(6));
    }

    void loadOnly()
    {
        TItemBanks banks;
        QBENCHMARK
        {
            const QString error = LoadItemBanks(banks, ItemBanksRoot());
            if (!error.isEmpty())
                QFAIL(qPrintable(error));
        }
        QCOMPARE(banks.Count(), 43);
    }

    void buildOnly()
    {
        QVERIFY(LoadItemBanks().isEmpty());
        QBENCHMARK
        {
            ClearPositions();
            BuildCatalogue(ItemBanks());
        }
        QCOMPARE(Positions().size(), size_t(6));
    }
};

QTEST_GUILESS_MAIN(CatalogueBenchmark)
#include "bench_catalogue.moc"
