// The board's window, its load and design switches, the filters and the search.
#include "frmControlesSalida.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "FiltrosControlesSalida.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmControlesSalidaPorArea.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

// Builds the controls, arranges them and only then joins filters and buttons. The grid and the
// search label are made here and not through CrearBusqueda, because this window's search line also
// holds the copy button.
frmControlesSalida::frmControlesSalida(QWidget* padre) : ListaControlesSalida(padre, QStringLiteral("Controles de Salida"))
{
    namespace F = Formulario;

    fraFiltros = Control<QGroupBox>("fraFiltros");
    CrearFechas();
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("T&odas"));
    cboCabTrafico = Control<CuadroCombo>("cboCabTrafico");
    cmdSeleccionarCabeceraTrafico = Control<QPushButton>("cmdSeleccionarCabeceraTrafico");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    // The width follows a minimum of 14 characters and not the longest item, so long names cannot
    // stretch the filter row; the stretch factors in the layout share out the spare room.
    for (CuadroCombo* c : {cboEmpresa, cboCabTrafico}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(14);
    }
    F::Marco(fraFiltros, F::Fila({QStringLiteral("&Desde"), txtFechaDesde, txtHoraDesde, cmdIgual, QStringLiteral("&Hasta"),
                                  txtFechaHasta, txtHoraHasta, F::Espacio(10), QStringLiteral("&Empresa"),
                                  F::Control(cboEmpresa).Estira(1), cmdSeleccionarEmpresa, chkTodasEmpresas, F::Espacio(10),
                                  QStringLiteral("&Cabecera Tráfico"), F::Control(cboCabTrafico).Estira(1),
                                  cmdSeleccionarCabeceraTrafico, F::Espacio(10), cmdBuscar})
                             .Margenes(6, 4, 6, 4));

    fraComandos = Control<QGroupBox>("fraComandos");
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVisualizar = Control<QPushButton>("cmdVisualizar", QStringLiteral("Ver Salidas"));
    cmdVisualizar->setToolTip(QStringLiteral("Visualizador de Salidas"));
    cmdPorteria = Control<QPushButton>("cmdPorteria", QStringLiteral("Po&rtería"));
    cmdLimpieza = Control<QPushButton>("cmdLimpieza", QStringLiteral("Limpie&za"));
    cmdSuministros = Control<QPushButton>("cmdSuministros", QStringLiteral("S&uministros"));
    cmdTaller = Control<QPushButton>("cmdTaller", QStringLiteral("&Taller"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modif. Hs. Sugeridas"));
    cmdModificar->setToolTip(QStringLiteral("Asignar/Modificar Horas Sugeridas de Salida"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    F::Marco(fraComandos, F::Botones({cmdModificar, cmdTaller, cmdSuministros, cmdLimpieza, cmdPorteria, cmdVisualizar,
                                      cmdImprimir},
                                     {cmdCancelar})
                              .Margenes(6, 4, 6, 4));

    grd = Control<vaSpread>("grd");
    grd->SetColumnasClave({kColId});
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));

    F::Poner(this, F::Columna({fraComandos, fraFiltros,
                               F::Fila({QStringLiteral("Búsqueda:"), F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}),
                               F::Control(grd).Estira(1)})
                       .Margenes(6)
                       .Espaciado(4));

    // Comes after all the filter fields and the grid have been made, because their pointers are
    // copied. No column is excluded and no callbacks are given: a click or a key on this grid does
    // nothing beyond the search.
    UnirFiltros();

    connect(cmdBuscar, &QPushButton::clicked, this, &frmControlesSalida::cmdBuscar_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmControlesSalida::cmdModificar_Click);
    // The two-letter codes are the same ones that end the answer's field names, such as ConfTA and
    // UsuarioTA.
    connect(cmdTaller, &QPushButton::clicked, this, [this] { AbrirArea(QStringLiteral("TA")); });
    connect(cmdSuministros, &QPushButton::clicked, this, [this] { AbrirArea(QStringLiteral("SU")); });
    connect(cmdLimpieza, &QPushButton::clicked, this, [this] { AbrirArea(QStringLiteral("LI")); });
    connect(cmdPorteria, &QPushButton::clicked, this, [this] { AbrirArea(QStringLiteral("PO")); });
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmControlesSalida::cmdVisualizar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmControlesSalida::cmdImprimir_Click);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grd, false); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    resize(1280, 680);
    NoSonCambios({this});
}

