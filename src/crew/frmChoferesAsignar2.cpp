// The crew-assignment dialog: its inputs, the design procedure, the two
// layouts, the company and head filters, the off-line crew panel and the
// stage grids with the choice of roles and stages. The candidate lists are
// in frmChoferesAsignar2_Candidatos.cpp, removal and assignment in
// frmChoferesAsignar2_Asignar.cpp.
#include "frmChoferesAsignar2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include "Personal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "platform/TeclasVb.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

namespace {
namespace frmChoferesAsignar2Interno {

// Background of lblNotaDistintaCabecera, the note about a driver whose last service ends at
// another head.
const QColor kColorOtraCabecera(255, 224, 192);
const QColor kGrisParadas(212, 212, 212);
const QString kEmpresaInvalida = QStringLiteral("Debe seleccionar una empresa válida");

// A licence mark: a card with a stripe, green when valid, red when expired.
QPixmap Registro(const QColor& color)
{
    QPixmap imagen(22, 14);
    // A new QPixmap holds undefined pixels, so without this fill the corners outside the rounded
    // card would show noise.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color.darker(150));
    p.setBrush(color);
    // The card covers x 1 to 21 and y 1 to 13 of a 22 by 14 image. The free pixel on each side
    // keeps the smoothed outline from being cut off at the edge.
    p.drawRoundedRect(QRectF(1, 1, 20, 12), 2, 2);
    p.setPen(Qt::white);
    p.drawLine(4, 5, 17, 5);
    p.drawLine(4, 9, 12, 9);
    return imagen;
}

} // namespace frmChoferesAsignar2Interno
} // namespace

