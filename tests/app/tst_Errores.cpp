// Reporting the driver's messages after a failed execution: plain messages,
// lost links (the connection-failure window) and deadlocks.

#include <QLabel>
#include <QPushButton>

#include "AplicacionGuionada.h"

using Pruebas::MensajeOdbc;
using Pruebas::RespuestaGuion;

// The list is a column of the mensajesDelDriver table and travels inside a QVariant. The macro
// specialises a Qt template, so it stands outside the namespaces and ahead of the first use.
Q_DECLARE_METATYPE(QList<Pruebas::MensajeOdbc>)

namespace {
// The word "deadlocked" is in lower case here; sinDeadlock relies on that, as its row with
// "Deadlocked" is expected to show.
const QString kDeadlock = QStringLiteral(
    "[Microsoft][ODBC SQL Server Driver][SQL Server]Transaction (Process ID 52) was deadlocked on "
    "lock resources with another process and has been chosen as the deadlock victim. Rerun the "
    "transaction.");
// enlacePerdido_data also uses this text cut, in lower case and with a prefix, to pin down how
// strictly it is compared.
const QString kEnlace =
    QStringLiteral("[Microsoft][ODBC SQL Server Driver]Communication link failure");

// Only the result code and the messages are set; the other fields keep their defaults, so the
// answer carries no result sets.
RespuestaGuion FalloConMensajes(const QList<MensajeOdbc>& mensajes)
{
    RespuestaGuion r;
    r.rc = Db::SQL_ERROR;
    r.mensajes = mensajes;
    return r;
}

// What the connection-failure window showed each time it opened; the user cancels.
struct VentanasDeConexion {
    // One "title|message" entry for each window opened, in order of opening.
    QStringList vistas;
    // Queues one answer for each expected opening, before the statement that causes it runs. The
    // handlers keep a pointer to this object, so it must outlive the call under test. With 0
    // nothing is queued.
    void Guionar(int veces)
    {
        for (int i = 0; i < veces; ++i) {
            // section keeps what precedes the first " <": "Error de conexión <9>" would give
            // "Error de conexión", and a title without that mark stays whole.
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmCerrarModulo"), [this](QWidget* w) {
                // The title without the countdown, which may have ticked by now.
                vistas << w->windowTitle().section(QStringLiteral(" <"), 0, 0) + u'|'
                              + w->findChild<QLabel*>("lblMensaje")->text();
                // Both texts are read before this click, which ends the window.
                w->findChild<QPushButton*>("cmdCancelar")->click();
            });
        }
    }
};
} // namespace

