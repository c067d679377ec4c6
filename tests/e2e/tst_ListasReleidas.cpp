// The lists that read themselves again after their own commands, driven as
// a user drives them while another user changes the list meanwhile (the row
// above the chosen one leaves): the record the user chose stays chosen
// wherever it lands, drawn selected, and the next command acts on it; when
// the command itself took it out of the list no row is chosen, and the next
// command says so instead of acting on the record now at its row.
#include <QAbstractButton>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_ListasReleidasInterno {

// The supervisor logged in, so the procedures that check the session's
// rights find them.
struct Sesion : AplicacionEnServidor {
    Sesion()
    {
        // The identity goes into app before Login4 is called, because the call takes its user and
        // agency from these same fields.
        app.Empresa = QStringLiteral("ZOL");
        app.Legajo = QStringLiteral("1001");
        app.Usuario = QStringLiteral("SUPERV");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        // The key is read from the Usuarios table and handed to Login4 exactly as stored, so the
        // test holds no copy of it and keeps working when the demo data changes it.
        const QString clave = Valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE Usuario = 'SUPERV'"));
        QVERIFY(app.ConsultarSQLMR(
            true, Llamada::ConRetorno(QStringLiteral("Login4")).Texto(app.Usuario).Texto(clave).Texto(app.Agencia).Texto(QStringLiteral("1")),
            false));
        // Reached once Login4 has succeeded: a failed QVERIFY returns from the constructor before
        // these session globals are set.
        NEEDED1::UsuarioSesion = app.Usuario;
        NEEDED1::EmpresaSesion = app.Empresa;
    }
    // Reads a value straight from the server's database, past the window and its grid, so the
    // checks compare what was really stored and not what the list happens to show.
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
};

// The list window as its caller opens it, loaded, shown and searched.
std::unique_ptr<Ventana> Abrir(const QString& clase, const QVariantMap& propiedades, const QString& buscar)
{
    // Gives null for a class the registry cannot create. The temporary from toLatin1() lives until
    // the end of the full expression, so the pointer is valid for the whole call.
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData());
    if (!v)
        return nullptr;
    // The properties are set before Design and Cargar, so that a company or a permission is
    // already in place when the window builds itself and loads its list.
    for (auto p = propiedades.cbegin(); p != propiedades.cend(); ++p)
        v->Fijar(p.key().toLatin1().constData(), p.value());
    // The || chain fixes the order: design, load, show, each step tried after the one before it
    // succeeded. On a failure the unique_ptr destroys the half-opened window and the caller's
    // QVERIFY(v) stops the test.
    if (!v->Design() || !v->Cargar() || !Usuario::Mostrar(v.get()))
        return nullptr;
    // Lists that are filled by a search name their button here ("cmdBuscar" for the guardias, for
    // example); an empty name means that no button is pressed.
    if (!buscar.isEmpty()) {
        auto* boton = v->findChild<QPushButton*>(buscar);
        if (!boton || !Usuario::Pulsar(boton))
            return nullptr;
    }
    return v;
}

// Finds a column by its header text. The callers accept the result as a column when it is above 0.
int Columna(const vaSpread* g, const QString& cabecera)
{
    // The search works on a modifiable copy, so the caller's header text cannot change.
    QString c = cabecera;
    return FuncionesVarias::GrillaBuscarColumna(g, c);
}

// The trimmed key of the record at a row, counted from 1. A row of 0 (none active) or one past the
// end gives an empty string, so the tests can ask for row 2 or for the active row after the list
// has shrunk without checking its size first.
QString Clave(const vaSpread* g, int col, int fila)
{
    return fila > 0 && fila <= g->MaxRows() ? g->GetText(col, fila).trimmed() : QString();
}

// The first column a user sees, to click a row on.
int Visible(const vaSpread* g)
{
    // The key column may be hidden, and a click needs a cell that is on the screen; so the column
    // clicked and the column the key is read from are looked up separately.
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (!g->ColHidden(c))
            return c;
    return 1;
}

// Tells whether the active cell is also drawn as selected, which the active row number alone does
// not show. The grid counts from 1 and its model from 0: active row 2, column 1 is index (1, 0).
// With active row 0 the index is invalid and the answer is false.
bool DibujadaElegida(const vaSpread* g)
{
    return g->selectionModel()->isSelected(g->model()->index(g->ActiveRow() - 1, g->ActiveCol() - 1));
}

} // namespace tst_ListasReleidasInterno
} // namespace

