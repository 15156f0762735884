/*
 * Loads the item banks from JSON and keeps them for the whole process. The inventory resource says
 * which banks must exist and how many strings each holds; ReadBank checks each file against its
 * entry and flattens the records into one list of strings. LoadItemBanks stops at the first
 * problem and returns it as Russian text, an empty text meaning success. The process-wide banks
 * are shared without a lock, so loading must finish before ItemBanks is read elsewhere.
 */
#include "ItemBanks.h"

#include "TestKinds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <utility>

using namespace Qt::StringLiterals;

// The resources of a static library are only linked in when something
// refers to their initialiser, and that must happen outside any namespace.
static void InitialiseBankResources()
{
    Q_INIT_RESOURCE(banks);
}

namespace {

// One bank of the catalogue and the number of strings it must hold.
struct TBankEntry
{
    QString Module;
    QString Test;
    int Length;
};

// The banks of BankInventory.json, each with the length its test kind and
// the items per bank give it. The list is part of the program and its tests
// read it; one that names a test of no kind is a fault of the build itself.
QList<TBankEntry> ReadBankInventory()
{
    QFile file(u":/BankInventory.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The list of item banks (:/BankInventory.json) is not among the resources");
    const QJsonObject inventory = QJsonDocument::fromJson(file.readAll()).object();
    const int itemsPerBank = inventory.value("itemsPerBank"_L1).toInt();
    QList<TBankEntry> entries;
    for (const auto& module : inventory.value("modules"_L1).toArray()) {
        const QString name = module["module"_L1].toString();
        for (const auto& test : module["tests"_L1].toArray()) {
            const TTestKind* kind = FindTestKind(test.toString());
            if (!kind)
                qFatal("The list of item banks names a test of no kind: %s", qPrintable(test.toString()));
            // A kind with 5 strings per item and 10 items per bank gives a length of 50. The name
            // is taken from the kind found, not from the inventory.
            entries.append({name, kind->Name, kind->StringsPerItem() * itemsPerBank});
        }
    }
    // JSON that does not parse gives an empty object, and missing fields read as an empty array or
    // 0, so this one check catches those faults too.
    if (entries.isEmpty() || itemsPerBank < 1)
        qFatal("The list of item banks (:/BankInventory.json) is broken");
    return entries;
}

const QList<TBankEntry>& BankInventory()
{
    // Read on the first call only; the language makes that initialisation happen once even if
    // threads call together.
    static const QList<TBankEntry> inventory = ReadBankInventory();
    return inventory;
}

QString Key(const QString& module, const QString& test)
{
    return module + u'/' + test;
}

// The file name form of a test name: "DSH-1" -> "DSH1", "Self rate" -> "SelfRate".
QString FileBaseName(const QString& test)
{
    // In "Self rate" the space is dropped and sets the flag, so the "r" after it becomes "R"; a
    // hyphen is dropped and clears the flag.
    QString name;
    bool capitalise = false;
    for (const QChar c : test) {
        if (c == u' ' || c == u'-') {
            capitalise = c == u' ';
            continue;
        }
        name += capitalise ? c.toUpper() : c;
        capitalise = false;
    }
    return name;
}

// A count with the noun in the form Russian wants after it: "1 строку", "3 строки", "5 строк".
QString CountOf(int count, const QString& one, const QString& few, const QString& many)
{
    // The last two digits are tested first because 11 to 14 break the rule of the last digit: 21
    // takes the form for one, 22 that for a few, but 11 and 112 that for many.
    const int lastTwo = count % 100;
    const int last = count % 10;
    const QString& word = (lastTwo >= 11 && lastTwo <= 14) ? many
                          : last == 1                      ? one
                          : (last >= 2 && last <= 4)       ? few
                                                           : many;
    return QString::number(count) + u' ' + word;
}

QString Strings(int count)
{
    return CountOf(count, u"строку"_s, u"строки"_s, u"строк"_s);
}

int LineOfPosition(const QByteArray& text, qsizetype position)
{
    return static_cast<int>(QByteArrayView(text).first(position).count('\n')) + 1;
}

// Reads and checks one bank; returns the problem found, or the empty text.
QString ReadBank(const QString& path, const TBankEntry& entry, TDynamicStringArray& items)
{
    // Banks among the resources are stored uncompressed and read in place.
    QByteArray data;
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data()) {
        // Nothing is copied here: the bytes belong to the resource, and data is used only within
        // this call.
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return file.exists() ? u"файл не удаётся прочитать (%1)"_s.arg(file.errorString())
                                 : u"файл не найден"_s;
        data = file.readAll();
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return u"текст не является правильным документом JSON в кодировке UTF-8 (ошибка в строке %1)"_s.arg(
            LineOfPosition(data, error.offset));
    const QJsonObject bank = document.object();
    const QJsonValue moduleField = bank.value("module"_L1);
    const QJsonValue testField = bank.value("test"_L1);
    const QJsonValue recordsField = bank.value("records"_L1);
    // A document that is no object gives an empty one above, so its fields can be read before this
    // check; a missing field fails its type test.
    if (!document.isObject() || !moduleField.isString() || !testField.isString() || !recordsField.isArray())
        return u"ожидается объект JSON с полями «module», «test» и «records»"_s;

    if (moduleField.toString() != entry.Module)
        return u"поле «module» содержит «%1» вместо «%2»"_s.arg(moduleField.toString(), entry.Module);
    if (testField.toString() != entry.Test)
        return u"поле «test» содержит «%1» вместо «%2»"_s.arg(testField.toString(), entry.Test);

    // The entry's name came from a kind that ReadBankInventory found, so the result is used
    // without a null check.
    const TTestKind& kind = *FindTestKind(entry.Test);
    // The frame counts a task's options by this number.
    const int optionCountRole = kind.RoleIndex(OptionCountRoleName);
    TDynamicStringArray strings;
    strings.reserve(entry.Length);
    int number = 0;
    for (const auto& record : recordsField.toArray()) {
        ++number;
        if (!record.isArray())
            return u"запись %1 должна быть списком строк"_s.arg(number);
        const QJsonArray values = record.toArray();
        const int recordSize = static_cast<int>(values.size());
        if (recordSize != kind.RecordSize())
            return u"запись %1 содержит %2 вместо %3"_s.arg(number).arg(Strings(recordSize),
                                                                        QString::number(kind.RecordSize()));
        int role = 0;
        for (const auto& value : values) {
            ++role;
            if (!value.isString())
                return u"строка %1 записи %2 не является текстом"_s.arg(role).arg(number);
            QString text = value.toString();
            if (text.isEmpty())
                return u"строка %1 записи %2 пуста"_s.arg(role).arg(number);
            // role already counts from 1 for the messages, while the index counts from 0: the
            // third string has role 3 and index 2.
            if (role - 1 == optionCountRole && !ParseOptionCount(text))
                return u"число вариантов ответа в записи %1 («%2») должно быть записано цифрами"_s.arg(number)
                    .arg(text);
            strings.append(std::move(text));
        }
    }
    // Each record has the right size by now, so a difference here means records are missing or
    // surplus.
    if (strings.size() != entry.Length)
        return u"банк содержит %1 вместо %2"_s.arg(Strings(static_cast<int>(strings.size())),
                                                   QString::number(entry.Length));
    // The caller's list is changed only once the whole bank has passed.
    items = std::move(strings);
    return QString();
}

TItemBanks& ProcessBanks()
{
    static TItemBanks banks;
    return banks;
}

} // namespace