// Builds the widgets for both kinds of service and connects them. What depends on EsIdaVuelta,
// EsIda and FueraLinea waits for Form_Load, which arranges the window through AcomodarDiseno and
// PrepararFueraLinea. The connected lambdas read those flags when the event arrives, not here.
frmChoferesAsignar2::frmChoferesAsignar2(QWidget* padre)
    : DialogoAsignacion(padre, QStringLiteral("Asignación de Conductores"))
{
    using namespace frmChoferesAsignar2Interno;
    // Alt+F4 is left out of the window's own handling because keyReleaseEvent turns it into
    // Cancelar.
    Opciones.AltF4 = TeclaAltF4::Nada;

    CrearCabecera(true);
    lblSerCodVinculado = Valor("lblSerCodVinculado");
    lblFecSalVinculado = Valor("lblFecSalVinculado");
    lblHorSalVinculado = Valor("lblHorSalVinculado");
    lblIntNroVinculado = Valor("lblIntNroVinculado");
    lblKmsVinculado = Valor("lblKmsVinculado");
    lblIda = Control<QLabel>("lblIda", QStringLiteral("IDA"));
    lblVuelta = Control<QLabel>("lblVuelta", QStringLiteral("VUELTA"));
    EstiloNegrita::Fijar(lblIda, true);
    EstiloNegrita::Fijar(lblVuelta, true);
    Line1 = Control<QFrame>("Line1");
    Line1->setFrameShape(QFrame::HLine);

    fraTipoAsignacion = Control<QFrame>("fraTipoAsignacion");
    fraTipoAsignacion->setFrameShape(QFrame::StyledPanel);
    CrearRoles();
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(20);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbCabeceraTrafico = Control<CuadroCombo>("cmbCabeceraTrafico");
    cmbCabeceraTrafico->setMinimumContentsLength(20);
    cmdSeleccionarCabTrafico = Control<QPushButton>("cmdSeleccionarCabTrafico");
    chkCabeceraTraficoTodas = Control<QCheckBox>("chkCabeceraTraficoTodas", QStringLiteral("Todas"));
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    auto* lblCabecera = Control<QLabel>("lblCabecera", QStringLiteral("&Cabecera de Tráfico"));

    fraPersonal = Control<QFrame>("fraPersonal");
    grdConductores = Control<vaSpread>("grdConductores");
    grdConductores->SetMaxRows(0);
    grdConductores->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblNotaDistintaCabecera =
        Control<QLabel>("lblNotaDistintaCabecera",
                        QStringLiteral("* El último servicio de este conductor lo deja en otra parada cabecera."));
    // A QLabel does not paint its Window colour unless it is told to fill its background, so the
    // palette set below would have no effect without this.
    lblNotaDistintaCabecera->setAutoFillBackground(true);
    {
        QPalette paleta = lblNotaDistintaCabecera->palette();
        paleta.setColor(QPalette::Window, kColorOtraCabecera);
        paleta.setColor(QPalette::WindowText, Qt::black);
        lblNotaDistintaCabecera->setPalette(paleta);
    }
    lblNotaDistintaCabecera->hide();

    SSFrame1 = Control<QFrame>("SSFrame1");
    lblTituloTramos = EstiloNegrita::Titulo(this, QString());
    lblTituloTramos->setObjectName(QStringLiteral("lblTituloTramos"));
    grdRecorrido = Control<vaSpread>("grdRecorrido");
    lblTituloTramosVinculado = EstiloNegrita::Titulo(this, QString());
    lblTituloTramosVinculado->setObjectName(QStringLiteral("lblTituloTramosVinculado"));
    grdRecorridoVinculado = Control<vaSpread>("grdRecorridoVinculado");
    for (vaSpread* g : {grdRecorrido, grdRecorridoVinculado}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
        // The columns of a selected block choose the role and its rows choose the stages, see
        // SeleccionarTramos.
        g->SetSelectBlockOptions(OpcionBloque::Columnas | OpcionBloque::Bloques);
        // Without tracking, Qt reports mouse moves only while a button is held, and the stop names
        // shown on hover would not follow the pointer.
        g->setMouseTracking(true);
    }

    CrearFueraLinea();
    CrearSuperposicion(false);

    cmdAsignar = Control<QPushButton>("cmdAsignar", QStringLiteral("&Asignar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdCancelar->hide();
    cmdQuitarAsignacion = Control<QPushButton>("cmdQuitarAsignacion", QStringLiteral("&Desasignar"));
    cmdEstados = Control<QPushButton>("cmdEstados", QStringLiteral("Diag. E&st."));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    // Same size as the two licence marks made by Registro, so the three pictures are
    // interchangeable in a cell.
    imgVacio = QPixmap(22, 14);
    imgVacio.fill(Qt::transparent);
    imgRegistro = Registro(QColor(46, 125, 50));
    imgRegistroVencido = Registro(QColor(198, 40, 40));

    // Layout: the header, the roles and filters, then the candidates (or an
    // overlap panel in their place) beside the stages, then the commands. The
    // header's values take their rows when the service is known (AcomodarDiseno).
    namespace F = Formulario;
    // The empty first element keeps column 0 for the "IDA" and "VUELTA" labels, so the five values
    // go in columns 1 to 5. AcomodarDiseno casts this layout to QGridLayout and relies on that
    // numbering; a change here must be made there too.
    F::Marco(Frame3D1, F::Campos({{F::Elemento(), Titulo(Frame3D1, "Servicio"), Titulo(Frame3D1, "Fecha"),
                                   Titulo(Frame3D1, "Hora"), Titulo(Frame3D1, "Interno"), Titulo(Frame3D1, "Kms"),
                                   F::Estirar()}}));
    F::Marco(fraTipoAsignacion,
             F::Fila({cmdTipoAsigC1, cmdTipoAsigC2, cmdTipoAsigAza, cmdTipoAsigPar, F::Espacio(16), lblEmpresa,
                      F::Control(cmbEmpresa).Estira(1), cmdSeleccionarEmpresa, F::Espacio(8), lblCabecera,
                      F::Control(cmbCabeceraTrafico).Estira(1), cmdSeleccionarCabTrafico, chkCabeceraTraficoTodas}));
    F::Marco(fraPersonal, F::Columna({F::Control(grdConductores).Estira(1),
                                      F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)})})
                              .Margenes(0));
    // AcomodarDiseno casts this layout to QVBoxLayout and puts the titles and stage grids back at
    // positions 1 to 4. The note must therefore stay at position 0 and the off-line panel after
    // the grids.
    F::Marco(SSFrame1, F::Columna({lblNotaDistintaCabecera, lblTituloTramos, F::Control(grdRecorrido).Estira(1),
                                   lblTituloTramosVinculado, F::Control(grdRecorridoVinculado).Estira(1),
                                   F::Control(fraFueraLinea).Estira(1)})
                           .Margenes(0));
    F::Poner(this, F::Columna({
        Frame3D1,
        fraTipoAsignacion,
        F::Fila({F::Columna({F::Control(fraPersonal).Estira(1), F::Control(fraSuperposicion).Estira(1),
                             F::Control(fraSuperposicionParejas).Estira(1)})
                     .Estira(4),
                 F::Control(SSFrame1).Estira(3)})
            .Estira(1),
        F::Botones({}, {cmdAsignar, cmdCancelar, cmdQuitarAsignacion, cmdEstados, cmdVolver}),
    }));

    connect(cmdTipoAsigC1, &QPushButton::clicked, this, [this] { BotonRol(Conductor1); });
    connect(cmdTipoAsigC2, &QPushButton::clicked, this, [this] { BotonRol(Conductor2); });
    connect(cmdTipoAsigAza, &QPushButton::clicked, this, [this] { BotonRol(Auxiliar); });
    connect(cmdTipoAsigPar, &QPushButton::clicked, this, [this] { BotonRol(Pareja); });

    ComboBusqueda* empresa = ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                                                 {.Titulo = QStringLiteral("Empresa"),
                                                  .CtrlS = ComboBusqueda::Atajo::AlPulsar,
                                                  .AlEscribir = ComboBusqueda::Validar::Codigo,
                                                  .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                                  .EnterRetieneFoco = false,
                                                  .ElegirEnSilencio = true});
    connect(empresa, &ComboBusqueda::Elegido, this, &frmChoferesAsignar2::EmpresaSeleccionada);
    // QComboBox emits activated for a choice made by the user, not for setEditText or
    // setCurrentIndex, so filling the combo from code does not reach EmpresaElegida by this route.
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, &frmChoferesAsignar2::EmpresaElegida);
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, &frmChoferesAsignar2::EmpresaPerdioFoco);
    ComboBusqueda* cabecera = ComboBusqueda::Unir(cmbCabeceraTrafico, cmdSeleccionarCabTrafico,
                                                  {.Titulo = QStringLiteral("Cabecera de Tráfico"),
                                                   .CtrlS = ComboBusqueda::Atajo::Ninguno,
                                                   .AlEscribir = ComboBusqueda::Validar::Opcional});
    connect(cabecera, &ComboBusqueda::Elegido, this, &frmChoferesAsignar2::CabeceraPerdioFoco);
    connect(cmbCabeceraTrafico, qOverload<int>(&QComboBox::activated), this, &frmChoferesAsignar2::CabeceraElegida);
    connect(cmbCabeceraTrafico, &CuadroCombo::LostFocus, this, &frmChoferesAsignar2::CabeceraPerdioFoco);
    connect(chkCabeceraTraficoTodas, &QCheckBox::clicked, this, &frmChoferesAsignar2::TodasCambiada);

    for (vaSpread* g : {grdRecorrido, grdRecorridoVinculado}) {
        // One flag per grid, shared by its press and release handlers. It is held by a shared
        // pointer because both lambdas outlive this pass of the loop.
        auto presionadaEnCabecera = std::make_shared<bool>(false);
        connect(g, &vaSpread::MouseDown, this, [this, g, presionadaEnCabecera](int boton, int, int x, int y) {
            int col = -1, fila = -1;
            g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
            *presionadaEnCabecera = fila == 0;
            if (boton != 1)
                return;
            ActivarGrilla(g);
            // In a round trip, a press in one grid takes the other out of play: its selection is
            // cleared and its read-only mode makes GrillaActiva answer false. A click on a heading
            // brings it back afterwards, because SeleccionarTramos activates it again for a whole
            // column.
            if (EsIdaVuelta && !FueraLinea) {
                vaSpread* otra = g == grdRecorrido ? grdRecorridoVinculado : grdRecorrido;
                otra->clearSelection();
                otra->SetOperationMode(ModoOperacion::SoloLectura);
            }
        });
        // The block is read on release, when a drag is complete. A press that began on the heading
        // row is skipped here since the Click handler below deals with it as a whole column.
        connect(g, &vaSpread::MouseUp, this, [this, g, presionadaEnCabecera](int boton, int, int, int) {
            if (boton == 1 && !*presionadaEnCabecera && g->MaxRows() > 0)
                SeleccionarTramos(g, g->SelBlockCol(), g->SelBlockRow(), g->SelBlockCol2(), g->SelBlockRow2(), false);
        });
        // A heading click stands for the whole column. The rows are passed as -1 and
        // SeleccionarTramos turns them into 1 and the last row of the grid.
        connect(g, &vaSpread::Click, this, [this, g](int col, int fila) {
            if (fila == 0 && col > 0 && g->MaxRows() > 0)
                SeleccionarTramos(g, col, -1, col, -1, true);
        });
        connect(g, &vaSpread::MouseMove, this, [this, g](int, int, int x, int y) {
            int col = -1, fila = -1;
            g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
            MostrarDescripcionTramo(g, col, fila);
        });
    }

    // One click on a heading chooses the column that typed text is searched in; a double click
    // sorts by it. A double click on a candidate's row assigns that person, the same as Enter or
    // cmdAsignar.
    connect(grdConductores, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            BusquedaConductores.SetColumnaBusqueda(col);
            BusquedaConductores.SetearColumnaBusqueda();
        }
    });
    connect(grdConductores, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0) {
            if (col > 0)
                BusquedaConductores.OrdenarFilasGrilla(col);
        } else if (fila > 0) {
            AsignarPersonalSeleccionado();
        }
    });
    connect(grdConductores, &vaSpread::KeyPress, this, [this](int* codigo) {
        // The key is copied before the code is set to zero, so the handler consumes it whatever
        // follows. This includes keys typed while the overlap panel is open, which neither search
        // nor assign.
        const int tecla = *codigo;
        *codigo = 0;
        if (fraSuperposicion->isVisible())
            return;
        // 13 is the carriage return: Enter assigns the selected candidate, and other keys go to
        // the search text.
        if (tecla == 13)
            AsignarPersonalSeleccionado();
        else
            BusquedaConductores.ProcesarBusqueda(tecla);
    });
    connect(grdConductores, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        grdConductores->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        MostrarToolTipCandidato(col, fila);
    });

    connect(cmdAsignar, &QPushButton::clicked, this, &frmChoferesAsignar2::AsignarPersonalSeleccionado);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmChoferesAsignar2::Cancelar);
    connect(cmdQuitarAsignacion, &QPushButton::clicked, this, &frmChoferesAsignar2::cmdQuitarAsignacion_Click);
    connect(cmdEstados, &QPushButton::clicked, this, &frmChoferesAsignar2::cmdEstados_Click);
    // Volver just hides the window; it does not go through Cancelar.
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::hide);
    NoSonCambios({this});
}

