#pragma once
// Makes a procedure of the embedded server refuse, as the production server
// refuses when its own checks fail (another user closed the trip, the right
// is missing, the totals do not match), so a test reaches a window's refusal
// path without knowing what the procedure checks. While the object lives,
// every call of the procedure (or those the conditions choose) answers the
// refusal instead of running; the others run the procedure as it is. The
// header stays the procedure's own, so calls are still checked against it.
//
//   RechazoServidor r("Personal_Reintegros_CerrarVuelta", "La vuelta ya fue cerrada");
//   ... the user presses the button ...
//   QCOMPARE(r.Rechazadas(), 1);
//   QCOMPARE(Pruebas::TextosMostrados(), {"La vuelta ya fue cerrada"});
//
// AntesDeLlamada runs a test's action just before each text that calls the
// procedure reaches the server, outside the text's transaction: another
// user's change committed meanwhile (ServidorPrueba::EjecutarSql is such a
// user), so the procedure's own check refuses.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ServidorPrueba;

class RechazoServidor {
public:
    enum class Forma {
        Respuesta,  // the answer row of a write: Error = codigo, Mensaje = mensaje; codigo is the return value
        Error,      // a driver error with the message (as RAISERROR): everything the text wrote is undone
        Retorno,    // only the return value codigo, no rows
    };

    RechazoServidor(const QString& procedimiento, const QString& mensaje, Forma forma = Forma::Respuesta,
                    int codigo = 1);
    ~RechazoServidor();
    RechazoServidor(const RechazoServidor&) = delete;
    RechazoServidor& operator=(const RechazoServidor&) = delete;

    // Only the calls whose arguments (as texts, in order; NULL as an empty
    // text) the condition accepts are refused.
    RechazoServidor& Cuando(std::function<bool(const QStringList& argumentos)> condicion);
    // Only from the n-th call (1 the first) on: the earlier ones run.
    RechazoServidor& DesdeLaLlamada(int n);

    int Llamadas() const;    // calls that reached the procedure, refused or not
    int Rechazadas() const;  // calls refused
    // The arguments of every call, in order.
    QList<QStringList> Argumentos() const;

    struct Estado;

private:
    std::shared_ptr<Estado> m_estado;
};

class AntesDeLlamada {
public:
    AntesDeLlamada(const QString& procedimiento, std::function<void()> accion);
    ~AntesDeLlamada();
    AntesDeLlamada(const AntesDeLlamada&) = delete;
    AntesDeLlamada& operator=(const AntesDeLlamada&) = delete;
    // Only before the n-th text (1 the first) that calls it, once.
    AntesDeLlamada& SoloLaVez(int n);
    int Veces() const;  // texts that called the procedure

private:
    QString m_procedimiento;
    std::function<void()> m_accion;
    int m_vez = 0;
    int m_veces = 0;
};

// A data row's refusal of a procedure: with no change the procedure refuses
// with the message, in the form given; else another user commits the change
// (SQL on the test's database) just before the text that calls the
// procedure reaches the server, so the procedure's own check refuses.
//
//   QTest::newRow("sin el derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE ..." << "No posee permisos ...";
//   QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
//   ...
//   const RechazoOCambio rechazo(p.servidor, "X_Alta", cambio, mensaje);
//   ... the user presses the button ...
//   QVERIFY(rechazo.Alcanzado());
class RechazoOCambio {
public:
    RechazoOCambio(const ServidorPrueba& servidor, const QString& procedimiento, const QString& cambio,
                   const QString& mensaje, RechazoServidor::Forma forma = RechazoServidor::Forma::Error, int codigo = 1);
    ~RechazoOCambio();
    RechazoOCambio(const RechazoOCambio&) = delete;
    RechazoOCambio& operator=(const RechazoOCambio&) = delete;
    // The procedure refused a call, or the change ran before one.
    bool Alcanzado() const;
    // Null when the row is of the other kind.
    RechazoServidor* Servidor() const { return m_servidor.get(); }
    AntesDeLlamada* OtroUsuario() const { return m_otro.get(); }

private:
    std::unique_ptr<RechazoServidor> m_servidor;
    std::unique_ptr<AntesDeLlamada> m_otro;
};
