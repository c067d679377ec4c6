#include "Llamada.h"

#include <QRegularExpression>

namespace {
const QString kFechaNulaLlamada = QStringLiteral("01/01/1900");
}

Llamada::Llamada(const QString& procedimiento, bool conRetorno)
    : m_procedimiento(procedimiento), m_conRetorno(conRetorno)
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
    m_argumentos << Comillas(fecha.isNull() ? kFechaNulaLlamada : fecha.toString(QStringLiteral("MM/dd/yyyy")));
    return *this;
}

Llamada& Llamada::FechaHora(const QDateTime& valor)
{
    m_argumentos << Comillas(valor.isNull() ? kFechaNulaLlamada + QStringLiteral(" 00:00")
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
    QString texto = (m_conRetorno ? QStringLiteral("{?=Call ") : QStringLiteral("{Call ")) + m_procedimiento;
    if (!m_argumentos.isEmpty())
        texto += QStringLiteral(" (") + m_argumentos.join(QStringLiteral(", ")) + QLatin1Char(')');
    return texto + QLatin1Char('}');
}

QString Llamada::Comillas(const QString& texto)
{
    QString doblado = texto;
    doblado.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doblado + QLatin1Char('\'');
}