frmChoferesAsignar2::~frmChoferesAsignar2() = default;

// Runs once the caller has set the inputs. The order matters: the layout is arranged, LeerDiseno
// fills the combos and stage grids, the filters are matched against those lists, and last a role
// is selected, which marks the stages and loads the candidates for the filters in force.
bool frmChoferesAsignar2::Form_Load()
{
    AcomodarDiseno();
    // Roles start at 0, so -1 matches none of them and the list in the grid does not count as
    // loaded for the role about to be selected. The same reset precedes the other reloads forced
    // by a changed filter or a role button.
    TipoAsignacionCargada = -1;
    BusquedaConductores.SetGrilla(grdConductores);
    BusquedaConductores.SetLabelBusqueda(lblBusqueda);
    BusquedaConductores.SetColumnaBusqueda(1);
    // Stays set while the filters get their first values and is cleared before the first role is
    // selected.
    Cargando = true;

    LeerDiseno();

    {
        // The combo's signals are held back while code sets its text. The blocker lives in its own
        // braces so that they work again right after the block.
        const QSignalBlocker bloqueo(cmbEmpresa);
        cmbEmpresa->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    {
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        const QSignalBlocker todas(chkCabeceraTraficoTodas);
        // Chooses the starting head. With no heads in the list, "Todas" is ticked. Otherwise
        // AgenciaTrafico is tried, or the application's own Agencia if that is blank. A code that
        // is not in the list also ends in "Todas", so the filter does not start on a head that
        // cannot be selected.
        if (cmbCabeceraTrafico->count() == 0) {
            cmbCabeceraTrafico->setEditText(QString());
            chkCabeceraTraficoTodas->setChecked(true);
        } else {
            cmbCabeceraTrafico->setEditText(AgenciaTrafico.trimmed().isEmpty() ? Aplicacion()->Agencia
                                                                               : AgenciaTrafico.trimmed());
            if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico) ||
                cmbCabeceraTrafico->currentIndex() < 0) {
                cmbCabeceraTrafico->setEditText(QString());
                chkCabeceraTraficoTodas->setChecked(true);
            } else {
                chkCabeceraTraficoTodas->setChecked(false);
            }
        }
    }
    cmdTipoAsigAza->setEnabled(LlevaAzafata);
    if (FueraLinea) {
        PrepararFueraLinea();
        const QSignalBlocker bloqueo(cmbEmpresa);
        cmbEmpresa->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    Cargando = false;

    // Zero means that no range has been chosen. MarcarTramosSeleccionados replaces it with the
    // first and last row: with 8 stages, 0 and 0 become 1 and 8.
    FilaDesde = 0;
    FilaHasta = 0;
    SeleccionarTipoAsignacion(Conductor1, grdRecorrido);
    if (!FueraLinea)
        ActivarGrilla(grdRecorrido);
    // If the starting head leaves no candidates, the filter is widened to all heads and the list
    // is read once more, so the dialog does not open empty while other heads may have people.
    // TipoAsignacionCargada is reset because the role is the same as in the call above.
    if (grdConductores->MaxRows() == 0 && !chkCabeceraTraficoTodas->isChecked()) {
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        cmbCabeceraTrafico->setEditText(QString());
        chkCabeceraTraficoTodas->setChecked(true);
        TipoAsignacionCargada = -1;
        SeleccionarTipoAsignacion(Conductor1, grdRecorrido);
    }
    grdSuperposicionP1->SetMaxRows(0);
    grdSuperposicionP2->SetMaxRows(0);

    const QDateTime salida = Personal::FechaHoraDeTexto(FechaSalida);
    // This label is more than display: CargarTramos takes the service code from its text when it
    // reads the stages again.
    LblSerCod->setText(CodigoServicio);
    LblFecSal->setText(salida.toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(salida.toString(QStringLiteral("HH:mm")));
    LblIntNro->setText(Interno);
    // The first selection left the own service's row numbers in FilaDesde and FilaHasta, so they
    // are cleared for the linked grid. With 5 own stages and 7 linked ones, rows 6 and 7 would
    // otherwise stay unmarked. Both grids end up active, and a first assignment covers the two
    // services.
    if (EsIdaVuelta && !FueraLinea) {
        FilaDesde = 0;
        FilaHasta = 0;
        SeleccionarTipoAsignacion(Conductor1, grdRecorridoVinculado);
        ActivarGrilla(grdRecorridoVinculado);
    }
    BusquedaConductores.SetColumnaBusqueda(1);
    BusquedaConductores.SetearColumnaBusqueda();
    return true;
}

// Reads everything the dialog needs with one call that returns several result sets. They are told
// apart mainly by position: own kilometres, linked bus, linked kilometres, permissions, companies,
// heads, own stages, then the rest. Each step takes the next pending set, so leaving one unread
// would shift all that follow.
void frmChoferesAsignar2::LeerDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    const QSignalBlocker empresas(cmbEmpresa);
    const QSignalBlocker cabeceras(cmbCabeceraTrafico);
    const Llamada sql = Llamada(QStringLiteral("frmChoferesAsignar_Design5"))
                            .Texto(app.Empresa)
                            .Texto(app.Legajo)
                            .Texto(EmpresaServicio)
                            .Texto(CodigoCamino)
                            .Texto(CodigoServicio)
                            .FechaHora(Personal::FechaHoraDeTexto(FechaSalida));
    const bool parDeServicios = EsIdaVuelta && !FueraLinea;
    if (app.ConsultarSQLMR(false, sql, false))
        LblKms->setText(app.Campo(QStringLiteral("Kms")));
    // parDeServicios is tested last on purpose. The set has to be read even for a single service,
    // and if the flag came first the short circuit would skip the read and the next step would
    // receive the wrong set.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) && parDeServicios)
        lblIntNroVinculado->setText(app.Campo(QStringLiteral("InternoVinculado")));
    // The linked kilometres are written only when above zero, so a missing or zero distance does
    // not show as a figure.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) && parDeServicios &&
        app.Campo(QStringLiteral("KmsVinculado")).toDouble() > 0)
        lblKmsVinculado->setText(app.Campo(QStringLiteral("KmsVinculado")));
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        PermisoAsignarSolapado = app.Campo(QStringLiteral("PermisoAsignarSolapado"));
        PermisoAsignarDistCabeceras =
            app.Campo(QStringLiteral("PermisoAsignarDistCabeceras")).trimmed() == QLatin1String("1");
    }
    if (!app.HayMasResultados())
        return;
    app.ComboCargarSQLMR(cmbEmpresa, Sentencia::Pendiente());
    if (app.HayMasResultados())
        app.ComboCargarSQLMR(cmbCabeceraTrafico, Sentencia::Pendiente());
    if (app.HayMasResultados()) {
        app.CargarSQLMR(grdRecorrido, false, true, Sentencia::Pendiente(), true);
        // Formatting follows the load because it finds the columns by the headings the load has
        // just put in the grid.
        FormatearGrillaTramos(grdRecorrido);
    }
    // The linked service's stages, then the guard switch: the sets that follow
    // are told apart by their first column.
    bool vinculadoLeido = false;
    // In a round trip the first remaining set is taken as the linked stages, without looking at
    // its columns. Later sets are read one by one, and one whose first column is not
    // ResaltarGuardias is passed over. For a single service, every remaining set goes through that
    // test.
    while (app.HayMasResultados()) {
        if (parDeServicios && !vinculadoLeido) {
            vinculadoLeido = true;
            app.CargarSQLMR(grdRecorridoVinculado, false, true, Sentencia::Pendiente(), true);
            FormatearGrillaTramos(grdRecorridoVinculado);
            continue;
        }
        if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) &&
            app.VectorNombres().value(0).compare(QLatin1String("ResaltarGuardias"), Qt::CaseInsensitive) == 0)
            ResaltarGuardias = app.Campo(1).trimmed() == QLatin1String("1");
    }
    // Loading the list may leave an entry in the combo, so the filter is put back to "all heads"
    // here. Form_Load then picks the starting head.
    const QSignalBlocker todas(chkCabeceraTraficoTodas);
    cmbCabeceraTrafico->setEditText(QString());
    chkCabeceraTraficoTodas->setChecked(true);
}

