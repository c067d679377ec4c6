/*
 * Lists, for one company and a range of dates, the staff with paid vouchers still to account for,
 * and opens the window that deals with the person chosen. Form_Load sets the dates and runs
 * Buscar, which asks the server for the company title and the rows, has Formatear dress the grid
 * when rows came, and shows the total. Rendir hands the active row to a modal window and then runs
 * Buscar again, so the list follows what was done there. Empresa has to be set before Form_Load,
 * because the first search already sends it.
 */
#include "frmRendicionesPendientesPersonal.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmRendicionesPendientesPersonal::frmRendicionesPendientesPersonal(QWidget* padre)
    : Ventana(padre, QStringLiteral("Personal con Rendiciones Pendientes")), m_busqueda(std::make_unique<clsGrilla>())
{
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdRendicionesPersonal = Control<vaSpread>("grdRendicionesPersonal");
    grdRendicionesPersonal->SetMaxRows(0);
    grdRendicionesPersonal->SetMaxCols(0);
    lblTotalPendienteRendicion = Control<QLabel>("lblTotalPendienteRendicion", QStringLiteral("$0.00"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdRendir = Control<QPushButton>("cmdRendir", QStringLiteral("R&endir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Empresa", F::Control(lblEmpresa).Ocupa(5)},
                                          {"Desde", fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta, cmdBuscar}}),
                               F::Fila({"Búsq&ueda:", F::Control(lblBusqueda).Estira(1)}),
                               F::Control(grdRendicionesPersonal).Estira(1),
                               F::Fila({F::Estirar(), "Total Pendiente de Rendición: ", lblTotalPendienteRendicion}),
                               F::Botones({cmdRendir}, {cmdVolver})}));
    resize(860, 520);
    m_busqueda->SetGrilla(grdRendicionesPersonal);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->Enlazar(grdRendicionesPersonal, {.Teclas = clsGrilla::Enlace::Tecla::Sigue, .Ordenar = false});
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmRendicionesPendientesPersonal::Buscar);
    connect(cmdRendir, &QPushButton::clicked, this, &frmRendicionesPendientesPersonal::Rendir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // A search: the dates pick the rows shown.
    NoSonCambios({fpFechaDesde, fpFechaHasta});
}

// Defined here, where clsGrilla is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete it.
frmRendicionesPendientesPersonal::~frmRendicionesPendientesPersonal() = default;

bool frmRendicionesPendientesPersonal::Form_Load()
{
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    // The range opens on the last thirty days: on 31 March it runs from 1 March to 31 March.
    fpFechaDesde->SetFecha(RelojSistema::Hoy().addDays(-30));
    fpFechaHasta->SetFecha(RelojSistema::Hoy());
    m_busqueda->SetColumnaBusqueda(1);
    Buscar();
    return true;
}

// Reads the answer in the order the server sends it: first the company title, then the rows of the
// grid. Swapping the two reads would put the wrong set in each place.
void frmRendicionesPendientesPersonal::Buscar()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdRendicionesPersonal;
    const Llamada diseno = Llamada(QStringLiteral("frmRendicionesPendientesPersonal_Design2"))
                               .Texto(Empresa)
                               .Texto(fpFechaDesde->Fecha().toString(QStringLiteral("dd/MM/yyyy")))
                               .Texto(fpFechaHasta->Fecha().toString(QStringLiteral("dd/MM/yyyy")));
    if (app.ConsultarSQLMR(false, diseno, false))
        lblEmpresa->setText(app.Campo(QStringLiteral("lblEmpresa")));
    if (app.HayMasResultados())
        app.CargarSQLMR(g, false, true, Sentencia::Pendiente(), false);
    // Runs through whatever results are left, so that none of this call is still waiting when the
    // next query starts.
    while (app.HayMasResultados())
        ;
    if (g->MaxRows() > 0) {
        Formatear();
        cmdRendir->setEnabled(true);
    } else {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay personal con reintegros pendientes de rendicion para esta empresa"));
        cmdRendir->setEnabled(false);
    }
    // With no rows, or no column headed "A Rendir", the sum is zero, so the label is also right
    // after an empty search.
    lblTotalPendienteRendicion->setText(GrillaVales::Pesos(GrillaVales::Suma(g, GrillaVales::Columna(g, "A Rendir"))));
    m_busqueda->SetearColumnaBusqueda();
}

// Needs at least one row, since its ranges run from row 1 to the last; Buscar calls it only then.
// The columns come from the query, so those used by number are checked against MaxCols.
void frmRendicionesPendientesPersonal::Formatear()
{
    vaSpread* g = grdRendicionesPersonal;
    const int filas = g->MaxRows();
    for (int k : {4, 5, 6})
        if (k <= g->MaxCols())
            g->SetColWidth(k, g->ColWidth(k) * 1.3);
    g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true).SetForeColor(QColor(0, 0, 0));
    for (int k = 4; k <= std::min(7, g->MaxCols()); ++k)
        g->Celdas(k, 1, k, filas).SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2);
    for (int k : {6, 7})
        if (k <= g->MaxCols())
            g->Celdas(k, 1, k, filas).SetFontBold(true);
    // Comes after the black set on the whole grid, which would otherwise paint over this red.
    if (g->MaxCols() >= 7)
        g->Celdas(7, 1, 7, filas).SetForeColor(QColor(255, 0, 0));
    g->SetOperationMode(ModoOperacion::SeleccionSimple);
    // Without a "Vencido" column this is -1, Marcada answers false for each row and nothing is
    // highlighted.
    const int vencido = GrillaVales::Columna(g, "Vencido");
    for (int f = 1; f <= filas; ++f)
        if (GrillaVales::Marcada(g, vencido, f))
            g->Celdas(1, f, g->MaxCols(), f).SetBackColor(QColor(128, 255, 255));
}

void frmRendicionesPendientesPersonal::Rendir()
{
    vaSpread* g = grdRendicionesPersonal;
    const int fila = g->ActiveRow();
    if (std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmReintegrosConsultaLegajo", this)) {
        // The company code is the first three characters of the label, so the title sent by the
        // server must begin with it.
        v->Fijar("Empresa", lblEmpresa->text().left(3))
            .Fijar("LegEmpresa", GrillaVales::Texto(g, 1, fila))
            .Fijar("Legajo", GrillaVales::Texto(g, 2, fila))
            .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrincipal()));
        if (v->Design())
            Plataforma::MostrarModal(v.get());
        // Unloaded whether or not Design let the window be shown.
        v->Descargar();
    }
    Buscar();
}

ZOLM_VENTANA(frmRendicionesPendientesPersonal)

#include "moc_frmRendicionesPendientesPersonal.cpp"
