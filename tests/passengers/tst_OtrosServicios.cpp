// The older other-trip list and its editor against a fresh demo database:
// the editor's entry checks in their order, the 18 values of its save for a
// new and a modified trip, a refused save, and what the bus and crew
// dialogs hand back; the list's search, details, reload and work order.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "ClientePasajeros.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/special/frmOtrosServicios.h"
#include "passengers/special/frmOtrosServiciosABM.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/VentanaPendiente.h"

namespace {
namespace tst_OtrosServiciosInterno {

// One fixed day for the trips written here. The list test searches this same day and spells it out
// again in its DELETE, so the two must change together.
const QDate kDia = QDate(2026, 3, 10);

// An editor tied to a list of its own; the tests read lista.Exito to see whether a save was
// reported. lista has to stay declared before e, because members are initialized in that order and
// e takes its address.
struct Editor {
    frmOtrosServicios lista;
    frmOtrosServiciosABM* e = new frmOtrosServiciosABM(&lista);
    // tipo 0 with no number opens a new trip; tipo 1 with "1" opens trip 1 for changes. The
    // company, the operation and the number are set before Cargar, which loads the editor for
    // them.
    explicit Editor(int tipo = 0, const QString& numero = QString())
    {
        e->Empresa = QStringLiteral("ZOL Zolm Bus");
        e->TipoOperacion = tipo;
        e->NumeroServicio = numero;
        e->Cargar();
    }
};

// Setting the text alone does not validate it, so the check is called by hand. It turns a bare
// code into the full stop text: after "101" the tests expect a text that starts with "101 ".
void Parada(CuadroCombo* c, const QString& codigo)
{
    c->setEditText(codigo);
    FuncionesVarias::ComboValidarCodigoOpcional(false, c);
}

// A whole trip: 10/03/2026 07:30 to 11/03/2026 20:00, Retiro to Córdoba, 700 km.
void Completar(frmOtrosServiciosABM& e)
{
    e.fpFechaPartida->SetFecha(kDia);
    e.fpHoraPartida->SetValue(QStringLiteral("07:30"));
    e.fpFechaRegreso->SetFecha(kDia.addDays(1));
    e.fpHoraRegreso->SetValue(QStringLiteral("20:00"));
    Parada(e.cmbOrigen, QStringLiteral("101"));
    Parada(e.cmbDestino, QStringLiteral("125"));
    e.fpKilometros->SetValor(700);
    e.txtComentarios->setPlainText(QStringLiteral("Contingente del club"));
}

// Reads a stored trip back as one text, so a single comparison covers 13 values. In SQL a NULL in
// any joined column makes the whole result NULL, so a match also proves that unused columns hold
// empty text. Kms is cast to an integer so that 700 does not read as 700.0. orden goes into the
// query as it is and has to be a number.
QString Viaje(ClientePasajeros& c, const QString& orden)
{
    return c.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) || '|' || strftime('%d/%m/%Y %H:%M', FechaLlegada) || '|' || "
                   "Origen || '|' || Destino || '|' || CAST(Kms AS INT) || '|' || Chasis || '|' || EmpresaChasis || '|' || "
                   "LegajoC1 || '|' || EmpresaC1 || '|' || LegajoC2 || '|' || LegajoAz || '|' || Observaciones || '|' || Usuario "
                   "FROM OtrosServicios WHERE Empresa = 'ZOL' AND Orden = " + orden);
}

} // namespace tst_OtrosServiciosInterno
} // namespace