// Arranges the window for one service or for a round trip. An off-line service counts as single
// even when EsIdaVuelta is set. The own service keeps its labels and grdRecorrido wherever they
// are placed, so the other methods tell the services apart by widget and not by position.
void frmChoferesAsignar2::AcomodarDiseno()
{
    const bool par = EsIdaVuelta && !FueraLinea;
    auto* cabecera = static_cast<QGridLayout*>(Frame3D1->layout());
    QLabel* propios[] = {LblSerCod, LblFecSal, LblHorSal, LblIntNro, LblKms};
    QLabel* vinculados[] = {lblSerCodVinculado, lblFecSalVinculado, lblHorSalVinculado, lblIntNroVinculado,
                            lblKmsVinculado};
    // The outbound service stands on the "IDA" row, the return one on "VUELTA".
    const int filaPropia = par && !EsIda ? 3 : 1;
    // The linked service takes the row that is left. If the dialog was opened on the return leg,
    // the own values stand on row 3 and the linked ones on row 1, with Line1 between them on row
    // 2.
    const int filaVinculada = filaPropia == 1 ? 3 : 1;
    cabecera->addWidget(lblIda, 1, 0);
    cabecera->addWidget(Line1, 2, 0, 1, 6);
    cabecera->addWidget(lblVuelta, 3, 0);
    for (int i = 0; i < 5; ++i) {
        cabecera->addWidget(propios[i], filaPropia, i + 1);
        cabecera->addWidget(vinculados[i], filaVinculada, i + 1);
        vinculados[i]->setVisible(par);
        // The own service is in bold only when a linked one stands beside it, to show which of the
        // two the dialog was opened for.
        EstiloNegrita::Fijar(propios[i], par);
    }
    lblIda->setVisible(par);
    lblVuelta->setVisible(par);
    Line1->setVisible(par);
    grdRecorridoVinculado->setVisible(par);
    lblTituloTramosVinculado->setVisible(par);

    // Upper grid: the outbound leg's stages.
    auto* tramos = static_cast<QVBoxLayout*>(SSFrame1->layout());
    // For a dialog opened on the return leg, the linked service is the outbound one, so its grid
    // goes on top. In the other cases grdRecorrido does.
    vaSpread* arriba = par && !EsIda ? grdRecorridoVinculado : grdRecorrido;
    vaSpread* abajo = arriba == grdRecorrido ? grdRecorridoVinculado : grdRecorrido;
    QLabel* tituloArriba = arriba == grdRecorrido ? lblTituloTramos : lblTituloTramosVinculado;
    QLabel* tituloAbajo = tituloArriba == lblTituloTramos ? lblTituloTramosVinculado : lblTituloTramos;
    // All four widgets are taken out before any is put back. That leaves the note at 0 followed by
    // the off-line panel, so positions 1 to 4 below fall between them in the intended order.
    // Inserting while some were still in place would shift the positions.
    for (QWidget* w : {static_cast<QWidget*>(tituloArriba), static_cast<QWidget*>(arriba),
                       static_cast<QWidget*>(tituloAbajo), static_cast<QWidget*>(abajo)})
        tramos->removeWidget(w);
    tramos->insertWidget(1, tituloArriba);
    tramos->insertWidget(2, arriba, 1);
    tramos->insertWidget(3, tituloAbajo);
    tramos->insertWidget(4, abajo, 1);
    if (par) {
        // The titles follow the direction of travel: if EsIda is false, the linked code is the
        // "Ida" and the own code the "Vuelta".
        const QString ida = EsIda ? CodigoServicio : CodigoServicioVinculado;
        const QString vuelta = EsIda ? CodigoServicioVinculado : CodigoServicio;
        tituloArriba->setText(QStringLiteral("Tramos Servicio de Ida (") + ida + QLatin1Char(')'));
        tituloAbajo->setText(QStringLiteral("Tramos Servicio de Vuelta (") + vuelta + QLatin1Char(')'));
        const QDateTime vinculada = Personal::FechaHoraDeTexto(FechaSalidaVinculado);
        lblSerCodVinculado->setText(CodigoServicioVinculado);
        lblFecSalVinculado->setText(vinculada.toString(QStringLiteral("dd/MM/yyyy")));
        lblHorSalVinculado->setText(vinculada.toString(QStringLiteral("HH:mm")));
    } else {
        lblTituloTramos->setText(QStringLiteral("Tramos del Servicio"));
    }
    // Twips are 1/1440 of an inch, so at 96 dpi the 9480 of a round trip give 632 pixels and the
    // minimum of 720 decides. At 144 dpi they give 948, which is used instead. The result is then
    // cut to the available screen height, or to 760 if no screen is known.
    const int alto = FuncionesVarias::TwipsAPixeles(par ? 9480 : 8805, this, Qt::Vertical);
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1200, 760);
    resize(std::min(1380, pantalla.width()), std::min(std::max(alto, par ? 720 : 660), pantalla.height()));
}