// Both tests use the same shift. With the keys A, B, C, D, C is chosen at row 3 and B is deleted
// just as the list is read again, which leaves C at row 2 and D at row 3. A window that remembered
// the row number would then act on D; one that remembered the record still acts on C.
class PruebaListasReleidas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so answers and scripts left by one list do
    // not reach the next.
    void init() { Pruebas::LimpiarGanchos(); }

    // A command that changes the chosen record's state (annul, activate),
    // answered Yes, then the same command again.
    void elComandoSiguienteActuaSobreElMismoRegistro_data()
    {
        // The rows below stream their values in the order of these columns, and Qt Test checks
        // each value's type against its column; the string literals become QString, while the map
        // and the bool must be given as such. A new column needs a value at the same place in all
        // the rows.
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QVariantMap>("propiedades");
        QTest::addColumn<QString>("buscar");
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("clave");       // the header of the record's key
        QTest::addColumn<QString>("lista");       // the procedure that reads the list
        QTest::addColumn<QString>("quitar");      // another user removes a record (%1, its key)
        QTest::addColumn<QString>("estado");      // the record's state (%1, its key)
        QTest::addColumn<bool>("sigue");          // the command leaves the record listed
        QTest::addColumn<QString>("sinFila");     // what the command says with no row chosen
        QTest::addColumn<QString>("preparar");    // what the demo needs first
        const QVariantMap zol{{"Empresa", "ZOL"}};
        // The SQL texts keep %1 for the key, quoted where the key is text and bare where it is a
        // number. With key 7, the removal here ends in Codigo = '7', while the one for the
        // características ends in Codigo = 7.
        QTest::newRow("tipos de tarifa") << "frmTiposTarifas" << zol << "" << "grTiposTarifas" << "cmdAnular" << "Codigo"
                                         << "Tarifarios_Tipos_Grilla"
                                         << "DELETE FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'"
                                         << "SELECT Anulado FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'"
                                         << true << "" << "";
        QTest::newRow("características") << "frmInfoCaracteristica" << QVariantMap() << "" << "grdCaracteristica" << "cmdAnular"
                                         << "Codigo" << "Servicios_Info_Caract_Grilla"
                                         << "DELETE FROM Servicios_InfoCaracteristicas WHERE Codigo = %1"
                                         << "SELECT Anulado FROM Servicios_InfoCaracteristicas WHERE Codigo = %1" << true << "" << "";
        QTest::newRow("tiempos sugeridos") << "frmControlesSalidaTiempoSugerido" << QVariantMap() << "" << "grd" << "cmdAnular"
                                           << "ID" << "Agencias_CabecerasTrafico_Grilla"
                                           << "DELETE FROM Agencias_CabecerasTrafico WHERE Id = %1"
                                           << "SELECT Anulado FROM Agencias_CabecerasTrafico WHERE Id = %1" << true << "" << "";
        // An annulled line leaves this list, hence false and the message expected from the second
        // press. The grid's header is "Codigo" but the table's column is Linea: the key is found
        // by the first and used in the SQL against the second.
        QTest::newRow("líneas") << "frmServiciosLineas" << zol << "" << "grdLineas" << "cmdAnular" << "Codigo"
                                << "Servicios_Lineas_Gri" << "DELETE FROM Lineas WHERE Empresa = 'ZOL' AND Linea = '%1'"
                                << "SELECT Anulada FROM Lineas WHERE Empresa = 'ZOL' AND Linea = '%1'" << false
                                << "No hay ninguna línea seleccionada" << "";
        QTest::newRow("movimientos del personal")
            << "frmPersonalMovimientos" << zol << "" << "grdMovimientos" << "cmdAnular" << "Codigo" << "Personal_Movimientos2_Gri"
            << "DELETE FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = '%1'"
            << "SELECT Anulado FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = '%1'" << false
            << "No hay ningún movimiento seleccionado" << "";
        QTest::newRow("organismos viales") << "frmEntidadesViales" << QVariantMap{{"PermisoAnu", true}} << "" << "grEntidades"
                                           << "cmdAnular" << "EntidadId" << "Organismos_Viales_Grilla"
                                           << "DELETE FROM OrganismosViales WHERE EntidadId = %1"
                                           << "SELECT Anulado FROM OrganismosViales WHERE EntidadId = %1" << true << ""
                                           << "DELETE FROM OrganismosVialesUnidades";
        QTest::newRow("tipos de concepto") << "frmConceptosTipos" << QVariantMap() << "" << "grd" << "cmdAnular" << "Id"
                                           << "Conceptos_Tipos_Grilla" << "DELETE FROM Conceptos_Tipos WHERE ConceptoTipoID = %1"
                                           << "SELECT Anulado FROM Conceptos_Tipos WHERE ConceptoTipoID = %1" << false
                                           << "No hay ninguna fila seleccionada" << "";
        QTest::newRow("plantillas de reintegros")
            << "frmReintegrosPlantillas" << zol << "" << "grdPlantillas" << "cmdAnular" << "Codigo" << "Personal_Reintegros_Plant_Gri"
            << "DELETE FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'"
            << "SELECT Anulada FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'" << false
            << "No hay ninguna plantilla seleccionada" << "";
        // The preparation inserts three comments, one for each n from 1 to 3, to reach the three
        // rows the test needs. Their period runs from yesterday to 30 days ahead, so it covers
        // today; %1 serves both as the start and as the creation date.
        QTest::newRow("comentarios de boletos")
            << "frmBoletoComentario" << zol << "" << "griComentarios" << "cmdBaja" << "Orden" << "Boletos_Comentarios_Grilla2"
            << "DELETE FROM BoletosComentarios WHERE Orden = %1" << "SELECT Anulado FROM BoletosComentarios WHERE Orden = %1"
            << false << "No hay ninguna fila seleccionada"
            << QStringLiteral("INSERT INTO BoletosComentarios (Empresa, Desde, Hasta, Comentario, AltaUsuario, AltaFecha) SELECT 'ZOL', "
                              "%1, %2, 'Comentario ' || n, 'SUPERV', %1 FROM (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3)")
                   .arg(Pruebas::HoySql(-1), Pruebas::HoySql(30));
        // Three copies of the first template, coded Z1, Z2 and Z3, make the list long enough. The
        // test tells them apart by PlantillaId, which the insert does not set.
        QTest::newRow("plantillas de guardias")
            << "frmPlantillasGuardias" << QVariantMap() << "" << "griPlantillas" << "cmdAnular" << "Id"
            << "Guardias_Plantillas_Grilla" << "DELETE FROM Guardias_Plantillas WHERE PlantillaId = %1"
            << "SELECT Anulado FROM Guardias_Plantillas WHERE PlantillaId = %1" << true << ""
            << "INSERT INTO Guardias_Plantillas (Empresa, AgenciaTrafico, Codigo, Descripcion, HoraDesde, HoraHasta, AltaUsuario, "
               "AltaFecha) SELECT p.Empresa, p.AgenciaTrafico, 'Z' || n.n, p.Descripcion || ' ' || n.n, p.HoraDesde, p.HoraHasta, "
               "p.AltaUsuario, p.AltaFecha FROM (SELECT * FROM Guardias_Plantillas ORDER BY PlantillaId LIMIT 1) p, "
               "(SELECT 1 AS n UNION SELECT 2 UNION SELECT 3) n";
        QTest::newRow("guardias") << "frmGuardias" << QVariantMap() << "cmdBuscar" << "griGuardias" << "cmdAnular" << "ID"
                                  << "Guardias_Grilla" << "DELETE FROM Guardias WHERE GuardiaId = %1"
                                  << "SELECT Anulado FROM Guardias WHERE GuardiaId = %1" << true << "" << "";
        // The copies are inserted with Anulado 0 whatever the copied record holds, so they start
        // out active in a list that drops the annulled ones.
        QTest::newRow("plantillas de conceptos")
            << "frmConceptosPlantillas" << QVariantMap() << "" << "grd" << "cmdAnular" << "Id" << "Conceptos_Plantillas_Grilla"
            << "DELETE FROM Conceptos_Plantillas WHERE Id = %1" << "SELECT Anulado FROM Conceptos_Plantillas WHERE Id = %1" << false
            << "No hay ninguna fila seleccionada"
            << "INSERT INTO Conceptos_Plantillas (Empresa, Descripcion, Observaciones, Anulado, AltaUsuario, AltaFecha) SELECT Empresa, "
               "Descripcion || ' ' || n, Observaciones, 0, AltaUsuario, AltaFecha FROM (SELECT * FROM Conceptos_Plantillas WHERE "
               "Empresa = 'ZOL' LIMIT 1), (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3)";
        QTest::newRow("tipos de comprobante")
            << "frmRendicionDeReintegrosComprobantesTipos" << QVariantMap{{"Empresa", "ZOL"}, {"PermisoAnu", true}} << ""
            << "grComprobantes" << "cmdAnular" << "ComprobanteId" << "Personal_Rendicion_Comprobantes_Tipos_Grilla"
            << "DELETE FROM Personal_Rendicion_Comprobantes_Tipos WHERE ComprobanteId = %1"
            << "SELECT Anulado FROM Personal_Rendicion_Comprobantes_Tipos WHERE ComprobanteId = %1" << true << ""
            << "DELETE FROM Personal_Rendicion_Comprobantes_Tipos_Organismos";
        // The state of a template is read from its data rows, not from its own table. max()
        // reduces them to one value (0, 0 and 1 give 1) and coalesce turns the absence of rows
        // into 0, so there is a value to compare in either case.
        QTest::newRow("plantillas de información")
            << "frmInfoPlantillas" << QVariantMap() << "cmdBuscar" << "grdPlantilla" << "cmdAnular" << "Codigo"
            << "Servicios_Info_Plantillas_Grilla" << "DELETE FROM Servicios_InfoPlantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'"
            << "SELECT coalesce(max(Anulado), 0) FROM Servicios_InfoPlantillasDatos WHERE Empresa = 'ZOL' AND Codigo = '%1'" << true
            << "" << "";
        // With no row chosen its Anular is disabled.
        QTest::newRow("movimientos de agencias")
            << "frmAgenciasMovimientos" << zol << "" << "Gr_MovAge" << "cmdAnular" << "Codigo" << "Agencias_Movimientos_Tipos_Gri3"
            << "DELETE FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'"
            << "SELECT Anulado FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'" << false << "" << "";
    }

    // Presses the command twice around one outside deletion. The first press must change the
    // chosen record and read the list again; the second shows which record the window now takes as
    // chosen. The result is judged by key and by the stored state, since the row numbers shift in
    // between.
    void elComandoSiguienteActuaSobreElMismoRegistro()
    {
        namespace I = tst_ListasReleidasInterno;
        QFETCH(QString, clase);
        QFETCH(QVariantMap, propiedades);
        QFETCH(QString, buscar);
        QFETCH(QString, grilla);
        QFETCH(QString, comando);
        QFETCH(QString, clave);
        QFETCH(QString, lista);
        QFETCH(QString, quitar);
        QFETCH(QString, estado);
        QFETCH(bool, sigue);
        QFETCH(QString, sinFila);
        QFETCH(QString, preparar);
        // Declared before the window, so that the window is destroyed first and the session is
        // still there while it closes.
        I::Sesion s;
        // Must run before the window opens, because the opening reads the list that these records
        // have to be in.
        if (!preparar.isEmpty())
            s.Sql(preparar);
        std::unique_ptr<Ventana> v = I::Abrir(clase, propiedades, buscar);
        QVERIFY(v);
        auto* g = v->findChild<vaSpread*>(grilla);
        auto* boton = v->findChild<QPushButton*>(comando);
        QVERIFY(g && boton);
        const int col = I::Columna(g, clave);
        // Row 2 is there to be deleted and row 3 to be chosen. The message also appears when the
        // key's header is not found, as col is then not above 0.
        QVERIFY2(col > 0 && g->MaxRows() >= 3, "the demo list needs three rows");
        // The third row is chosen; the second one leaves meanwhile.
        const QString arriba = I::Clave(g, col, 2), elegido = I::Clave(g, col, 3);
        QVERIFY(Usuario::ClicCelda(g, I::Visible(g), 3));
        // The state before the command, kept for two comparisons: the first press must change it,
        // and the second must bring it back where the record stays listed.
        const QString antes = s.Valor(estado.arg(elegido));
        QMap<QString, QString> otros;
        // Keeps the state of the remaining records by key, since their rows will move. With five
        // rows these are 1, 4 and 5: row 2 is about to be deleted and row 3 is the one the command
        // may change.
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (f != 2 && f != 3)
                otros.insert(I::Clave(g, col, f), s.Valor(estado.arg(I::Clave(g, col, f))));
        // Returns the keys whose state changed, instead of a bool, so that a failed comparison
        // prints which records were touched.
        const auto sinCambios = [&] {
            QStringList cambiados;
            for (auto o = otros.cbegin(); o != otros.cend(); ++o)
                if (s.Valor(estado.arg(o.key())) != o.value())
                    cambiados << o.key();
            return cambiados;
        };
        // Set up after the window has done its first reading, so the deletion falls on the reading
        // that follows the command. It captures s and arriba by reference; both are declared
        // earlier and so outlive it.
        AntesDeLlamada otroUsuario(lista, [&] { s.Sql(quitar.arg(arriba)); });

        // Drops the texts gathered while opening and clicking, so that those printed by a failure
        // below come from the command itself.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(boton));
        // Proves that the list was read again, and just once, and so that the deletion took place;
        // without it the checks on the rows would mean nothing. If the command was refused, the
        // texts it showed explain why.
        QVERIFY2(otroUsuario.Veces() == 1, qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY2(s.Valor(estado.arg(elegido)) != antes, qPrintable(Pruebas::TextosMostrados().join(u'|')));
        // With the keys A, B, C, D and C chosen, row 2 now holds C if the record is still listed,
        // and D if the command took it out. With just three rows it is then empty, which also
        // differs from C.
        QCOMPARE(I::Clave(g, col, 2) == elegido, sigue);
        if (sigue) {
            // The active row is checked through its key and then through the drawing, because the
            // grid could act on one record while showing another as selected.
            QCOMPARE(I::Clave(g, col, g->ActiveRow()), elegido);
            QVERIFY(I::DibujadaElegida(g));
        } else {
            // The old row number may now belong to a neighbour, so neither an active row nor a
            // selection may be left over.
            QCOMPARE(g->ActiveRow(), 0);
            QVERIFY(g->selectionModel()->selectedIndexes().isEmpty());
        }

        // Cleared again so that the message compared below belongs to the second press alone; the
        // Yes is given anew for a command that asks once more.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        if (boton->isEnabled())
            QVERIFY(Usuario::Pulsar(boton));
        // The same command undoes itself on a record that stays listed: a state that went from 0
        // to 1 is back at 0. Had the second press landed on another record, this one would still
        // be at 1.
        if (sigue)
            QCOMPARE(s.Valor(estado.arg(elegido)), antes);
        else if (boton->isEnabled())
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{sinFila});
        // Checked after both presses, and also when the button was disabled: no neighbour may have
        // changed, whatever message was shown.
        QCOMPARE(sinCambios(), QStringList());
    }

    // A command that opens the chosen record's editor, which saves: the list
    // is read again, and the next opening is of the same record.
    void elEditorSiguienteAbreElMismoRegistro_data()
    {
        // There is no column for a record that leaves the list, as in the other test: here the
        // edited record is expected to stay in all the lists.
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QVariantMap>("propiedades");
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("editor");      // the editor's class
        QTest::addColumn<QString>("propiedad");   // the editor's property naming the record
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("quitar");
        const QVariantMap zol{{"Empresa", "ZOL"}};
        // The editor's property and the grid's header can differ: here the key under "Codigo" must
        // reach the editor as CodigoCalidad.
        QTest::newRow("calidades") << "frmCalidades" << zol << "GR_MaeCal" << "B_CalMod" << "frmCalidadesABM" << "CodigoCalidad"
                                   << "Codigo" << "Calidades_Grilla2"
                                   << "DELETE FROM CalidadesServicios WHERE Empresa = 'ZOL' AND Calidad = '%1'";
        QTest::newRow("estados del personal") << "frmPersonalEstados" << QVariantMap() << "grdEstados" << "cmdModificar"
                                              << "frmPersonalEstadosABM" << "Codigo" << "Codigo" << "Personal_Estados2_Gri2"
                                              << "DELETE FROM PersonalEstados WHERE Estado = '%1'";
        QTest::newRow("grupos de agencias") << "frmAgenciasGrupos" << zol << "grdAgenciasGrupos" << "cmdModificar"
                                            << "frmAgenciasGruposABM" << "CodigoGrupo" << "Codigo" << "Agencias_Grupos_Grilla"
                                            << "DELETE FROM AgenciasGrupos WHERE Empresa = 'ZOL' AND Grupo = %1";
        QTest::newRow("rutas") << "frmRutas" << zol << "GR_MaeRut" << "cmdModificar" << "frmRutasABM" << "Ruta" << "Ruta"
                               << "Rutas_Grilla" << "DELETE FROM RutasEmpresas WHERE Empresa = 'ZOL' AND Ruta = '%1'";
        QTest::newRow("características") << "frmInfoCaracteristica" << QVariantMap() << "grdCaracteristica" << "cmdModificar"
                                         << "frmInfoCaracteristicaABM" << "Codigo" << "Codigo" << "Servicios_Info_Caract_Grilla"
                                         << "DELETE FROM Servicios_InfoCaracteristicas WHERE Codigo = %1";
        QTest::newRow("plantillas de reintegros")
            << "frmReintegrosPlantillas" << zol << "grdPlantillas" << "cmdModificar" << "frmReintegrosPlantillasABM" << "Codigo"
            << "Codigo" << "Personal_Reintegros_Plant_Gri" << "DELETE FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'";
    }

    // Opens the editor twice with one deletion in between and compares the keys it was given. No
    // data is edited: the script plays a successful save, which is enough to make the list read
    // itself again.
    void elEditorSiguienteAbreElMismoRegistro()
    {
        namespace I = tst_ListasReleidasInterno;
        QFETCH(QString, clase);
        QFETCH(QVariantMap, propiedades);
        QFETCH(QString, grilla);
        QFETCH(QString, comando);
        QFETCH(QString, editor);
        QFETCH(QString, propiedad);
        QFETCH(QString, clave);
        QFETCH(QString, lista);
        QFETCH(QString, quitar);
        I::Sesion s;
        std::unique_ptr<Ventana> v = I::Abrir(clase, propiedades, QString());
        QVERIFY(v);
        auto* g = v->findChild<vaSpread*>(grilla);
        auto* boton = v->findChild<QPushButton*>(comando);
        QVERIFY(g && boton);
        const int col = I::Columna(g, clave);
        QVERIFY2(col > 0 && g->MaxRows() >= 3, "the demo list needs three rows");
        const QString arriba = I::Clave(g, col, 2), elegido = I::Clave(g, col, 3);
        QVERIFY(Usuario::ClicCelda(g, I::Visible(g), 3));
        QStringList abiertos;
        // The editor saves: it says so to its caller.
        const auto abrir = [&] {
            // The script is set before the button is pressed, and anew for each opening, because
            // it has to be waiting when the editor comes up.
            Plataforma::GanchoModal::Guionar(editor, [&](QWidget* w) {
                // Notes the record the list handed to the editor, read from the editor's own
                // property and trimmed like the keys from the grid.
                abiertos << w->property(propiedad.toLatin1().constData()).toString().trimmed();
                w->setProperty("Exito", true);
                // The success is marked on the list window too, not just on the editor, so it
                // finds it on itself when the editor returns.
                v->Fijar("Exito", true);
            });
            return Usuario::Pulsar(boton);
        };
        // Placed between the click and the first opening: the choice is made on the whole list,
        // and the record above it goes when the list is read after the save.
        AntesDeLlamada otroUsuario(lista, [&] { s.Sql(quitar.arg(arriba)); });
        QVERIFY(abrir());
        QCOMPARE(otroUsuario.Veces(), 1);
        // The record must have moved up from row 3 to row 2; otherwise the second opening could
        // not tell a remembered record from a remembered row.
        QCOMPARE(I::Clave(g, col, 2), elegido);
        QCOMPARE(I::Clave(g, col, g->ActiveRow()), elegido);
        QVERIFY(I::DibujadaElegida(g));
        QVERIFY(abrir());
        // Compares the number of openings as well as the keys: with C chosen the list must be C,
        // C. A window that kept row 3 would give C, D.
        QCOMPARE(abiertos, QStringList({elegido, elegido}));
    }
};

ZOLM_PRUEBA(PruebaListasReleidas)

#include "tst_ListasReleidas.moc"