// Drives the editor through its buttons or through Grabar, then checks four things that must
// agree: the messages shown, the window, the list's Exito and the table. Each test makes its
// ClientePasajeros before the editor, since loading and saving need the data behind it.
class PruebaEditorOtrosServicios : public QObject {
    Q_OBJECT
private slots:
    void lasComprobacionesEnSuOrden_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin fecha de partida") << 0 << "Debe ingresar una fecha y hora de partida válidas";
        QTest::newRow("sin hora de regreso") << 1 << "Debe ingresar una fecha y hora de regreso válidas";
        QTest::newRow("regreso igual a la partida") << 2 << "La fecha de regreso debe ser mayor que la de partida";
        QTest::newRow("regreso antes") << 3 << "La fecha de regreso debe ser mayor que la de partida";
        QTest::newRow("kilómetros cero") << 4 << "Los kilómetros a recorrer deben ser mayores que cero";
        QTest::newRow("kilómetros negativos") << 5 << "Los kilómetros a recorrer deben ser mayores que cero";
        QTest::newRow("sin origen") << 6 << "Debe ingresar una localidad de origen válida";
        QTest::newRow("destino que no es parada") << 7 << "Debe ingresar una localidad de destino válida";
    }
    // The same checks stand before the save and before each assignment dialog.
    void lasComprobacionesEnSuOrden()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed;
        frmOtrosServiciosABM& e = *ed.e;
        // The trip starts out complete, so that the message can only come from what the chosen
        // case spoils.
        tst_OtrosServiciosInterno::Completar(e);
        switch (caso) {
        // Two entries are spoiled here, the departure date and the return time. The departure
        // message alone is expected, which proves that it is checked first and that checking stops
        // at the first failure.
        case 0: e.fpFechaPartida->SetFecha(QDate()); e.fpHoraRegreso->SetValue(QString()); break;
        case 1: e.fpHoraRegreso->SetValue(QString()); break;
        // Same day and same 07:30 as the departure: the return has to be strictly later, so equal
        // times are refused.
        case 2: e.fpFechaRegreso->SetFecha(tst_OtrosServiciosInterno::kDia); e.fpHoraRegreso->SetValue("07:30"); break;
        // The return becomes 09/03/2026 20:00, before the departure on 10/03 at 07:30 although its
        // hour is later; date and time have to be compared together.
        case 3: e.fpFechaRegreso->SetFecha(tst_OtrosServiciosInterno::kDia.addDays(-1)); break;
        case 4: e.fpKilometros->SetValor(0); break;
        case 5: e.fpKilometros->SetValor(-10); break;
        case 6: e.cmbOrigen->setCurrentIndex(-1); e.cmbOrigen->setEditText(QString()); break;
        // The index is dropped before the text is set, so that no earlier choice stands behind
        // what is typed. The text has the form of a stop, a code and a name, but matches none.
        case 7: e.cmbDestino->setCurrentIndex(-1); e.cmbDestino->setEditText("999999 Ninguna"); break;
        }
        const QString antes = c.Valor("SELECT count(*) FROM OtrosServicios");
        // The messages are taken on each pass, so every button has to show exactly one of its own.
        // A second message, or one left over from the previous button, would break the comparison.
        for (QPushButton* b : {e.cmdInterno, e.cmdAsignarPersonal, e.cmdAceptar}) {
            b->click();
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        }
        // A failed check has to stop the bus and crew buttons before their dialogs open, and the
        // accept button before anything is stored.
        QVERIFY(VentanaPendiente::Aperturas().isEmpty());
        QCOMPARE(c.Valor("SELECT count(*) FROM OtrosServicios"), antes);
        QVERIFY(!ed.lista.Exito);
    }

    void unaParadaQueNoExisteSeVacia()
    {
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed;
        ed.e->cmbOrigen->setEditText(QStringLiteral("999999"));
        // The signal is emitted by hand because the window is not shown and no real change of
        // focus takes place.
        Q_EMIT ed.e->cmbOrigen->LostFocus();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe ingresar una Parada valida"});
        QCOMPARE(ed.e->cmbOrigen->currentText(), QString());
    }

    // A new trip goes with number "0"; the departure month first with its
    // time apart, the return day first.
    void unViajeNuevoSeGuardaYAvisaALaLista()
    {
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed;
        ed.e->show();
        QCOMPARE(ed.e->windowTitle(), QStringLiteral("Servicio Fuera de Línea - Empresa ZOL Zolm Bus"));
        QCOMPARE(ed.e->fpFechaPartida->Fecha(), RelojSistema::Hoy());
        tst_OtrosServiciosInterno::Completar(*ed.e);
        // The number is worked out before the save. Afterwards max(Orden) + 1 would already point
        // one past the new trip.
        const QString siguiente = c.Valor("SELECT max(Orden) + 1 FROM OtrosServicios WHERE Empresa = 'ZOL'");
        QVERIFY(ed.e->Grabar());
        QVERIFY(ed.lista.Exito);
        QVERIFY(!ed.e->isVisible());
        const QString origen = ed.e->cmbOrigen->currentText(), destino = ed.e->cmbDestino->currentText();
        QVERIFY(origen.startsWith("101 "));
        // Seven bars follow 700 because six columns in a row are empty: the bus, its company, the
        // first driver, his company, the second driver and the attendant. A trip can be saved
        // without any of them.
        QCOMPARE(tst_OtrosServiciosInterno::Viaje(c, siguiente),
                 "10/03/2026 07:30|11/03/2026 20:00|" + origen + "|" + destino + "|700|||||||Contingente del club|SUPERV");
    }

    // A refused save leaves the editor open and the list not told.
    void unRechazoDejaElEditorAbierto()
    {
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed;
        ed.e->show();
        tst_OtrosServiciosInterno::Completar(*ed.e);
        // The bus is written straight into the editor, past the dialog that would pick a real one.
        // The entry checks do not look at it, so the refusal comes from the save itself.
        ed.e->Chasis = QStringLiteral("NO-EXISTE");
        ed.e->lblEmpresaChasis->setText(QStringLiteral("ZOL"));
        const QString antes = c.Valor("SELECT count(*) FROM OtrosServicios");
        QVERIFY(!ed.e->Grabar());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No existe la unidad de chasis NO-EXISTE"});
        QVERIFY(ed.e->isVisible());
        QVERIFY(!ed.lista.Exito);
        QCOMPARE(c.Valor("SELECT count(*) FROM OtrosServicios"), antes);
        QCOMPARE(ed.e->txtComentarios->toPlainText(), QStringLiteral("Contingente del club"));
    }

    // The server refuses "Aceptar" (its refusals are errors): its message is the only one, the editor keeps what was typed
    // and nothing is stored.
    void unRechazoDelServidorEsElUnicoMensaje_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        // The message names the trip, so its number has to be the one the editor is opened with
        // below.
        QTest::newRow("otro usuario borró el viaje") << "borrado" << "No existe el servicio 1";
    }
    void unRechazoDelServidorEsElUnicoMensaje()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        // The deletion needs an existing trip, so that row edits trip 1; the error row enters a
        // new one and has to fill it in first.
        const bool modificar = causa == QLatin1String("borrado");
        tst_OtrosServiciosInterno::Editor ed(modificar ? 1 : 0, modificar ? QStringLiteral("1") : QString());
        QVERIFY(Usuario::Mostrar(ed.e));
        if (!modificar)
            tst_OtrosServiciosInterno::Completar(*ed.e);
        QVERIFY(Usuario::EscribirSobre(ed.e->txtComentarios, QStringLiteral("Egresados del colegio")));
        const int antes = c.Valor("SELECT count(*) FROM OtrosServicios").toInt();
        // Only one of the two is filled, and it stays in force until the test ends. Both are set
        // up after the editor has loaded, so trip 1 is still there when it is read and is gone by
        // the time of the save.
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        if (modificar)
            otro.emplace(QStringLiteral("tr_Vac_Alt2"),
                         [&] { c.Sql("DELETE FROM OtrosServicios WHERE Empresa = 'ZOL' AND Orden = 1"); });
        else
            rechazo.emplace(QStringLiteral("tr_Vac_Alt2"), mensaje, RechazoServidor::Forma::Error);
        QVERIFY(Usuario::Pulsar(ed.e->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(ed.e->isVisible());
        QVERIFY(!ed.lista.Exito);
        // What was typed has to survive the refusal, so that the user can try again without
        // entering it anew.
        QCOMPARE(ed.e->txtComentarios->toPlainText(), QStringLiteral("Egresados del colegio"));
        // Only the other user's deletion reached the table.
        QCOMPARE(c.Valor("SELECT count(*) FROM OtrosServicios").toInt(), antes - (modificar ? 1 : 0));
        // The count alone would miss a trip overwritten in place, so the typed text is looked for
        // in every row as well.
        QCOMPARE(c.Valor("SELECT count(*) FROM OtrosServicios WHERE Observaciones = 'Egresados del colegio'"), QStringLiteral("0"));
    }

    void modificarSinTocarGuardaLoLeido()
    {
        ClientePasajeros c;
        // The trip is read before the editor opens, to have its stored state to compare with after
        // a save without changes.
        const QString antes = tst_OtrosServiciosInterno::Viaje(c, "1");
        tst_OtrosServiciosInterno::Editor ed(1, "1");
        // If trip 1 had no bus or first driver, the comparison below could pass without proving
        // that they are carried through the editor.
        QVERIFY(!ed.e->Chasis.isEmpty() && !ed.e->LegajoConductor1.isEmpty());
        // The editor shows a name while the trip stores a file number. The expected "surname,
        // first names" is built from Personal, with Legajo cast to text because LegajoC1 holds
        // text.
        QCOMPARE(ed.e->lblConductor1->text(),
                 c.Valor("SELECT p.Apellido || ', ' || p.Nombres FROM OtrosServicios o JOIN Personal p "
                         "ON CAST(p.Legajo AS TEXT) = o.LegajoC1 WHERE o.Empresa = 'ZOL' AND o.Orden = 1"));
        QVERIFY(ed.e->Grabar());
        QCOMPARE(tst_OtrosServiciosInterno::Viaje(c, "1"), antes);
        // Changing a trip has to leave one row under its number, neither a second copy nor none.
        QCOMPARE(c.Valor("SELECT count(*) FROM OtrosServicios WHERE Empresa = 'ZOL' AND Orden = 1"), QStringLiteral("1"));
    }

    void elInternoQueEligeElDialogo()
    {
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed;
        tst_OtrosServiciosInterno::Completar(*ed.e);
        // Both queries use the same order and limit, so that the chassis and the unit number
        // belong to the same bus.
        const QString chasis = c.Valor("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' ORDER BY Interno LIMIT 1");
        const QString interno = c.Valor("SELECT Interno FROM Internos WHERE Empresa = 'ZOL' ORDER BY Interno LIMIT 1");
        VentanaPendiente::Responder("frmMicrosAsignar", {{"Exito", true}});
        // The bus dialog hands its choice back by writing on its caller, so the script sets the
        // values on the parent widget, which has to be the editor. Exito, answered above, tells
        // the editor that a choice was made.
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
            auto* editor = static_cast<Ventana*>(w->parentWidget());
            editor->Fijar("Chasis", chasis).Fijar("Interno", interno).Fijar("EmpresaInterno", "ZOL Zolm Bus");
        });
        ed.e->cmdInterno->click();
        const auto& aperturas = VentanaPendiente::Aperturas();
        QCOMPARE(aperturas.size(), 1);
        QVariantMap dado;
        // The properties are recorded as pairs; if a name was set twice, the map keeps the last
        // value.
        for (const auto& p : aperturas.first().Propiedades)
            dado.insert(p.first, p.second);
        QCOMPARE(dado.value("FormLlamador").toInt(), 4);
        QCOMPARE(dado.value("ServicioFueraDeLinea").toBool(), true);
        // The dialog gets the departure as one text, joined from the separate date and time
        // fields.
        QCOMPARE(dado.value("Set_ServicioFecha").toString(), QStringLiteral("10/03/2026 07:30"));
        QVERIFY(dado.value("ServicioOrigen").toString().startsWith("101 "));
        QCOMPARE(ed.e->lblInterno->text(), interno);
        // The dialog gave "ZOL Zolm Bus", but only the code before the space is kept on the label,
        // and it is also what the save stores.
        QCOMPARE(ed.e->lblEmpresaChasis->text(), QStringLiteral("ZOL"));
        const QString orden = c.Valor("SELECT max(Orden) + 1 FROM OtrosServicios WHERE Empresa = 'ZOL'");
        QVERIFY(ed.e->Grabar());
        QCOMPARE(c.Valor("SELECT Chasis || '|' || EmpresaChasis FROM OtrosServicios WHERE Empresa = 'ZOL' AND Orden = " + orden),
                 chasis + "|ZOL");
    }

    // The crew comes back role by role: a role the dialog emptied keeps no
    // file number; one it left alone keeps its own.
    void elPersonalQueDevuelveElDialogo()
    {
        ClientePasajeros c;
        tst_OtrosServiciosInterno::Editor ed(1, "1");
        // Copied before the visit, and checked not to be empty: without a second driver, emptying
        // that role would prove nothing.
        const QString c2 = ed.e->LegajoConductor2;
        QVERIFY(!c2.isEmpty());   // the first demo trip has two drivers
        const QString nuevo = c.Valor("SELECT Legajo FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Auxiliar' LIMIT 1");
        VentanaPendiente::Responder("frmChoferesAsignar2", {{"Exito", true}});
        // Unlike the bus dialog, this one keeps the result in its own properties and the editor
        // reads them from there, so the script writes on w itself. The first driver is left alone
        // on purpose.
        Plataforma::GanchoModal::Guionar("frmChoferesAsignar2", [&](QWidget* w) {
            w->setProperty("NombreC2", QString());
            w->setProperty("EmpresaC2", QString());
            w->setProperty("LegajoC2", QString());
            w->setProperty("NombreAz", QStringLiteral("AUXILIAR, Nueva"));
            w->setProperty("EmpresaAz", QStringLiteral("ZOL"));
            w->setProperty("LegajoAz", nuevo);
        });
        const QString c1 = ed.e->LegajoConductor1;
        ed.e->cmdAsignarPersonal->click();
        QCOMPARE(ed.e->LegajoConductor1, c1);
        QVERIFY(ed.e->LegajoConductor2.isEmpty());
        QCOMPARE(ed.e->LegajoAzafata, nuevo);
        QCOMPARE(ed.e->lblAzafata->text(), QStringLiteral("AUXILIAR, Nueva"));
        QCOMPARE(ed.e->lblConductor2->text(), QString());
        QVERIFY(ed.e->Grabar());
        // The three bars after the first driver stand for an empty file number and an empty
        // company of the second: removing a driver has to clear both columns.
        QCOMPARE(c.Valor("SELECT LegajoC1 || '|' || LegajoC2 || '|' || EmpresaC2 || '|' || LegajoAz || '|' || EmpresaAz "
                         "FROM OtrosServicios WHERE Empresa = 'ZOL' AND Orden = 1"),
                 c1 + "|||" + nuevo + "|ZOL");
        // A cancelled visit changes nothing.
        tst_OtrosServiciosInterno::Editor otra(1, "1");
        otra.e->cmdAsignarPersonal->click();
        // This editor read the trip after the save above, so the attendant was already nuevo; a
        // visit that is not accepted must not empty it.
        QCOMPARE(otra.e->LegajoAzafata, nuevo);
    }
};
ZOLM_PRUEBA(PruebaEditorOtrosServicios)

