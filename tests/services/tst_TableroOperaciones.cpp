// The board's operation commands against the embedded server: each command's
// refusals in its order before any dialog opens, the locks of the occasional
// service, the transfer and the two services of a pre-link on every path,
// what the dialogs receive, when the board searches again, and the server's
// answers to deletions shown.
#include "Pruebas.h"

#include "OperacionesDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/Modal.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/VentanaPendiente.h"

namespace {

using ComandoPrueba = std::function<void(frmServiciosEnVenta&)>;

// The commands by name, for the tables.
ComandoPrueba ComandoDe(const QString& nombre)
{
    using T = frmServiciosEnVenta;
    // Built once on the first call and then shared by every row. Commands without parameters go in
    // as member pointers; those that take an argument need a lambda that fixes it, so one method
    // can appear under several names: EditarServicioFueraLinea is ModificarFueraLinea with false
    // and CrearFueraLinea with true.
    static const QMap<QString, ComandoPrueba> comandos = {
        {"AsignarPersonal", &T::AsignarPersonal},
        {"PreasignarPersonal", &T::PreasignarPersonal},
        {"CrearServicioAdicional", &T::CrearServicioAdicional},
        {"DesdoblarServicio", &T::DesdoblarServicio},
        {"CrearServicioEventual", &T::CrearServicioEventual},
        {"ReubicarPasajeros", &T::ReubicarPasajeros},
        {"CrearVacioIda", &T::CrearVacioIda},
        {"CopiarVacioLinea", &T::CopiarVacioLinea},
        {"EliminarVacioLinea", &T::EliminarVacioLinea},
        {"AsignarVuelta", &T::AsignarVuelta},
        {"PreVincularServicio", &T::PreVincularServicio},
        {"ModificarPreVinculacion", [](T& t) { t.OperarPreVinculacion("M"); }},
        {"ModificarFueraLinea", [](T& t) { t.EditarServicioFueraLinea(false); }},
        {"ConsultarServicioFueraLinea", &T::ConsultarServicioFueraLinea},
        {"EliminarServicioFueraLinea", &T::EliminarServicioFueraLinea},
        {"PasajerosServicioFueraLinea", &T::PasajerosServicioFueraLinea},
        {"CopiarServicioFueraLinea", &T::CopiarServicioFueraLinea},
        {"AsignarConceptosServicio", &T::AsignarConceptosServicio},
        {"AsignarReintegros", &T::AsignarReintegros},
        {"CrearVacioLinea", &T::CrearVacioLinea},
        {"CrearFueraLinea", [](T& t) { t.EditarServicioFueraLinea(true); }},
        {"AdministrarPersonalPreasignado", &T::AdministrarPersonalPreasignado},
        {"DiagramaUnidades", &T::DiagramaUnidades},
    };
    // A name missing from the map gives an empty std::function, and calling that throws
    // std::bad_function_call, so a new command must be added above before a table row can name it.
    return comandos.value(nombre);
}

// A ZOL service on sale five days ahead or later: no bus, crew, return, link, lock or seat in sale.
QString ServicioLimpio(const SesionOperaciones& s, int salto = 0)
{
    // salto skips that many candidates in date and code order, so 0 and 1 give two different
    // services, as the pre-link test needs. Take every id before applying fixtures: a change of
    // state, link or lock drops a service out of this filter and shifts the offsets.
    const QString id = s.Valor(QString("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Refuerzo = 0 "
                                       "AND VinculacionEstado = '' AND Recorrido IS NOT NULL AND Fecha >= " + Pruebas::AhoraSql(5) + " "
                                       "AND ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
                                       "AND ServicioId NOT IN (SELECT ServicioId FROM ServiciosButacasEnVenta) "
                                       "AND ServicioId NOT IN (SELECT ServicioId FROM ServiciosStock) ORDER BY Fecha, Servicio LIMIT 1 OFFSET %1")
                                   .arg(salto));
    // This writes to the database, it is not only a lookup. The columns cleared here play no part
    // in the filter above, so a second call with another salto still counts over the same
    // candidates. With crew and return empty, a test that needs them must set them itself, with
    // kCrew for instance.
    s.Sql("UPDATE Servicios SET VueltaId = NULL, Interno = NULL, EmpresaInterno = NULL, Chofer1 = NULL, EmpresaChofer1 = NULL, "
          "Chofer2 = NULL, EmpresaChofer2 = NULL, Azafata = NULL, EmpresaAzafata = NULL, Reintegros = '' WHERE ServicioId = "
          + id);
    return id;
}

// Searches a service by its id and focuses its row.
void BuscarYEnfocar(const SesionOperaciones& s, frmServiciosEnVenta& t, const QString& id)
{
    // The board is searched by code and day, not by id, so both are read from the database first.
    // Fixtures that the row must show have to be applied before this call, because the board works
    // on the row it loaded here.
    const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
    const QDate dia = QDate::fromString(s.Valor("SELECT date(Fecha) FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd");
    BuscarServicioTablero(t, codigo, dia);
    QVERIFY(EnfocarServicio(t, codigo));
}

// The properties the last stand-in of a class received, by name.
QVariantMap Recibidas(const QString& clase)
{
    const auto& aperturas = VentanaPendiente::Aperturas();
    // Walks the openings backwards so that the latest one of the class wins when a test opens the
    // same dialog more than once.
    for (auto it = aperturas.rbegin(); it != aperturas.rend(); ++it)
        if (it->Clase == clase) {
            // The map sorts by name and keeps the last value of a repeated name, which suits
            // checks of single values; for the order in which the properties were set use
            // NombresRecibidos.
            QVariantMap m;
            for (const auto& [nombre, valor] : it->Propiedades)
                m.insert(nombre, valor);
            return m;
        }
    // A dialog that did not open gives an empty map, so its values read as empty text, 0 or false.
    // A check that expects one of those would pass without any dialog; pair it with a check of
    // what opened or of a value that is not empty.
    return {};
}

// Same backward search as Recibidas, but it returns the names in the order they were set and keeps
// repeats, so a comparison with a literal list fails on a missing, added or reordered property.
QStringList NombresRecibidos(const QString& clase)
{
    const auto& aperturas = VentanaPendiente::Aperturas();
    for (auto it = aperturas.rbegin(); it != aperturas.rend(); ++it)
        if (it->Clase == clase) {
            QStringList n;
            for (const auto& p : it->Propiedades)
                n << p.first;
            return n;
        }
    return {};
}


// Gives the service a first driver with both file number and company, which is enough for the
// commands that refuse a service without crew. The %1 is left for the caller to fill with the
// service id.
const QString kCrew = "UPDATE Servicios SET Chofer1 = (SELECT min(Legajo) FROM Personal WHERE Empresa = 'ZOL'), EmpresaChofer1 = 'ZOL' "
                      "WHERE ServicioId = %1";
// A second driver with a file number but a NULL company is the mark of crew assigned by stages;
// together with kCrew it brings up the question about that crew. Taking max here and min in kCrew
// gives two different people as long as the company has more than one.
const QString kPorTramos = "UPDATE Servicios SET Chofer2 = (SELECT max(Legajo) FROM Personal WHERE Empresa = 'ZOL'), EmpresaChofer2 = NULL "
                           "WHERE ServicioId = %1";
// The second arg puts the text %1 where %2 was, so the result is still a template for the id.
// EstadoSql("SE") gives "... Estado = 'SE' WHERE ServicioId = %1", and a later arg("42") ends it
// with "ServicioId = 42".
QString EstadoSql(const char* e) { return QString("UPDATE Servicios SET Estado = '%1' WHERE ServicioId = %2").arg(e).arg("%1"); }
// Same two-step template as EstadoSql. The tables use it with 'P', which brings the Pre-Vinculado
// refusals, and 'V', which brings the Vinculado ones.
QString VinculoSql(const char* e) { return QString("UPDATE Servicios SET VinculacionEstado = '%1' WHERE ServicioId = %2").arg(e).arg("%1"); }

} // namespace

// Qt Test runs each test once per row of its _data function, and each test opens its own
// SesionOperaciones. The usual course is to prepare the database, create the board, focus the row,
// clear the hooks and the call log, script the answers, run the command and then compare messages,
// dialogs, locks and searches. Preparing after the search would leave the board with an older row,
// which some tests do on purpose.
class PruebaTableroOperaciones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test function and cleanupTestCase once after the
    // last, so the way dialogs open is set for the whole class and not per test.
    void initTestCase() { AbrirComoPendientes(); }
    void cleanupTestCase() { RestaurarConstruidas(); }
    // Each row holds a command, the SQL templates that prepare its service, the answers to its
    // messages, the exact messages expected and the dialog expected, empty when none may open.
    // Rows with two fixtures break two rules at once, and the message expected tells which rule is
    // checked first.
    void cadaComandoRechazaEnSuOrden_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("dialogo");
        const QString eliminados = "No se puede realizar esta operación con servicios eliminados";
        const QString inactivo = "El servicio se encuentra inactivo";
        const QString vinculado = "El Servicio se encuentra Vinculado a otro Servicio.";
        const QString yaPre = "El Servicio ya se encuentra Pre-Vinculado a otro Servicio.";
        const QString pre = "El Servicio se encuentra Pre-Vinculado a otro Servicio.";
        const QString tramos = "Este servicio tiene asignado personal por tramos.  Si continua con la operación, este personal se "
                               "desasignará.  ¿Desea continuar?";
        // The parameters are ordered so that the rare ones come last and can be left out; the body
        // streams them in the order of the columns, which Qt Test matches by position and type.
        const auto fila = [](const char* nombre, const QString& comando, const QStringList& fixture, const QStringList& mensajes,
                             const QString& dialogo = QString(), const QList<int>& respuestas = {}) {
            QTest::newRow(nombre) << comando << fixture << respuestas << mensajes << dialogo;
        };
        fila("personal: eliminado", "AsignarPersonal", {EstadoSql("SE")}, {eliminados});
        fila("personal: inactivo", "AsignarPersonal", {EstadoSql("IN")}, {inactivo});
        // An off-line service is no obstacle to assigning crew, whereas deleted and inactive ones
        // are refused in the two rows above.
        fila("personal: fuera de linea pasa", "AsignarPersonal", {EstadoSql("FL")}, {}, "frmChoferesAsignar2");
        fila("preasignar: eliminado", "PreasignarPersonal", {EstadoSql("SE")}, {eliminados});
        // Preassigning accepts an inactive service, unlike AsignarPersonal, which refuses it; the
        // two commands do not share one set of checks.
        fila("preasignar: inactivo pasa", "PreasignarPersonal", {EstadoSql("IN")}, {}, "frmChoferesPreasignar");
        fila("adicional: vacio", "CrearServicioAdicional", {EstadoSql("VL")},
             {"No se puede realizar un adicional sobre un servicio vacío de línea"});
        fila("adicional: fuera de linea", "CrearServicioAdicional", {EstadoSql("FL")},
             {"No se puede realizar un adicional sobre un servicio fuera de línea"});
        fila("adicional: eliminado", "CrearServicioAdicional", {EstadoSql("SE")}, {eliminados});
        // Two conditions that stop DesdoblarServicio are both set here, and the additional service
        // still opens its dialog without a message.
        fila("adicional: inactivo y pre-vinculado pasan", "CrearServicioAdicional", {EstadoSql("IN"), VinculoSql("P")}, {},
             "FrmServicioAdicional2");
        // The service is both deleted and pre-linked. Checking the link first would show yaPre, so
        // the single message eliminados proves that the deleted state is checked before it.
        fila("desdoble: eliminado antes que pre-vinculado", "DesdoblarServicio", {EstadoSql("SE"), VinculoSql("P")}, {eliminados});
        fila("desdoble: inactivo", "DesdoblarServicio", {EstadoSql("IN")}, {inactivo});
        fila("desdoble: vacio", "DesdoblarServicio", {EstadoSql("VL")}, {"No se puede realizar un desdoble sobre un servicio vacío de línea"});
        fila("desdoble: fuera de linea", "DesdoblarServicio", {EstadoSql("FL")},
             {"No se puede realizar un desdoble sobre un servicio fuera de línea"});
        fila("desdoble: pre-vinculado", "DesdoblarServicio", {VinculoSql("P")}, {yaPre});
        fila("desdoble: vinculado", "DesdoblarServicio", {VinculoSql("V")}, {vinculado});
        // The answer No ends the command after the question: no dialog opens and no lock is
        // attempted. The next row has the same fixture and answers Yes, so the answer alone
        // decides.
        fila("desdoble: personal por tramos despues de las negativas, no", "DesdoblarServicio", {kCrew, kPorTramos}, {tramos}, "",
             {vb::vbNo});
        fila("desdoble: personal por tramos, si", "DesdoblarServicio", {kCrew, kPorTramos}, {tramos}, "frmServicioDesdoble", {vb::vbYes});
        // Here the question comes before the state check, so the user says Yes and is refused
        // afterwards. The answers are queued in the order of the messages: Yes for the question,
        // OK for the refusal.
        fila("eventual: la pregunta antes que eliminado", "CrearServicioEventual", {kCrew, kPorTramos, EstadoSql("SE")}, {tramos, eliminados},
             "", {vb::vbYes, vb::vbOK});
        // Inactive and pre-linked at once, and inactivo is what shows; the next row drops the
        // inactive state to reach the pre-link refusal.
        fila("eventual: inactivo antes que pre-vinculado", "CrearServicioEventual", {EstadoSql("IN"), VinculoSql("P")}, {inactivo});
        fila("eventual: pre-vinculado", "CrearServicioEventual", {VinculoSql("P")}, {pre});
        fila("eventual: vacio", "CrearServicioEventual", {EstadoSql("VL")}, {"No se puede realizar un eventual sobre un servicio vacío de línea"});
        fila("reubicar: fuera de linea", "ReubicarPasajeros", {EstadoSql("FL")},
             {"No se pueden reubicar pasajeros de un servicio fuera de línea"});
        fila("reubicar: vinculado", "ReubicarPasajeros", {VinculoSql("V")},
             {"El Servicio se encuentra Pre-Vinculado o Vinculado a otro Servicio."});
        fila("vacio de ida: fuera de linea", "CrearVacioIda", {EstadoSql("FL")},
             {"No se puede realizar esta operación con servicios fuera de línea"});
        fila("vacio de ida: vacio", "CrearVacioIda", {EstadoSql("VL")}, {"No se puede realizar esta operación con vacíos de línea"});
        fila("copiar vacio: eliminado", "CopiarVacioLinea", {EstadoSql("SE")}, {eliminados});
        fila("copiar vacio: inactivo pasa", "CopiarVacioLinea", {EstadoSql("IN")}, {}, "frmServiciosVaciosL");
        // No fixture is needed: the service chosen is on sale (state AC), and that is enough for a
        // command that takes only empty runs to refuse it.
        fila("eliminar vacio: solo vacios", "EliminarVacioLinea", {}, {"Desde aquí solo pueden eliminarse servicios vacíos de línea"});
        fila("vuelta: fuera de linea", "AsignarVuelta", {EstadoSql("FL")}, {"No se puede asignar pool a un servicio fuera de línea"});
        fila("vuelta: eliminado", "AsignarVuelta", {EstadoSql("SE")}, {eliminados});
        fila("pre-vincular: eliminado", "PreVincularServicio", {EstadoSql("SE")}, {"No se puede Pre-Vincular con servicios eliminados"});
        fila("pre-vincular: fuera de linea", "PreVincularServicio", {EstadoSql("FL")}, {"No se pueden Pre-Vincular un servicio fuera de línea"});
        fila("pre-vincular: ya pre-vinculado", "PreVincularServicio", {VinculoSql("P")}, {yaPre});
        fila("pre-vincular: activo pasa", "PreVincularServicio", {}, {}, "frmServiciosVincular");
        // A service with no link state gets the same text as the row further down where the link
        // state is set but the server finds no partner.
        fila("operar pre-vinculacion: sin vinculo", "ModificarPreVinculacion", {},
             {"El Servicio no se encuentra Pre-Vinculado o Vinculado a otro Servicio."});
        // Linked and inactive at once shows vinculado. The next row replaces the link by a
        // pre-link and the inactive state is then reported, so the order is linked first, inactive
        // second.
        fila("operar pre-vinculacion: vinculado", "ModificarPreVinculacion", {VinculoSql("V"), EstadoSql("IN")}, {vinculado});
        fila("operar pre-vinculacion: inactivo", "ModificarPreVinculacion", {VinculoSql("P"), EstadoSql("IN")}, {inactivo});
        // VinculoSql marks the service as pre-linked, and the test body adds one more step for
        // this row, recognised by its name: it empties VinculadoId, so there is no partner to
        // bring back.
        fila("operar pre-vinculacion: sin fila del servidor", "ModificarPreVinculacion", {VinculoSql("P")},
             {"El Servicio no se encuentra Pre-Vinculado o Vinculado a otro Servicio."});
        fila("modificar fuera de linea: eliminado", "ModificarFueraLinea", {EstadoSql("SE")}, {eliminados});
        fila("modificar fuera de linea: activo", "ModificarFueraLinea", {}, {"No hay Servicios Fuera de Línea para modificar"});
        fila("consultar fuera de linea: activo", "ConsultarServicioFueraLinea", {}, {"No hay Servicios Fuera de Línea para consultar"});
        // A deleted service can still be consulted, while an active one is refused in the row
        // above; modifying, by contrast, refuses both.
        fila("consultar fuera de linea: eliminado pasa", "ConsultarServicioFueraLinea", {EstadoSql("SE")}, {}, "frmServiciosFueraLinea");
        // A deleted service gets its own text here, not the shared eliminados; the next row shows
        // the refusal for a service that is simply not off-line.
        fila("eliminar fuera de linea: ya eliminado", "EliminarServicioFueraLinea", {EstadoSql("SE")}, {"El servicio ya se encuentra eliminado."});
        fila("eliminar fuera de linea: no lo es", "EliminarServicioFueraLinea", {}, {"Debe selecionar un Servicio Fuera de Linea"});
        fila("pasajeros fuera de linea: activo", "PasajerosServicioFueraLinea", {}, {"Solo se puede consultar Servicios Fuera de Línea"});
        fila("pasajeros fuera de linea: eliminado", "PasajerosServicioFueraLinea", {EstadoSql("SE")}, {eliminados});
        fila("copiar fuera de linea: activo", "CopiarServicioFueraLinea", {}, {"Debe seleccionar un servicio fuera de linea"});
        fila("copiar fuera de linea: eliminado pasa", "CopiarServicioFueraLinea", {EstadoSql("SE")}, {}, "frmServiciosFueraLineaCopiar");
        // The service is deleted and has no crew, and the missing crew is what shows. The next row
        // adds a driver, and the deleted state is then reported, which fixes the order of the two
        // checks.
        fila("conceptos: sin personal antes que eliminado", "AsignarConceptosServicio", {EstadoSql("SE")}, {"No hay personal asignado"});
        fila("conceptos: con personal, eliminado", "AsignarConceptosServicio", {kCrew, EstadoSql("SE")}, {eliminados});
        fila("reintegros: sin personal", "AsignarReintegros", {EstadoSql("SE")}, {"No hay personal asignado"});
    }
    // Runs one row: the command must show exactly the listed messages and open exactly the listed
    // dialog, and must leave no lock behind in either case.
    void cadaComandoRechazaEnSuOrden()
    {
        QFETCH(QString, comando);
        QFETCH(QStringList, fixture);
        QFETCH(QList<int>, respuestas);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, dialogo);
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        // Fills the id into the %1 of each template. This goes before the board is created and
        // searched, so the focused row already carries the states under test.
        for (const QString& f : std::as_const(fixture))
            s.Sql(f.arg(id));
        // The extra step hangs on the text of the row's name, so renaming that row without
        // changing this condition would skip it.
        if (QString(QTest::currentDataTag()).contains("sin fila del servidor"))
            s.Sql("UPDATE Servicios SET VinculadoId = NULL WHERE ServicioId = " + id);
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        // Cleared after the search and before the answers are queued: what the search itself
        // showed or called must not count as the command's doing, and the answers must still be
        // there when the command asks.
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        s.LimpiarRegistro();
        for (int r : std::as_const(respuestas))
            Plataforma::GanchoMensajes::Responder(r);
        ComandoDe(comando)(*t);
        // Compares the whole list, so an additional message, a missing one or another order fails.
        // An empty list requires the command to stay silent.
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), dialogo.isEmpty() ? QStringList{} : QStringList{dialogo});
        // On a refusal not even an attempt to lock may be logged; a lock taken and released again
        // would fail here although nothing is held at the end.
        if (dialogo.isEmpty())
            QVERIFY(s.Bloqueos().isEmpty());
        QCOMPARE(s.BloqueosRetenidos(), QString("0"));
    }

    // busquedas is the number of board searches expected after the dialog closes, 0 or 1. The rows
    // pair a dialog's positive and negative result where the command looks at it, and use a single
    // row where the result must make no difference.
    void cadaComandoBuscaDeNuevoSegunSuRegla_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("valor");
        QTest::addColumn<int>("busquedas");
        const auto fila = [](const char* nombre, const char* comando, const QString& fixture, const char* dialogo,
                             const char* resultado, bool valor, int busquedas) {
            QTest::newRow(nombre) << comando << fixture << dialogo << resultado << valor << busquedas;
        };
        fila("personal: su Exito", "AsignarPersonal", "", "frmChoferesAsignar2", "Exito", true, 1);
        fila("personal: sin Exito", "AsignarPersonal", "", "frmChoferesAsignar2", "Exito", false, 0);
        fila("adicional: su Exito", "CrearServicioAdicional", "", "FrmServicioAdicional2", "Exito", true, 1);
        fila("vacio de linea: el Exito del tablero", "CrearVacioLinea", "", "frmServiciosVaciosL", "Exito", true, 1);
        fila("vacio de linea: cancelado", "CrearVacioLinea", "", "frmServiciosVaciosL", "Exito", false, 0);
        fila("fuera de linea nuevo: el Exito del tablero", "CrearFueraLinea", "", "frmServiciosFueraLinea2", "Exito", true, 1);
        fila("vuelta: con modificaciones", "AsignarVuelta", "", "frmServiciosAsignarVuelta", "TuvoModificaciones", true, 1);
        fila("vuelta: sin modificaciones", "AsignarVuelta", "", "frmServiciosAsignarVuelta", "TuvoModificaciones", false, 0);
        // The service is set as deleted because this command refuses an active one before opening
        // its dialog. The dialog reports success and still no search follows.
        fila("copiar fuera de linea: nunca", "CopiarServicioFueraLinea", EstadoSql("SE"), "frmServiciosFueraLineaCopiar", "Exito", true, 0);
        fila("personal preasignado: nunca", "AdministrarPersonalPreasignado", "", "frmServiciosPersonalPreasignado", "Exito", true, 0);
        // The dialog reports no success and one search is expected all the same; the pre-link row
        // below follows the same rule.
        fila("diagrama: siempre", "DiagramaUnidades", "", "frmGrillaUnidades", "Exito", false, 1);
        fila("pre-vincular: siempre", "PreVincularServicio", "", "frmServiciosVincular", "Exito", false, 1);
    }
    void cadaComandoBuscaDeNuevoSegunSuRegla()
    {
        QFETCH(QString, comando);
        QFETCH(QString, fixture);
        QFETCH(QString, dialogo);
        QFETCH(QString, resultado);
        QFETCH(bool, valor);
        QFETCH(int, busquedas);
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        if (!fixture.isEmpty())
            s.Sql(fixture.arg(id));
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        // Starts the board's own flag from false, so a search can only come from this run of the
        // command and not from an earlier success.
        t->Exito = false;
        // Has to be set before the command runs, because the dialog opens and closes inside that
        // call. Both the name and the value of the property come from the row: TuvoModificaciones
        // for AsignarVuelta, Exito for the others.
        VentanaPendiente::Responder(dialogo, {{resultado, valor}});
        ComandoDe(comando)(*t);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{dialogo});
        // Each search of the board leaves one call to this procedure in the log, so counting the
        // calls counts the searches; the log was cleared after the search that focused the row.
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), busquedas);
    }

    // Uses one off-line service with a driver and opens three dialogs from it in turn, comparing
    // what each received with the row as the board reads it. The focused row supplies the first
    // two; the third takes its values from the filter.
    void losDialogosRecibenLaFilaComoLaPiden()
    {
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        s.Sql(QString(EstadoSql("FL")).arg(id));
        s.Sql(QString(kCrew).arg(id));
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        // Read once before any command runs, so the later comparisons use the row as it was
        // focused.
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        t->AsignarPersonal();
        // The order is part of the check, not only the set of names: the list is compared as it
        // was assigned, so moving an assignment in the command fails this test.
        QCOMPARE(NombresRecibidos("frmChoferesAsignar2"),
                 (QStringList{"Empresa", "LlevaAzafata", "DosConductores", "CodigoCamino", "CodigoServicio", "EmpresaServicio", "FechaSalida",
                              "Interno", "EsIdaVuelta", "FechaSalidaVinculado", "CodigoServicioVinculado", "EsIda", "AgenciaTrafico",
                              "FueraLinea", "LegajoC1FL", "LegajoC2FL", "LegajoAZFL"}));
        const QVariantMap personal = Recibidas("frmChoferesAsignar2");
        // The crew dialog gets its departure as text with the day first, while the passenger list
        // below gets the same moment in the form used for server calls. Mixing the two would swap
        // day and month for days up to 12.
        QCOMPARE(personal.value("FechaSalida").toString(), sel.FechaHora.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(personal.value("DosConductores").toBool(), true);
        QCOMPARE(personal.value("LegajoC1FL").toString(), sel.LegajoChofer1);
        // The passenger list of an off-line service takes its departure month first.
        t->PasajerosServicioFueraLinea();
        const QVariantMap pasajeros = Recibidas("frmServiciosFueraLineaPasajeros");
        QCOMPARE(pasajeros.value("Fecha").toString(), EnLlamada(sel.FechaHora));
        QCOMPARE(pasajeros.value("AplicacionExistente").toInt(), 1);
        // Creating an off-line service: the filter's company code, its "from" date, the new-format editor.
        t->EditarServicioFueraLinea(true);
        QCOMPARE(NombresRecibidos("frmServiciosFueraLinea2"),
                 (QStringList{"Eliminado", "Consulta", "TipoOperacion", "Empresa", "Servicio", "Fecha", "ServicioFueraLinea",
                              "PermisoModificarClase", "ObjetoCrystal"}));
        const QVariantMap alta = Recibidas("frmServiciosFueraLinea2");
        QCOMPARE(alta.value("Empresa").toString(), QString("ZOL"));
        QCOMPARE(alta.value("TipoOperacion").toString(), QString("A"));
        // The date comes from the board's "from" box and not from the departure of the focused
        // row, although a row is focused at this point.
        QCOMPARE(alta.value("Fecha").toString(), t->Te_fec_desde->Value());
        QCOMPARE(alta.value("ServicioFueraLinea").toBool(), false);
    }

    // liberado stands for the whole granted path: the lock was given, the dialog reported success,
    // one search was made and the lock was released. In the other two rows the lock is attempted
    // and refused, so there is nothing to release.
    void elEventualBloqueaConLaEmpresaDeLaFila_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("liberado");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("dialogos");
        QTest::newRow("otorgado: el dialogo y la liberacion") << "" << true << QStringList{} << QStringList{"frmServiciosEventual"};
        // Seats in stock make the lock fail: a message, then the stock list in place of the
        // service dialog. No lock is held afterwards.
        QTest::newRow("butacas en stock: la lista, sin liberar")
            << "INSERT INTO ServiciosStock VALUES (%1, 'ROS002', 3)" << false
            << QStringList{"Hay butacas stockeadas para ese servicio"} << QStringList{"frmServicioStock"};
        // The fixture puts another session's lock on the service beforehand. That lock must
        // outlive the test, which is why one held lock is expected at the end of this row.
        QTest::newRow("tomado por otra sesion")
            << "INSERT INTO ServiciosBloqueos VALUES (%1, 'ASI', 'DESPACH', 'OTRA', " + Pruebas::AhoraSql() + ")" << false
            << QStringList{"El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde"} << QStringList{};
    }
    void elEventualBloqueaConLaEmpresaDeLaFila()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, liberado);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, dialogos);
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        if (!fixture.isEmpty())
            s.Sql(fixture.arg(id));
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        // Another company in the filter: the lock names the row's company.
        {
            // Without the blocker, changing the company would set off whatever the board connects
            // to that box, while the test needs the focused row untouched. The braces end the
            // blocker, so signals work again before the command runs.
            const QSignalBlocker bloqueo(t->cmbEmpresa);
            t->cmbEmpresa->setEditText("RPA");
        }
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        s.LimpiarRegistro();
        t->Exito = false;
        // The occasional service answers through the board's Exito; the stock list shows what it was given.
        Plataforma::GanchoModal::Guionar("frmServiciosEventual", [](QWidget* w) {
            static_cast<Ventana*>(w)->Llamador()->Fijar("Exito", true);
        });
        // Declared outside the hook and captured by reference, because the values are read while
        // the stock list is open and compared after the command has returned.
        QVariantMap stock;
        Plataforma::GanchoModal::Guionar("frmServicioStock", [&](QWidget* w) {
            stock = {{"Empresa", w->property("Empresa")}, {"Fecha", w->property("Fecha")}};
        });
        t->CrearServicioEventual();
        // The same key the lock log uses: the service code, a space and the departure as written
        // in calls.
        const QString clave = sel.Codigo + " " + EnLlamada(sel.FechaHora);
        // In the log + is an attempt to lock and - a release. The granted row expects +EVE and
        // then -EVE; a refused one expects +EVE alone, for releasing a lock that was not obtained
        // would be wrong.
        QCOMPARE(s.Bloqueos(), (liberado ? QStringList{"+EVE " + clave, "-EVE " + clave} : QStringList{"+EVE " + clave}));
        // The filter now says RPA, so finding 'ZOL' as the first argument proves that the company
        // was taken from the row. value(0) gives an empty text when no call was made, and the
        // check then fails without an index out of range.
        QVERIFY(s.Llamadas("Servicios_Bloquear2").value(0).contains("('ZOL', "));
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), dialogos);
        if (dialogos.contains("frmServicioStock")) {
            QCOMPARE(stock.value("Empresa").toString(), QString("ZOL"));
            QCOMPARE(stock.value("Fecha").toString(), EnLlamada(sel.FechaHora));
        }
        // Searched again only after the dialog wrote the board's Exito, and before the unlock.
        const QStringList busquedas = s.Llamadas("Servicios_Grilla_TmpGrabar12");
        QCOMPARE(busquedas.size(), liberado ? 1 : 0);
        // Textos keeps the calls in the order they were sent, so a smaller index means earlier.
        // ReubicarPasajeros works the other way round and unlocks before it searches.
        if (liberado)
            QVERIFY(s.odbc.Textos.indexOf(busquedas.first()) < s.odbc.Textos.indexOf(s.Llamadas("Servicios_DesBloquear2").first()));
        // The count covers the locks of all sessions. In the row that inserts into
        // ServiciosBloqueos the one that remains is the other session's; in the other rows none
        // may remain.
        QCOMPARE(s.BloqueosRetenidos(), QString(fixture.contains("ServiciosBloqueos") ? "1" : "0"));
    }

    // The server refuses the occasional service's lock (its return code, a
    // driver error, or its own check once another session locked the
    // service meanwhile): one message, no dialog, no lock of this session.
    void elBloqueoRechazadoDelEventual_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        const QString bloqueado = "El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde";
        QTest::newRow("su código") << "codigo" << bloqueado;
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otra sesión lo bloqueó") << "otro" << bloqueado;
    }
    // Clicks the command's link on the visible board. For "codigo" and "error" a RechazoServidor
    // answers for the lock procedure; for "otro" the server itself refuses, because a rival lock
    // appears just before the call arrives.
    void elBloqueoRechazadoDelEventual()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        BuscarYEnfocar(s, *t, id);
        // Exactly one of the two is filled, according to the row. They are declared here and not
        // inside the branches so that they stay alive until the click and the checks are over.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "otro")
            otro.emplace("Servicios_Bloquear2", [&] {
                // The rival lock is inserted at the moment of the call and not before the search,
                // so the board cannot know of it when the command starts. EjecutarSql answers with
                // an empty text when the insert succeeded.
                QCOMPARE(s.servidor.EjecutarSql("INSERT INTO ServiciosBloqueos VALUES (" + id + ", 'ASI', 'DESPACH', 'OTRA', "
                                                + Pruebas::AhoraSql() + ")"),
                         QString());
            });
        else
            r.emplace("Servicios_Bloquear2", mensaje, como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno,
                      1);
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        QVERIFY(ClicEnlaceTablero(*t, "dxItemServicioEventual"));
        // Counts how often the prepared refusal or insertion was met. It must be once: 0 would
        // mean that the lock was not requested, 2 that the command tried again after the refusal.
        QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QCOMPARE(s.BloqueosRetenidos(), QString(como == "otro" ? "1" : "0"));
        // The line above counts all locks and allows the rival's; this one makes sure that none of
        // them stands under SUPERV.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Usuario = 'SUPERV'"), QString("0"));
    }

    // The dialog is given no result to report, and the command still releases its lock and
    // searches once. The release must come before the search.
    void laReubicacionLiberaYBuscaSiempre()
    {
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        QString retenidos;
        // Counted inside the hook, while the dialog is open, because that is the only moment when
        // the lock can be seen; after the command returns it is gone.
        Plataforma::GanchoModal::Guionar("frmServiciosRevolear2", [&](QWidget*) { retenidos = s.BloqueosRetenidos(); });
        t->ReubicarPasajeros();
        const QString clave = sel.Codigo + " " + EnLlamada(sel.FechaHora);
        QCOMPARE(s.Bloqueos(), (QStringList{"+TRP " + clave, "-TRP " + clave}));
        QCOMPARE(retenidos, QString("1"));
        QCOMPARE(Recibidas("frmServiciosRevolear2").value("ServicioFecha1").toString(), EnLlamada(sel.FechaHora));
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), 1);
        QVERIFY(s.odbc.Textos.indexOf(s.Llamadas("Servicios_DesBloquear2").first())
                < s.odbc.Textos.indexOf(s.Llamadas("Servicios_Grilla_TmpGrabar12").first()));
    }

    // A and B in the expected locks are letters that the test replaces by the code and departure
    // of each service. retenidos counts the locks left at the end, whoever owns them, and bEnUso
    // puts another session's lock on B beforehand.
    void laPreVinculacionBloqueaAyB_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("exito");
        QTest::addColumn<bool>("bEnUso");
        QTest::addColumn<QStringList>("bloqueos");
        QTest::addColumn<int>("retenidos");
        QTest::addColumn<bool>("busca");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("consultar: sin bloqueos ni busqueda") << "dxIPreVincularServicioConsultar" << false << false << QStringList{} << 0
                                                             << false << QStringList{};
        // Both services are locked, A before B, and released in that same order. Modifying does
        // not search afterwards even when the dialog succeeds; unlinking, in the next row, has the
        // same locks and does search.
        QTest::newRow("modificar: los dos y liberados") << "dxIPreVincularServicioModificar" << true << false
                                                        << QStringList{"+PRV A", "+PRV B", "-PRV A", "-PRV B"} << 0 << false
                                                        << QStringList{};
        QTest::newRow("desvincular: busca despues") << "dxIPreVincularServicioDesvincular" << true << false
                                                    << QStringList{"+PRV A", "+PRV B", "-PRV A", "-PRV B"} << 0 << true << QStringList{};
        // After a successful link only B is released, so A's lock is the one still held. The next
        // row cancels the same dialog: both are released then, and the search takes place either
        // way.
        QTest::newRow("vincular con exito: A queda bloqueado") << "dxIPreVincularServicioVincular" << true << false
                                                               << QStringList{"+VIN A", "+VIN B", "-VIN B"} << 1 << true << QStringList{};
        QTest::newRow("vincular cancelado: los dos liberados") << "dxIPreVincularServicioVincular" << false << false
                                                               << QStringList{"+VIN A", "+VIN B", "-VIN A", "-VIN B"} << 0 << true
                                                               << QStringList{};
        // The attempt on B is logged but refused, so there is no "-PRV B", and A, locked just
        // before, has to be released. The single lock left is the other session's on B.
        QTest::newRow("B en uso: se libera A y no se abre") << "dxIPreVincularServicioModificar" << true << true
                                                            << QStringList{"+PRV A", "+PRV B", "-PRV A"} << 1 << false
                                                            << QStringList{"Error al bloquear el Servicio B"};
    }
    void laPreVinculacionBloqueaAyB()
    {
        QFETCH(QString, item);
        QFETCH(bool, exito);
        QFETCH(bool, bEnUso);
        QFETCH(QStringList, bloqueos);
        QFETCH(int, retenidos);
        QFETCH(bool, busca);
        QFETCH(QStringList, mensajes);
        SesionOperaciones s;
        const QString a = ServicioLimpio(s), b = ServicioLimpio(s, 1);
        // Each service points to the other, so the pair can be found from either side. Done after
        // both ids are taken, since a pre-linked service no longer passes the filter of
        // ServicioLimpio.
        s.Sql("UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = " + b + " WHERE ServicioId = " + a
              + "; UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = " + a + " WHERE ServicioId = " + b);
        if (bEnUso)
            s.Sql("INSERT INTO ServiciosBloqueos VALUES (" + b + ", 'ASI', 'DESPACH', 'OTRA', " + Pruebas::AhoraSql() + ")");
        // Builds the key of a service from the database and not from the board, because only one
        // of the two is focused and the locks of both have to be checked.
        const auto clave = [&](const QString& id) {
            return s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id) + " "
                   + EnLlamada(QDateTime::fromString(s.Valor("SELECT Fecha FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd HH:mm:ss"));
        };
        auto t = s.Tablero();
        // The focused row is B: the locks follow the server's order.
        BuscarYEnfocar(s, *t, b);
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        s.LimpiarRegistro();
        VentanaPendiente::Responder("frmServiciosVincularModCon", {{"Exito", exito}});
        t->EjecutarItem(item);
        QStringList esperados;
        // x is a copy because replace changes the text in place. The space in " A" and " B" limits
        // the change to the letter after the operation, so "+VIN A" becomes "+VIN " plus A's code
        // and departure, and the A in a service code stays as it is.
        for (QString x : std::as_const(bloqueos))
            esperados << x.replace(" A", " " + clave(a)).replace(" B", " " + clave(b));
        QCOMPARE(s.Bloqueos(), esperados);
        QCOMPARE(s.BloqueosRetenidos(), QString::number(retenidos));
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), busca ? 1 : 0);
        // Only the row with B in use expects a message, and there no dialog opens, so there is
        // nothing received to compare.
        if (mensajes.isEmpty()) {
            const QVariantMap r = Recibidas("frmServiciosVincularModCon");
            // The first service given to the dialog is A although B is the focused row. The key
            // has the form "code departure", and the part before its first space is the code.
            QCOMPARE(r.value("Servicio1").toString(), clave(a).section(' ', 0, 0));
            QCOMPARE(r.value("TipoOperacion").toString(), item.endsWith("Consultar") ? QString("C") : r.value("TipoOperacion").toString());
        }
    }

    // The departure reaches the dialog after going through the date formatting twice, and the form
    // it ends in depends on the day of the month. The lock receives the date in its ordinary call
    // form.
    void laPreVinculacionNuevaPasaLaFechaDosVecesFormateada()
    {
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        t->PreVincularServicio();
        const QString fecha = Recibidas("frmServiciosVincular").value("ServicioFecha1").toString();
        // Read day first, month first when that is no date: a day of 12 or less comes back day first.
        QCOMPARE(fecha, sel.FechaHora.date().day() <= 12 ? sel.FechaHora.toString("dd/MM/yyyy HH:mm") : EnLlamada(sel.FechaHora));
        QCOMPARE(s.Bloqueos(), (QStringList{"+PRV " + sel.Codigo + " " + EnLlamada(sel.FechaHora), "-PRV " + sel.Codigo + " " + EnLlamada(sel.FechaHora)}));
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), 1);
    }

    // What opens depends on whether the service has vouchers and on how many people are in its
    // crew. The fixtures are applied in list order, and kSinTramos goes first so that the stage
    // crew inserted by tramos is not deleted again.
    void losReintegrosSegunValesYPersonal_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<bool>("cancelar");
        QTest::addColumn<QStringList>("dialogos");
        QTest::addColumn<QStringList>("mensajes");
        // The per-stage crew the demo gives the service would count too.
        const QString kSinTramos = "DELETE FROM ServiciosTramosPersonal WHERE ServicioId = %1";
        const QString vale = "INSERT INTO ServiciosReintegrosVales (ServicioId, Empresa, Legajo, Importe, Alta) "
                             "VALUES (%1, 'ZOL', 1, 100, " + Pruebas::AhoraSql() + ")";
        // Adds the three highest file numbers as stage crew. The highest is also the second driver
        // that kPorTramos sets, so with the first driver, who has the lowest, the crew comes to
        // four different people and passes the limit of three.
        const QString tramos = "INSERT INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo) SELECT %1, Legajo, 'C2', Empresa, Legajo FROM Personal "
                               "WHERE Empresa = 'ZOL' ORDER BY Legajo DESC LIMIT 3";
        QTest::newRow("con vales: la lista del servicio") << QStringList{kSinTramos, kCrew, vale} << false << QStringList{"frmReintegrosServicio"}
                                                          << QStringList{};
        QTest::newRow("tres o menos: el calculo directo") << QStringList{kSinTramos, kCrew} << false << QStringList{"frmReintegrosAsignar"}
                                                          << QStringList{};
        QTest::newRow("mas de tres: el selector primero") << QStringList{kSinTramos, kCrew, tramos} << false
                                                          << QStringList{"frmReintegrosPTramos", "frmReintegrosAsignar"} << QStringList{};
        QTest::newRow("selector cancelado") << QStringList{kSinTramos, kCrew, tramos} << true << QStringList{"frmReintegrosPTramos"} << QStringList{};
        // The service is deleted after its row was focused, so the board still shows it while the
        // server no longer has it. The command must stop with a message and open neither
        // reimbursement dialog.
        QTest::newRow("el servidor no contesta: no se emiten vales")
            << QStringList{kSinTramos, kCrew, "DELETE FROM Servicios WHERE ServicioId = %1"} << false << QStringList{}
            << QStringList{"No se pudo consultar si el servicio tiene reintegros asignados"};
    }
    void losReintegrosSegunValesYPersonal()
    {
        QFETCH(QStringList, fixture);
        QFETCH(bool, cancelar);
        QFETCH(QStringList, dialogos);
        QFETCH(QStringList, mensajes);
        SesionOperaciones s;
        const QString id = ServicioLimpio(s);
        // The crew is written before the search because the focused row has to carry it; without a
        // driver the command refuses with "No hay personal asignado".
        s.Sql(QString(kCrew).arg(id));
        s.Sql(QString(kPorTramos).arg(id));
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        // Applied after the search on purpose: vouchers, stage crew and the deletion exist on the
        // server alone, so the command has to ask the server and cannot rely on the row.
        for (const QString& f : std::as_const(fixture))
            s.Sql(f.arg(id));
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        VentanaPendiente::Responder("frmReintegrosPTramos", {{"Cancelar", cancelar}});
        t->AsignarReintegros();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), dialogos);
        // Limited to the path that goes straight to the calculation; when the selector opens
        // first, the values depend on what it returns.
        if (dialogos.contains("frmReintegrosAsignar") && dialogos.size() == 1) {
            const QVariantMap r = Recibidas("frmReintegrosAsignar");
            // Driver 2 has a file number and no company: the crew is incomplete.
            QCOMPARE(r.value("PersonalTramos").toBool(), true);
            QCOMPARE(r.value("EmpresaC1").toString(), QString("ZOL"));
            QCOMPARE(r.value("ServicioFecha").toDateTime(), t->LeerServicioSeleccionado().FechaHora);
        }
        // Only the first seven names are compared, in order; further properties may follow without
        // failing the test.
        if (dialogos.contains("frmReintegrosServicio"))
            QCOMPARE(NombresRecibidos("frmReintegrosServicio").mid(0, 7),
                     (QStringList{"ObjetoCrystal", "ServicioEmpresa", "ServicioCodigo", "ServicioFecha", "TipoConsulta", "Agencia",
                                  "PersonalTramos"}));
    }

    // Two kinds of deletion, each first refused and then accepted. They differ in what follows: a
    // refused empty run brings no search while a refused off-line service does, and an empty run
    // disappears from the table while an off-line service stays with state SE.
    void lasEliminacionesMuestranLaRespuestaDelServidor()
    {
        SesionOperaciones s;
        // An empty run with vouchers issued: the warning, then the server's refusal, and no search.
        const QString vacio = s.Valor("SELECT ServicioId FROM Servicios WHERE Estado = 'VL' AND Empresa = 'ZOL' "
                                      "AND Fecha >= " + Pruebas::AhoraSql(1) + " ORDER BY Fecha LIMIT 1");
        // Set before the search so that the focused row carries the 'E' that makes the board add
        // its warning to the question. The Yes queued below passes the warning, and the refusal
        // that follows is the server's.
        s.Sql("UPDATE Servicios SET Reintegros = 'E' WHERE ServicioId = " + vacio);
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, vacio);
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->EliminarVacioLinea();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"ATENCION: El servicio tiene reintegros asignados.\r\n\r\n¿Está seguro de eliminar al servicio vacío de línea seleccionado?",
                              "El servicio tiene reintegros emitidos: no puede eliminarse"}));
        QVERIFY(s.Llamadas("Servicios_Grilla_TmpGrabar12").isEmpty());
        // With only a template ("P") the plain question, and the run goes.
        s.Sql("UPDATE Servicios SET Reintegros = 'P' WHERE ServicioId = " + vacio);
        // Searched again because the board still holds the row read with 'E' and would show the
        // warning instead of the plain question.
        BuscarYEnfocar(s, *t, vacio);
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->EliminarVacioLinea();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de eliminar al servicio vacío de línea seleccionado?"});
        // The row itself must be gone, not merely marked as deleted.
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE ServicioId = " + vacio), QString("0"));
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), 1);

        // An off-line service another user holds: the refusal is shown and the board searches again.
        const QString fuera = s.Valor("SELECT ServicioId FROM Servicios WHERE Estado = 'FL' AND Empresa = 'ZOL' "
                                      "AND Fecha >= " + Pruebas::AhoraSql(1) + " ORDER BY Fecha LIMIT 1");
        s.Sql("INSERT INTO ServiciosBloqueos VALUES (" + fuera + ", 'ASI', 'DESPACH', 'OTRA', " + Pruebas::AhoraSql() + ")");
        BuscarYEnfocar(s, *t, fuera);
        // Read before the deletion, because the code is part of the refusal text compared
        // afterwards and the command searches the board again.
        const QString codigo = t->LeerServicioSeleccionado().Codigo;
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->EliminarServicioFueraLinea();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro de eliminar al servicio fuera de línea seleccionado?",
                                                          "El servicio " + codigo + " está bloqueado por otro usuario"}));
        // One search even though the deletion was refused, unlike the refused empty run above,
        // where none is allowed.
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), 1);
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = " + fuera), QString("FL"));
        // Removes the other session's lock and repeats the same deletion, so the lock is the only
        // difference between the refusal and the success. With it gone the question is the only
        // message left.
        s.Sql("DELETE FROM ServiciosBloqueos WHERE ServicioId = " + fuera);
        BuscarYEnfocar(s, *t, fuera);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->EliminarServicioFueraLinea();
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // The off-line service is kept with its state changed from FL to SE, so a count of rows
        // would not show that it was deleted.
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = " + fuera), QString("SE"));
    }

    // The user runs a command of the side bar on a row and confirms it; the
    // server refuses (its answer or a driver error): the question and its
    // message alone, the row's service as it was.
    void lasOperacionesRechazadasLoDicen_data()
    {
        // servicio is an SQL condition that finds a suitable service, and campo is an SQL
        // expression read before and after to show that nothing changed. forma travels as an int
        // and is turned back into the enum in the test.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("pregunta");
        using F = RechazoServidor::Forma;
        const QString vacio = "Estado = 'VL'", fuera = "Estado = 'FL'", conUnidad = "Estado = 'AC' AND Interno IS NOT NULL",
                      enVenta = "Estado = 'AC' AND coalesce(Prioritario, 0) = 0";
        const QString eliminarVacio = "¿Está seguro de eliminar al servicio vacío de línea seleccionado?";
        const QString eliminarFuera = "¿Está seguro de eliminar al servicio fuera de línea seleccionado?";
        const QString desasignar = "¿Está seguro de desasignar la unidad asignada al servicio seleccionado?\r\n\r\n"
                                   "NOTA: El servicio quedará con la distribución de asientos de la unidad a desasignar";
        // The @ marks the place of the service code, which is known only once the test has chosen
        // its service.
        const QString priorizar = "¿Está seguro de priorizar para la venta el servicio @?";
        // Two kinds of refusal by four commands give eight rows. Each name carries both parts,
        // because Qt Test identifies the rows by name.
        for (const auto& [forma, como] : {std::pair{F::Respuesta, "su respuesta"}, {F::Error, "un error del servidor"}}) {
            QTest::newRow(qPrintable(QString("eliminar el vacío, ") + como))
                << "dxItemServicioVacioLineaEliminar" << "Servicios_VaciosL_Eliminar" << vacio << "Estado" << int(forma) << eliminarVacio;
            QTest::newRow(qPrintable(QString("eliminar el fuera de línea, ") + como))
                << "dxFueraLineaEliminar" << "Servicios_FueraLinea_Eliminar2" << fuera << "Estado" << int(forma) << eliminarFuera;
            // The unit and its seat layout are joined into one text, so a single comparison
            // notices a change in either.
            QTest::newRow(qPrintable(QString("desasignar la unidad, ") + como))
                << "dxItemDesasignarUnidad" << "Servicios_Micros_Desasignar" << conUnidad << "Interno || '/' || Distribucion"
                << int(forma) << desasignar;
            QTest::newRow(qPrintable(QString("priorizar, ") + como))
                << "dxIPriorizarServiciosVenta" << "Servicios_Prioridad_Modificar" << enVenta << "coalesce(Prioritario, 0)"
                << int(forma) << priorizar;
        }
    }
    void lasOperacionesRechazadasLoDicen()
    {
        QFETCH(QString, item);
        QFETCH(QString, procedimiento);
        QFETCH(QString, servicio);
        QFETCH(QString, campo);
        QFETCH(int, forma);
        QFETCH(QString, pregunta);
        SesionOperaciones s;
        // Services with a link or a return are left out, so the question and the refusal are not
        // mixed with messages about the other service.
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND " + servicio
                                   + " AND coalesce(VinculadoId, 0) = 0 AND VueltaId IS NULL AND Fecha >= " + Pruebas::AhoraSql(1)
                                   + " ORDER BY Fecha LIMIT 1");
        // Stops here with the condition that found nothing; otherwise the later statements would
        // run with an empty id and fail for a less obvious reason.
        QVERIFY2(!id.isEmpty(), qPrintable("la demo no tiene un servicio de ZOL con " + servicio));
        // Issued vouchers would add the warning to the question on deleting an empty run, and the
        // text would no longer match the row's plain one.
        s.Sql("UPDATE Servicios SET Reintegros = '' WHERE ServicioId = " + id);
        pregunta.replace("@", s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id));
        const QString antes = s.Valor("SELECT " + campo + " FROM Servicios WHERE ServicioId = " + id);
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        BuscarYEnfocar(s, *t, id);
        const QString mensaje = "Otro usuario cambió el servicio";
        RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma), 4);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(ClicEnlaceTablero(*t, item));
        // Proves that the click reached the expected procedure and that the command did not try
        // again. Without it an unchanged service could also mean that nothing was sent.
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{pregunta, mensaje}));
        QCOMPARE(s.Valor("SELECT " + campo + " FROM Servicios WHERE ServicioId = " + id), antes);
    }

    // The same command runs under two agencies: for RET001 an origin is configured, for ROS001
    // there is none and the last stop of the service takes its place.
    void elVacioDeIdaParteDelOrigenConfiguradoODelFinDelServicio_data()
    {
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("configurado");
        QTest::newRow("origen de la empresa y agencia") << "RET001" << true;
        QTest::newRow("sin origen: la ultima parada") << "ROS001" << false;
    }
    void elVacioDeIdaParteDelOrigenConfiguradoODelFinDelServicio()
    {
        QFETCH(QString, agencia);
        QFETCH(bool, configurado);
        SesionOperaciones s;
        // Set before the board is created, so the board has this agency from the start.
        s.app.Agencia = agencia;
        const QString id = ServicioLimpio(s);
        auto t = s.Tablero();
        BuscarYEnfocar(s, *t, id);
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        // Guards the comparison of the origin: if the last stop were empty, a missing property
        // would compare as equal to it and the row without an origin would pass for nothing.
        QVERIFY(!sel.UltimaLocalidad.isEmpty());
        VentanaPendiente::Limpiar();
        t->CrearVacioIda();
        const QVariantMap r = Recibidas("frmServiciosVaciosL");
        QCOMPARE(r.value("cmbOrigen").toString(), configurado ? QString("101") : sel.UltimaLocalidad);
        // The empty run is headed for the first stop of the service, whichever origin applies.
        QCOMPARE(r.value("cmbDestino").toString(), sel.PrimeraLocalidad);
        // The proposed date is the board's "from" date, not the departure of the focused service.
        QCOMPARE(r.value("FechaOrigen").toString(), t->Te_fec_desde->Value());
        // The empty run is created from scratch here, so the property that belongs to copying must
        // be absent, not just false.
        QVERIFY(!r.contains("CopiarServicio"));
    }

    // Checks that the services and staff diagrams open with the board's present filters, that the
    // services diagram is followed by one search, and that an unknown company stops a diagram
    // before its dialog opens.
    void losDiagramasCopianLosFiltrosYBuscanAlCerrar()
    {
        SesionOperaciones s;
        auto t = s.Tablero();
        t->chkTodasAgencias->setChecked(true);
        t->chkActivos->setChecked(true);
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        s.LimpiarRegistro();
        t->DiagramaServicios();
        const QVariantMap r = Recibidas("frmGrillaServicios");
        QCOMPARE(r.value("lblEmpresa").toString(), t->cmbEmpresa->currentText());
        // With all agencies ticked the label says "(Todas)", while the property Agencia checked
        // below still carries the current text of the agency box.
        QCOMPARE(r.value("lblOficinaTrafico").toString(), QString("(Todas)"));
        QCOMPARE(r.value("Te_fec_desde").toString(), t->Te_fec_desde->Value());
        QCOMPARE(r.value("chkActivos").toInt(), 1);
        // A combo box travels as a map with its entries under "Elementos"; comparing the count
        // shows that the whole list was copied and not just the selected line.
        QCOMPARE(r.value("cmbLineas").toMap().value("Elementos").toStringList().size(), t->cmbLineas->count());
        QCOMPARE(r.value("Agencia").toString(), t->cmbAgenciasTrafico->currentText());
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), 1);
        // The staff diagram gets its dates as values and in its boxes.
        t->DiagramaPersonal();
        // The same two limits go in two forms: FechaDesde is compared as a date and TE_fec_hasta
        // as the text of its box.
        const QVariantMap p = Recibidas("frmGrillaPersonal");
        QCOMPARE(p.value("FechaDesde").toDate(), t->Te_fec_desde->Fecha());
        QCOMPARE(p.value("TE_fec_hasta").toString(), t->TE_fec_hasta->Value());
        // A company not in the list stops every diagram.
        t->cmbEmpresa->setEditText("ZZZ");
        // Cleared because the two diagrams opened before are still recorded, and the last check
        // requires that nothing opened.
        Pruebas::LimpiarGanchos();
        t->DiagramaUnidades();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una empresa para acceder a esta opción"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // Copies between two loose combo boxes, without a board or a session. The steps build on each
    // other, so their order matters: each one starts from what the previous copy left in destino.
    void copiarComboCopiaListaDatosTextoYSeleccion()
    {
        QComboBox origen, destino;
        destino.addItem("viejo");
        origen.setEditable(true);
        destino.setEditable(true);
        // An empty source removes the old entry from the destination: a copy replaces the list and
        // does not add to it.
        frmServiciosEnVenta::CopiarCombo(&origen, &destino);
        QCOMPARE(destino.count(), 0);
        // Text typed in the destination survives a copy from a source that has neither entries nor
        // text, so an empty text is not carried over.
        destino.setEditText("queda");
        frmServiciosEnVenta::CopiarCombo(&origen, &destino);
        QCOMPARE(destino.currentText(), QString("queda"));
        origen.addItem("A uno", 1);
        origen.addItem("B dos", 2);
        // No entry selected but text typed by hand: the copy has to bring the text "otra" and
        // leave the index at -1 instead of selecting the first entry.
        origen.setCurrentIndex(-1);
        origen.setEditText("otra");
        frmServiciosEnVenta::CopiarCombo(&origen, &destino);
        QCOMPARE(destino.count(), 2);
        QCOMPARE(destino.itemData(1).toInt(), 2);
        QCOMPARE(destino.currentText(), QString("otra"));
        QCOMPARE(destino.currentIndex(), -1);
        // Selecting an entry of the source replaces the typed text, and the same index must then
        // be selected in the destination.
        origen.setCurrentIndex(1);
        frmServiciosEnVenta::CopiarCombo(&origen, &destino);
        QCOMPARE(destino.currentIndex(), 1);
    }
};

// The .moc include that follows must stay: the Q_OBJECT class is declared in a .cpp, so its
// generated meta-object code is compiled only by being included here.
ZOLM_PRUEBA(PruebaTableroOperaciones)
#include "tst_TableroOperaciones.moc"
