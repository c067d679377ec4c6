#include "Llamada.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/Cp1252.h"

namespace LlamadaInterno {
const QString kFechaNula = QStringLiteral("01/01/1900");
const QString kMarcaRechazo = QStringLiteral("{Llamada rechazada: ");

// The database keeps its texts in Windows-1252: a character outside it would
// be stored as "?". NUL and CAN (24) are in it, but a text read back ends
// before the first of them: stored, the rest of the text would be lost.
QString FueraDeRango(const QString& caracter)
{
    QString mostrado = caracter;
    if (caracter == QChar(0))
        mostrado = QStringLiteral("NUL, código 0");
    else if (caracter == QChar(24))
        mostrado = QStringLiteral("CAN, código 24");
    return QStringLiteral("el carácter «%1», que la base de datos no puede guardar").arg(mostrado);
}

// The first character of the text the database cannot keep as it is; empty when there is none.
QString QueNoSeGuarda(QStringView texto)
{
    for (const QChar c : texto)
        if (c == QChar(0) || c == QChar(24))
            return QString(c);
    return Plataforma::PrimerCaracterFueraDeCp1252(texto);
}

// A year the call's date forms can write: four digits.
bool AnioEscribible(const QDate& fecha) { return fecha.year() >= 1 && fecha.year() <= 9999; }
} // namespace LlamadaInterno

Llamada::Llamada(const QString& procedimiento, bool conRetorno)
    : Llamada(procedimiento, conRetorno ? Forma::EscapeConRetorno : Forma::Escape)
{
}

Llamada::Llamada(const QString& procedimiento, Forma forma) : m_procedimiento(procedimiento), m_forma(forma)
{
    static const QRegularExpression nombre(QStringLiteral("^(dbo\\.)?[A-Za-z_][A-Za-z0-9_]*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!nombre.match(procedimiento).hasMatch())
        Rechazar(QStringLiteral("No se puede llamar: el nombre del procedimiento no es válido"));
}

void Llamada::Rechazar(const QString& motivo)
{
    if (m_falla.isEmpty())
        m_falla = motivo;
}

void Llamada::RechazarArgumento(const QString& problema)
{
    Rechazar(QStringLiteral("No se puede llamar a %1: el argumento %2 %3")
                 .arg(m_procedimiento)
                 .arg(m_argumentos.size() + 1)
                 .arg(problema));
}

Llamada& Llamada::Texto(const QString& valor)
{
    if (const QString fuera = LlamadaInterno::QueNoSeGuarda(valor); !fuera.isEmpty())
        RechazarArgumento(QStringLiteral("tiene ") + LlamadaInterno::FueraDeRango(fuera));
    m_argumentos << Comillas(valor);
    return *this;
}

Llamada& Llamada::Entero(qint64 valor)
{
    m_argumentos << QString::number(valor);
    return *this;
}

Llamada& Llamada::Numero(double valor, int decimales)
{
    if (!std::isfinite(valor))
        RechazarArgumento(QStringLiteral("no es un número válido"));
    m_argumentos << QString::number(valor, 'f', decimales);
    return *this;
}

Llamada& Llamada::Monto(const Importe& valor)
{
    m_argumentos << valor.Texto();
    return *this;
}

Llamada& Llamada::Fecha(const QDate& fecha)
{
    using namespace LlamadaInterno;
    if (!fecha.isNull() && !AnioEscribible(fecha))
        RechazarArgumento(QStringLiteral("no es una fecha válida (año %1)").arg(fecha.year()));
    m_argumentos << Comillas(fecha.isNull() ? kFechaNula : fecha.toString(QStringLiteral("MM/dd/yyyy")));
    return *this;
}

Llamada& Llamada::FechaHora(const QDateTime& valor)
{
    using namespace LlamadaInterno;
    if (!valor.isNull() && !AnioEscribible(valor.date()))
        RechazarArgumento(QStringLiteral("no es una fecha válida (año %1)").arg(valor.date().year()));
    m_argumentos << Comillas(valor.isNull() ? kFechaNula + QStringLiteral(" 00:00")
                                            : valor.toString(QStringLiteral("MM/dd/yyyy HH:mm")));
    return *this;
}

Llamada& Llamada::Nulo()
{
    m_argumentos << QStringLiteral("NULL");
    return *this;
}

Llamada& Llamada::Omitido()
{
    m_argumentos << QString();
    return *this;
}

QString Llamada::Sql() const
{
    if (!m_falla.isEmpty())
        return TextoRechazado(m_falla);
    const QString argumentos = m_argumentos.join(QStringLiteral(", "));
    switch (m_forma) {
    case Forma::Exec:
    case Forma::Directa: {
        QString texto = (m_forma == Forma::Exec ? QStringLiteral("EXEC ") : QString()) + m_procedimiento;
        if (!m_argumentos.isEmpty())
            texto += QLatin1Char(' ') + argumentos;
        return texto;
    }
    case Forma::Escape:
    case Forma::EscapeConRetorno:
        break;
    }
    QString texto = (m_forma == Forma::EscapeConRetorno ? QStringLiteral("{?=Call ") : QStringLiteral("{Call "))
                  + m_procedimiento;
    if (!m_argumentos.isEmpty())
        texto += QStringLiteral(" (") + argumentos + QLatin1Char(')');
    return texto + QLatin1Char('}');
}

QString Llamada::TextoRechazado(const QString& motivo)
{
    QString limpio = motivo;
    limpio.remove(QLatin1Char('}')).remove(QLatin1Char('\''));
    return LlamadaInterno::kMarcaRechazo + limpio + QLatin1Char('}');
}

QString Llamada::MotivoDeRechazo(const QString& sql)
{
    using namespace LlamadaInterno;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (sql.at(i) == QLatin1Char('\'')) {
            // A literal, its quotes doubled inside: i ends on the closing one.
            for (++i; i < n; ++i) {
                if (sql.at(i) != QLatin1Char('\''))
                    continue;
                if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\''))
                    ++i;
                else
                    break;
            }
        } else if (QStringView(sql).mid(i).startsWith(kMarcaRechazo)) {
            const qsizetype desde = i + kMarcaRechazo.size();
            const qsizetype fin = sql.indexOf(QLatin1Char('}'), desde);
            return sql.mid(desde, fin < 0 ? -1 : fin - desde);
        }
    }
    if (const QString fuera = QueNoSeGuarda(sql); !fuera.isEmpty())
        return QStringLiteral("No se puede enviar el texto a la base de datos: tiene ") + FueraDeRango(fuera);
    return {};
}

LoteLlamadas& LoteLlamadas::Agregar(const Llamada& llamada)
{
    if (m_falla.isEmpty() && !llamada.Valida())
        m_falla = llamada.Falla();
    if (m_cantidad > 0)
        m_texto += QLatin1Char(' ');
    m_texto += llamada.Sql();
    ++m_cantidad;
    return *this;
}

void LoteLlamadas::Vaciar()
{
    m_texto.clear();
    m_cantidad = 0;
    m_falla.clear();
}

QString Llamada::Comillas(const QString& texto)
{
    QString doblado = texto;
    doblado.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doblado + QLatin1Char('\'');
}