class PruebaListaOtrosServicios : public QObject {
    Q_OBJECT
private slots:
    void buscaMuestraElDetalleYAvisaSinDatos()
    {
        ClientePasajeros c;
        frmOtrosServicios l;
        l.Cargar();
        QVERIFY(l.cmbEmpresa->currentText().startsWith("ZOL "));
        QCOMPARE(l.fpFechaDesde->Fecha(), RelojSistema::Hoy());
        // The range runs from the first to the last trip in the table, so the search does not
        // depend on which dates the demo data has.
        l.fpFechaDesde->SetFecha(QDate::fromString(c.Valor("SELECT date(min(Fecha)) FROM OtrosServicios"), "yyyy-MM-dd"));
        l.fpFechaHasta->SetFecha(QDate::fromString(c.Valor("SELECT date(max(Fecha)) FROM OtrosServicios"), "yyyy-MM-dd"));
        l.Buscar();
        QCOMPARE(l.grdOtrosServicios->MaxRows(), 3);
        QVERIFY(!l.lblConductor1->text().isEmpty());
        QCOMPARE(l.lblKm->text().isEmpty(), false);
        // The search fills the details by itself, from row 1, without a click on the grid.
        QCOMPARE(l.txtObserv->toPlainText(), FuncionesVarias::GrillaDatoLeer(l.grdOtrosServicios, "Observaciones", 1).value_or(""));
        // A range without trips clears the details too.
        l.fpFechaDesde->SetFecha(QDate(2001, 1, 1));
        l.fpFechaHasta->SetFecha(QDate(2001, 1, 1));
        Pruebas::LimpiarGanchos();
        l.Buscar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No hay datos para la búsqueda solicitada"});
        QVERIFY(l.lblConductor1->text().isEmpty() && l.txtObserv->toPlainText().isEmpty());
        // Hasta before Desde.
        l.fpFechaDesde->SetFecha(QDate(2001, 1, 2));
        l.Buscar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El rango de fechas está mal definido"});
        // The searches above left no trip in the grid, so both buttons have to refuse. Each shows
        // the message once, hence the two equal texts.
        l.cmdModificar->click();
        l.cmdOrdenDeTrabajo->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 (QStringList{"No hay ningún servicio seleccionado", "No hay ningún servicio seleccionado"}));
    }

    // After a save in the editor the list searches again, also after a
    // later cancelled edit.
    void laListaBuscaDeNuevoTrasGuardar()
    {
        ClientePasajeros c;
        frmOtrosServicios l;
        l.Cargar();
        l.fpFechaDesde->SetFecha(tst_OtrosServiciosInterno::kDia);
        l.fpFechaHasta->SetFecha(tst_OtrosServiciosInterno::kDia);
        // The script plays the user while the editor is open from Agregar. A QCOMPARE that fails
        // inside it leaves only the lambda; the test function itself goes on.
        Plataforma::GanchoModal::Guionar("frmOtrosServiciosABM", [](QWidget* w) {
            auto* e = static_cast<frmOtrosServiciosABM*>(w);
            QCOMPARE(e->TipoOperacion, 0);
            tst_OtrosServiciosInterno::Completar(*e);
            e->Grabar();
        });
        l.Agregar();
        QVERIFY(l.Exito);
        // One row means that the list searched again by itself, since the test never calls Buscar
        // here.
        QCOMPARE(l.grdOtrosServicios->MaxRows(), 1);
        // The work order takes the company's code and the trip's number.
        QTemporaryDir carpeta;
        Plataforma::ControlReporte* control = FuncionesVarias::ControlReportePrograma();
        QVERIFY(control);
        c.app.Base = QStringLiteral("Zolm");
        // The report goes to a file so that its text can be read. The control belongs to the whole
        // program, so its destination is put back to the window once the file has been checked.
        control->Destination = Plataforma::ControlReporte::crptToFile;
        control->PrintFileName = carpeta.filePath("orden.pdf");
        l.OrdenDeTrabajo();
        QCOMPARE(control->LastErrorNumber, 0);
        const QString texto = Pruebas::TextoDePdf(control->PrintFileName);
        QVERIFY2(texto.contains("Contingente del club") && texto.contains("10/03/2026 07:30"), qPrintable(texto.left(800)));
        control->Destination = Plataforma::ControlReporte::crptToWindow;
        // Modify opens the trip of the active row; cancelled, the list still searches again.
        QString numero;
        // This second script only notes the number and does not save, so the edit counts as
        // cancelled.
        Plataforma::GanchoModal::Guionar("frmOtrosServiciosABM", [&](QWidget* w) {
            numero = static_cast<frmOtrosServiciosABM*>(w)->NumeroServicio;
        });
        const QString orden = FuncionesVarias::GrillaDatoLeer(l.grdOtrosServicios, "Orden", 1).value_or(QString()).trimmed();
        QVERIFY(!orden.isEmpty());
        // With the trips of that day gone, a list that searches again has to say that there is no
        // data; without a new search nothing would be shown. The upper bound is the next day, so
        // that 07:30 falls inside the range. The number was read from the grid beforehand.
        c.Sql("DELETE FROM OtrosServicios WHERE Fecha >= '2026-03-10' AND Fecha < '2026-03-11'");
        l.Modificar();
        QCOMPARE(numero, orden);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No hay datos para la búsqueda solicitada"});
    }
};
ZOLM_PRUEBA(PruebaListaOtrosServicios)

#include "tst_OtrosServicios.moc"
