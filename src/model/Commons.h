#pragma once

#include "ItemMarks.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

// The core model shared by every window: the catalogue classes, the person
// under attestation with its answer records, and the registry of positions.
// Plain data; nothing here knows of widgets.

class TTestFrame;

// The flat list of item strings of a test.
using TDynamicStringArray = QStringList;

class TTest
{
public:
    TTest(QString name, QString caption, QString hint, TDynamicStringArray items);

    QString Name;
    QString Caption;
    TDynamicStringArray Items;
    QString Hint;
    // The frame the testing window last built for this test; not owned.
    TTestFrame* Frame = nullptr;
};

class TTestGroup
{
public:
    TTestGroup(QString name, QString caption, QString hint);

    // Appends the test; the group owns it from then on.
    void AddTest(std::unique_ptr<TTest> test);

    QString Name;
    QString Caption;
    QString Hint;
    std::vector<std::unique_ptr<TTest>> Tests;
};

class TPosition
{
public:
    // Constructs a position and appends it to Positions(), which owns it.
    static TPosition& Create(QString name, QString title);

    // Appends the group; the position owns it from then on.
    void AddGroup(std::unique_ptr<TTestGroup> group);

    QString Name;
    QString Title;
    std::vector<std::unique_ptr<TTestGroup>> Groups;

private:
    TPosition(QString name, QString title);
};

class TArtifact
{
public:
    // count zeros in Variants and count empty texts in Answers; an answer
    // record therefore never starts with more than 255 entries.
    TArtifact(QString code, std::uint8_t count);

    QString Code;
    QVector<int> Variants;
    QStringList Answers;
};

class TPerson
{
public:
    // Position is FindPosition(positionName), null when nothing matches.
    explicit TPerson(const QString& positionName);

    // Appends the record, takes ownership and returns its index.
    int AddArtifact(std::unique_ptr<TArtifact> artifact);

    QString FirstName;
    QString LastName;
    QString Patronymic;
    QString Organization;
    QString OrganizationCode;
    TPosition* Position = nullptr;
    QString Category;
    std::vector<std::unique_ptr<TArtifact>> Artifacts;
    // The items marked "Вернуться позже"; never written into an answer file.
    TItemMarks ReturnLater;
};

// The process-wide registry of positions, in order of construction.
using TPositionList = std::vector<std::unique_ptr<TPosition>>;
const TPositionList& Positions();

// Empties the registry (at the end of the program, and between tests).
void ClearPositions();

// Exact, case-sensitive lookup by Name; the first match, or null.
TPosition* FindPosition(const QString& name);

// The caption of every message box of the program.
QString ApplicationTitle();

// Hints and questions keep their line breaks as lone CR characters in the
// data; Qt only breaks lines at LF, so this is what a label or box shows.
QString DisplayText(const QString& text);
