// The focused service read into its record, the guard of the focused row,
// and the steps every command of the board takes.
#include "Pruebas.h"

#include <QShowEvent>

#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "services/board/ColumnasServicios.h"
#include "services/board/ComandoTablero.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/RegistroVentanas.h"

namespace {

// A grid of the board's columns with one row; each value is its field's
// name unless given.
struct GrillaSeleccion {
    GrillaDatos grilla;
    explicit GrillaSeleccion(const QMap<QString, QString>& valores)
    {
        // The columns come from the board's own design, so a field that looks for a column the
        // design lacks is caught here too.
        const QList<ColumnaGrillaDatos> columnas = ColumnasServicios::Disenio(grilla.fontMetrics());
        QStringList nombres;
        for (const ColumnaGrillaDatos& c : columnas)
            nombres << c.Campo;
        TablaTexto t(nombres);
        // A column the caller leaves out gets its own name in angle brackets, such as <Ori>, so a
        // field read from the wrong column shows which one it came from.
        for (const QString& n : std::as_const(nombres))
            t.Agregar(valores.value(n, "<" + n + ">"));
        grilla.FijarColumnas(columnas);
        grilla.FijarDatos(std::move(t));
    }
};

// A dialog of another subsystem that writes the board's Exito when it is shown.
class frmDialogoDePruebaTablero : public Ventana {
public:
    explicit frmDialogoDePruebaTablero(QWidget* padre) : Ventana(padre, "Prueba") {}
    // Static because the window registry creates the dialog and the test holds no pointer to it;
    // it keeps what the last dialog shown was given.
    static inline QVariantMap Recibidas;

protected:
    // Plays the part of a user who accepts at once: it copies the values set before opening,
    // writes Exito on the window that called it, and hides itself so that nobody has to close it.
    void showEvent(QShowEvent* e) override
    {
        Ventana::showEvent(e);
        Recibidas = {{"Empresa", Leer("Empresa")}, {"Servicio", Leer("Servicio")}};
        Llamador()->Fijar("Exito", true);
        hide();
    }
};
// The initialiser of this constant registers the dialog under its name before the tests run, which
// lets AbrirDialogo open it by that text.
const bool kDialogoRegistrado = RegistroVentanas::Registrar(
    "frmDialogoDePruebaTablero", [](QWidget* padre) -> Ventana* { return new frmDialogoDePruebaTablero(padre); });

} // namespace