// Turns the dialog into its off-line form: the stage grids give way to the crew panel and the
// candidates come from a separate load. Hiding the grids also makes GrillaActiva false for them,
// so work on stages leaves them alone.
void frmChoferesAsignar2::PrepararFueraLinea()
{
    grdSuperposicionP1->SetMaxRows(0);
    grdSuperposicionP2->SetMaxRows(0);
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        cmbEmpresa->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    const QDateTime salida = Personal::FechaHoraDeTexto(FechaSalida);
    LblSerCod->setText(CodigoServicio);
    LblFecSal->setText(salida.toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(salida.toString(QStringLiteral("HH:mm")));
    LblIntNro->setText(Interno);
    grdRecorrido->hide();
    grdRecorridoVinculado->hide();
    lblTituloTramosVinculado->hide();
    fraFueraLinea->show();
    lblTituloTramos->setText(QStringLiteral("Personal asignado a servicio fuera de linea"));
    BusquedaConductores.SetColumnaBusqueda(1);
    CargarGrillaConductoresFueraLinea();
    MostrarPersonalFueraLinea();
}

// Refreshes the off-line crew panel. The row read from the database replaces the crew held in the
// members. If the query gives nothing, those members keep the caller's values and are shown as
// they are.
void frmChoferesAsignar2::MostrarPersonalFueraLinea()
{
    ClsAplicacion& app = *Aplicacion();
    // An off-line service without a key is a trip not stored yet: the panel
    // shows the crew the caller passed.
    if (!CodigoServicio.trimmed().isEmpty() &&
        app.ConsultarSQL(Llamada(QStringLiteral("Servicios_FueraLinea_Consulta"))
                             .Texto(Empresa)
                             .Texto(CodigoServicio)
                             .FechaHora(Personal::FechaHoraDeTexto(FechaSalida)))) {
        for (int rol : {Conductor1, Conductor2, Auxiliar}) {
            const DatosRol r = DatosDeRol(rol);
            *r.EmpresaPersona = app.Campo(r.CampoEmpresa).trimmed();
            *r.NombrePersona = app.Campo(r.CampoNombre);
            *r.LegajoPersona = app.Campo(r.CampoLegajo);
        }
        FechaHastaFL = app.Campo(QStringLiteral("FechaVueltaDestino"));
    }
    // A separate pass, so that the labels are filled both after a successful query and for a trip
    // that was not looked up.
    for (int rol : {Conductor1, Conductor2, Auxiliar}) {
        const DatosRol r = DatosDeRol(rol);
        r.Etiqueta->setText(*r.NombrePersona);
        r.EtiquetaEmpresa->setText(*r.EmpresaPersona);
    }
}

// Reloads the candidates for the company picked in the list. The validation alone is not enough:
// an entry must also be current, which keeps out a blank that an optional check may accept. An
// invalid choice is reported, then cleared, and the focus returns to the combo.
void frmChoferesAsignar2::EmpresaElegida()
{
    bool valida = false;
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        valida = FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa) && cmbEmpresa->currentIndex() >= 0;
    }
    if (valida) {
        // The role has not changed but the company has, so the loaded list is marked as out of
        // date first.
        TipoAsignacionCargada = -1;
        CargarGrillaConductores();
        return;
    }
    FuncionesVarias::MostrarMensaje(frmChoferesAsignar2Interno::kEmpresaInvalida);
    const QSignalBlocker bloqueo(cmbEmpresa);
    cmbEmpresa->setEditText(QString());
    cmbEmpresa->setFocus();
}

void frmChoferesAsignar2::EmpresaPerdioFoco()
{
    const QSignalBlocker bloqueo(cmbEmpresa);
    if (cmbEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigo(cmbEmpresa)) {
        // The candidates belong to the company that was there before, so they are removed along
        // with the invalid or blank text. A valid company leaves the list as it is.
        grdConductores->SetMaxRows(0);
        FuncionesVarias::MostrarMensaje(frmChoferesAsignar2Interno::kEmpresaInvalida);
        cmbEmpresa->setEditText(QString());
    }
}

// Acts when the search ended with no company: the list is emptied and the typed search is reset,
// so that old text is not applied to the next list.
void frmChoferesAsignar2::EmpresaSeleccionada()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        grdConductores->SetMaxRows(0);
        BusquedaConductores.SetTextoBusqueda(QString());
        BusquedaConductores.RealizarBusqueda();
    }
}

