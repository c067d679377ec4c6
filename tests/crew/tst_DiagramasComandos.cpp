// The commands of the diagrams over the demo week: the lock around the bus
// dialog and each answer it can give, what the crew and bus dialogs receive
// from each diagram, what each diagram does after an assignment (the
// services bar recoloured in place, the staff diagram read again at the same
// first row), the service's own company when every company is shown, and the
// three reports' parameters, formulas and printed rows.
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "IngresoDePrueba.h"
#include "DiagramasDePrueba.h"
#include "RechazoServidor.h"
#include "app/Llamada.h"
#include "server/engine/Sesion.h"
#include "crew/diagrams/frmGrillaPersonal.h"
#include "crew/diagrams/frmGrillaPersonalReporte.h"
#include "crew/diagrams/frmGrillaServicios.h"
#include "crew/diagrams/frmGrillaUnidades.h"
#include "platform/ControlReporte.h"
#include "platform/fpDateTime.h"
#include "ui/FuncionesVarias_Reportes.h"

using namespace DiagramasDePrueba;

namespace {

// The substitutes are registered under these full headers. Sustituto finds the original procedure
// by the part before the parenthesis, and the parameter names here are the ones Anotar reads back,
// so a change to one must be made in both places.
const QString kBloquear = QStringLiteral("Servicios_Bloquear_Asignacion2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)");
const QString kDesbloquear = QStringLiteral("Servicios_DesBloquear2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)");

// The key of a demo service: company, code and departure.
QString Clave(const Sesion& s, const QString& servicio, int dias)
{
    // The key is fixed in width: three letters of company, four of code, then the departure as
    // dd/MM/yyyy HH:mm, 23 characters in all. The tests cut it by position: mid(3, 4) is the code,
    // mid(7) the departure, mid(7, 10) its date alone. Callers treat an empty text as no such
    // service in the demo.
    return s.Valor(QStringLiteral("SELECT Clave FROM DiagramaServicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                  "date(Fecha) = %2")
                       .arg(servicio, Pruebas::HoySql(dias)));
}

// Every lock and unlock, "B|args" or "D|args"; the locks answered by
// service code: a number, "conjunto" (a result set first, so no value
// reaches the caller) or "error" (the call fails).
struct Bloqueos {
    // Locks and unlocks share one list, so their order relative to each other can be read from it.
    QStringList llamadas;
    // Answers by service code; a code with no entry is answered "0", the lock granted.
    QMap<QString, QString> respuestas;
    // Both substitutes capture this, so the struct has to stay where it was built; Sustituto's
    // deleted copy sees to that. They are declared after the list and the answers, so they are
    // destroyed first and the original procedures are back before the data the functions use goes
    // away.
    Sustituto bloquear{kBloquear, [this](Servidor::Contexto& c) { Responder(c, QStringLiteral("B")); }};
    Sustituto desbloquear{kDesbloquear, [this](Servidor::Contexto& c) {
                              Anotar(c, QStringLiteral("D"));
                              c.Retornar(0);
                          }};
    // Writes one call as the letter and its five arguments joined by bars, such as
    // "B|ZOL|4005|03/05/2027 21:30|ASI|SUPERV"; section 1 is therefore the company and section 2
    // the service.
    void Anotar(Servidor::Contexto& c, const QString& tipo)
    {
        QStringList a{tipo};
        for (const char* n : {"@Empresa", "@Servicio", "@Fecha", "@Operacion", "@Usuario"})
            a << c.Variable(n).ATexto();
        llamadas << a.join(u'|');
    }
    void Responder(Servidor::Contexto& c, const QString& tipo)
    {
        // Noted before any answer is chosen, so a call that is going to fail is still in the list.
        Anotar(c, tipo);
        const QString r = respuestas.value(c.Variable("@Servicio").ATexto(), QStringLiteral("0"));
        if (r == QLatin1String("error"))
            c.Error(QStringLiteral("Falla de prueba"));
        if (r == QLatin1String("conjunto"))
            c.Ejecutar(QStringLiteral("SELECT 1 AS Bloqueado"));
        // toInt gives the number of a numeric answer and 0 for any other text.
        c.Retornar(r.toInt());
    }
};

// A departure as the lock receives it.
QString ParaBloqueo(const QString& ddmmyyyy)
{
    // Day and month change places: "05/03/2027 21:30" becomes "03/05/2027 21:30". A text that does
    // not fit the pattern gives an invalid date, and so an empty string.
    return QDateTime::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy HH:mm")).toString(QStringLiteral("MM/dd/yyyy HH:mm"));
}

// Keeps the order in which the properties were set, so comparing the result with a list also
// checks that order.
QStringList Nombres(const QList<QPair<QString, QVariant>>& propiedades)
{
    QStringList r;
    for (const auto& [nombre, valor] : propiedades)
        r << nombre;
    return r;
}

// The program's report run again into a PDF, as pdftotext reads it.
QString TextoDelReporte(const QTemporaryDir& carpeta)
{
    // This is the same report object the program just printed with, so the parameters and formulas
    // left in it are the ones that run again. Only the destination changes, to a file in the
    // caller's temporary folder, which must live until the text has been read.
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    reporte->Destination = Plataforma::ControlReporte::crptToFile;
    reporte->PrintFileName = carpeta.filePath(QStringLiteral("reporte.pdf"));
    // A failure comes back as text, so the caller's search for a word fails and its message shows
    // the reason.
    if (reporte->Ejecutar() != 0)
        return QStringLiteral("falla: ") + reporte->LastErrorString;
    return Pruebas::TextoDePdf(reporte->PrintFileName);
}

// Counts the entries of the modal hook's list that are print previews; the report tests expect
// exactly one after pressing print.
int Vistas() { return int(Plataforma::GanchoModal::Abiertas().count(QStringLiteral("QPrintPreviewDialog"))); }

void AbrirServicios(frmGrillaServicios& d, const QDate& dia, const QString& empresa = QStringLiteral("ZOL Zolm Bus"))
{
    // Ticked before Abrir, because Abrir runs the search and the search takes its filters from the
    // form as it stands then.
    d.chkTodos->setChecked(true);
    Abrir(d, dia, dia, empresa);
}

} // namespace

class PruebaDiagramasComandos : public QObject {
    Q_OBJECT
private slots:
    // The lock around the bus dialog, pressed in the shown diagram: the
    // server's own refusals (a seat being sold, another user's lock) and the
    // answers it may give otherwise; a refusal is the one message, opens no
    // dialog and leaves no lock of this user behind, the pair's included.
    void elBloqueoRodeaAlDialogoDeUnidades_data()
    {
        QTest::addColumn<QString>("servicio");
        // Which leg is refused: none, the service itself or its linked return.
        QTest::addColumn<QString>("rechazado");   // "", "propio", "par"
        QTest::addColumn<QString>("como");        // "venta", "otro usuario" (the server's own), or a refusal's form
        // The value the lock returns, used only by the "retorno" rows; the other rows leave it at
        // 0.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        // The first letter is B for a lock and D for an unlock, and a final p means the linked
        // service. "B Bp D" reads: own lock, pair's lock, own unlock.
        QTest::addColumn<QString>("bloqueos");   // B own, B pair, D own, D pair: what ran
        const QString error = "Error al bloquear el servicio";
        const QString retorno = "retorno";
        // Service 4005 goes without a return here, so a granted run is one lock and one unlock.
        QTest::newRow("concedido") << "4005" << "" << "" << 0 << "" << "B D";
        QTest::newRow("otro usuario lo tiene") << "4005" << "propio" << "otro usuario" << 0 << error << "B";
        QTest::newRow("en venta") << "4005" << "propio" << "venta" << 0 << "El servicio tiene alguna butaca en proceso de venta" << "B";
        // Neither -1 nor 5 is a grant, and both give the same general message as another user's
        // lock.
        QTest::newRow("menos uno") << "4005" << "propio" << retorno << -1 << error << "B";
        QTest::newRow("otro numero") << "4005" << "propio" << retorno << 5 << error << "B";
        // The answer here is a result set in place of a return value; it must count as a refusal,
        // although the code column holds 0.
        QTest::newRow("sin valor") << "4005" << "propio" << "respuesta" << 0 << error << "B";
        QTest::newRow("la llamada falla") << "4005" << "propio" << "error" << 0 << error << "B";
        // With a return, both legs are locked before the dialog and both are released after it,
        // the service's own first.
        QTest::newRow("ida y vuelta") << "1001" << "" << "" << 0 << "" << "B Bp D Dp";
        // The own lock was already granted when the pair is refused, so it has to be released; the
        // pair's never was, so there is no "Dp".
        QTest::newRow("el vinculado no") << "1001" << "par" << "otro usuario" << 0 << "Error al bloquear el servicio vinculado" << "B Bp D";
        QTest::newRow("el vinculado en venta")
            << "1001" << "par" << "venta" << 0 << "El servicio vinculado tiene alguna butaca en proceso de venta" << "B Bp D";
        QTest::newRow("el vinculado falla") << "1001" << "par" << "error" << 0 << "Error al bloquear el servicio vinculado" << "B Bp D";
    }
    // Real refusals are set up as rows in the database and left to the server's own procedure,
    // while the made-up answers come from RechazoServidor. Either way the button is pressed in the
    // shown window, then the messages, the dialog, the recorded calls and the lock table are
    // compared with the row.
    void elBloqueoRodeaAlDialogoDeUnidades()
    {
        QFETCH(QString, servicio);
        QFETCH(QString, rechazado);
        QFETCH(QString, como);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, bloqueos);
        Sesion s;
        Dialogos dialogos;
        const QString clave = Clave(s, servicio, 4);
        // The return as "code|departure", split later with section; it stays empty when VueltaId
        // points to no service.
        const QString vinculado = s.Valor("SELECT v.Servicio || '|' || strftime('%d/%m/%Y %H:%M', v.Fecha) FROM Servicios s JOIN "
                                          "Servicios v ON v.ServicioId = s.VueltaId WHERE s.Empresa || s.Servicio || "
                                          "strftime('%d/%m/%Y %H:%M', s.Fecha) = '" + clave + "'");
        QVERIFY2(!clave.isEmpty(), qPrintable("The demo has no ZOL service " + servicio + " four days ahead"));
        // Only rows that expect a step on the pair need the return to exist.
        QVERIFY2(!bloqueos.contains('p') || !vinculado.isEmpty(),
                 qPrintable("The demo's ZOL service " + servicio + " four days ahead has no return"));
        const QString propioId = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa || Servicio || strftime('%d/%m/%Y %H:%M', Fecha) = '"
                                         + clave + "'");
        const QString parId = s.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + propioId);
        // Both legs active, no seat in sale and no lock: what the server grants.
        s.Sql("DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosBloqueos; UPDATE Servicios SET Estado = 'AC' WHERE ServicioId IN ("
              + propioId + ", " + (parId.isEmpty() ? propioId : parId) + ")");
        // The id and the code of the leg to refuse; the id serves the rows inserted in the tables,
        // the code serves the call and the matching of arguments.
        const QString refusadoId = rechazado == "par" ? parId : propioId;
        const QString refusado = rechazado == "par" ? vinculado.section(u'|', 0, 0) : servicio;
        // The server's own refusals: a seat in sale, or another user's lock.
        if (como == "venta")
            s.Sql("INSERT INTO ServiciosButacasEnVenta (ServicioId, Butaca, Desde) VALUES (" + refusadoId + ", 1, "
                  + Pruebas::AhoraSql() + ")");
        // Declared outside the if so that the second user's session stays open until the test
        // ends.
        Servidor::Sesion otra;
        if (como == "otro usuario") {
            QVERIFY(!otra.Abrir(s.servidor.Archivo()));
            QVERIFY(IngresoDePrueba::Ingresar(otra, s.servidor, "DESPACH"));
            // This runs before the RechazoServidor objects below exist, so it reaches the server's
            // own procedure and leaves a real lock.
            otra.Ejecutar(Llamada::ConRetorno("Servicios_Bloquear_Asignacion2").Texto("ZOL").Texto(refusado)
                              .Texto(s.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + refusadoId))
                              .Texto("ASI").Texto("OTRO").Sql());
            // The call sends "OTRO" as its user, yet the lock is expected under DESPACH: the name
            // stored is that of the session's login, not the argument.
            QCOMPARE(s.Valor("SELECT Usuario FROM ServiciosBloqueos WHERE ServicioId = " + refusadoId), QString("DESPACH"));
        }
        // Just these three forms are made up; "venta" and "otro usuario" must be answered by the
        // server itself.
        const bool fingido = como == "retorno" || como == "respuesta" || como == "error";
        RechazoServidor bloqueo(QStringLiteral("Servicios_Bloquear_Asignacion2"), QStringLiteral("Falla de prueba"),
                                como == "error" ? RechazoServidor::Forma::Error
                                : como == "respuesta" ? RechazoServidor::Forma::Respuesta : RechazoServidor::Forma::Retorno,
                                codigo);
        // Argument 1 is the service code, trimmed before the comparison. Matching on it lets the
        // own lock of a pair be granted by the server while only the linked one is refused.
        bloqueo.Cuando([&](const QStringList& a) { return fingido && a.value(1).trimmed() == refusado; });
        RechazoServidor desbloqueo(QStringLiteral("Servicios_DesBloquear2"), QString(), RechazoServidor::Forma::Retorno, 0);
        // The condition is never met, so no unlock gets the canned answer; the object is here to
        // record the arguments, and the lock count at the end depends on the real unlock having
        // run.
        desbloqueo.Cuando([](const QStringList&) { return false; });
        frmGrillaServicios d;
        AbrirServicios(d, s.Hoy().addDays(4));
        d.resize(1366, 740);
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(ClicBarra(*d.Grilla, clave));
        // Cleared after the search and the click on the bar, so that the messages read below
        // belong to the button alone.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(d.cmdAsignarInterno));
        // A failed call shows the server's message first.
        QStringList mostrados = Pruebas::TextosMostrados();
        // takeFirst also removes the server's message, leaving the program's own to be compared on
        // the next line.
        if (como == "error")
            QVERIFY(!mostrados.isEmpty() && mostrados.takeFirst().contains(QStringLiteral("Falla de prueba")));
        QCOMPARE(mostrados, mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // A row without a message is a granted one, so the dialog is shown once there and not at
        // all in the others.
        QCOMPARE(Dialogos::Mostradas("frmMicrosAsignar"), mensaje.isEmpty() ? 1 : 0);
        // For the key "ZOL400505/03/2027 21:30" this is "ZOL|4005|03/05/2027 21:30|ASI|SUPERV".
        const QString propia = "ZOL|" + servicio + "|" + ParaBloqueo(clave.mid(7)) + "|ASI|SUPERV";
        const QString delPar = "ZOL|" + vinculado.section(u'|', 0, 0) + "|" + ParaBloqueo(vinculado.section(u'|', 1)) + "|ASI|SUPERV";
        QStringList esperados, bloqueados, liberados;
        // Expands the short steps: "B Bp D" gives "B|" with the own arguments, "B|" with the
        // pair's, and "D|" with the own.
        for (const QString& paso : bloqueos.split(u' '))
            esperados << paso.left(1) + "|" + (paso.endsWith(u'p') ? delPar : propia);
        for (const QStringList& a : bloqueo.Argumentos())
            bloqueados << "B|" + a.join(u'|');
        for (const QStringList& a : desbloqueo.Argumentos())
            liberados << "D|" + a.join(u'|');
        // The locks are joined in front of the unlocks, so this checks the order within each kind
        // and the exact arguments, not how locks and unlocks alternate.
        QCOMPARE(bloqueados + liberados, esperados);
        // Reads the real table, so a lock granted by the server and not released would show here.
        // Another user's lock, held by DESPACH, is not counted.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Usuario = 'SUPERV'"), QString("0"));
    }

    // A trip in state FL still opens the bus dialog once the question is answered yes, but no lock
    // or unlock may be called for it.
    void unViajeFueraDeLineaNoSeBloquea()
    {
        Sesion s;
        Dialogos dialogos;
        Bloqueos b;
        // The first such trip from today on, whatever its code, since the day it falls on depends
        // on the demo.
        const QString clave = s.Valor("SELECT Clave FROM DiagramaServicios WHERE Estado = 'FL' AND Empresa = 'ZOL' AND "
                                      "date(Fecha) >= " + Pruebas::HoySql() + " ORDER BY Fecha LIMIT 1");
        QVERIFY2(!clave.isEmpty(), "The demo has no ZOL service off line from today");
        frmGrillaServicios d;
        const QDate dia = QDate::fromString(clave.mid(7, 10), "dd/MM/yyyy");
        // This filter, not the one AbrirServicios ticks, is what brings the trip into the search,
        // so it too is set before Abrir.
        d.chkFueraLinea->setChecked(true);
        Abrir(d, dia, dia);
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(ClicBarra(*d.Grilla, clave));
        QCOMPARE(d.lblFueraDeLinea->text(), QStringLiteral("1"));
        // The answer is queued before the press, because the question comes up while the click is
        // being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(d.cmdAsignarInterno));
        QCOMPARE(Dialogos::Mostradas("frmMicrosAsignar"), 1);
        QCOMPARE(b.llamadas, QStringList());
    }

    // The demo's service 3001 is inactive four days ahead; both buttons must stop at their
    // message.
    void unServicioInactivoNoAbreDialogos()
    {
        Sesion s;
        Dialogos dialogos;
        frmGrillaServicios d;
        AbrirServicios(d, s.Hoy().addDays(4));
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(ClicBarra(*d.Grilla, Clave(s, "3001", 4)));
        QCOMPARE(d.lblEstado->text(), QStringLiteral("IN"));
        QVERIFY(Usuario::Pulsar(d.cmdAsignarInterno));
        QVERIFY(Usuario::Pulsar(d.cmdAsignarPersonal));
        // The two texts differ in the capital of "Servicio", so this comparison also tells which
        // button gave which message and in what order.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"El Servicio se encuentra Inactivo", "El servicio se encuentra Inactivo"}));
        QCOMPARE(VentanaPendiente::Aperturas().size(), 0);
    }

    void losDialogosRecibenElServicioElegido_data()
    {
        // The same number is expected later in the bus dialog's FormLlamador.
        QTest::addColumn<int>("diagrama");   // 1 services, 2 staff, 3 buses
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<int>("dias");
        QTest::newRow("servicios") << 1 << "4005" << 4;
        QTest::newRow("personal") << 2 << "4005" << 4;
        QTest::newRow("unidades, con interno e ida y vuelta") << 3 << "1001" << 0;
    }
    void losDialogosRecibenElServicioElegido()
    {
        QFETCH(int, diagrama);
        QFETCH(QString, servicio);
        QFETCH(int, dias);
        Sesion s;
        Dialogos dialogos;
        const QString clave = Clave(s, servicio, dias);
        const QDate dia = s.Hoy().addDays(dias);
        std::unique_ptr<DiagramaAsignacion> d;
        if (diagrama == 1)
            d = std::make_unique<frmGrillaServicios>();
        else if (diagrama == 2)
            d = std::make_unique<frmGrillaPersonal>();
        else
            d = std::make_unique<frmGrillaUnidades>();
        // The cast gives null for the staff and bus diagrams, which are searched without this
        // filter.
        if (auto* servicios = qobject_cast<frmGrillaServicios*>(d.get()))
            servicios->chkTodos->setChecked(true);
        Abrir(*d, dia, dia);
        QVERIFY(Usuario::Mostrar(d.get()));
        // By prefix, because the staff diagram's bars carry the driver's number after the 23
        // characters of the service's key.
        QVERIFY(ElegirPorPrefijo(*d->Grilla, clave));
        // Evaluates one SQL expression over the chosen service's row, under the alias s;
        // subqueries in the expression may refer to it.
        const auto campo = [&s, &clave](const QString& c) {
            return s.Valor("SELECT " + c + " FROM Servicios s WHERE s.Empresa || s.Servicio || strftime('%d/%m/%Y %H:%M', s.Fecha) = '" +
                           clave + "'");
        };
        const bool idaVuelta = campo("s.VueltaId IS NOT NULL") == QLatin1String("1");
        // The coalesce turns a missing return into an empty text, which is what the dialogs must
        // receive when the service has none.
        const QString vinculado = campo("coalesce((SELECT v.Servicio FROM Servicios v WHERE v.ServicioId = s.VueltaId), '')");
        const QString salidaVinculado =
            campo("coalesce((SELECT strftime('%d/%m/%Y %H:%M', v.Fecha) FROM Servicios v WHERE v.ServicioId = s.VueltaId), '')");
        const QString recorrido = campo("s.Recorrido");
        // Origin and destination are the first and last stops of the route by Orden.
        const QString primera = s.Valor("SELECT Parada FROM RecorridosParadas WHERE Recorrido = " + recorrido + " ORDER BY Orden LIMIT 1");
        const QString ultima = s.Valor("SELECT Parada FROM RecorridosParadas WHERE Recorrido = " + recorrido + " ORDER BY Orden DESC LIMIT 1");
        // A distribution has seats in one or more classes; the dialog gets their sum.
        const QString asientos = campo("(SELECT sum(dc.Asientos) FROM DistribucionesCalidades dc WHERE dc.Empresa = s.Empresa AND "
                                       "dc.Distribucion = s.Distribucion)");

        // The bus dialog, after the question a bus already there asks.
        if (!d->lblInterno->text().isEmpty())
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(d->cmdAsignarInterno));
        QCOMPARE(Dialogos::Mostradas("frmMicrosAsignar"), 1);
        const auto micros = Dialogos::Recibidas("frmMicrosAsignar");
        // The whole list is compared, so a property that is added, dropped or set in another order
        // fails here.
        QCOMPARE(Nombres(micros), (QStringList{"Set_ServicioFecha", "Calidad", "EmpresaDistribucionAnterior", "EmpresaServicio",
                                               "FormLlamador", "CodigoDistribucion", "CodigoServicio", "ServicioOrigen",
                                               "ServicioDestino", "CodigoCamino", "CantidadAsientos", "EsIdaVuelta",
                                               "FechaSalidaVinculado", "CodigoServicioVinculado", "EsIda", "AgenciaTrafico"}));
        const auto m = [](const QString& p) { return Dialogos::Recibida("frmMicrosAsignar", p); };
        QCOMPARE(m("Set_ServicioFecha").toString(), clave.mid(7));
        QCOMPARE(m("Calidad").toString(), campo("s.Calidad"));
        QCOMPARE(m("FormLlamador"), QVariant(diagrama));
        QCOMPARE(m("CodigoServicio").toString(), servicio);
        QCOMPARE(m("ServicioOrigen").toString(), primera);
        QCOMPARE(m("ServicioDestino").toString(), ultima);
        QCOMPARE(m("CodigoCamino").toString(), recorrido);
        QCOMPARE(m("CantidadAsientos"), QVariant(asientos.toInt()));
        QCOMPARE(m("EsIdaVuelta"), QVariant(idaVuelta));
        QCOMPARE(m("CodigoServicioVinculado").toString(), vinculado);
        QCOMPARE(m("FechaSalidaVinculado").toString(), salidaVinculado);
        // In SQL a null EsIda compared with 1 gives null, not 1, so it counts as false here.
        QCOMPARE(m("EsIda"), QVariant(campo("s.EsIda = 1") == QLatin1String("1")));
        QCOMPARE(m("CodigoDistribucion").toString(), campo("s.Distribucion"));

        // The crew dialog.
        QVERIFY(Usuario::Pulsar(d->cmdAsignarPersonal));
        QCOMPARE(Dialogos::Mostradas("frmChoferesAsignar2"), 1);
        const auto c = [](const QString& p) { return Dialogos::Recibida("frmChoferesAsignar2", p); };
        QCOMPARE(c("Empresa").toString(), QStringLiteral("ZOL"));
        QCOMPARE(c("LlevaAzafata"), QVariant(campo("s.LlevaAzafata = 1") == QLatin1String("1")));
        QCOMPARE(c("CodigoCamino").toString(), recorrido);
        QCOMPARE(c("CodigoServicio").toString(), servicio);
        QCOMPARE(c("FechaSalida").toString(), clave.mid(7));
        // A service without a bus must pass an empty text, so the null is turned into one before
        // comparing.
        QCOMPARE(c("Interno").toString(), campo("coalesce(s.Interno, '')"));
        QCOMPARE(c("EsIdaVuelta"), QVariant(idaVuelta));
        QCOMPARE(c("CodigoServicioVinculado").toString(), vinculado);
        QCOMPARE(c("FechaSalidaVinculado").toString(), salidaVinculado);
        // Neither dialog answered: nothing was read again.
        QCOMPARE(d->lblInfo->text().left(23), clave);
    }

    void trasAsignarLaUnidadLaBarraCambiaDeColor_data()
    {
        QTest::addColumn<bool>("exito");
        QTest::newRow("asignada") << true;
        QTest::newRow("cancelada") << false;
    }
    void trasAsignarLaUnidadLaBarraCambiaDeColor()
    {
        QFETCH(bool, exito);
        Sesion s;
        Dialogos dialogos;
        const QString clave = Clave(s, "4005", 4);
        frmGrillaServicios d;
        AbrirServicios(d, s.Hoy().addDays(4));
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(ClicBarra(*d.Grilla, clave));
        const QStringList donde = Donde(*d.Grilla, clave).split(u' ');
        // Donde answers "row first last"; for "7 12 20" the bar is in row 7, columns 12 to 20.
        const int fila = donde[0].toInt(), primera = donde[1].toInt(), ultima = donde[2].toInt();
        const QColor parcial = frmGrillaServicios::ColorAsignacion(frmGrillaServicios::Asignacion::Parcial);
        QCOMPARE(d.Grilla->Fondo(primera, fila), parcial);
        QCOMPARE(d.lblInterno->text(), QString());
        // The dialog assigns bus 1001 and says so, or is left without one.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmMicrosAsignar"), [&s, &clave](QWidget*) {
            // EjecutarSql answers with an error text, empty on success. A failed comparison inside
            // this function leaves only the function, but still marks the test as failed.
            QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Interno = 1001, EmpresaInterno = 'ZOL' WHERE Empresa || Servicio || "
                                            "strftime('%d/%m/%Y %H:%M', Fecha) = '" + clave + "'"),
                     QString());
        });
        // The script and the answer are both set before the button is pressed, since the dialog
        // opens and closes within that click.
        VentanaPendiente::Responder(QStringLiteral("frmMicrosAsignar"), {{"Exito", exito}});
        QVERIFY(Usuario::Pulsar(d.cmdAsignarInterno));
        const QColor completa = frmGrillaServicios::ColorAsignacion(frmGrillaServicios::Asignacion::Completa);
        QCOMPARE(d.lblInterno->text(), exito ? QStringLiteral("1001") : QString());
        // Each cell is checked, because the bar is painted cell by cell and must also keep its
        // key.
        for (int c = primera; c <= ultima; ++c) {
            QCOMPARE(d.Grilla->Fondo(c, fila), exito ? completa : parcial);
            QCOMPARE(d.Grilla->Texto(c, fila), clave);
        }
        // Only that bar.
        QCOMPARE(d.Grilla->Fondo(ultima + 1, fila) == completa, false);
    }

    // Changing the driver moves the bar to another person's row, so recolouring would not be
    // enough: the old key must vanish, the new one appear, and the view stay where it was.
    void trasAsignarPersonalElDiagramaDePersonalSeLeeDeNuevo()
    {
        Sesion s;
        Dialogos dialogos;
        const QString clave = Clave(s, "4005", 4);
        // The current first driver, needed both for the old bar's key and for the update of the
        // trip's legs.
        const QString antes = s.Valor("SELECT Chofer1 FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '4005' AND "
                                      "date(Fecha) = " + Pruebas::HoySql(4));
        // A driver with nothing that week takes the seat.
        const QString libre = s.Valor("SELECT Legajo FROM Personal p WHERE Empresa = 'ZOL' AND Activo = 'S' AND Funcion = 'Conductor' "
                                      "AND NOT EXISTS (SELECT 1 FROM PersonalServicios ps WHERE ps.Legajo = p.Legajo AND "
                                      "date(ps.Llegada) >= " + Pruebas::HoySql() + " AND date(ps.Fecha) <= " + Pruebas::HoySql(6)
                                      + ") ORDER BY Legajo LIMIT 1");
        QVERIFY2(!libre.isEmpty(), "The demo has no ZOL driver free this week");
        frmGrillaPersonal d;
        Abrir(d, s.Hoy(), s.Hoy().addDays(6));
        QVERIFY(Usuario::Mostrar(&d));
        d.resize(1200, 600);
        d.show();
        // In this diagram the key goes on with the driver's number, left-aligned in seven places:
        // 1100 is added as "1100" and three spaces.
        const QString barraAntes = clave + QStringLiteral("%1").arg(antes, -7);
        const QString barraDespues = clave + QStringLiteral("%1").arg(libre, -7);
        QVERIFY(!Donde(*d.Grilla, barraAntes).isEmpty());
        QVERIFY(Donde(*d.Grilla, barraDespues).isEmpty());
        QVERIFY(ClicBarra(*d.Grilla, barraAntes));
        // Scrolled after the click, because ClicBarra may itself move the top row to bring the bar
        // into sight.
        d.Grilla->SetTopRow(12);
        // Read back instead of taken as 12, since the grid may settle on another row. It must be
        // past the first, or a diagram that jumped back to the top would go unnoticed.
        const int arriba = d.Grilla->TopRow();
        QVERIFY(arriba > 1);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmChoferesAsignar2"), [&](QWidget*) {
            const QString id = s.Valor("SELECT ServicioId FROM DiagramaServicios WHERE Clave = '" + clave + "'");
            // The driver is stored on the service and again on each leg of the trip, so both
            // tables change together; in the legs, only the rows of the old driver are touched.
            QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Chofer1 = " + libre + " WHERE ServicioId = " + id +
                                            "; UPDATE ServiciosTramosPersonal SET Legajo = " + libre + " WHERE ServicioId = " + id +
                                            " AND Legajo = " + antes),
                     QString());
        });
        VentanaPendiente::Responder(QStringLiteral("frmChoferesAsignar2"), {{"Exito", true}});
        QVERIFY(Usuario::Pulsar(d.cmdAsignarPersonal));
        QVERIFY(Donde(*d.Grilla, barraAntes).isEmpty());
        QVERIFY(!Donde(*d.Grilla, barraDespues).isEmpty());
        QCOMPARE(d.Grilla->TopRow(), arriba);
        // The detail is read again too.
        QVERIFY(d.lblConductor1->text().startsWith(libre + " - "));
    }

    void trasLosEstadosElDiagramaDePersonalLosMuestra()
    {
        Sesion s;
        Dialogos dialogos;
        frmGrillaPersonal d;
        Abrir(d, s.Hoy(), s.Hoy());
        QVERIFY(Usuario::Mostrar(&d));
        // Someone with no state today, so that the cell starts empty and the insert below adds
        // that person's only row for the day.
        const QString legajo = s.Valor("SELECT Legajo FROM Personal p WHERE Empresa = 'ZOL' AND Activo = 'S' AND Funcion = 'Auxiliar' "
                                       "AND NOT EXISTS (SELECT 1 FROM PersonalEstadosDias e WHERE e.Legajo = p.Legajo AND "
                                       "date(e.Fecha) = " + Pruebas::HoySql() + ") ORDER BY Legajo LIMIT 1");
        // The state row under the person's block.
        const auto filaEstado = [&d, &legajo] {
            // Column 4 holds the person's number, and the state row looked for is the one right
            // beneath; 0 means none. It is searched for at each use because the rows may have
            // moved once the diagram has been read again.
            for (int f = 1; f <= d.Grilla->MaxRows(); ++f)
                if (d.Grilla->Texto(4, f) == legajo && d.EsFilaEstado(f + 1))
                    return f + 1;
            return 0;
        };
        QVERIFY(filaEstado() > 0);
        QCOMPARE(d.Grilla->Texto(10, filaEstado()), QString());
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmDiagramaFrancos"), [&](QWidget*) {
            QCOMPARE(s.servidor.EjecutarSql("INSERT INTO PersonalEstadosDias (Legajo, Fecha, Estado) VALUES (" + legajo +
                                            ", " + Pruebas::HoySql() + ", 'EN')"),
                     QString());
        });
        QVERIFY(Usuario::Pulsar(d.cmdEstados));
        // This dialog takes the company as the board shows it, code and name, where the crew
        // dialog gets the three-letter code alone.
        QCOMPARE(Dialogos::Recibida("frmDiagramaFrancos", "Empresa").toString(), QStringLiteral("ZOL Zolm Bus"));
        QVERIFY(filaEstado() > 0);
        // The table holds the code "EN"; the diagram shows its description.
        QCOMPARE(d.Grilla->Texto(10, filaEstado()), QStringLiteral("Enfermo"));
    }

    // Abrir leaves ZOL as the selected company when all are shown, so a call that used the
    // selection instead of the service would say ZOL, not RPA.
    void conTodasLasEmpresasSeUsaLaDelServicio()
    {
        Sesion s;
        Dialogos dialogos;
        Bloqueos b;
        // Which departures go without a return follows the weekday: the first of the coming days that has one.
        const QString desde = "SELECT %1 FROM DiagramaServicios d JOIN Servicios s ON s.ServicioId = d.ServicioId WHERE "
                              "d.Empresa = 'RPA' AND d.Estado = 'AC' AND s.VueltaId IS NULL AND date(d.Fecha) BETWEEN "
                              + Pruebas::HoySql(2) + " AND " + Pruebas::HoySql(10) + " ORDER BY d.Fecha LIMIT 1";
        const QString clave = s.Valor(desde.arg(QStringLiteral("Clave")));
        QVERIFY2(!clave.isEmpty(), "The demo has no active RPA departure without a return in the coming days");
        const QDate dia = QDate::fromString(s.Valor(desde.arg(QStringLiteral("date(d.Fecha)"))), Qt::ISODate);
        QVERIFY(dia.isValid());
        frmGrillaServicios d;
        AbrirServicios(d, dia, QStringLiteral("(Todas)"));
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(ClicBarra(*d.Grilla, clave));
        QCOMPARE(d.lblServicio->text(), clave.mid(3, 4));
        // The question only comes up when the service already has a bus, so the answer is queued
        // only then.
        if (!d.lblInterno->text().isEmpty())
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(d.cmdAsignarInterno));
        QVERIFY(Usuario::Pulsar(d.cmdAsignarPersonal));
        // One lock and one unlock, both from the bus button: the service has no return, and the
        // crew dialog takes no lock.
        QCOMPARE(b.llamadas.size(), 2);
        for (const QString& l : b.llamadas)
            QVERIFY2(l.section(u'|', 1, 1) == QLatin1String("RPA"), qPrintable(l));
        QCOMPARE(Dialogos::Recibida("frmChoferesAsignar2", "Empresa").toString(), QStringLiteral("RPA"));
        QCOMPARE(Dialogos::Recibida("frmMicrosAsignar", "EmpresaServicio").toString().left(3), QStringLiteral("RPA"));
    }

    // The report must run with the same filters as the search on the screen, so its parameters are
    // compared with ArgumentosBusqueda.
    void elReporteDeServiciosLlevaLosFiltros()
    {
        Sesion s;
        QTemporaryDir carpeta;
        frmGrillaServicios d;
        AbrirServicios(d, s.Hoy().addDays(4));
        d.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith(QStringLiteral("ServiciosDiagramaReporte.rpt")));
        const QStringList argumentos = d.ArgumentosBusqueda();
        QCOMPARE(r->StoredProcParam[0], QStringLiteral("ZOL"));
        // Parameter 0 is checked apart as the bare company code; the other seventeen must equal
        // the search's arguments at the same positions.
        for (int i = 1; i < 18; ++i)
            QCOMPARE(r->StoredProcParam[i], argumentos.at(i));
        const QString dia = s.Hoy().addDays(4).toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(r->Formulas[0], "FechaDesde = '" + dia + "'");
        QCOMPARE(r->Formulas[1], "FechaHasta = '" + dia + "'");
        QCOMPARE(r->Formulas[2], QStringLiteral("Empresa = 'ZOL Zolm Bus'"));
        const QString texto = TextoDelReporte(carpeta);
        QVERIFY2(texto.contains(QStringLiteral("4005")), qPrintable(texto.left(400)));
        QVERIFY(texto.contains(QStringLiteral("Completa")) || texto.contains(QStringLiteral("Parcial")));
    }

    void elReporteDeUnidadesNombraLaEmpresa_data()
    {
        QTest::addColumn<bool>("todas");
        QTest::newRow("la empresa") << false;
        QTest::newRow("todas") << true;
    }
    void elReporteDeUnidadesNombraLaEmpresa()
    {
        QFETCH(bool, todas);
        Sesion s;
        QTemporaryDir carpeta;
        frmGrillaUnidades d;
        // The apostrophe in the name is deliberate: it has to be doubled inside the formula's
        // quoted text, as checked below.
        Abrir(d, s.Hoy(), s.Hoy().addDays(1), todas ? QStringLiteral("(Todas)") : QStringLiteral("ZOL Zolm D'Bus"));
        d.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith(QStringLiteral("UnidadesDiagramaReporte.rpt")));
        // The parameter is the first three characters of the company box, so "(Todas)" arrives as
        // "(To".
        QCOMPARE(r->StoredProcParam[0], todas ? QStringLiteral("(To") : QStringLiteral("ZOL"));
        QCOMPARE(r->StoredProcParam[1], s.Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(r->StoredProcParam[2], s.Hoy().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(r->Formulas[2], todas ? QStringLiteral("Empresa = '(Todas)'") : QStringLiteral("Empresa = 'ZOL Zolm D''Bus'"));
        const QString texto = TextoDelReporte(carpeta);
        // The lowest bus number with a ZOL trip today, which has to be printed in both rows.
        const QString interno = s.Valor("SELECT Interno FROM Servicios WHERE Empresa = 'ZOL' AND Interno IS NOT NULL AND "
                                        "date(Fecha) = " + Pruebas::HoySql() + " ORDER BY Interno LIMIT 1");
        QVERIFY2(texto.contains(interno), qPrintable(texto.left(400)));
        // Another company's code may appear only when all of them were asked for.
        QCOMPARE(texto.contains(QStringLiteral("RPA ")), todas);
    }

    void elReporteDePersonalTomaSuRango_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QStringList>("textos");   // desde, hasta
        QTest::addColumn<QString>("orden");
        // The last five parameters: number from and to, surname from and to, and the letter of the
        // order (A surname, L number, P pair). A range that is not in use is passed as the text
        // NULL.
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QStringList>("personas");   // in the report, in this order; none: the first from 1100 and "G"
        QTest::addColumn<QStringList>("ausentes");
        // The nines are typed into the boxes although everyone is asked for; they must not reach
        // the parameters.
        QTest::newRow("todos, por apellido") << "Option1" << QStringList{"9", "9"} << "optOrdenApellido"
                                             << QStringList{"NULL", "NULL", "NULL", "NULL", "A"} << QStringList() << QStringList();
        // An open end stays an empty text and does not become NULL, because the range by number is
        // the one in use.
        QTest::newRow("legajos, por legajo") << "optBusquedaLegajo" << QStringList{"1100", ""} << "optOrdenLegajo"
                                             << QStringList{"1100", "", "NULL", "NULL", "L"} << QStringList() << QStringList();
        // Numbers are cut to seven characters: 123456789 goes out as 1234567.
        QTest::newRow("un legajo largo se corta") << "optBusquedaLegajo" << QStringList{"123456789", "1"} << "optOrdenPareja"
                                                  << QStringList{"1234567", "1", "NULL", "NULL", "P"} << QStringList()
                                                  << QStringList();
        // Surnames are cut to thirty characters, so 35 letters Z arrive as 30.
        QTest::newRow("apellidos") << "optBusquedaApellido" << QStringList{"G", QString(35, u'Z')} << "optOrdenApellido"
                                   << QStringList{"NULL", "NULL", "G", QString(30, u'Z'), "A"} << QStringList() << QStringList();
        // Typed in capitals, with accents and "Ñ", as production's collation reads it.
        QTest::newRow("en mayúsculas con eñe") << "optBusquedaApellido" << QStringList{"NÚÑEZ", "NÚÑEZ"} << "optOrdenApellido"
                                               << QStringList{"NULL", "NULL", "NÚÑEZ", "NÚÑEZ", "A"}
                                               << QStringList{"Núñez, Claudio"} << QStringList{"Muñoz", "Ortiz"};
        // Accented letters sort as their plain letters: "Díaz" before "Domínguez".
        QTest::newRow("acentos en orden") << "optBusquedaApellido" << QStringList{"D", "DO"} << "optOrdenApellido"
                                          << QStringList{"NULL", "NULL", "D", "DO", "A"}
                                          << QStringList{"Díaz, ", "Domínguez, "} << QStringList{"Fernández"};
    }
    void elReporteDePersonalTomaSuRango()
    {
        QFETCH(QString, opcion);
        QFETCH(QStringList, textos);
        QFETCH(QString, orden);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, personas);
        QFETCH(QStringList, ausentes);
        Sesion s;
        QTemporaryDir carpeta;
        frmGrillaPersonal d;
        Abrir(d, s.Hoy(), s.Hoy().addDays(1), QStringLiteral("ZOL Zolm D'Bus"));
        bool corrio = false;
        // The options form is filled in while it is open, from inside the modal hook. A check that
        // fails there returns before corrio is set, so the test also stops after the click.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGrillaPersonalReporte"), [&](QWidget* w) {
            auto* r = qobject_cast<frmGrillaPersonalReporte*>(w);
            QVERIFY(r);
            // The defaults: everyone, by surname.
            QVERIFY(r->Option1->isChecked() && r->optOrdenApellido->isChecked());
            // The option and the order are found by object name, which is what the data rows
            // carry.
            r->findChild<QRadioButton*>(opcion)->setChecked(true);
            r->findChild<QRadioButton*>(orden)->setChecked(true);
            const bool legajo = opcion == QLatin1String("optBusquedaLegajo");
            (legajo ? r->txtLegajoDesde : r->txtApellidoDesde)->setText(textos[0]);
            (legajo ? r->txtLegajoHasta : r->txtApellidoHasta)->setText(textos[1]);
            // In this row the lines above filled the surname boxes, so a number is typed too, to
            // show that both kinds of range are ignored.
            if (opcion == QLatin1String("Option1"))
                r->txtLegajoDesde->setText(textos[0]);
            r->cmdAceptar->click();
            corrio = true;
        });
        d.cmdImprimir->click();
        QVERIFY(corrio);
        QCOMPARE(Vistas(), 1);
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith(QStringLiteral("PersonalDiagramaReporte2.rpt")));
        QStringList parametros;
        // Eight parameters: company, both dates, then the five of the row.
        for (int i = 0; i < 8; ++i)
            parametros << r->StoredProcParam[i];
        QCOMPARE(parametros, QStringList({"ZOL", s.Hoy().toString("dd/MM/yyyy"), s.Hoy().addDays(1).toString("dd/MM/yyyy")}) + esperados);
        QCOMPARE(r->Formulas[2], QStringLiteral("Empresa = 'ZOL Zolm D''Bus'"));
        QCOMPARE(r->Formulas[0], "FechaDesde = '" + s.Hoy().toString("dd/MM/yyyy") + "'");
        if (!personas.isEmpty()) {
            const QString texto = TextoDelReporte(carpeta);
            // Each search starts where the last name was found, so a name printed only before the
            // previous one is not found and the order is checked along with the presence.
            qsizetype desde = 0;
            for (const QString& p : personas) {
                const qsizetype i = texto.indexOf(p, desde);
                QVERIFY2(i >= 0, qPrintable(p + QStringLiteral(" after ") + QString::number(desde) + u'\n' + texto.left(600)));
                desde = i;
            }
            for (const QString& a : ausentes)
                QVERIFY2(!texto.contains(a), qPrintable(a));
        } else if (opcion != QLatin1String("optBusquedaLegajo") || textos[0] == QLatin1String("1100")) {
            const QString texto = TextoDelReporte(carpeta);
            // One person who fits each of the rows read here: everyone, numbers from 1100, and
            // surnames from G on. The row with the cut number is left out, since its range runs
            // from 1234567 down to 1.
            const QString apellido = s.Valor("SELECT Apellido FROM Personal WHERE Empresa = 'ZOL' AND Activo = 'S' AND "
                                             "Funcion = 'Conductor' AND Legajo >= 1100 AND upper(Apellido) >= 'G' ORDER BY Legajo LIMIT 1");
            QVERIFY2(texto.contains(apellido), qPrintable(texto.left(400)));
        }
    }
};

ZOLM_PRUEBA(PruebaDiagramasComandos)

#include "tst_DiagramasComandos.moc"
