#include "Llamada.h"

#include <QRegularExpression>

namespace LlamadaInterno {
const QString kFechaNula = QStringLiteral("01/01/1900");
}

Llamada::Llamada(const QString& procedimiento, bool conRetorno)
    : Llamada(procedimiento, conRetorno ? Forma::EscapeConRetorno : Forma::Escape)
{
}

Llamada::Llamada(const QString& procedimiento, Forma forma) : m_procedimiento(procedimiento), m_forma(forma)
{
    static const QRegularExpression nombre(QStringLiteral("^(dbo\\.)?[A-Za-z_][A-Za-z0-9_]*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    Q_ASSERT_X(nombre.match(procedimiento).hasMatch(), "Llamada", "nombre de procedimiento no válido");
}

Llamada& Llamada::Texto(const QString& valor)
{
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
    m_argumentos << QString::number(valor, 'f', decimales);
    return *this;
}

Llamada& Llamada::Fecha(const QDate& fecha)
{
    m_argumentos << Comillas(fecha.isNull() ? LlamadaInterno::kFechaNula : fecha.toString(QStringLiteral("MM/dd/yyyy")));
    return *this;
}

Llamada& Llamada::FechaHora(const QDateTime& valor)
{
    m_argumentos << Comillas(valor.isNull() ? LlamadaInterno::kFechaNula + QStringLiteral(" 00:00")
                                            : valor.toString(QStringLiteral("MM/dd/yyyy HH:mm")));
    return *this;
}

Llamada& Llamada::Nulo()
{
    m_argumentos << QStringLiteral("NULL");
    return *this;
}

QString Llamada::Sql() const
{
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

LoteLlamadas& LoteLlamadas::Agregar(const Llamada& llamada)
{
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
}

QString Llamada::Comillas(const QString& texto)
{
    QString doblado = texto;
    doblado.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doblado + QLatin1Char('\'');
}
