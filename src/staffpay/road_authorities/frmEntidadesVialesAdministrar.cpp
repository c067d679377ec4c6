/*
 * Searches the buses by company, road authority and expiry limit, and shows them in a grid from
 * which the card window is opened. Form_Load fills the filters, Buscar sends them and formats the
 * rows, and Imprimir sends the same three values to a report. AbrirTarjetas passes either the
 * company alone or the active row's bus to the card window, then runs Buscar again through
 * GrillaRecargar. Empresa and PermisoAsignar must be set before the load, which reads both.
 */
#include "frmEntidadesVialesAdministrar.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmEntidadesVialesAdministrar::frmEntidadesVialesAdministrar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Organismos Viales - Administrar"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbOrganismos = Control<CuadroCombo>("cmbOrganismos");
    cmdSeleccionarOrganismos = Control<QPushButton>("cmdSeleccionarOrganismos");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    chkTodos = Control<QCheckBox>("chkTodos", QStringLiteral("Todos los Internos"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grInternos = Control<vaSpread>("grInternos");
    grInternos->SetMaxRows(0);
    grInternos->SetMaxCols(0);
    grInternos->setMinimumSize(900, 320);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdVincular = Control<QPushButton>("cmdVincular", QStringLiteral("Asig. a Unidad"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    mnuPopup = new QMenu(this);
    mnuAsignarAUnidad = mnuPopup->addAction(QStringLiteral("Asignar Organismo"));
    mnuAsignarAUnidad->setObjectName(QStringLiteral("mnuAsignarAUnidad"));

    // One set of options keeps the two filter combos alike; only the title and the button's hint
    // differ.
    const auto opciones = [](const QString& titulo, const QString& ayuda) {
        return ComboBusqueda::Opciones{.Titulo = titulo, .AyudaBoton = ayuda, .AlEscribir = ComboBusqueda::Validar::Opcional,
                                       .Enter = ComboBusqueda::ConEnter::BuscaTexto, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido};
    };
    ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                        opciones(QStringLiteral("Empresa"), QStringLiteral("Selección de empresas (CTRL-S sobre el combo)")));
    ComboBusqueda::Unir(cmbOrganismos, cmdSeleccionarOrganismos,
                        opciones(QStringLiteral("Organismos"), QStringLiteral("Selección de Organismos(CTRL-S sobre el combo)")));

    // Built before the layout because its Capa() is one of the pieces placed below. Form_Load and
    // Buscar also reach the type-ahead search through it.
    m_lista = std::make_unique<ListaCatalogo>(
        this, ListaCatalogo::Controles{.Grilla = grInternos, .Busqueda = lblBusqueda, .Comandos = {cmdVincular, cmdImprimir}, .Volver = cmdVolver});
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Empresa", cmbEmpresa, cmdSeleccionarEmpresa, "Vencimiento Hasta", fpFechaHasta, chkTodos},
                                          {"Organismos Viales", cmbOrganismos, cmdSeleccionarOrganismos, "", F::Estirar(), cmdBuscar}}),
                               m_lista->Capa().Estira(1)}));
    resize(1000, 560);

    connect(cmdBuscar, &QPushButton::clicked, this, &frmEntidadesVialesAdministrar::Buscar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmEntidadesVialesAdministrar::Imprimir);
    connect(cmdVincular, &QPushButton::clicked, this, [this] { AbrirTarjetas(false); });
    connect(mnuAsignarAUnidad, &QAction::triggered, this, [this] { AbrirTarjetas(true); });
    // The menu needs button value 2, at least one row and the right to assign. The coordinates
    // come relative to the grid and popup wants them on the screen, so they are mapped first.
    connect(grInternos, &vaSpread::MouseUp, this, [this](int boton, int, int x, int y) {
        if (boton == 2 && grInternos->MaxRows() > 0 && PermisoAsignar)
            mnuPopup->popup(grInternos->mapToGlobal(QPoint(x, y)));
    });
    // A search: the company, the body, the date and the mark pick the rows shown.
    NoSonCambios({cmbEmpresa, cmbOrganismos, fpFechaHasta, chkTodos});
}