// Keeps the combo and "Todas" in step: a head that passes the check clears the tick, and one that
// fails blanks the text and sets it.
void frmChoferesAsignar2::CabeceraElegida()
{
    const QSignalBlocker bloqueo(cmbCabeceraTrafico);
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico)) {
        cmbCabeceraTrafico->setEditText(QString());
        chkCabeceraTraficoTodas->setChecked(true);
    } else {
        chkCabeceraTraficoTodas->setChecked(false);
    }
}

// Leaving the combo blank means all heads, so the tick is set without a message. A valid code
// changes nothing here.
void frmChoferesAsignar2::CabeceraPerdioFoco()
{
    const QSignalBlocker bloqueo(cmbCabeceraTrafico);
    if (cmbCabeceraTrafico->currentText().trimmed().isEmpty() ||
        !FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico)) {
        cmbCabeceraTrafico->setEditText(QString());
        chkCabeceraTraficoTodas->setChecked(true);
    }
}

void frmChoferesAsignar2::TodasCambiada(bool marcada)
{
    const QSignalBlocker bloqueo(cmbCabeceraTrafico);
    if (marcada) {
        cmbCabeceraTrafico->setEditText(QString());
        return;
    }
    // Clearing the tick needs some head to filter by, so the first one in the list is offered when
    // the text is blank.
    if (cmbCabeceraTrafico->currentText().isEmpty() && cmbCabeceraTrafico->count() > 0)
        cmbCabeceraTrafico->setCurrentIndex(0);
    if (cmbCabeceraTrafico->count() == 0 || !FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico)) {
        cmbCabeceraTrafico->setEditText(QString());
        return;
    }
    if (cmbCabeceraTrafico->isVisible())
        cmbCabeceraTrafico->setFocus();
}

void frmChoferesAsignar2::cmdEstados_Click()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(frmChoferesAsignar2Interno::kEmpresaInvalida);
        return;
    }
    // The window is created by its registered name and owned by this pointer, which destroys it
    // when the method ends. A null result means that it could not be created, and nothing is
    // shown.
    const std::unique_ptr<Ventana> estados = RegistroVentanas::Crear("frmDiagramaFrancos", this);
    if (!estados)
        return;
    estados->Fijar("EsConsulta", true).Fijar("Empresa", cmbEmpresa->currentText());
    Plataforma::MostrarModal(estados.get());
    // Runs on every return from the diagram, since no result is read from it to tell whether
    // something changed.
    CargarGrillaConductores();
}

void frmChoferesAsignar2::keyReleaseEvent(QKeyEvent* evento)
{
    // Bit 4 of the VB shift state is Alt. The event goes no further, so Alt+F4 results in Cancelar
    // and nothing else; other keys go to the base class.
    if (evento->key() == Qt::Key_F4 && (Plataforma::EstadoShiftVb(evento) & 4)) {
        Cancelar();
        return;
    }
    Ventana::keyReleaseEvent(evento);
}

// ---- stage grids

void frmChoferesAsignar2::CargarTramos(vaSpread* grilla)
{
    // The grid decides which service is read. The code comes from the header label, but the
    // departure comes from the stored text, because the header splits date and time into two
    // labels. EmpresaServicio is used for both services.
    const bool propio = grilla == grdRecorrido;
    const QString servicio = propio ? LblSerCod->text() : lblSerCodVinculado->text();
    const QString salida = propio ? FechaSalida : FechaSalidaVinculado;
    Aplicacion()->CargarSQL2(grilla,
                                    Llamada(QStringLiteral("Servicios_Tramos_Personal_Gri2"))
                                        .Texto(EmpresaServicio)
                                        .Texto(servicio)
                                        .FechaHora(Personal::FechaHoraDeTexto(salida)),
                                    false, true, false);
    FormatearGrillaTramos(grilla);
    // Must come after the formatting, which leaves the grid in Normal mode. A grid just read is
    // therefore inactive until ActivarGrilla is called on it.
    grilla->SetOperationMode(ModoOperacion::SoloLectura);
}

// Finds the columns, sets their widths and paints the crew's coverage of the stages. The Col
// fields it sets are shared by both stage grids and keep the values of the grid formatted last, so
// the two result sets need the same column order.
void frmChoferesAsignar2::FormatearGrillaTramos(vaSpread* grilla)
{
    const auto columna = [grilla](const char* nombre, int porDefecto) {
        // A heading that is not found falls back to its usual position. For the two stop names
        // below the fallback is 0, meaning there is no such column.
        QString n = QLatin1String(nombre);
        const int c = FuncionesVarias::GrillaBuscarColumna(grilla, n);
        return c > 0 ? c : porDefecto;
    };
    ColOrden = columna("Orden", 1);
    ColOrigen = columna("Origen", 2);
    ColDestino = columna("Destino", 3);
    ColConductor1 = columna("1", 4);
    ColConductor2 = columna("2", 5);
    ColAuxiliar = columna("A", 6);
    ColDatosConductor1 = columna("Datos Conductor 1", 7);
    ColDatosConductor2 = columna("Datos Conductor 2", 8);
    ColDatosAuxiliar = columna("Datos Auxiliar", 9);
    grilla->SetReDraw(false);
    const int filas = grilla->MaxRows();
    // The widths are set only if the grid reaches the last data column; an empty or shorter result
    // has no such columns to size.
    if (grilla->MaxCols() >= ColDatosAuxiliar) {
        grilla->SetColWidth(ColOrigen, 6);
        grilla->SetColWidth(ColDestino, 6);
        for (int c : {ColConductor1, ColConductor2, ColAuxiliar})
            grilla->SetColWidth(c, 3);
        for (int c : {ColDatosConductor1, ColDatosConductor2, ColDatosAuxiliar})
            grilla->SetColWidth(c, 16);
        // The stops' names serve the tool tips.
        for (const char* nombre : {"DescOrigen", "DescDestino"})
            if (const int c = columna(nombre, 0); c > 0)
                grilla->SetColWidth(c, 0);
        if (filas > 0)
            grilla->Celdas(ColOrigen, 1, ColDestino, filas)
                .SetFontBold(true)
                .SetBackColor(frmChoferesAsignar2Interno::kGrisParadas);
    }
    grilla->SetOperationMode(ModoOperacion::Normal);
    for (int col = ColConductor1; col <= ColAuxiliar && col <= grilla->MaxCols(); ++col) {
        QStringList celdas;
        for (int fila = 1; fila <= filas; ++fila)
            celdas << grilla->GetText(col, fila);
        // Both lists hold one value per stage and start at 0, while grid rows start at 1, hence
        // the fila - 1 below.
        const QList<QColor> sombras = Personal::SombrasDeTramos(celdas);
        const QList<bool> visibles = Personal::DatosVisibles(celdas);
        // The data column stands three places after its role column: 4, 5 and 6 go with 7, 8 and
        // 9. This holds only while the result keeps the two groups in the same order.
        const int datos = col + 3;
        for (int fila = 1; fila <= filas; ++fila) {
            const QColor fondo = sombras.at(fila - 1);
            // Text and background get the same colour, so the cell shows as a plain shade while
            // its value can still be read with GetText.
            grilla->Celda(col, fila).SetBackColor(fondo).SetForeColor(fondo);
            if (datos <= grilla->MaxCols()) {
                grilla->Celda(datos, fila).SetBackColor(fondo);
                // A name that is not to be shown takes the background colour and so disappears
                // without being erased. Stages with an empty role cell stay black on their shade.
                grilla->Celda(datos, fila)
                    .SetForeColor(visibles.at(fila - 1) || celdas.at(fila - 1).trimmed().isEmpty() ? QColor(Qt::black)
                                                                                                   : fondo);
            }
        }
    }
    grilla->SetReDraw(true);
    // The crew's names whole: the candidates beside them scroll anyway.
    grilla->PedirAnchoDeTextos(0.5);
}