// Goes from the parts to the whole: first the record read from a hand-made grid, then the row
// guard on a real board, and last ComandoTablero, which relies on both a focused row and its
// record.
class PruebaTableroSeleccion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row, so the messages shown by one do not count in the
    // next.
    void init() { Pruebas::LimpiarGanchos(); }

    void cadaCampoSaleDeSuColumna()
    {
        // Real values are given just to the fields that are parsed or compared; the rest keep
        // their marker. The null route is a valid argument and leaves both localities empty.
        GrillaSeleccion g({{"Fecha", "05/09/2026"}, {"Hora", "07:30"}, {"HD_Est", "AC"}, {"Ida", "True"},
                           {"ServicioVinculadoCodigo", "1002"}});
        const ServicioSeleccionado s = ServicioSeleccionado::Leer(g.grilla, nullptr);
        // Pairs each field with the column it must come from. Tot appears twice because Total and
        // TotalButacas both read it.
        const QList<QPair<QString, QString>> campos = {
            {s.Empresa, "HD_Empresa"}, {s.Codigo, "Codigo"}, {s.FechaLlegada, "FechaLlegada"}, {s.Origen, "Ori"},
            {s.Destino, "Des"}, {s.Calidad, "Cal"}, {s.Camino, "HD_Camino"}, {s.Ruta, "HD_Ruta"}, {s.Total, "Tot"},
            {s.Libres, "Lib"}, {s.Prioritario, "Prioritario"}, {s.VinculadoFecha, "ServicioVinculadoFecha"}, {s.Id, "ID"},
            {s.VinculadoCalidad, "ServicioVinculadoCalidad"}, {s.Clase, "Clase"}, {s.VinculacionEstado, "VinculacionEstado"},
            {s.NroOrdenSalida, "NroOrdenSalida"}, {s.Linea, "Linea"}, {s.EmpresaChofer1, "Emp Chofer1"},
            {s.LegajoChofer1, "HD_Cho1"}, {s.Chofer1, "Chofer1"}, {s.EmpresaChofer2, "Emp Chofer2"}, {s.LegajoChofer2, "HD_Cho2"},
            {s.Chofer2, "Chofer2"}, {s.EmpresaAzafata, "Emp Aza"}, {s.LegajoAzafata, "HD_Aza"}, {s.Azafata, "Azafata"},
            {s.EmpresaDistribucion, "HD_EmpresaDist"}, {s.CodigoDistribucion, "HD_CodDist"}, {s.TotalButacas, "Tot"},
            {s.EmpresaInterno, "Emp Int"}, {s.Interno, "Int"}, {s.Chasis, "HD_Chasis"}};
        for (const auto& [valor, columna] : campos)
            QCOMPARE(valor, "<" + columna + ">");
        QCOMPARE(s.Estado, QString("AC"));
        // The grid writes the day first, so 05/09/2026 is 5 September; FechaHoraLlamada turns the
        // same date round to 09/05/2026.
        QCOMPARE(s.FechaHora, QDateTime(QDate(2026, 9, 5), QTime(7, 30)));
        QCOMPARE(s.FechaHoraLlamada(), QString("09/05/2026 07:30"));
        QVERIFY(s.EsIda);
        QVERIFY(s.EsIdaVuelta);
        QVERIFY(s.PrimeraLocalidad.isEmpty() && s.UltimaLocalidad.isEmpty());
        // Reading a full set of columns must not raise any message.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void laSalidaYLasMarcas_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("ida");
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<QDateTime>("salida");
        QTest::addColumn<bool>("esIda");
        QTest::addColumn<bool>("esIdaVuelta");
        // Two departures on the same day, told apart by the hour: 22:15 comes from Fecha and Hora,
        // 06:00 from HD_FechaServicio. With day 4 and month 3, a swap would still be a valid date,
        // 3 April, and so show up as a wrong result instead of a failed parse.
        const QDateTime grilla(QDate(2026, 3, 4), QTime(22, 15)), servicio(QDate(2026, 3, 4), QTime(6, 0));
        QTest::newRow("en linea, de la fecha y la hora") << "AC" << "True" << "1002" << grilla << true << true;
        // State FL takes the departure from HD_FechaServicio; the other two states take it from
        // the grid's date and hour.
        QTest::newRow("fuera de linea, de HD_FechaServicio sin cruzar dia y mes")
            << "FL" << "False" << "" << servicio << false << false;
        // The match on "True" is exact, so "true" counts as a return, and a linked code of four
        // blanks counts as none.
        QTest::newRow("true en minusculas no es ida y una vuelta en blanco no cuenta")
            << "IN" << "true" << "    " << grilla << false << false;
    }
    void laSalidaYLasMarcas()
    {
        QFETCH(QString, estado);
        QFETCH(QString, ida);
        QFETCH(QString, vuelta);
        QFETCH(QDateTime, salida);
        QFETCH(bool, esIda);
        QFETCH(bool, esIdaVuelta);
        // Both sources of the departure are filled in for every case, so the state alone decides
        // which one is read.
        GrillaSeleccion g({{"Fecha", "04/03/2026"}, {"Hora", "22:15"}, {"HD_FechaServicio", "04/03/2026 06:00"},
                           {"HD_Est", estado}, {"Ida", ida}, {"ServicioVinculadoCodigo", vuelta}});
        vaSpread recorrido;
        recorrido.SetMaxCols(2);
        recorrido.SetMaxRows(3);
        recorrido.SetText(1, 0, "Descripcion");
        recorrido.SetText(2, 0, "Loc");
        // Rows 1 to 3 hold 101, 102 and 103; the record must take the first and the last and skip
        // the middle one.
        for (int f = 1; f <= 3; ++f)
            recorrido.SetText(2, f, QString::number(100 + f));
        const ServicioSeleccionado s = ServicioSeleccionado::Leer(g.grilla, &recorrido);
        QCOMPARE(s.FechaHora, salida);
        // The same moment in two orders: day first for the grid, month first for calls.
        QCOMPARE(s.FechaHoraGrilla(), salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(s.FechaHoraLlamada(), salida.toString("MM/dd/yyyy HH:mm"));
        QCOMPARE(s.EsIda, esIda);
        QCOMPARE(s.EsIdaVuelta, esIdaVuelta);
        QCOMPARE(s.PrimeraLocalidad, QString("101"));
        QCOMPARE(s.UltimaLocalidad, QString("103"));
    }

    void laGuardiaDeLaFilaYElLectorDeColumnas()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        // Before any search there is no row to validate, so even the lenient form of the guard
        // refuses and says why.
        QVERIFY(!t->ValidarFilaSeleccionada(false));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe realizar una búsqueda"});
        t->BuscarServicios();
        // Grouping by Ori puts a group heading at the first position, which gives the test a
        // focused row that is not a service.
        t->dxDBGrid1->Agrupar({"Ori"});
        t->dxDBGrid1->IrAFila(0, 0);
        // Drops the message of the first check, so the list compared below holds just what the
        // group row causes.
        Pruebas::LimpiarGanchos();
        QVERIFY(t->dxDBGrid1->EnfocadaEsGrupo());
        // With true the guard demands a service row and refuses the heading with a message; with
        // false it accepts the heading silently. That is why one message is expected from two
        // calls.
        QVERIFY(!t->ValidarFilaSeleccionada(true));
        QVERIFY(t->ValidarFilaSeleccionada(false));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una fila válida"});
        // A group heading has no route, so the pane is empty while it is focused.
        QCOMPARE(t->Gr_MaeCam->MaxRows(), 0);
        // The next position is the first service inside the group, which passes the strict form.
        t->dxDBGrid1->IrAFila(0, 1);
        QVERIFY(t->ValidarFilaSeleccionada(true));
        QCOMPARE(t->ValorColumnaFila("Codigo"), t->dxDBGrid1->ValorEnfocado("Codigo").value());
        QCOMPARE(t->LlevaAzafata(), t->dxDBGrid1->ValorEnfocado("HD_LlevaAzafata") == QString("1"));
        Pruebas::LimpiarGanchos();
        // An unknown column is reported once and read as an empty string, so callers get a value
        // they can use.
        QCOMPARE(t->ValorColumnaFila("NoExiste"), QString());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().startsWith("Ha ocurrido un error: "));
    }

    void unComandoSeDetieneEnElPasoQueLoRechaza_data()
    {
        // dia is the offset from today at which the service of that code is found. paso is the
        // step where the command must stop, and mensajes all it may show.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("dia");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("conDerecho");
        QTest::addColumn<int>("paso");
        QTest::addColumn<QStringList>("mensajes");
        const int derecho = int(ComandoTablero::Paso::Derecho), empresa = int(ComandoTablero::Paso::Empresa),
                  estado = int(ComandoTablero::Paso::Estado), terminado = int(ComandoTablero::Paso::Terminado);
        // The missing right is the one refusal without a message; the service and company of this
        // row would pass.
        QTest::newRow("sin el derecho, en silencio") << "1001" << 0 << "ZOL" << false << derecho << QStringList{};
        QTest::newRow("una empresa que no esta") << "1001" << 0 << "ZZZ" << true << empresa
                                                 << QStringList{"Debe seleccionar una empresa para acceder a esta opción"};
        QTest::newRow("eliminado") << "F011" << 1 << "ZOL" << true << estado
                                   << QStringList{"No se puede realizar esta operación con servicios eliminados"};
        QTest::newRow("fuera de linea, con su frase") << "F013" << 3 << "ZOL" << true << estado
                                                      << QStringList{"No se puede realizar esta operación con servicios fuera de línea"};
        // Terminado means no step refused, so this row alone expects the callback to run.
        QTest::newRow("un servicio activo llega al dialogo") << "1003" << 0 << "ZOL" << true << terminado << QStringList{};
    }
    void unComandoSeDetieneEnElPasoQueLoRechaza()
    {
        QFETCH(QString, codigo);
        QFETCH(int, dia);
        QFETCH(QString, empresa);
        QFETCH(bool, conDerecho);
        QFETCH(int, paso);
        QFETCH(QStringList, mensajes);
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, codigo, RelojSistema::Hoy().addDays(dia));
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 1);
        t->Derechos->Fijar("cmdAsignarUnidades", conDerecho);
        {
            // The company is typed with signals blocked, so nothing listening to the combo reacts
            // and the row found above stays focused. The blocker ends with this scope, before the
            // command runs.
            const QSignalBlocker b(t->cmbEmpresa);
            t->cmbEmpresa->setEditText(empresa);
        }
        // The search may have shown messages of its own; from here on the list belongs to the
        // command.
        Pruebas::LimpiarGanchos();
        bool abierto = false;
        ComandoTablero c(t.get());
        // The checks are chained in the order in which they should refuse. Each data row fails at
        // one of them, and Detenido tells which.
        c.Derecho("cmdAsignarUnidades")
            .EmpresaValida()
            .RechazarEliminado()
            .RechazarFueraDeLinea("No se puede realizar esta operación con servicios fuera de línea")
            .RechazarInactivo();
        // The callback stands in for the dialog and notes whether it got the record of the
        // searched service. It returns false, yet the last data row still expects Terminado: an
        // unsuccessful dialog is not a refused step.
        c.Ejecutar([&](const ServicioSeleccionado& sel) {
            abierto = sel.Codigo == codigo;
            return false;
        });
        QCOMPARE(int(c.Detenido()), paso);
        QCOMPARE(abierto, paso == int(ComandoTablero::Paso::Terminado));
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
    }

    void unComandoBloqueaAbreBuscaDeNuevoYDesbloquea()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy());
        // Kept to prove the new search: a successful command must leave a different value here.
        const QString antes = t->ConexionBusqueda;
        const QString id = t->dxDBGrid1->ValorEnfocado("ID").value();
        // Clears seats in sale and old locks of this service, since a seat in sale refuses the
        // lock and a leftover lock would spoil the final count.
        s.Sql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + id + "; DELETE FROM ServiciosBloqueos WHERE ServicioId = " + id);
        QString bloqueoDurante;
        ComandoTablero c(t.get());
        c.Derecho("cmdAsignarUnidades").RechazarInactivo().Bloquear(OperacionBloqueo::Asignacion);
        QVERIFY(c.Ejecutar([&](const ServicioSeleccionado& sel) {
            // Read inside the callback because the lock lasts just while the command works;
            // afterwards the row is gone. Operation and user are joined into one text, so a single
            // comparison covers both.
            bloqueoDurante = s.Valor("SELECT Operacion || ' ' || Usuario FROM ServiciosBloqueos WHERE ServicioId = " + id);
            // The first lambda hands the record's values to the dialog before it is shown.
            // ExitoDelTablero takes the outcome from the board's Exito, which the dialog sets
            // through its caller.
            return ComandoTablero::AbrirDialogo(
                t.get(), "frmDialogoDePruebaTablero",
                [&](Ventana& v) { v.Fijar("Empresa", sel.Empresa).Fijar("Servicio", sel.Codigo); },
                ComandoTablero::ExitoDelTablero);
        }));
        QCOMPARE(bloqueoDurante, QString("ASI SUPERV"));
        QCOMPARE(frmDialogoDePruebaTablero::Recibidas, (QVariantMap{{"Empresa", "ZOL"}, {"Servicio", "1003"}}));
        QVERIFY(t->Exito);
        // Success leads to a new search and to the release of the lock, checked here and in the
        // next line.
        QVERIFY(t->ConexionBusqueda != antes);
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = " + id), QString("0"));

        // A seat in sale refuses the lock: no dialog, nothing to unlock.
        s.Sql("INSERT INTO ServiciosButacasEnVenta VALUES (" + id + ", 7, " + Pruebas::AhoraSql() + ")");
        Pruebas::LimpiarGanchos();
        bool abierto = false;
        ComandoTablero otro(t.get());
        otro.Bloquear(OperacionBloqueo::Asignacion);
        // The assignment inside the return sets the flag and would also report success, so a
        // callback reached by mistake fails both this check and the next.
        QVERIFY(!otro.Ejecutar([&](const ServicioSeleccionado&) { return abierto = true; }));
        QVERIFY(!abierto);
        // The command stops at the lock itself, before the callback, and the message names the
        // seat in sale as the reason.
        QCOMPARE(int(otro.Detenido()), int(ComandoTablero::Paso::Bloqueo));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El servicio tiene alguna butaca en proceso de venta"});
    }
};
ZOLM_PRUEBA(PruebaTableroSeleccion)
#include "tst_TableroSeleccion.moc"
