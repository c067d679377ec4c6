#pragma once
// Builds the text of a stored-procedure call: in ODBC call-escape syntax
// "{Call P ('a', 1)}", "{?=Call P ('a')}" when the return value is read, and
// "{Call P}" without arguments; or the plain forms "EXEC P 'a', 1" and
// "P 'a', 1". Every text value is written as a literal with its inner single
// quotes doubled, so no typed text can change the call.
//
//   const Llamada sql = Llamada("Servicios_EsInternacional")
//                           .Texto(empresa).Texto(servicio).FechaHora(salida);
//
// LoteLlamadas joins several calls into one text, which the database runs
// all or nothing (the per-session temporary-table saves).
//
// A value no call can carry (a number that is not finite, a date whose year
// is not of four digits, a text with a character outside Windows-1252, the
// database's code page) or a name that is no procedure's makes the call
// refused: its text names the fault and cannot run, and the application
// object shows the fault in the standard box instead of sending it. A batch
// holding such a call is refused whole.
//
// The query methods of the application object take a Sentencia: a built call
// or batch, or one of its two named forms, Sentencia::Literal for the few
// literal statements of src/app/ and the tests of the engine, and
// Sentencia::Pendiente to read on the result set the statement holds. No
// QString becomes one.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Llamada {
public:
    enum class Forma { Escape, EscapeConRetorno, Exec, Directa };

    // The name is the program's own (letters, digits, "_", an optional "dbo." prefix).
    explicit Llamada(const QString& procedimiento, bool conRetorno = false);
    Llamada(const QString& procedimiento, Forma forma);
    static Llamada ConRetorno(const QString& procedimiento) { return Llamada(procedimiento, Forma::EscapeConRetorno); }
    // "EXEC P 'a', 1".
    static Llamada Exec(const QString& procedimiento) { return Llamada(procedimiento, Forma::Exec); }
    // "P 'a', 1": the procedure named as the first word of the text.
    static Llamada Directa(const QString& procedimiento) { return Llamada(procedimiento, Forma::Directa); }

    Llamada& Texto(const QString& valor);
    Llamada& Entero(qint64 valor);
    Llamada& Numero(double valor, int decimales);
    // 'mm/dd/yyyy'; a null date is written '01/01/1900', the form of "no date".
    Llamada& Fecha(const QDate& fecha);
    // 'mm/dd/yyyy hh:nn'; a null value is written '01/01/1900 00:00'.
    Llamada& FechaHora(const QDateTime& valor);
    Llamada& Nulo();
    // A position left empty ("a, , b"): the procedure's default applies.
    Llamada& Omitido();

    QString Sql() const;
    explicit operator QString() const { return Sql(); }

    bool Valida() const { return m_falla.isEmpty(); }
    // Why the call is refused; empty when it is not.
    const QString& Falla() const { return m_falla; }

    // The text as an SQL string literal: 'O''Higgins'.
    static QString Comillas(const QString& texto);
    // Why a text holds a refused call (outside its literals), or a character
    // outside Windows-1252 anywhere; empty when it holds neither.
    static QString MotivoDeRechazo(const QString& sql);
    // The text of a refused call.
    static QString TextoRechazado(const QString& motivo);

    const QString& Procedimiento() const { return m_procedimiento; }

private:
    // The first fault found stays.
    void Rechazar(const QString& motivo);
    void RechazarArgumento(const QString& problema);

    QString m_procedimiento;
    Forma m_forma;
    QStringList m_argumentos;
    QString m_falla;
};

class LoteLlamadas {
public:
    LoteLlamadas& Agregar(const Llamada& llamada);
    LoteLlamadas& operator<<(const Llamada& llamada) { return Agregar(llamada); }
    // The calls in order, separated by one blank; a refused call refuses the batch.
    QString Sql() const { return m_falla.isEmpty() ? m_texto : Llamada::TextoRechazado(m_falla); }
    explicit operator QString() const { return Sql(); }
    int Cantidad() const { return m_cantidad; }
    qsizetype Largo() const { return m_texto.size(); }
    bool Vacio() const { return m_cantidad == 0; }
    void Vaciar();
    bool Valida() const { return m_falla.isEmpty(); }
    const QString& Falla() const { return m_falla; }

private:
    QString m_texto;
    int m_cantidad = 0;
    QString m_falla;
};

// What a query method runs.
class Sentencia {
public:
    Sentencia(const Llamada& llamada) : m_texto(llamada.Sql()) {}
    Sentencia(const LoteLlamadas& lote) : m_texto(lote.Sql()) {}
    // A statement written as text: only for the literal statements of src/app/
    // ("Select 1") and for tests that send the engine a text of their own.
    static Sentencia Literal(const QString& texto) { return Sentencia(texto); }
    // No statement: the method reads the result set pending on the statement
    // (the next one of the text a former call left open).
    static Sentencia Pendiente() { return Sentencia(QString()); }

    const QString& Sql() const { return m_texto; }
    bool EsPendiente() const { return m_texto.trimmed().isEmpty(); }

private:
    explicit Sentencia(const QString& texto) : m_texto(texto) {}
    QString m_texto;
};
