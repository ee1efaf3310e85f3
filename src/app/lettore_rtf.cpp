// A small reader of Rich Text Format into a text document: paragraphs, bold, italic, underline, sizes, colours, escapes.
#include "app/lettore_rtf.h"

#include "base/testo_1252.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

namespace app {

namespace {

// Past this the parameter is out of range already; more digits only keep it so.
constexpr std::int64_t limite_parametro = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// Destinations whose content is never shown.
constexpr std::array<const char*, 22> destinazioni_nascoste{
    "fonttbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
    "datastore", "latentstyles", "fldinst",
};

// Control words that stand for one character.
struct Simbolo {
    const char* parola;
    char16_t carattere;
};

constexpr std::array<Simbolo, 10> simboli{{
    {"tab", u'\t'},
    {"line", u'\u2028'},
    {"emdash", u'\u2014'},
    {"endash", u'\u2013'},
    {"lquote", u'\u2018'},
    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'},
    {"bullet", u'\u2022'},
    {"emspace", u'\u2003'},
}};

enum class Allineamento : std::uint8_t { sinistra, centro, destra, giustificato };

struct Stato {
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    int mezzi_punti = 24;  // \fs counts half points
    int colore = 0;        // index in the colour table; 0 is the default colour
    int salto_unicode = 1; // characters after \u that stand in for readers without Unicode
    bool nascosto = false; // inside a destination that shows nothing
    bool tabella_colori = false;
    Allineamento allineamento = Allineamento::sinistra;
    int rientro_sinistro = 0;  // twips
    int spazio_sopra = 0;      // twips
    int spazio_sotto = 0;      // twips
};

class Lettore {
public:
    Lettore(QByteArrayView sorgente, QTextDocument& documento)
        : sorgente_(sorgente), documento_(documento), cursore_(&documento)
    {
    }

    void leggi()
    {
        documento_.clear();
        cursore_ = QTextCursor(&documento_);
        applica_paragrafo();
        while (pos_ < sorgente_.size()) {
            const char c = sorgente_[pos_++];
            switch (c) {
            case '{':
                scarica();
                pila_.push_back(stato_);
                break;
            case '}':
                scarica();
                if (stato_.tabella_colori && colore_in_corso_)
                    chiudi_colore();
                if (!pila_.empty()) {
                    stato_ = pila_.back();
                    pila_.pop_back();
                }
                break;
            case '\\':
                controllo();
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (stato_.tabella_colori) {
                    if (c == ';')
                        chiudi_colore();
                } else {
                    testo_byte(static_cast<unsigned char>(c));
                }
            }
        }
        scarica();
    }

private:
    void testo_byte(unsigned char byte)
    {
        const char b = static_cast<char>(byte);
        carattere(base::decodifica_1252(QByteArrayView(&b, 1)));
    }

    void carattere(const QString& testo)
    {
        if (da_saltare_ > 0) {
            --da_saltare_;
            return;
        }
        if (!stato_.nascosto)
            buffer_ += testo;
    }

    void scarica()
    {
        if (buffer_.isEmpty())
            return;
        QTextCharFormat formato;
        formato.setFontWeight(stato_.grassetto ? QFont::Bold : QFont::Normal);
        formato.setFontItalic(stato_.corsivo);
        formato.setFontUnderline(stato_.sottolineato);
        formato.setFontPointSize(stato_.mezzi_punti / 2.0);
        // An entry without values (the first one, as a rule) is the default colour.
        if (stato_.colore >= 0 && stato_.colore < static_cast<int>(colori_.size()) && colori_[static_cast<std::size_t>(stato_.colore)].isValid())
            formato.setForeground(colori_[static_cast<std::size_t>(stato_.colore)]);
        cursore_.insertText(buffer_, formato);
        buffer_.clear();
    }

    void applica_paragrafo()
    {
        static constexpr std::array<Qt::Alignment, 4> allineamenti{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        QTextBlockFormat formato;
        formato.setAlignment(allineamenti[static_cast<std::size_t>(stato_.allineamento)]);
        // 15 twips to a pixel at 96 dpi.
        formato.setLeftMargin(stato_.rientro_sinistro / 15.0);
        formato.setTopMargin(stato_.spazio_sopra / 15.0);
        formato.setBottomMargin(stato_.spazio_sotto / 15.0);
        cursore_.setBlockFormat(formato);
    }

    void chiudi_colore()
    {
        colori_.push_back(colore_in_corso_ ? QColor(rosso_, verde_, blu_) : QColor());
        colore_in_corso_ = false;
        rosso_ = verde_ = blu_ = 0;
    }

    void controllo()
    {
        if (pos_ >= sorgente_.size())
            return;
        const char c = sorgente_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            simbolo_di_controllo(c);
            return;
        }
        const qsizetype inizio = pos_;
        while (pos_ < sorgente_.size() && std::isalpha(static_cast<unsigned char>(sorgente_[pos_])))
            ++pos_;
        const QByteArray parola = sorgente_.sliced(inizio, pos_ - inizio).toByteArray();
        bool con_parametro = false;
        // A parameter is at most a signed 32-bit value; the digits are read in a wider
        // type that stops growing once past that range, however many there are.
        std::int64_t valore = 0;
        bool negativo = false;
        if (pos_ < sorgente_.size() && sorgente_[pos_] == '-') {
            negativo = true;
            ++pos_;
        }
        while (pos_ < sorgente_.size() && std::isdigit(static_cast<unsigned char>(sorgente_[pos_]))) {
            con_parametro = true;
            if (valore <= limite_parametro)
                valore = valore * 10 + (sorgente_[pos_] - '0');
            ++pos_;
        }
        if (negativo)
            valore = -valore;
        if (pos_ < sorgente_.size() && sorgente_[pos_] == ' ')
            ++pos_;  // the delimiter space belongs to the control word
        // A control word whose parameter is out of range is ignored, as RTF readers do.
        if (valore < std::numeric_limits<std::int32_t>::min() || valore > std::numeric_limits<std::int32_t>::max())
            return;
        parola_di_controllo(parola, con_parametro, static_cast<int>(valore));
    }

