#include "ItemBanks.h"

#include "JsonReader.h"

#include <QFile>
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

const QList<TBankEntry>& BankInventory()
{
    static const QList<TBankEntry> inventory = [] {
        QList<TBankEntry> entries{
            {u"TeacherCommon"_s, u"Psychology 2"_s, 8}, {u"SchoolManager"_s, u"Professional"_s, 40},
            {u"SchoolManager"_s, u"DSH-1"_s, 4},        {u"SchoolManager"_s, u"DSH-2"_s, 4},
            {u"SchoolManager"_s, u"DSH-3"_s, 2},
        };
        const auto addTeacher = [&entries](const QString& module, bool hasPsychology3AndProblems) {
            entries.append({module, u"Professional"_s, 40});
            entries.append({module, u"Computer science"_s, 12});
            entries.append({module, u"Lesson value"_s, 4});
            entries.append({module, u"Psychology 1"_s, 2});
            if (hasPsychology3AndProblems)
                entries.append({module, u"Psychology 3"_s, 4});
            entries.append({module, u"Educational process"_s, 4});
            if (hasPsychology3AndProblems)
                entries.append({module, u"Pedagogical problems"_s, 32});
            entries.append({module, u"Self rate"_s, 2});
        };
        addTeacher(u"SchoolTeacher"_s, true);
        addTeacher(u"DOUTeacher"_s, false);
        addTeacher(u"UDODTeacher"_s, true);
        addTeacher(u"UNPOTeacher"_s, true);
        addTeacher(u"USPOTeacher"_s, true);
        return entries;
    }();
    return inventory;
}

QString Key(const QString& module, const QString& test)
{
    return module + u'/' + test;
}

// The file name form of a test name: "DSH-1" -> "DSH1", "Self rate" -> "SelfRate".
QString FileBaseName(const QString& test)
{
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

bool IsDecimalNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int LineOfPosition(const QByteArray& text, qsizetype position)
{
    return static_cast<int>(QByteArrayView(text).first(position).count('\n')) + 1;
}

// Reads and checks one bank; returns the problem found, or the empty text.
QString ReadBank(TJsonReader& reader, const QString& path, const TBankEntry& entry,
                 TDynamicStringArray& items)
{
    // Banks among the resources are stored uncompressed and read in place.
    QByteArray data;
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data()) {
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return file.exists() ? u"файл не удаётся прочитать (%1)"_s.arg(file.errorString())
                                 : u"файл не найден"_s;
        data = file.readAll();
    }

    TJsonValue bank;
    if (!reader.Read(data, bank))
        return u"текст не является правильным документом JSON в кодировке UTF-8 (ошибка в строке %1)"_s.arg(
            LineOfPosition(data, reader.ErrorPosition()));
    const TJsonValue* moduleField = bank.Member(u"module");
    const TJsonValue* testField = bank.Member(u"test");
    const TJsonValue* recordsField = bank.Member(u"records");
    if (!bank.IsObject() || !moduleField || !moduleField->IsString() || !testField ||
        !testField->IsString() || !recordsField || !recordsField->IsArray())
        return u"ожидается объект JSON с полями «module», «test» и «records»"_s;

    if (moduleField->Text != entry.Module)
        return u"поле «module» содержит «%1» вместо «%2»"_s.arg(moduleField->Text, entry.Module);
    if (testField->Text != entry.Test)
        return u"поле «test» содержит «%1» вместо «%2»"_s.arg(testField->Text, entry.Test);

    const TRecordLayout layout = RecordLayout(entry.Test);
    TDynamicStringArray strings;
    strings.reserve(entry.Length);
    int number = 0;
    for (const TJsonValue& record : recordsField->Elements) {
        ++number;
        if (!record.IsArray())
            return u"запись %1 должна быть списком строк"_s.arg(number);
        const int recordSize = static_cast<int>(record.Elements.size());
        if (recordSize != layout.RecordSize)
            return u"запись %1 содержит %2 вместо %3"_s.arg(number).arg(Strings(recordSize),
                                                                        QString::number(layout.RecordSize));
        int role = 0;
        for (const TJsonValue& value : record.Elements) {
            ++role;
            if (!value.IsString())
                return u"строка %1 записи %2 не является текстом"_s.arg(role).arg(number);
            if (value.Text.isEmpty())
                return u"строка %1 записи %2 пуста"_s.arg(role).arg(number);
            strings.append(value.Text);
        }
        // The computer-science frame counts its options by this number.
        if (entry.Test == u"Computer science"_s && !IsDecimalNumber(strings.constLast()))
            return u"число вариантов ответа в записи %1 («%2») должно быть записано цифрами"_s.arg(number)
                .arg(strings.constLast());
    }
    if (strings.size() != entry.Length)
        return u"банк содержит %1 вместо %2"_s.arg(Strings(static_cast<int>(strings.size())),
                                                   QString::number(entry.Length));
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
    static const TDynamicStringArray none;
    const auto found = Banks.constFind(Key(module, test));
    return found == Banks.constEnd() ? none : found.value();
}

void TItemBanks::Insert(const QString& module, const QString& test, TDynamicStringArray items)
{
    Banks.insert(Key(module, test), std::move(items));
}

TRecordLayout RecordLayout(const QString& testName)
{
    static const QHash<QString, TRecordLayout> layouts{
        {u"Professional"_s, {5, 4}},
        {u"Computer science"_s, {3, 2}},
        {u"Pedagogical problems"_s, {8, 2}},
        {u"Psychology 2"_s, {4, 1}},
        {u"DSH-4"_s, {4, 1}},
        {u"Lesson value"_s, {2, 1}},
        {u"Psychology 3"_s, {2, 1}},
        {u"DSH-1"_s, {2, 1}},
        {u"Educational process"_s, {2, 1}},
        {u"DSH-2"_s, {2, 1}},
        {u"Psychology 1"_s, {1, 1}},
        {u"DSH-3"_s, {1, 1}},
        {u"Self rate"_s, {1, 1}},
    };
    return layouts.value(testName);
}

QString ItemBanksRoot()
{
    return u":/banks"_s;
}

QString ItemBankPath(const QString& root, const QString& module, const QString& test)
{
    return root + u'/' + module + u'/' + FileBaseName(test) + u".json"_s;
}

QString LoadItemBanks(TItemBanks& banks, const QString& root)
{
    InitialiseBankResources();
    TItemBanks loaded;
    TJsonReader reader;
    for (const TBankEntry& entry : BankInventory()) {
        const QString path = ItemBankPath(root, entry.Module, entry.Test);
        TDynamicStringArray items;
        const QString problem = ReadBank(reader, path, entry, items);
        if (!problem.isEmpty())
            return u"Ошибка в банке заданий «%1» (файл %2): %3."_s.arg(Key(entry.Module, entry.Test), path,
                                                                       problem);
        loaded.Insert(entry.Module, entry.Test, std::move(items));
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
    ProcessBanks().Clear();
}
