#include "Llamadas.h"

namespace Servidor {

namespace {

struct Ficha {
    enum Tipo { Fin, Palabra, Numero, Cadena, Citado, Simbolo };
    Tipo tipo = Fin;
    QString texto;  // Cadena and Citado: without their quotes, inner quotes undone
};

struct FallaLlamadas {
    Diagnostico diagnostico;
};

// Splits the text into words, numbers, quoted texts and one-character symbols.
class LectorLlamadas {
public:
    explicit LectorLlamadas(const QString& texto) : t(texto) {}

    Ficha Siguiente()
    {
        while (pos < t.size() && t[pos].isSpace())
            ++pos;
        Ficha f;
        if (pos >= t.size())
            return f;
        const QChar c = t[pos];
        if (c == u'\'')
            return Citar(Ficha::Cadena, u'\'');
        if (c == u'"')
            return Citar(Ficha::Citado, u'"');
        if (c == u'[')
            return Citar(Ficha::Citado, u']');
        if (c.isDigit() || (c == u'.' && pos + 1 < t.size() && t[pos + 1].isDigit()))
            return LeerNumero();
        if (EmpiezaPalabra(c)) {
            const qsizetype inicio = pos;
            while (pos < t.size() && SiguePalabra(t[pos]))
                ++pos;
            f.tipo = Ficha::Palabra;
            f.texto = t.sliced(inicio, pos - inicio);
            return f;
        }
        f.tipo = Ficha::Simbolo;
        f.texto = QString(c);
        ++pos;
        return f;
    }

private:
    static bool EmpiezaPalabra(QChar c) { return c.isLetter() || c == u'_' || c == u'@' || c == u'#'; }
    static bool SiguePalabra(QChar c) { return EmpiezaPalabra(c) || c.isDigit() || c == u'$'; }

    Ficha Citar(Ficha::Tipo tipo, QChar cierra)
    {
        Ficha f;
        f.tipo = tipo;
        ++pos;
        while (true) {
            const qsizetype fin = t.indexOf(cierra, pos);
            if (fin < 0) {
                f.texto += t.sliced(pos);
                pos = t.size();
                throw FallaLlamadas{{"42000", 105,
                                     QStringLiteral("Unclosed quotation mark after the character string '%1'.")
                                         .arg(f.texto)}};
            }
            f.texto += t.sliced(pos, fin - pos);
            pos = fin + 1;
            if (pos < t.size() && t[pos] == cierra) {  // doubled: one quote inside
                f.texto += cierra;
                ++pos;
                continue;
            }
            return f;
        }
    }

    Ficha LeerNumero()
    {
        const qsizetype inicio = pos;
        auto cifras = [&] {
            const qsizetype desde = pos;
            while (pos < t.size() && t[pos].isDigit() && t[pos].unicode() < 128)
                ++pos;
            return pos > desde;
        };
        cifras();
        if (pos < t.size() && t[pos] == u'.') {
            ++pos;
            cifras();
        }
        if (pos < t.size() && (t[pos] == u'e' || t[pos] == u'E')) {
            ++pos;
            if (pos < t.size() && (t[pos] == u'+' || t[pos] == u'-'))
                ++pos;
            if (!cifras())
                throw FallaLlamadas{ErrorDeSintaxis(t.sliced(inicio, pos - inicio))};
        }
        Ficha f;
        f.tipo = Ficha::Numero;
        f.texto = t.sliced(inicio, pos - inicio);
        return f;
    }

    const QString& t;
    qsizetype pos = 0;
};

bool EsPalabra(const Ficha& f, const char* palabra)
{
    return f.tipo == Ficha::Palabra && f.texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}

bool EsSimbolo(const Ficha& f, char16_t c)
{
    return f.tipo == Ficha::Simbolo && f.texto.size() == 1 && f.texto[0] == c;
}

class AnalizadorLlamadas {
public:
    explicit AnalizadorLlamadas(const QString& texto) : lector(texto) { Avanzar(); }

    std::vector<Orden> Texto()
    {
        std::vector<Orden> ordenes;
        bool primera = true;
        while (actual.tipo != Ficha::Fin) {
            if (EsSimbolo(actual, u'{'))
                ordenes.emplace_back(Escape());
            else if (EsPalabra(actual, "exec") || EsPalabra(actual, "execute"))
                ordenes.emplace_back(Exec());
            else if (EsPalabra(actual, "select"))
                ordenes.emplace_back(Seleccion());
            else if (primera && (actual.tipo == Ficha::Palabra || actual.tipo == Ficha::Citado)
                     && !Reservada(actual))
                ordenes.emplace_back(Desnuda());
            else
                Falla();
            primera = false;
            while (EsSimbolo(actual, u';'))
                Avanzar();
        }
        return ordenes;
    }

    Cabecera LeerCabecera()
    {
        Cabecera c;
        c.nombre = Nombre();
        if (Tomar(u'(') && !Tomar(u')')) {
            do {
                if (actual.tipo != Ficha::Palabra || !actual.texto.startsWith(u'@') || actual.texto.size() < 2)
                    Falla();
                Parametro p;
                p.nombre = actual.texto.toUtf8();
                Avanzar();
                if (Tomar(u'=')) {
                    p.defecto = Literal();
                    p.conDefecto = true;
                }
                c.parametros.push_back(std::move(p));
            } while (Tomar(u','));
            Esperar(u')');
        }
        if (actual.tipo != Ficha::Fin)
            Falla();
        return c;
    }

private:
    void Avanzar()
    {
        anterior = actual;
        actual = lector.Siguiente();
    }