const TDynamicStringArray& TItemBanks::Bank(const QString& module, const QString& test) const
{
    // An unknown bank yields this shared empty list, not an error; it is static because a
    // reference to it is returned.
    static const TDynamicStringArray none;
    const auto found = Banks.constFind(Key(module, test));
    return found == Banks.constEnd() ? none : found.value();
}

void TItemBanks::Insert(const QString& module, const QString& test, const TDynamicStringArray& items)
{
    Banks.insert(Key(module, test), items);
}

QString ItemBanksRoot()
{
    return u":/banks"_s;
}

QString ItemBankPath(const QString& root, const QString& module, const QString& test)
{
    // Root ":/banks", module "DOUTeacher" and test "DSH-1" give ":/banks/DOUTeacher/DSH1.json".
    return root + u'/' + module + u'/' + FileBaseName(test) + u".json"_s;
}

QString LoadItemBanks(TItemBanks& banks, const QString& root)
{
    // Must come before BankInventory, which opens a resource and ends the program if it is not
    // there.
    InitialiseBankResources();
    // Banks are gathered here and moved to the caller only when all have passed, so a failure
    // leaves the caller's earlier banks untouched.
    TItemBanks loaded;
    for (const TBankEntry& entry : BankInventory()) {
        const QString path = ItemBankPath(root, entry.Module, entry.Test);
        TDynamicStringArray items;
        const QString problem = ReadBank(path, entry, items);
        // The three texts are filled in by one call, so a percent sign inside the path or the
        // problem is not taken for a placeholder.
        if (!problem.isEmpty())
            return u"Ошибка в банке заданий «%1» (файл %2): %3."_s.arg(Key(entry.Module, entry.Test), path,
                                                                       problem);
        loaded.Insert(entry.Module, entry.Test, items);
    }
    banks = std::move(loaded);
    return QString();
}

QString LoadItemBanks()
{
    return LoadItemBanks(ProcessBanks(), ItemBanksRoot());
}

const TItemBanks& ItemBanks()
{
    return ProcessBanks();
}

void ClearItemBanks()
{
    // Acts on the same object that ItemBanks returns, so references obtained earlier see the
    // change.
    ProcessBanks().Clear();
}
