#pragma once
// Builds the text of a stored-procedure call in ODBC call-escape syntax:
// "{Call P ('a', 1)}", "{?=Call P ('a')}" when the return value is read, and
// "{Call P}" without arguments. Every text value is written as a literal with
// its inner single quotes doubled, so no typed text can change the call.
//
//   const QString sql = Llamada("Servicios_EsInternacional")
//                           .Texto(empresa).Texto(servicio).FechaHora(salida);

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Llamada {
public:
    // The name is the program's own (letters, digits, "_", an optional "dbo." prefix).
    explicit Llamada(const QString& procedimiento, bool conRetorno = false);
    static Llamada ConRetorno(const QString& procedimiento) { return Llamada(procedimiento, true); }

    Llamada& Texto(const QString& valor);
    Llamada& Entero(qint64 valor);
    Llamada& Numero(double valor, int decimales);
    // 'mm/dd/yyyy'; a null date is written '01/01/1900', the form of "no date".
    Llamada& Fecha(const QDate& fecha);
    // 'mm/dd/yyyy hh:nn'; a null value is written '01/01/1900 00:00'.
    Llamada& FechaHora(const QDateTime& valor);
    Llamada& Nulo();

    QString Sql() const;
    operator QString() const { return Sql(); }

    // The text as an SQL string literal: 'O''Higgins'.
    static QString Comillas(const QString& texto);

private:
    QString m_procedimiento;
    bool m_conRetorno;
    QStringList m_argumentos;
};