// The operation mode doubles as the mark of an active grid: Normal takes part in assigning and
// removing, read-only does not. isVisibleTo is used because it also answers true before the dialog
// itself is on screen. The linked grid counts only in a round trip.
bool frmChoferesAsignar2::GrillaActiva(const vaSpread* grilla) const
{
    return grilla && grilla->isVisibleTo(this) && grilla->OperationMode() == ModoOperacion::Normal &&
        (grilla == grdRecorrido || (EsIdaVuelta && !FueraLinea));
}

void frmChoferesAsignar2::ActivarGrilla(vaSpread* grilla) { grilla->SetOperationMode(ModoOperacion::Normal); }

void frmChoferesAsignar2::SeleccionarTipoAsignacion(int rol, vaSpread* grilla)
{
    // Indexed by the role, so the order must follow the values of Conductor1, Conductor2, Auxiliar
    // and Pareja.
    static const char* const titulos[] = {"Asignación de Conductor 1", "Asignación de Conductor 2",
                                          "Asignación de Auxiliar", "Asignación de Pareja de Conductores"};
    TipoAsignacion = rol;
    setWindowTitle(QString::fromUtf8(titulos[rol]));
    // An off-line service has no stages to mark, so the grid argument is not used.
    if (FueraLinea) {
        CargarGrillaConductores();
        return;
    }
    MarcarTramosSeleccionados(grilla);
    CargarGrillaConductores();
}

// Gathers in one place what differs between roles: the grid column, the labels, the members and
// the names of the result fields. The column number is copied at the time of the call, so it is
// right only after FormatearGrillaTramos has run. Pareja would fall into the default and give
// driver 1; callers split it with RolesDe first.
frmChoferesAsignar2::DatosRol frmChoferesAsignar2::DatosDeRol(int rol)
{
    switch (rol) {
    case Conductor2:
        return {ColConductor2, QStringLiteral("D2"), QStringLiteral("C2"),
                lblConductor2, lblEmpresaConductor2, &EmpresaC2, &NombreC2, &LegajoC2,
                QStringLiteral("EmpresaCH2"), QStringLiteral("NombreC2"), QStringLiteral("Chofer2")};
    case Auxiliar:
        return {ColAuxiliar, QStringLiteral("DZ"), QStringLiteral("AZ"),
                lblAzafata, lblEmpresaAzafata, &EmpresaAz, &NombreAz, &LegajoAz,
                QStringLiteral("EmpresaAZ"), QStringLiteral("NombreAZ"), QStringLiteral("Azafata")};
    default:
        return {ColConductor1, QStringLiteral("D1"), QStringLiteral("C1"),
                lblConductor1, lblEmpresaConductor1, &EmpresaC1, &NombreC1, &LegajoC1,
                QStringLiteral("EmpresaCH"), QStringLiteral("NombreC1"), QStringLiteral("Chofer1")};
    }
}

QVector<int> frmChoferesAsignar2::RolesDe(int tipo)
{
    if (tipo == Pareja)
        return {Conductor1, Conductor2};
    return {tipo};
}

// The roles that the given choice does not fill: Conductor1 gives Conductor2 and Auxiliar, while
// Pareja gives Auxiliar alone.
QVector<int> frmChoferesAsignar2::OtrosRoles(int tipo)
{
    QVector<int> otros;
    for (int rol : {Conductor1, Conductor2, Auxiliar})
        if (!RolesDe(tipo).contains(rol))
            otros << rol;
    return otros;
}

void frmChoferesAsignar2::MarcarTramosSeleccionados(vaSpread* grilla)
{
    const QVector<int> roles = RolesDe(TipoAsignacion);
    // First and last role give the column span: a pair covers both driver columns, 4 to 5 in the
    // usual order, and a single role gives the same column twice. SeleccionarTramos uses these two
    // fields again for its own marking.
    ColumnaRolDesde = DatosDeRol(roles.first()).Columna;
    ColumnaRolHasta = DatosDeRol(roles.last()).Columna;
    if (FilaDesde <= 0)
        FilaDesde = 1;
    if (FilaHasta <= 0)
        FilaHasta = grilla->MaxRows();
    if (grilla->MaxRows() > 0)
        grilla->SetSelection(ColumnaRolDesde, FilaDesde, ColumnaRolHasta, FilaHasta);
}

// A role button applies to the whole service. It activates the grids and marks every stage, in a
// round trip on both legs, which undoes an earlier choice of a single leg.
void frmChoferesAsignar2::BotonRol(int rol)
{
    TipoAsignacionCargada = -1;
    FilaDesde = 1;
    FilaHasta = grdRecorrido->MaxRows();
    ActivarGrilla(grdRecorrido);
    SeleccionarTipoAsignacion(rol, grdRecorrido);
    if (EsIdaVuelta && !FueraLinea) {
        // The range is set again because the linked service can have a different number of stages.
        FilaDesde = 1;
        FilaHasta = grdRecorridoVinculado->MaxRows();
        ActivarGrilla(grdRecorridoVinculado);
        SeleccionarTipoAsignacion(rol, grdRecorridoVinculado);
    }
}

