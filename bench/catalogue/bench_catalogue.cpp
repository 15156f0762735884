/*
 * Times start-up work on the item banks with Qt Test: loading and building together, each alone,
 * and a bare JSON parse of the same files for comparison. The banks and positions are shared
 * program state, so each function loads what it needs and cleanup empties both afterwards. Checks
 * on the results stand outside the timed blocks.
 */
#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// What the catalogue adds to start-up: reading and checking the 43 banks,
// then building the six positions from them.
class CatalogueBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Qt Test calls this after each test function, even a failed one, so none starts with
        // another's banks.
        ClearPositions();
        ClearItemBanks();
    }

    void loadAndBuild()
    {
        // The block may run many times; clearing inside it makes every pass start empty, and its
        // cost is counted.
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

    // For comparison: Qt's parser alone taking the strings out of the same
    // files, without the loader's checks.
    void qtJsonParserOnTheSameBanks()
    {
        QVERIFY(LoadItemBanks().isEmpty()); // makes the resources available
        // Filled before timing starts, so the figure covers parsing without file access.
        QList<QByteArray> files;
        QDirIterator bank(ItemBanksRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (bank.hasNext()) {
            QFile file(bank.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            files.append(file.readAll());
        }
        QCOMPARE(files.size(), 43);
        qsizetype strings = 0;
        QBENCHMARK
        {
            for (const QByteArray& data : files) {
                const QJsonArray records =
                    QJsonDocument::fromJson(data).object().value(QLatin1String("records")).toArray();
                for (const QJsonValue& record : records) {
                    for (const QJsonValue& text : record.toArray())
                        strings += text.toString().size();
                }
            }
        }
        // The sum grows with every pass, so only its being above zero can be checked.
        QVERIFY(strings > 0);
    }

    void buildOnly()
    {
        // Loaded outside the timed block, which then measures clearing and building only.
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