    void simbolo_di_controllo(char c)
    {
        switch (c) {
        case '\'': {
            if (pos_ + 2 > sorgente_.size())
                return;
            bool ok = false;
            const int byte = sorgente_.sliced(pos_, 2).toByteArray().toInt(&ok, 16);
            pos_ += 2;
            if (ok && !stato_.tabella_colori)
                testo_byte(static_cast<unsigned char>(byte));
            return;
        }
        case '\\':
        case '{':
        case '}':
            carattere(QString(QLatin1Char(c)));
            return;
        case '~':
            carattere(QString(QChar(0x00A0)));
            return;
        case '_':
            carattere(QString(QChar(0x2011)));
            return;
        case '*':
            scarica();
            stato_.nascosto = true;  // an ignorable destination: none is shown here
            return;
        case '\r':
        case '\n':
            parola_di_controllo(QByteArrayLiteral("par"), false, 0);
            return;
        default:
            return;  // \- optional hyphen, \| and others show nothing
        }
    }

    void parola_di_controllo(const QByteArray& parola, bool con_parametro, int parametro)
    {
        const bool acceso = !con_parametro || parametro != 0;
        if (stato_.tabella_colori) {
            if (parola == "red" || parola == "green" || parola == "blue") {
                colore_in_corso_ = true;
                (parola == "red" ? rosso_ : parola == "green" ? verde_ : blu_) = std::clamp(parametro, 0, 255);
            }
            return;
        }
        for (const char* nascosta : destinazioni_nascoste) {
            if (parola == nascosta) {
                scarica();
                stato_.nascosto = true;
                return;
            }
        }
        if (parola == "colortbl") {
            scarica();
            stato_.tabella_colori = true;
            stato_.nascosto = true;
            return;
        }
        for (const Simbolo& simbolo : simboli) {
            if (parola == simbolo.parola) {
                carattere(QString(QChar(simbolo.carattere)));
                return;
            }
        }
        if (parola == "u") {
            carattere(QString(QChar(static_cast<char16_t>(parametro < 0 ? parametro + 65536 : parametro))));
            da_saltare_ = stato_.salto_unicode;
            return;
        }
        if (stato_.nascosto)
            return;
        scarica();
        if (parola == "par") {
            cursore_.insertBlock();
            applica_paragrafo();
        } else if (parola == "pard") {
            stato_.allineamento = Allineamento::sinistra;
            stato_.rientro_sinistro = stato_.spazio_sopra = stato_.spazio_sotto = 0;
            applica_paragrafo();
        } else if (parola == "plain") {
            stato_.grassetto = stato_.corsivo = stato_.sottolineato = false;
            stato_.mezzi_punti = 24;
            stato_.colore = 0;
        } else if (parola == "b") {
            stato_.grassetto = acceso;
        } else if (parola == "i") {
            stato_.corsivo = acceso;
        } else if (parola == "ul") {
            stato_.sottolineato = acceso;
        } else if (parola == "ulnone") {
            stato_.sottolineato = false;
        } else if (parola == "fs" && con_parametro && parametro > 0) {
            stato_.mezzi_punti = parametro;
        } else if (parola == "cf") {
            stato_.colore = parametro;
        } else if (parola == "uc") {
            stato_.salto_unicode = std::max(0, parametro);
        } else if (parola == "sb" || parola == "sa") {
            (parola == "sb" ? stato_.spazio_sopra : stato_.spazio_sotto) = parametro;
            applica_paragrafo();
        } else if (parola == "li") {
            stato_.rientro_sinistro = parametro;
            applica_paragrafo();
        } else if (parola == "ql" || parola == "qc" || parola == "qr" || parola == "qj") {
            static constexpr std::array<std::pair<char, Allineamento>, 4> lettere{
                {{'l', Allineamento::sinistra}, {'c', Allineamento::centro}, {'r', Allineamento::destra}, {'j', Allineamento::giustificato}}};
            for (const auto& [lettera, allineamento] : lettere) {
                if (parola[1] == lettera)
                    stato_.allineamento = allineamento;
            }
            applica_paragrafo();
        }
    }

    QByteArrayView sorgente_;
    QTextDocument& documento_;
    QTextCursor cursore_;
    qsizetype pos_ = 0;
    Stato stato_;
    std::vector<Stato> pila_;
    QString buffer_;
    int da_saltare_ = 0;
    std::vector<QColor> colori_;
    bool colore_in_corso_ = false;
    int rosso_ = 0, verde_ = 0, blu_ = 0;
};

}  // namespace

base::Esito leggi_rtf(QByteArrayView sorgente, QTextDocument& documento)
{
    if (!sorgente.trimmed().startsWith("{\\rtf"))
        return base::Esito::errore(QStringLiteral("Il file non è un documento in formato RTF."));
    Lettore(sorgente, documento).leggi();
    return base::Esito::ok();
}

}  // namespace app
