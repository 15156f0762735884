#include "AnswerFileWriter.h"

#include "DurableSave.h"
#include "TextCleaning.h"

#include <vector>

namespace AnswerFile {

namespace {

enum class TEscape
{
    Text,
    Attribute
};

// Appends text as XML character data. Whatever is written must come back
// unchanged from any conforming reader: a literal CR would turn into LF, and
// literal TAB, LF and CR in an attribute value into blanks, so those go as
// character references; LF does so in texts too, which keeps every element
// on its one line. Characters XML 1.0 cannot carry at all are left out, so
// the file always stays well-formed.
void AppendEscaped(QString& out, const QString& text, TEscape escape)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code)) {
            if (i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out.append(text.at(i));
                out.append(text.at(++i));
            }
            continue; // a lone high surrogate
        }
        if (QChar::isLowSurrogate(code) || code == 0xFFFE || code == 0xFFFF)
            continue;
        switch (code) {
        case u'&':
            out.append(u"&amp;");
            break;
        case u'<':
            out.append(u"&lt;");
            break;
        case u'>':
            out.append(u"&gt;");
            break;
        case u'"':
            out.append(escape == TEscape::Attribute ? u"&quot;" : u"\"");
            break;
        case u'\r':
            out.append(u"&#13;");
            break;
        case u'\n':
            out.append(u"&#10;");
            break;
        case u'\t':
            out.append(escape == TEscape::Attribute ? u"&#9;" : u"\t");
            break;
        default:
            if (code >= 0x20)
                out.append(QChar(code));
            break;
        }
    }
}

QString Escaped(const QString& text, TEscape escape)
{
    QString out;
    out.reserve(text.size());
    AppendEscaped(out, text, escape);
    return out;
}

// Builds the lines of the file; lines are joined with CR LF, with none
// before the first line and none after the last.
class TDocumentBuilder
{
public:
    void StartTag(int level, QStringView name, const QString& attributes = QString())
    {
        BeginLine(level);
        text.append(u'<').append(name).append(attributes).append(u'>');
    }
    void EndTag(int level, QStringView name)
    {
        BeginLine(level);
        text.append(u"</").append(name).append(u'>');
    }
    // An element with text on one line; without text it is an empty element.
    void TextElement(int level, QStringView name, const QString& escapedText,
                     const QString& attributes = QString())
    {
        BeginLine(level);
        text.append(u'<').append(name).append(attributes);
        if (escapedText.isEmpty())
            text.append(u"/>");
        else
            text.append(u'>').append(escapedText).append(u"</").append(name).append(u'>');
    }
    void EmptyElement(int level, QStringView name, const QString& attributes = QString())
    {
        TextElement(level, name, QString(), attributes);
    }

    static QString Attribute(QStringView name, const QString& escapedValue)
    {
        return QString(u' ') + name.toString() + QStringLiteral("=\"") + escapedValue + u'"';
    }

    QByteArray Bytes() const { return text.toUtf8(); }

private:
    void BeginLine(int level)
    {
        if (!text.isEmpty())
            text.append(u"\r\n");
        text.append(QString(level, u'\t'));
    }

    QString text;
};

void AppendArtifact(TDocumentBuilder& document, const TArtifact& artifact)
{
    const QString code = TDocumentBuilder::Attribute(u"code", Escaped(artifact.Code, TEscape::Attribute));
    // An answer that nothing of is left to write counts as unanswered.
    std::vector<std::pair<qsizetype, QString>> answers;
    for (qsizetype i = 0; i < artifact.Answers.size(); ++i) {
        if (QString escaped = Escaped(artifact.Answers.at(i), TEscape::Text); !escaped.isEmpty())
            answers.emplace_back(i, std::move(escaped));
    }
    if (answers.empty()) {
        document.EmptyElement(3, u"artifact", code);
        return;
    }
    document.StartTag(3, u"artifact", code);
    for (const auto& [i, answer] : answers) {
        QString attributes = TDocumentBuilder::Attribute(u"number", QString::number(i + 1));
        const int variant = artifact.Variants.value(i);
        if (variant > 0)
            attributes += TDocumentBuilder::Attribute(u"variant", QString::number(variant));
        document.TextElement(4, u"answer", answer, attributes);
    }
    document.EndTag(3, u"artifact");
}

} // namespace

QByteArray Contents(const TPersonalData& data, const TPerson& person)
{
    TDocumentBuilder document;
    document.StartTag(0, u"persons");
    document.StartTag(1, u"person");
    document.StartTag(2, u"name");
    document.TextElement(3, u"first", KeepLettersAndDigits(data.FirstName));
    document.TextElement(3, u"last", KeepLastNameCharacters(data.LastName));
    document.TextElement(3, u"patronymic", KeepLettersAndDigits(data.Patronymic));
    document.EndTag(2, u"name");
    document.TextElement(2, u"position",
                         person.Position ? Escaped(person.Position->Name, TEscape::Text) : QString());
    const QString code =
        data.OrganizationCode.isEmpty()
            ? QString()
            : TDocumentBuilder::Attribute(u"code", Escaped(data.OrganizationCode, TEscape::Attribute));
    document.TextElement(2, u"organization", KeepLettersAndDigits(data.Organization), code);
    document.TextElement(2, u"category", Escaped(data.Category, TEscape::Text));
    if (person.Artifacts.empty()) {
        document.EmptyElement(2, u"artifacts");
    } else {
        document.StartTag(2, u"artifacts");
        for (const auto& artifact : person.Artifacts)
            AppendArtifact(document, *artifact);
        document.EndTag(2, u"artifacts");
    }
    document.EndTag(1, u"person");
    document.EndTag(0, u"persons");
    return document.Bytes();
}

WriteResult Write(const QString& path, const TPersonalData& data, const TPerson& person)
{
    return SaveDurably(path, Contents(data, person));
}

} // namespace AnswerFile