    [[noreturn]] void Falla()
    {
        const Ficha& cerca = actual.tipo == Ficha::Fin ? anterior : actual;
        throw FallaLlamadas{ErrorDeSintaxis(cerca.texto)};
    }

    bool Tomar(char16_t simbolo)
    {
        if (!EsSimbolo(actual, simbolo))
            return false;
        Avanzar();
        return true;
    }

    void Esperar(char16_t simbolo)
    {
        if (!Tomar(simbolo))
            Falla();
    }

    static bool Reservada(const Ficha& f)
    {
        for (const char* p : {"select", "exec", "execute", "from", "where", "null", "as", "call"})
            if (EsPalabra(f, p))
                return true;
        return false;
    }

    // name, dbo.name or owner.name
    QString Nombre()
    {
        if ((actual.tipo != Ficha::Palabra && actual.tipo != Ficha::Citado) || actual.texto.isEmpty())
            Falla();
        QString nombre = actual.texto;
        Avanzar();
        if (EsSimbolo(actual, u'.')) {
            Avanzar();
            if ((actual.tipo != Ficha::Palabra && actual.tipo != Ficha::Citado) || actual.texto.isEmpty())
                Falla();
            // Only dbo owns procedures here: another owner's name is one that does not exist.
            nombre = nombre.compare(u"dbo", Qt::CaseInsensitive) == 0 ? actual.texto : nombre + u'.' + actual.texto;
            Avanzar();
        }
        return nombre;
    }

    bool EmpiezaLiteral() const
    {
        return actual.tipo == Ficha::Cadena || actual.tipo == Ficha::Numero || EsSimbolo(actual, u'-')
            || EsSimbolo(actual, u'+') || EsPalabra(actual, "null");
    }

    Valor Literal()
    {
        if (actual.tipo == Ficha::Cadena) {
            Valor v = Valor::DeTexto(actual.texto);
            Avanzar();
            return v;
        }
        if (EsPalabra(actual, "null")) {
            Avanzar();
            return {};
        }
        QString signo;
        if (EsSimbolo(actual, u'-') || EsSimbolo(actual, u'+')) {
            signo = actual.texto;
            Avanzar();
        }
        if (actual.tipo != Ficha::Numero)
            Falla();
        const QString numero = signo + actual.texto;
        Avanzar();
        bool ok = false;
        const qint64 entero = numero.toLongLong(&ok);
        if (ok)
            return Valor::DeEntero(entero);
        const double real = numero.toDouble(&ok);
        if (!ok)
            throw FallaLlamadas{ErrorDeSintaxis(numero)};
        return Valor::DeReal(real);
    }

    Llamada Escape()
    {
        Esperar(u'{');
        Llamada llamada;
        if (Tomar(u'?')) {
            Esperar(u'=');
            llamada.marcador = ++marcadores;
        }
        if (!EsPalabra(actual, "call"))
            Falla();
        Avanzar();
        llamada.procedimiento = Nombre();
        if (Tomar(u'(') && !Tomar(u')')) {
            while (true) {
                if (EsSimbolo(actual, u',') || EsSimbolo(actual, u')'))
                    llamada.argumentos.emplace_back(std::nullopt);
                else
                    llamada.argumentos.emplace_back(Literal());
                if (Tomar(u')'))
                    break;
                Esperar(u',');
            }
        }
        Esperar(u'}');
        return llamada;
    }

    // Arguments without parentheses, as EXEC takes them.
    void ArgumentosSueltos(Llamada& llamada)
    {
        if (!EmpiezaLiteral())
            return;
        do
            llamada.argumentos.emplace_back(Literal());
        while (Tomar(u','));
    }

    Llamada Exec()
    {
        Avanzar();
        return Desnuda();
    }

    Llamada Desnuda()
    {
        Llamada llamada;
        llamada.procedimiento = Nombre();
        ArgumentosSueltos(llamada);
        return llamada;
    }

    SeleccionLiterales Seleccion()
    {
        Avanzar();
        SeleccionLiterales s;
        do {
            s.valores.push_back(Literal());
            QString nombre;
            const bool conAs = EsPalabra(actual, "as");
            if (conAs)
                Avanzar();
            if (actual.tipo == Ficha::Cadena || actual.tipo == Ficha::Citado
                || (actual.tipo == Ficha::Palabra && !Reservada(actual))) {
                nombre = actual.texto;
                Avanzar();
            } else if (conAs) {
                Falla();
            }
            s.nombres.push_back(nombre);
        } while (Tomar(u','));
        return s;
    }

    LectorLlamadas lector;
    Ficha actual, anterior;
    int marcadores = 0;
};

} // namespace

Diagnostico ErrorDeSintaxis(const QString& cerca)
{
    return {"42000", 102, QStringLiteral("Incorrect syntax near '%1'.").arg(cerca)};
}

Analisis AnalizarTexto(const QString& texto)
{
    Analisis a;
    try {
        a.ordenes = AnalizadorLlamadas(texto).Texto();
    } catch (const FallaLlamadas& f) {
        a.ordenes.clear();
        a.error = f.diagnostico;
    }
    return a;
}

std::optional<Cabecera> AnalizarCabecera(const QString& texto, QString* error)
{
    try {
        return AnalizadorLlamadas(texto).LeerCabecera();
    } catch (const FallaLlamadas& f) {
        if (error)
            *error = f.diagnostico.texto;
    }
    return std::nullopt;
}

} // namespace Servidor