// Defaulted here, where ListaCatalogo is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmEntidadesVialesAdministrar::~frmEntidadesVialesAdministrar() = default;

bool frmEntidadesVialesAdministrar::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    {
        // Keeps the combo's signals from being emitted while it is filled and its text is set;
        // they resume at the end of the block.
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), cmbEmpresa, sinCache);
        cmbEmpresa->setCurrentIndex(-1);
        cmbEmpresa->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
        grInternos->SetMaxRows(0);
        // The company given by the opener replaces the application's own, set just above, so this
        // is the text the window starts from.
        cmbEmpresa->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    {
        const QSignalBlocker bloqueo(cmbOrganismos);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Organismos_Viales_Unidades_Cb")), cmbOrganismos, sinCache);
        // No authority is chosen at the start: the first one of the list would otherwise narrow
        // the search without the user asking for it.
        cmbOrganismos->setCurrentIndex(-1);
        cmbOrganismos->setEditText(QString());
    }
    m_lista->PrepararBusqueda(1);
    // The right is applied once, at load; a later change of PermisoAsignar would not reach the
    // button or the menu entry, though AbrirTarjetas and the grid's menu look at it again.
    cmdVincular->setEnabled(PermisoAsignar);
    mnuAsignarAUnidad->setEnabled(PermisoAsignar);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    // The limit starts at tomorrow: opened on the 10th, a search takes in expiries up to the 11th
    // at 23:59.
    fpFechaHasta->SetFecha(RelojSistema::Hoy().addDays(1));
    return true;
}

// Month first and with the time, so that the whole last day counts: 5 March 2027 gives "03/05/2027
// 23:59". With chkTodos ticked the text is empty and the date is ignored. Buscar and Imprimir both
// take the limit from here, which keeps the list and the report on the same rule.
QString frmEntidadesVialesAdministrar::LimiteVencimiento() const
{
    if (chkTodos->isChecked())
        return QString();
    return fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59");
}

// Loads the grid with the codes of the two combos and the limit, then puts the search and the
// format back in order, since both depend on the columns and rows just loaded.
void frmEntidadesVialesAdministrar::Buscar()
{
    const Llamada lista = Llamada(QStringLiteral("Organismos_Viales_Administrar_Grilla"))
                              .Texto(FuncionesVarias::ComboObtenerCodigo(cmbEmpresa))
                              .Texto(FuncionesVarias::ComboObtenerCodigo(cmbOrganismos))
                              .Texto(LimiteVencimiento());
    {
        // Lives only in this block, so the wait covers the load and not the work after it.
        CursorEspera espera;
        Aplicacion()->CargarSQLMR(grInternos, false, true, lista, true);
    }
    grInternos->SetActiveCell(1, 1);
    clsGrilla& buscador = m_lista->Buscador();
    // A text typed against the previous rows must not go on acting on the new ones, so the search
    // is emptied and run again before its column is set.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    buscador.SetearColumnaBusqueda();
    Formatear();
}

void frmEntidadesVialesAdministrar::Formatear()
{
    vaSpread* g = grInternos;
    g->SetOperationMode(ModoOperacion::SeleccionSimple);
    g->SetSelectBlockOptions(0);
    const std::pair<const char*, int> anchos[] = {{"Interno", 10}, {"Dominio", 12}, {"Organismo", 35}, {"Tarjeta", 16},
                                                  {"Vencimiento", 12}, {"AltaUsuario", 8}, {"AltaFecha", 12}};
    // Each width is the larger of the fixed one and the widest text plus one: for "Dominio", with
    // 12 fixed, a widest text of 14 gives 15 and one of 8 leaves 12. A column that is not found is
    // passed over.
    for (const auto& [nombre, ancho] : anchos)
        if (const int k = GrillaVales::Columna(g, nombre); k > 0)
            g->SetColWidth(k, std::max<double>(ancho, g->MaxTextColWidth(k) + 1));
    // Width 0 hides the column without taking it out of the grid.
    if (const int k = GrillaVales::Columna(g, "UnidadId"); k > 0)
        g->SetColWidth(k, 0);
    g->SetColsFrozen(3);
    // Centres the whole span between two columns, so it counts on UnidadId coming before
    // AltaFecha. When one is missing, the order is reversed or there are no rows, nothing is
    // centred.
    const int desde = GrillaVales::Columna(g, "UnidadId"), hasta = GrillaVales::Columna(g, "AltaFecha");
    if (desde > 0 && hasta >= desde && g->MaxRows() > 0)
        g->Celdas(desde, 1, hasta, g->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
    for (const char* nombre : {"Interno", "Dominio"})
        if (const int k = GrillaVales::Columna(g, nombre); k > 0 && g->MaxRows() > 0)
            g->Celdas(k, 1, k, g->MaxRows())
                .SetBackColor(QColor(224, 255, 255))
                .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, QColor(0, 0, 0), EstiloBorde::Solido);
    g->SetReDraw(true);
}