frmControlesSalida::~frmControlesSalida() = default;

// Design has to run first: it loads the controls and reads the server's time, while the proposals
// below check the combos' items and the time window starts from DiaHoraActual.
bool frmControlesSalida::Form_Load()
{
    Design();
    ClsAplicacion* app = Aplicacion();
    // With false, a session company that is not in the list stays as text and "Todas" is left
    // alone; the head office in the same case falls back to its placeholder.
    m_filtros->ProponerEmpresa(app->Empresa, false);
    m_filtros->ProponerCabecera(app->Agencia);
    // Two hours back and eight ahead, then widened to full hours: at 10:37 the window runs from
    // 08:00 to 18:59, and at 23:10 from 21:00 to 07:59 of the next day.
    m_filtros->FijarVentana(DiaHoraActual.addSecs(-2 * 3600), DiaHoraActual.addSecs(8 * 3600));
    // Design formats the grid itself only when its answer was complete; this covers the shorter
    // answer, so the grid has its columns either way.
    if (!m_disenado)
        FormatearGrilla();
    return true;
}

// Applies the design values by position. A short answer is no failure: the values that came are
// used, the remaining buttons keep their state and the result is still true.
bool frmControlesSalida::Design()
{
    namespace C = ControlesSalidaComun;
    ClsAplicacion* app = Aplicacion();
    // The order of the names is binding: values 0 to 5 pair with the button groups below, 6 is the
    // head-office switch and 7 the server's time. A new name in the middle would shift every later
    // one.
    const QStringList v = C::LeerDisenio(*app, this,
                                         QStringLiteral("frmControlesSalida_Design"),
                                         {QStringLiteral("PermisoTaller"), QStringLiteral("PermisoSuministros"),
                                          QStringLiteral("PermisoLimpieza"), QStringLiteral("PermisoPorteria"),
                                          QStringLiteral("PermiteBusqueda"), QStringLiteral("PermiteEditarHorariosSugeridos"),
                                          QStringLiteral("EsCabeceraDeTrafico"), QStringLiteral("DiaHoraActual")});
    // One entry per permission; PermiteBusqueda governs both the search and the print button.
    QList<QList<QPushButton*>> botones{{cmdTaller}, {cmdSuministros}, {cmdLimpieza}, {cmdPorteria}, {cmdBuscar, cmdImprimir},
                                       {cmdModificar}};
    // Bounded by both lists, so three values set only the first three groups, and values 6 and 7
    // never reach a button.
    for (int i = 0; i < v.size() && i < botones.size(); ++i)
        for (QPushButton* b : botones.at(i))
            b->setEnabled(C::Encendido(v.at(i)));
    if (v.size() > 6)
        EsCabeceraDeTrafico = C::Encendido(v.at(6));
    // Leaves m_disenado unset, which tells Form_Load to do the formatting.
    if (v.size() < 8)
        return true;
    DiaHoraActual = C::LeerFechaHora(v.at(7));
    FormatearGrilla();
    m_disenado = true;
    return true;
}