// Turns a block chosen with the mouse into a role and a range of stages. The columns give the
// role, and the marking is then moved to that role's columns. Selecting column 7, rows 2 to 4,
// gives Conductor1 and ends with column 4 marked on those rows.
void frmChoferesAsignar2::SeleccionarTramos(vaSpread* grilla, int col, int fila, int col2, int fila2,
                                            bool columnaEntera)
{
    grilla->SetReDraw(false);
    const bool marcarOtra = EsIdaVuelta && !FueraLinea && columnaEntera;
    const auto exacta = [&](int a, int b) { return col == a && col2 == b; };
    int nuevoRol = -1;
    // Only exact spans change the role: 4 to 5 or 7 to 8 mean a pair. A span such as 5 to 6 fits
    // no case, so the current role stays and the selection returns to its columns. A pair, driver
    // 2 and the auxiliary also need their button enabled.
    if (TipoAsignacion != Pareja && cmdTipoAsigPar->isEnabled() &&
        (exacta(ColConductor1, ColConductor2) || exacta(ColDatosConductor1, ColDatosConductor2)))
        nuevoRol = Pareja;
    else if (TipoAsignacion != Conductor1 &&
             (exacta(ColConductor1, ColConductor1) || exacta(ColDatosConductor1, ColDatosConductor1)))
        nuevoRol = Conductor1;
    else if (TipoAsignacion != Conductor2 && cmdTipoAsigC2->isEnabled() &&
             (exacta(ColConductor2, ColConductor2) || exacta(ColDatosConductor2, ColDatosConductor2)))
        nuevoRol = Conductor2;
    else if (TipoAsignacion != Auxiliar && cmdTipoAsigAza->isEnabled() &&
             (exacta(ColAuxiliar, ColAuxiliar) || exacta(ColDatosAuxiliar, ColDatosAuxiliar)))
        nuevoRol = Auxiliar;
    // The candidates are loaded again only if the role changes; with the same role just the
    // marking moves. The rows may still be -1 here, and MarcarTramosSeleccionados replaces them
    // with the full range.
    if (nuevoRol >= 0) {
        FilaDesde = fila;
        FilaHasta = fila2;
        SeleccionarTipoAsignacion(nuevoRol, grilla);
    }
    // A heading click arrives with -1 in both rows: in a grid of 6 stages it becomes 1 to 6.
    const int desde = fila <= 0 ? 1 : fila;
    const int hasta = fila2 <= 0 ? grilla->MaxRows() : fila2;
    grilla->SetSelection(ColumnaRolDesde, desde, ColumnaRolHasta, hasta);
    grilla->SetReDraw(true);
    // A whole column in a round trip means the whole role on both legs, so the other grid is
    // activated again and marked over its own number of rows.
    if (marcarOtra) {
        vaSpread* otra = grilla == grdRecorrido ? grdRecorridoVinculado : grdRecorrido;
        ActivarGrilla(otra);
        if (otra->MaxRows() > 0)
            otra->SetSelection(ColumnaRolDesde, 1, ColumnaRolHasta, otra->MaxRows());
    }
}

void frmChoferesAsignar2::MostrarDescripcionTramo(vaSpread* grilla, int col, int fila)
{
    QString texto;
    if (fila >= 1 && fila <= grilla->MaxRows()) {
        QString nombre;
        if (col == ColOrigen)
            nombre = QStringLiteral("DescOrigen");
        else if (col == ColDestino)
            nombre = QStringLiteral("DescDestino");
        if (!nombre.isEmpty()) {
            const int c = FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
            if (c > 0)
                texto = grilla->GetText(c, fila).trimmed();
        }
    }
    // Also set when the text is empty, so the name of the last stop does not remain over other
    // cells.
    grilla->setToolTip(texto);
}

// Looks the column up by its heading in row 0, because the lists differ between a single role and
// a pair. An unknown heading gives an empty string, as does the heading row or a row past the end.
QString frmChoferesAsignar2::DatoCandidato(const QString& columna, int fila) const
{
    if (fila < 1 || fila > grdConductores->MaxRows())
        return QString();
    for (int c = 1; c <= grdConductores->MaxCols(); ++c)
        if (grdConductores->GetText(c, 0).trimmed().compare(columna, Qt::CaseInsensitive) == 0)
            return grdConductores->GetText(c, fila);
    return QString();
}

frmChoferesAsignar2::DatosPersonal frmChoferesAsignar2::LeerPersonalGrilla(int fila) const
{
    DatosPersonal datos;
    datos.Legajo = DatoCandidato(QStringLiteral("Legajo"), fila).trimmed();
    datos.Nombre = DatoCandidato(QStringLiteral("Nombre"), fila).trimmed();
    datos.Fila = fila;
    // The pair list carries the company and the pair number in each row. For a single role the
    // company is the one in the filter. toInt gives 0 when the pair number is blank or not a
    // number.
    if (TipoAsignacion == Pareja) {
        datos.Pareja = DatoCandidato(QStringLiteral("Pareja"), fila).trimmed().toInt();
        datos.Empresa = DatoCandidato(QStringLiteral("Emp"), fila).trimmed();
    } else {
        datos.Empresa = cmbEmpresa->currentText();
    }
    return datos;
}

void frmChoferesAsignar2::cmdQuitarAsignacion_Click()
{
    if (FueraLinea) {
        QuitarAsignacionFueraLinea(true);
    } else {
        // Each leg is treated on its own: after a press in one grid only that leg loses its crew,
        // while after a role button both do.
        if (GrillaActiva(grdRecorrido))
            QuitarAsignacionTramos(grdRecorrido, true);
        if (GrillaActiva(grdRecorridoVinculado))
            QuitarAsignacionTramos(grdRecorridoVinculado, true);
    }
    cmdVolver->setFocus();
}

// Disabling a button also closes the mouse route to the pair, driver 2 and the auxiliary, because
// SeleccionarTramos checks the same buttons. The auxiliary comes back only if the service carries
// one.
void frmChoferesAsignar2::HabilitarRoles(bool habilitar)
{
    cmdTipoAsigC1->setEnabled(habilitar);
    cmdTipoAsigC2->setEnabled(habilitar);
    cmdTipoAsigPar->setEnabled(habilitar);
    cmdTipoAsigAza->setEnabled(habilitar && LlevaAzafata);
}

ZOLM_VENTANA(frmChoferesAsignar2)

#include "moc_frmChoferesAsignar2.cpp"