// With directo the bus comes from the active row and the card window opens on its cards; without
// it only the company is passed and the bus is looked for there. The checks on rows, right and
// active row therefore apply to the direct way alone.
void frmEntidadesVialesAdministrar::AbrirTarjetas(bool directo)
{
    if (directo && (grInternos->MaxRows() < 1 || !PermisoAsignar))
        return;
    if (directo && grInternos->ActiveRow() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    Ventana* tarjetas = RegistroVentanas::Instancia("frmEntidadesVialesUnidades");
    if (!tarjetas)
        return;
    tarjetas->Fijar("ChasisEmpresa", FuncionesVarias::ComboObtenerCodigo(cmbEmpresa)).Fijar("AsignaDirecto", directo);
    if (directo) {
        const int fila = grInternos->ActiveRow();
        const auto dato = [this, fila](const char* nombre) { return GrillaVales::Texto(grInternos, GrillaVales::Columna(grInternos, nombre), fila); };
        // Only blanks at the end are cut. An empty Dominio travels as "***", so the card window's
        // label reads, for instance, "120 - *** (01)" and shows no gap.
        QString dominio = dato("Dominio");
        while (!dominio.isEmpty() && dominio.back().isSpace())
            dominio.chop(1);
        tarjetas->Fijar("InternoChasis", dato("Chasis"))
            .Fijar("InternoNro", dato("Interno"))
            .Fijar("InternoDominio", dominio.isEmpty() ? QStringLiteral("***") : dominio);
    }
    // The lines after this wait until the card window closes. The list is then read again whether
    // or not anything was saved, because this window is not told which it was.
    Plataforma::MostrarModal(tarjetas);
    tarjetas->Descargar();
    // Read again, the same bus chosen.
    FuncionesVarias::GrillaRecargar(grInternos, {QStringLiteral("Chasis")}, [this] { Buscar(); });
}

// The report runs its own procedure with the filters as they stand at this moment; it does not
// print the grid's rows.
void frmEntidadesVialesAdministrar::Imprimir()
{
    const QString limite = LimiteVencimiento();
    const QString organismo = cmbOrganismos->currentText().isEmpty() ? QStringLiteral("<Todos>") : cmbOrganismos->currentText();
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(nullptr);
    GrillaVales::Preparar(reporte, QStringLiteral("Organismos_Viales_Listado.rpt"));
    // The same three values in the same order as in Buscar: company, authority, limit.
    reporte->StoredProcParam[0] = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    reporte->StoredProcParam[1] = FuncionesVarias::ComboObtenerCodigo(cmbOrganismos);
    reporte->StoredProcParam[2] = limite;
    reporte->Formulas[0] = GrillaVales::Formula(QStringLiteral("fOrganismoVial"), organismo);
    // The mark goes as a formula of its own, since with chkTodos ticked the limit printed below is
    // empty.
    reporte->Formulas[1] = GrillaVales::Formula(QStringLiteral("fTodas"), chkTodos->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO"));
    reporte->Formulas[2] = GrillaVales::Formula(QStringLiteral("fVencimiento"), limite);
    reporte->Formulas[4] = GrillaVales::Formula(QStringLiteral("fUsuario"), Aplicacion()->Usuario.toLower());
    GrillaVales::Ejecutar(reporte);
}

ZOLM_VENTANA(frmEntidadesVialesAdministrar)

#include "moc_frmEntidadesVialesAdministrar.cpp"