// Builds 27 columns: the hidden service ID, six for the service and its unit, four for each of the
// four areas (8 to 23) and four hidden area IDs (24 to 27). CargarGrilla's field list follows this
// same order, so a column added here needs its field at the same place there.
void frmControlesSalida::FormatearGrilla()
{
    namespace C = ControlesSalidaComun;
    using A = AlineacionH;
    QList<C::Columna> columnas{{"ID", 0}, {"Empresa", 6}, {"Servicio", 6}, {"Fecha", 12}, {"Origen", 6, A::Izquierda},
                               {"Emp. U.", 6}, {"Unidad", 8, A::Derecha}};
    for (const char* area : {"Taller", "Suministros", "Limpieza", "Portería"})
        columnas << C::Columna{area, 12} << C::Columna{"Confirm.", 6} << C::Columna{"Hora Confirmación", 12}
                 << C::Columna{"Usuario", 6};
    // Width 0 hides these columns; they carry the area IDs that close the field list.
    for (int i = 0; i < 4; ++i)
        columnas << C::Columna{"", 0};
    C::Formatear(grd, columnas);
    // The "Confirm." column is the second of each area block: 9 for Taller, then every fourth
    // column up to 21.
    for (int col : {9, 13, 17, 21})
        ClsAplicacion::ConfigurarColumnaCheck(grd, col);
    // Same order as the area names above, since the index picks both the colour and the block of
    // four columns.
    const qint64 colores[] = {C::kColorTaller, C::kColorSuministros, C::kColorLimpieza, C::kColorPorteria};
    for (int i = 0; i < 4; ++i)
        grd->Celdas(kColTaller + 4 * i, -1, kColTaller + 4 * i + 3, -1).SetBackColor(C::Color(colores[i]));
    // The company and the service stay in sight while the areas scroll sideways.
    grd->SetColsFrozen(kColServicio);
}

void frmControlesSalida::cmdBuscar_Click()
{
    // Asks for a head office and applies the limit on days; nothing is searched or remembered when
    // a check fails.
    if (m_filtros->Validar(true, true))
        CargarGrilla();
}

// Without an argument it takes the filters as they stand and remembers them; with one it repeats
// that search and ignores what the user has since changed on screen.
void frmControlesSalida::CargarGrilla(const std::optional<Busqueda>& anterior)
{
    if (anterior) {
        // Refrescar passes UltimaBusqueda itself by reference, so anterior may be this very
        // object: clearing the member before this assignment would lose the search.
        UltimaBusqueda = anterior;
    } else {
        // Set only for a new search; a repeat keeps the head office of the search it repeats.
        CabeceraBuscada = cboCabTrafico->currentText();
        UltimaBusqueda = Busqueda{cboEmpresa->currentText(), cboCabTrafico->currentText(), m_filtros->Desde(),
                                  m_filtros->Hasta()};
    }
    ClsAplicacion* app = Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The parameters come from the remembered search and not from the controls, so both ways in
    // send the same call.
    const Llamada llamada = Llamada(QStringLiteral("ControlesSalida_General_Grilla"))
                                .Texto(UltimaBusqueda->empresa)
                                .Texto(UltimaBusqueda->cabecera)
                                .FechaHora(UltimaBusqueda->desde)
                                .FechaHora(UltimaBusqueda->hasta);
    // Each field lands in the column of its position: ConfTA is the ninth and fills the check
    // column 9, TallerID the 24th and stays hidden.
    Llenar(app->ConsultarSQLMR(true, llamada, false),
           {"ServicioID", "ServEmpresa", "ServCodigo", "ServFecha", "ServOrigen", "IntEmpresa", "IntNro",
            "Taller", "ConfTA", "FechaConfTA", "UsuarioTA",
            "Suministros", "ConfSU", "FechaConfSU", "UsuarioSU",
            "Limpieza", "ConfLI", "FechaConfLI", "UsuarioLI",
            "Porteria", "ConfPO", "FechaConfPO", "UsuarioPO",
            "TallerID", "SuministrosID", "LimpiezaID", "PorteriaID"});
    // Widths and locks depend on the rows just written, so both are redone after each load, while
    // Llenar still has the drawing off.
    ControlesSalidaComun::AjustarColumnas(grd);
    ControlesSalidaComun::Bloquear(grd);
    grd->SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

void frmControlesSalida::Refrescar()
{
    // Before the first search there is nothing to repeat, so the call does nothing.
    if (UltimaBusqueda)
        grd->Recargar([this] { CargarGrilla(UltimaBusqueda); });
}

void frmControlesSalida::closeEvent(QCloseEvent* evento)
{
    // The area list is unloaded along with the board if one is open, and before the board's own
    // closing goes on.
    if (auto* lista = Ventana::InstanciaViva("frmControlesSalidaPorArea"))
        lista->Descargar();
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmControlesSalida)

#include "moc_frmControlesSalida.cpp"
