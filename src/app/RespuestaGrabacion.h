#pragma once
// The answer row of a writing procedure, read in one place. The usual shape
// is a row with Error (0 done) and Mensaje; others name the message column
// Msg, Texto, MensajeError or Descripcion, answer by position, or give only
// a code (RET). No row, a row whose code is not a number, a missing column or
// a failed call mean refused, never done. An answer row with more columns
// (the codes a write created, a title) gives them through Valor.
//
//   const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada("X_Alta").Texto(codigo));
//   if (!r.Informar(QStringLiteral("No se pudo grabar")))
//       return;

#include <QList>
#include <QString>
#include <QStringList>

class ClsAplicacion;
class LoteLlamadas;
class Sentencia;

// A column of the answer row: by name (any case) or by position from 1.
class ColumnaRespuesta {
public:
    ColumnaRespuesta(const char* nombre) : m_nombre(QLatin1String(nombre)) {}
    ColumnaRespuesta(const QString& nombre) : m_nombre(nombre) {}
    ColumnaRespuesta(int posicion) : m_posicion(posicion) {}
    static ColumnaRespuesta Ninguna() { return ColumnaRespuesta(0); }

    bool Existe() const { return m_posicion > 0 || !m_nombre.isEmpty(); }
    const QString& Nombre() const { return m_nombre; }
    int Posicion() const { return m_posicion; }

private:
    QString m_nombre;
    int m_posicion = 0;
};

struct FormaRespuesta {
    ColumnaRespuesta Codigo = "Error";
    ColumnaRespuesta Mensaje = "Mensaje";
};

class RespuestaGrabacion {
public:
    enum class Estado { Aceptada, Rechazada, SinRespuesta };

    // Runs the text (its first result set) and reads the answer's first row.
    static RespuestaGrabacion Grabar(ClsAplicacion& app, const Sentencia& sql, const FormaRespuesta& forma = {});
    // Reads the current row of the buffer after the caller ran the text;
    // ejecutada is whether the call itself went through.
    static RespuestaGrabacion Leer(const ClsAplicacion& app, bool ejecutada, const FormaRespuesta& forma = {});
    // Runs a batch whose calls each answer a row and reads the answer of
    // every result set, in order. Empty when the batch itself failed (the
    // driver's error is shown already, and the batch undone).
    static QList<RespuestaGrabacion> GrabarLote(ClsAplicacion& app, const LoteLlamadas& lote, const FormaRespuesta& forma = {});
    // The first refused answer of a batch; null when every one was accepted.
    static const RespuestaGrabacion* PrimeraRechazada(const QList<RespuestaGrabacion>& respuestas);

    Estado EstadoRespuesta() const { return m_estado; }
    bool Aceptada() const { return m_estado == Estado::Aceptada; }
    // The code read (0 when there was none) and the server's message.
    int Codigo() const { return m_codigo; }
    const QString& Mensaje() const { return m_mensaje; }
    // Any column of the answer row, whatever the code; empty when there was
    // no row or the row has no such column.
    QString Valor(const ColumnaRespuesta& columna) const;

    // When refused, shows the server's message (or sinRespuesta when there
    // was no answer and it is given, unless the driver's failure was shown
    // already: one message per refusal) in the standard box. Answers Aceptada().
    bool Informar(const QString& sinRespuesta = QString()) const;

private:
    Estado m_estado = Estado::SinRespuesta;
    int m_codigo = 0;
    QString m_mensaje;
    bool m_falloMostrado = false;
    QStringList m_nombres;
    QStringList m_valores;
};