// Each case builds its own application, queues the driver's answer and the window's cancellations,
// runs one statement or more, and then compares the boxes and windows that appeared. The queues
// must be filled before the statement runs.
class PruebaErrores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init and cleanup around every data row, so the count must still be 0 after each
    // one and cannot leak into the next.
    void init() { m_fin.veces = 0; }
    void cleanup() { QCOMPARE(m_fin.veces, 0); }

    // A link counts as lost either by its state or by the start of its text. The rows vary one of
    // the two while the other gives no hint.
    void enlacePerdido_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("perdido");
        const char* sockets = "[Microsoft][ODBC SQL Server Driver][TCP/IP Sockets]";
        QTest::newRow("ConnectionWrite")
            << "01000" << sockets + QStringLiteral("ConnectionWrite (send()).") << true;
        QTest::newRow("ConnectionRead")
            << "01000" << sockets + QStringLiteral("ConnectionRead (recv()).") << true;
        QTest::newRow("General network error")
            << "01000"
            << sockets + QStringLiteral("General network error. Check your network documentation.")
            << true;
        QTest::newRow("Error general de red")
            << "01000" << sockets + QStringLiteral("Error general de red") << true;
        QTest::newRow("Communication link failure") << "S1000" << kEnlace << true;
        QTest::newRow("Spanish link failure with more text")
            << "S1000"
            << "[Microsoft][ODBC SQL Server Driver]Error en el vínculo de comunicación (10054)"
            << true;
        // From here to 08007 the texts match none of the known ones, so the state alone must
        // decide.
        QTest::newRow("state 08S01 from another driver")
            << "08S01"
            << "[unixODBC][FreeTDS][SQL Server]Write to the server failed" << true;
        QTest::newRow("state 08003") << "08003"
                                     << "[unixODBC]Connection not open" << true;
        QTest::newRow("state 08007") << "08007"
                                     << "[unixODBC]Connection failure during transaction" << true;
        // The cut text ends in "failur". Together with the row that has "(10054)" after the text,
        // it shows that the whole known text must be there, as a prefix.
        QTest::newRow("text one character short") << "S1000" << kEnlace.chopped(1) << false;
        QTest::newRow("text in another case") << "S1000" << kEnlace.toLower() << false;
        QTest::newRow("text not at the start")
            << "S1000" << QStringLiteral("Error: ") + kEnlace << false;
        // One digit away from 08S01: belonging to class 08 is not enough.
        QTest::newRow("other state") << "08S02"
                                     << "[OdbcGuion]Otra cosa" << false;
    }

    void enlacePerdido()
    {
        QFETCH(QString, estado);
        QFETCH(QString, texto);
        QFETCH(bool, perdido);
        AplicacionGuionada a;
        VentanasDeConexion ventanas;
        // The answer is queued for the negative rows too, so a window that opens unexpectedly is
        // cancelled and the comparisons below can report it.
        ventanas.Guionar(1);
        // The native code is 10054 in every row, the negative ones included, so it cannot be what
        // decides.
        a.odbc.Responder(FalloConMensajes({{estado.toLatin1(), 10054, texto}}));
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        if (perdido) {
            QCOMPARE(ventanas.vistas,
                     QStringList(
                         "Error de conexión|Se produjo un fallo en la conexión a base de datos"));
            QCOMPARE(CajasMostradas(), QStringList());
        } else {
            QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList());
            // Each entry is text, title and flags; 48 is vbExclamation.
            QCOMPARE(CajasMostradas(), QStringList(texto + QStringLiteral("|Zolm - Tráfico|48")));
        }
    }

    void mensajesDelDriver_data()
    {
        QTest::addColumn<QList<MensajeOdbc>>("mensajes");
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<int>("ventanas");
        // Longer than the 254 characters that a box is expected to show.
        const QString largo = QString(300, u'x');
        QTest::newRow("a procedure error and the program goes on")
            << QList<MensajeOdbc>{{"23000", 547, "[SQL Server]The DELETE statement conflicted"}}
            << QStringList("[SQL Server]The DELETE statement conflicted") << 0;
        QTest::newRow("every message")
            << QList<MensajeOdbc>{{"01000", 0, "uno"}, {"42000", 50000, "dos"}}
            << QStringList({"uno", "dos"}) << 0;
        QTest::newRow("no error information")
            << QList<MensajeOdbc>{{"HY000", 0, ""}}
            << QStringList("Error -- No error information available") << 0;
        QTest::newRow("a long message is cut and ends the report")
            << QList<MensajeOdbc>{{"42000", 0, largo}, {"42000", 0, "detrás"}}
            << QStringList(largo.left(254)) << 0;
        // The lost link takes no box, and the messages on both sides of it still show in order.
        QTest::newRow("a lost link among other messages")
            << QList<MensajeOdbc>{{"42000", 0, "antes"},
                                  {"08S01", 0, kEnlace},
                                  {"42000", 0, "después"}}
            << QStringList({"antes", "después"}) << 1;
        QTest::newRow("each lost link opens the window")
            << QList<MensajeOdbc>{{"08S01", 0, kEnlace}, {"08S01", 0, kEnlace}} << QStringList()
            << 2;
    }

    void mensajesDelDriver()
    {
        QFETCH(QList<MensajeOdbc>, mensajes);
        QFETCH(QStringList, mostrados);
        QFETCH(int, ventanas);
        AplicacionGuionada a;
        VentanasDeConexion v;
        v.Guionar(ventanas);
        a.odbc.Responder(FalloConMensajes(mensajes));
        // A failed execution answers -1 here, whereas ConsultarSQL answers false.
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))), -1);
        QCOMPARE(Pruebas::TextosMostrados(), mostrados);
        QCOMPARE(v.vistas.size(), ventanas);
        // Passes trivially when only windows opened; the text comparison above covers that case.
        for (const auto& m : Plataforma::GanchoMensajes::Mostrados())
            QCOMPARE(m.icono, vb::vbExclamation);
    }

    // Without deadlock messages: a deadlock victim shows nothing, any other
    // message shows, and a lost link is a plain message.
    void sinDeadlock_data()
    {
        QTest::addColumn<bool>("noMostrarDeadlock");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<int>("ventanas");
        QTest::newRow("deadlock hidden") << true << kDeadlock << QStringList() << 0;
        QTest::newRow("deadlock shown") << false << kDeadlock << QStringList(kDeadlock) << 0;
        QTest::newRow("Deadlocked in capitals is shown")
            << true << "Process was Deadlocked" << QStringList("Process was Deadlocked") << 0;
        QTest::newRow("lost link as a plain message")
            << true << kEnlace << QStringList(kEnlace) << 0;
        // With the same text as the row above, only the flag differs: false opens the window, true
        // gives a box.
        QTest::newRow("lost link window") << false << kEnlace << QStringList() << 1;
    }

    void sinDeadlock()
    {
        QFETCH(bool, noMostrarDeadlock);
        QFETCH(QString, texto);
        QFETCH(QStringList, mostrados);
        QFETCH(int, ventanas);
        AplicacionGuionada a;
        VentanasDeConexion v;
        v.Guionar(ventanas);
        // Every row carries state 40001 and code 1205, even the lost link, so the text alone
        // decides what is hidden or opens the window.
        a.odbc.Responder(FalloConMensajes({{"40001", 1205, texto}}));
        QVERIFY(!a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call P}")), noMostrarDeadlock));
        QCOMPARE(Pruebas::TextosMostrados(), mostrados);
        QCOMPARE(v.vistas.size(), ventanas);
    }

    // No reconnection: after a cancelled lost link every statement fails and
    // is reported again.
    void sinReconexion()
    {
        AplicacionGuionada a;
        VentanasDeConexion v;
        v.Guionar(2);
        a.odbc.Responder(FalloConMensajes({{"08S01", 0, kEnlace}}));
        // One answer is used up by each execution, hence two for the two calls below.
        a.odbc.Responder(FalloConMensajes({{"08S01", 0, kEnlace}}));
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(v.vistas.size(), 2);
        // Two executions show that the second statement still reached the driver after the first
        // window was cancelled.
        QCOMPARE(a.odbc.Ejecutados().size(), 2);
    }

private:
    FinObservado m_fin;
};
ZOLM_PRUEBA(PruebaErrores)
#include "tst_Errores.moc"
