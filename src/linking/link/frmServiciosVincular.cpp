/*
 * Joins two services into a pre-link, sharing out the seats of a coach between them. Service 1
 * loads when the window opens; service 2 comes from a picker and is held under a server lock until
 * the window lets it go. The seat plans themselves carry the state: a seat's background says
 * whether it is free, picked, left to the other service or in conflict, and later steps read those
 * colours back. While a conflict remains, passengers can be moved but seats cannot be picked; once
 * none is left, free seats are picked by hand. Accepting validates, stores pending passenger
 * moves, then stores the pre-link built from the colours.
 */
#include "frmServiciosVincular.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "linking/prelink/FechasVinculo.h"
#include "platform/Arrastre.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsButaca.h"
#include "ui/clsDistribucion.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"

namespace {
namespace frmServiciosVincularInterno {

// Sent both when service 2 is locked and when it is released, so the two calls carry the same
// operation.
const QString kOperacion = QStringLiteral("PRV");
const QString kSinPermiso = QStringLiteral("No posee permisos para Reubicar Pasajeros.");
const QString kConflicto = QStringLiteral("Existen Butacas entre el Servicio 2 y el Servicio 1 en conflicto. Para utilizar "
                                          "el Servicio 2 debe resolver la/s butaca/s en conflicto.");
const QString kOtroServicio = QStringLiteral("No se pueden traspasar butacas del servicio seleccionado originalmente");
const QString kSegundo = QStringLiteral("Debe seleccionar el segundo Servicio.");

// Day first, for the labels: 5 March 2024 at 14:30 reads "05/03/2024 14:30".
QString Mostrada(const QDateTime& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }
// Month first, as ServicioFecha2 keeps it: the same 5 March reads "03/05/2024 14:30". Day and
// month swap places between the two formats, so text written by one must not be read as the other.
QString MesPrimero(const QDateTime& fecha) { return fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm")); }

// Tells numbered seats from the rest of the plan, since a plan cell may hold other text or none.
// The padding is trimmed before the test.
bool EsButaca(const QString& texto) { return clsButaca::EsNumeroDeButaca(texto.trimmed()); }

QColor Fondo(const vaSpread* g, int col, int fila) { return g->Efectivo(col, fila).fondo; }
// An invalid colour reports black through rgb(), so the validity test keeps a cell without a
// background from matching a black one. Alpha plays no part in the comparison.
bool Igual(const QColor& a, const QColor& b) { return a.isValid() && a.rgb() == b.rgb(); }

// Builds one swatch of the legend. The label fills its own background because a plain QLabel would
// let the parent show through, and the minimum width keeps the text from being cut.
QLabel* Referencia(QWidget* padre, const char* nombre, const QString& texto, const QColor& color)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::Window, color);
    l->setPalette(paleta);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(texto) + 12);
    return l;
}

void PintarFondo(QLabel* l, const QColor& color)
{
    l->setAutoFillBackground(true);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::Window, color);
    l->setPalette(paleta);
}

} // namespace frmServiciosVincularInterno
} // namespace

// These four colours are data as well as paint: free, picked for the plan's own service, given to
// the other service, and wanted by both. The checks and the saved seat lists compare backgrounds
// with them, so they must stay distinct from one another and from the board's occupancy colours.
const QColor frmServiciosVincular::ColorLibre(224, 224, 224);
const QColor frmServiciosVincular::ColorSeleccionada(255, 255, 0);
const QColor frmServiciosVincular::ColorOtroServicio(128, 255, 255);
const QColor frmServiciosVincular::ColorConflicto(255, 0, 0);

frmServiciosVincular::frmServiciosVincular(QWidget* padre)
    : Ventana(padre, QStringLiteral("Vinculación de Servicios"))
{
    using namespace frmServiciosVincularInterno;
    Opciones.Centrar = true;
    Tablero = new TableroPasajeros(TableroPasajeros::Uso::Vinculacion, this);
    TableroPasajeros& t = *Tablero;
    t.lblTitulo3->setText(QStringLiteral("Servicio 1:"));
    t.lblTitulo5->setText(QStringLiteral("Servicio 2:"));
    lblNroOrdenServicio1 = Control<QLabel>("lblNroOrdenServicio1");
    lblNroOrdenServicio2 = Control<QLabel>("lblNroOrdenServicio2");
    for (QLabel* l : {lblNroOrdenServicio1, lblNroOrdenServicio2}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(40);
    }
    auto* Label6 = Control<QLabel>("Label6", QStringLiteral("Nro. Orden:"));
    auto* Label7 = Control<QLabel>("Label7", QStringLiteral("Nro. Orden:"));
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Seleccionar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    Slider1 = Control<QSlider>("Slider1");
    Slider2 = Control<QSlider>("Slider2");
    // The range has to be set before the values below: a new QSlider runs from 0 to 99 and would
    // cut 240 and 300 down to 99.
    for (QSlider* s : {Slider1, Slider2}) {
        s->setOrientation(Qt::Horizontal);
        s->setRange(120, 600);
        s->setSingleStep(15);
        s->setPageStep(60);
        s->setFixedWidth(120);
    }
    // Set before valueChanged is connected at the end of the constructor, so these starting
    // positions resize nothing.
    Slider1->setValue(240);
    Slider2->setValue(300);
    auto* Label4 = Control<QLabel>("Label4", QStringLiteral("Alto"));
    Label4->setToolTip(QStringLiteral("Permite ajustar el alto de la grilla"));
    auto* Label5 = Control<QLabel>("Label5", QStringLiteral("Ancho"));
    Label5->setToolTip(QStringLiteral("Permite ajustar el ancho de la grilla"));
    frmReferencias = Control<QGroupBox>("frm" "Referencias", QStringLiteral("Referencias de Planos Butacas"));
    lblButacasSeleccionadas = Referencia(this, "lblButacasSeleccionadas", QStringLiteral("Seleccionadas"), ColorSeleccionada);
    lblButacasAsignadas = Referencia(this, "lblButacasAsignadas", QStringLiteral("Asignadas Servicio 1/2"), ColorOtroServicio);
    lblButacasConflicto = Referencia(this, "lblButacasConflicto", QStringLiteral("En Conflicto"), ColorConflicto);
    // The sliders size the passenger grids here.
    for (QWidget* w : {static_cast<QWidget*>(t.cmdZoomColsIn), static_cast<QWidget*>(t.cmdZoomColsOut),
                       static_cast<QWidget*>(t.cmdZoomRowsIn), static_cast<QWidget*>(t.cmdZoomRowsOut),
                       static_cast<QWidget*>(t.chkRespetarUbicacion)})
        w->hide();
    // Hands the board the second service's order number and the pick button, to be laid out with
    // the board's own controls.
    t.Disponer({Label7, lblNroOrdenServicio2, cmdSeleccionar});

    namespace F = Formulario;
    F::Poner(frmReferencias, F::Fila({lblButacasSeleccionadas, lblButacasAsignadas, lblButacasConflicto}).Margenes(4));
    auto* fraBotones = Control<QWidget>("fraBotones");
    F::Poner(fraBotones, F::Fila({Label6, lblNroOrdenServicio1, F::Espacio(12), Label4, Slider1, Label5, Slider2,
                                  F::Espacio(12), frmReferencias, F::Estirar(), cmdAceptar, cmdCancelar})
                             .Margenes(0));
    F::Poner(this, F::Columna({F::Control(Tablero).Estira(1), fraBotones}).Margenes(4));

    t.FiltroPuntero = [this](GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto, bool presion) {
        return FiltroPuntero(g, boton, punto, presion);
    };
    // The button stays disabled while the picker is open, so a second one cannot be started. The
    // conflict flag dropped here is worked out again by whichever way ElegirServicio2 ends.
    connect(cmdSeleccionar, &QPushButton::clicked, this, [this] {
        cmdSeleccionar->setEnabled(false);
        HayConflictos = false;
        ElegirServicio2();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosVincular::AceptarPreVinculacion);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The passengers moved are the work; the seats picked choose what the pre-link joins.
    NoSonCambios({this});
    connect(Tablero, &TableroPasajeros::Soltado, this, &frmServiciosVincular::Soltado);
    // After the board's own handling: a stretched end or a seat emptied into
    // the bin changes what each service uses.
    connect(t.grdServicio1, &GrillaPasajeros::MouseUp, this, [this] {
        if (PermisoRevoleo && HayConflictos)
            MarcarConflictos();
    });
    connect(Plataforma::ReceptorArrastre::De(t.picPapelera), &Plataforma::ReceptorArrastre::DragDrop, this, [this] {
        if (HayConflictos)
            MarcarConflictos();
    });
    // The plan's service is fixed at connection time, because SeleccionarButacas needs to know
    // which side was clicked and the handler gets no other sign of it.
    for (vaSpread* g : {t.grdGrillaSuperior1, t.grdGrillaInferior1, t.grdGrillaSuperior2, t.grdGrillaInferior2}) {
        const int servicio = g == t.grdGrillaSuperior1 || g == t.grdGrillaInferior1 ? 1 : 2;
        connect(g, &vaSpread::MouseUp, this, [this, g, servicio] { SeleccionarButacas(g, servicio); });
    }
    // Pressing on a passenger grid makes its service the active one, which is the one the two
    // sliders resize.
    for (int lado : {1, 2})
        connect(t.Grilla(lado), &GrillaPasajeros::MouseDown, this, [this, lado] { MarcarServicioActivo(lado); });
    // QLabel has no clicked signal, so presses on these labels are caught in eventFilter.
    for (QLabel* l : {t.lblCodigoServicio1, t.lblFecha1, t.lblCodigoServicio2, t.lblFecha2})
        l->installEventFilter(this);
    connect(Slider1, &QSlider::valueChanged, this, &frmServiciosVincular::AjustarFilas);
    connect(Slider2, &QSlider::valueChanged, this, &frmServiciosVincular::AjustarColumnas);
}

// A last chance to give the lock back; it does nothing if hiding or closing has done so already.
frmServiciosVincular::~frmServiciosVincular()
{
    LiberarServicio2();
    Tablero->Items.Vaciar();
}

// Loads service 1 alone; board 2 waits for the picker. The empty-cell colour is settled before
// loading because clearing a mark later paints with that same colour. Returns false when service 1
// cannot be loaded.
bool frmServiciosVincular::Form_Load()
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    t.Preparar();
    t.ColorCeldaVacia = t.lblCodigoServicio1->palette().color(QPalette::Light);
    for (GrillaPasajeros* g : {t.grdServicio1, t.grdServicio2})
        g->SetColorVacio(t.ColorCeldaVacia);
    t.Servicio1 = {ServicioEmpresa1.trimmed(), ServicioCodigo1.trimmed(), ServicioCalidad1.trimmed(),
                   FechasVinculo::Leer(ServicioFecha1, true)};
    if (!CargarServicio(1))
        return false;
    HayConflictos = false;
    t.GrillaActiva1 = true;
    t.lblCodigoServicio1->setText(ServicioCodigo1);
    t.lblFecha1->setText(Mostrada(t.Servicio1.Fecha));
    lblNroOrdenServicio1->setText(ServicioNroOrden1);
    MarcarServicioActivo(1);
    return true;
}

// Loads one side from the server using the key already stored in the board, so t.Servicio1 or
// t.Servicio2 must be filled in before the call.
bool frmServiciosVincular::CargarServicio(int lado)
{
    TableroPasajeros& t = *Tablero;
    const TableroPasajeros::ClaveServicio& s = t.Servicio(lado);
    if (!t.CargarLado(lado, Llamada(QStringLiteral("Servicios_Vincular_Cargar")).Texto(s.Empresa).Texto(s.Codigo).FechaHora(s.Fecha)))
        return false;
    return true;
}

// ---- service 2 and its lock

void frmServiciosVincular::LiberarServicio2()
{
    // Several paths end here (hiding, closing, destruction, a new choice, a successful save), and
    // the flag makes the calls after the first do nothing.
    if (!m_bloqueado2)
        return;
    // Dropped before the server call, so a close or hide arriving meanwhile does not release
    // twice. The key comes from the copies taken when the lock was obtained, which still hold
    // after VaciarServicio2 has cleared the service fields.
    m_bloqueado2 = false;
    if (ClsAplicacion* app = Aplicacion())
        TableroPasajeros::BloquearServicio(*app, false, m_empresaBloqueada, m_codigoBloqueado, m_salidaBloqueada,
                                           frmServiciosVincularInterno::kOperacion);
}

void frmServiciosVincular::hideEvent(QHideEvent* evento)
{
    // However the window closes, service 2 is given back.
    if (!evento->spontaneous())
        LiberarServicio2();
    Ventana::hideEvent(evento);
}

void frmServiciosVincular::closeEvent(QCloseEvent* evento)
{
    // Closed before it was ever shown, too.
    Ventana::closeEvent(evento);
    // The base class may refuse the close, for instance to protect unsaved work; the lock must
    // then stay, so the result is looked at only after the base has run.
    if (evento->isAccepted())
        LiberarServicio2();
}

// Used when the lock is refused and also when service 2 fails to load.
void frmServiciosVincular::VaciarServicio2()
{
    // A service 2 that could not be locked is not shown: board 2 is emptied.
    TableroPasajeros& t = *Tablero;
    ServicioEmpresa2.clear();
    ServicioCodigo2.clear();
    ServicioFecha2.clear();
    ServicioCalidad2.clear();
    ServicioNroOrden2.clear();
    t.Servicio2 = {};
    t.lblCodigoServicio2->clear();
    t.lblFecha2->clear();
    lblNroOrdenServicio2->clear();
    // Leaves the heading row alone. ValidarPreVinculacion relies on this: a grid with one row or
    // fewer counts as no second service.
    t.grdServicio2->Reiniciar(1, 1, t.grdServicio2->AltoFila(0), t.grdServicio2->AnchoColumna(0));
    t.ParadasGrilla2.clear();
    // The plan has to clear its grids while it still exists. Once the pointer is null,
    // MarcarConflictos returns without marking anything.
    if (t.PlanoServicio2)
        t.PlanoServicio2->LimpiarGrillas();
    t.PlanoServicio2.reset();
    for (vaSpread* g : {t.grdGrillaSuperior2, t.grdGrillaInferior2})
        g->ClearRange(1, 1, g->MaxCols(), g->MaxRows());
    t.grdCalidades2->hide();
    HayConflictos = false;
    RecalcularConflictos();
}

// Runs the picker and swaps service 2 in this order: release the old lock, discard what was shown,
// take the new lock, load, mark. Nothing of the new service is loaded before its lock is granted.
void frmServiciosVincular::ElegirServicio2()
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    // Block selections on either passenger grid are dropped, as they would refer to rows that may
    // be replaced.
    t.HaySeleccion1 = false;
    t.HaySeleccion2 = false;
    const std::unique_ptr<Ventana> picker = RegistroVentanas::Crear("frmServiciosVincularSel", this);
    if (!picker) {
        cmdSeleccionar->setEnabled(true);
        RecalcularConflictos();
        return;
    }
    picker->Fijar("EmpresaDestino", ServicioEmpresa1)
        .Fijar("ServicioDestino", ServicioCodigo1)
        .Fijar("FechaDestino", ServicioFecha1)
        .Fijar("ServicioNroOrden1", ServicioNroOrden1)
        .Fijar("ServicioDistribucionEmpresa", t.PlanoServicio1 ? t.PlanoServicio1->Empresa : QString())
        .Fijar("ServicioDistribucionCodigo", t.PlanoServicio1 ? t.PlanoServicio1->Codigo : QString());
    Plataforma::MostrarModal(picker.get());
    update();
    cmdSeleccionar->setEnabled(true);
    // Nothing was chosen, so the present service 2 and its lock stay. The flag cleared by the
    // button is recovered from the red seats still on plan 1.
    if (!picker->Leer("Exito").toBool()) {
        RecalcularConflictos();
        return;
    }
    const QString empresa = picker->Leer("ServicioEmpresa").toString().trimmed();
    const QString codigo = picker->Leer("ServicioCodigo").toString().trimmed();
    const QDateTime salida = FechasVinculo::Leer(picker->Leer("ServicioFecha").toString());
    const QString calidad = picker->Leer("ServicioCalidad").toString().trimmed();
    const QString nroOrden = picker->Leer("ServicioNroOrden2").toString();

    // A different service 2 lets the one held go first.
    if (m_bloqueado2 && (codigo != m_codigoBloqueado || salida != m_salidaBloqueada || empresa != m_empresaBloqueada))
        LiberarServicio2();
    ServicioEmpresa2 = empresa;
    ServicioCodigo2 = codigo;
    ServicioFecha2 = MesPrimero(salida);
    ServicioCalidad2 = calidad;
    ServicioNroOrden2 = nroOrden;
    // Whatever was shown or moved is discarded.
    if (!t.lblCodigoServicio2->text().trimmed().isEmpty() || !t.Papelera.isEmpty()) {
        // Passengers in the bin or moved on the grid may belong to service 1, so that side is read
        // again from the server to undo those moves.
        t.Servicio2 = {};
        CargarServicio(1);
    }
    if (!TableroPasajeros::BloquearServicio(*Aplicacion(), true, empresa, codigo, salida, kOperacion)) {
        VaciarServicio2();
        return;
    }
    // Recorded only once the server has granted the lock, so LiberarServicio2 never releases a
    // service this window failed to lock.
    m_bloqueado2 = true;
    m_empresaBloqueada = empresa;
    m_codigoBloqueado = codigo;
    m_salidaBloqueada = salida;
    t.Papelera.clear();
    t.ActualizarPapelera();
    // CargarServicio(2) reads its key from here, so this must come before it.
    t.Servicio2 = {empresa, codigo, calidad, salida};
    t.lblCodigoServicio2->setText(codigo);
    t.lblFecha2->setText(Mostrada(salida));
    lblNroOrdenServicio2->setText(nroOrden);
    if (!CargarServicio(2)) {
        VaciarServicio2();
        return;
    }
    // Both plans have to be loaded by now, since each is compared with the other.
    MarcarConflictos();
    if (HayConflictos)
        FuncionesVarias::MostrarMensaje(kConflicto);
}

// ---- conflict marks

QColor frmServiciosVincular::ColorOcupacionButacaServicio(int servicio, const QString& butaca) const
{
    // Gives the colour a seat should have with no pick on it: that of the passengers on its row,
    // or free when the grid has no row for the seat.
    const TableroPasajeros& t = *Tablero;
    const GrillaPasajeros* g = t.Grilla(servicio);
    const int fila = g->FilaDeButaca(butaca);
    return fila > 0 ? t.ColorOcupacionFila(g, fila, servicio) : ColorLibre;
}

// Tints the seat's row in the passenger grid to match the plan. An invalid colour with marcar set
// falls back to the picked colour; without marcar the row returns to the empty-cell colour.
void frmServiciosVincular::PintarFilaButaca(int servicio, const QString& butaca, bool marcar, const QColor& color)
{
    TableroPasajeros& t = *Tablero;
    GrillaPasajeros* g = t.Grilla(servicio);
    const QColor pintura = marcar ? (color.isValid() ? color : ColorSeleccionada) : t.ColorCeldaVacia;
    // The earlier redraw state is put back at the end rather than forced on, so a caller that had
    // switched drawing off keeps it off.
    const bool redibujaba = g->Redraw();
    g->SetRedraw(false);
    const QString s = butaca.trimmed();
    for (int f = 1; f < g->Rows(); ++f) {
        if (g->Texto(f, 0).trimmed() != s)
            continue;
        // The first two columns and the last one are left alone: with 8 columns, 2 to 6 are
        // painted. Cells with a nonzero value hold an item and keep their own colour.
        for (int c = 2; c <= g->Cols() - 2; ++c)
            if (g->Valor(f, c) == 0)
                g->Pintar(f, c, c, 0, pintura);
    }
    g->SetRedraw(redibujaba);
}

// Carries a seat's state over to the other service's plan. A free or already given seat simply
// switches between those two colours; one with some other colour is in use there, so it turns red.
// Returns true only in that last case.
bool frmServiciosVincular::MarcarButacaOtroServicio(int servicio, const QString& butaca, bool asignar, int fila, int col,
                                                    bool superior)
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    const int otro = servicio == 1 ? 2 : 1;
    vaSpread* g = otro == 1 ? (superior ? t.grdGrillaSuperior1 : t.grdGrillaInferior1)
                            : (superior ? t.grdGrillaSuperior2 : t.grdGrillaInferior2);
    // The seat must sit in the same place with the same number on both plans. Seat 12 at row 3,
    // column 2 is marked only if the other plan also shows 12 at row 3, column 2; plans of
    // different sizes or layouts give no match.
    if (fila > g->MaxRows() || col > g->MaxCols() || g->GetText(col, fila).trimmed() != butaca.trimmed())
        return false;
    const QColor actual = Fondo(g, col, fila);
    if (Igual(actual, ColorOtroServicio) || Igual(actual, ColorLibre)) {
        g->Celda(col, fila).SetBackColor(asignar ? ColorOtroServicio : ColorLibre);
        return false;
    }
    g->Celda(col, fila).SetBackColor(ColorConflicto);
    HayConflictos = true;
    return true;
}

// Takes the seats this service uses, those neither free nor given away, and marks them on the
// other side. The passenger grid row is found by seat number alone, so it is painted even when the
// plan position did not match.
void frmServiciosVincular::MarcarConflictosGrilla(vaSpread* grilla, int servicio)
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    const bool superior = grilla == t.grdGrillaSuperior1 || grilla == t.grdGrillaSuperior2;
    const int otro = servicio == 1 ? 2 : 1;
    for (int r = 1; r <= grilla->MaxRows(); ++r)
        for (int c = 1; c <= grilla->MaxCols(); ++c) {
            const QString texto = grilla->GetText(c, r).trimmed();
            const QColor fondo = Fondo(grilla, c, r);
            if (!EsButaca(texto) || Igual(fondo, ColorLibre) || Igual(fondo, ColorOtroServicio))
                continue;
            const bool conflicto = MarcarButacaOtroServicio(servicio, texto, true, r, c, superior);
            PintarFilaButaca(otro, texto, true, conflicto ? ColorConflicto : ColorOtroServicio);
        }
}

// Derives the flag from the red seats instead of trusting its last value. Reading plan 1 is enough
// because MarcarConflictos paints a shared seat red on both plans. Plan 2 is disabled while a
// conflict stands; on plan 1, SeleccionarButacas turns the clicks away.
void frmServiciosVincular::RecalcularConflictos()
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    bool hay = false;
    for (vaSpread* g : {t.grdGrillaSuperior1, t.grdGrillaInferior1}) {
        for (int r = 1; r <= g->MaxRows() && !hay; ++r)
            for (int c = 1; c <= g->MaxCols() && !hay; ++c)
                hay = EsButaca(g->GetText(c, r)) && Igual(Fondo(g, c, r), ColorConflicto);
    }
    HayConflictos = hay;
    t.grdGrillaSuperior2->setEnabled(!HayConflictos);
    t.grdGrillaInferior2->setEnabled(!HayConflictos);
}

// Rebuilds the marks from scratch after a load or a move, since undoing single marks could leave a
// stale red seat.
void frmServiciosVincular::MarcarConflictos()
{
    TableroPasajeros& t = *Tablero;
    if (!t.PlanoServicio2)
        return;
    // Each side's seats back to what its own passengers take, the marks off.
    for (int lado : {1, 2}) {
        t.ColorearPlano(lado == 1);
        GrillaPasajeros* g = t.Grilla(lado);
        for (int f = 1; f < g->Rows(); ++f)
            if (!g->Texto(f, 0).trimmed().isEmpty())
                PintarFilaButaca(lado, g->Texto(f, 0), false, QColor());
    }
    HayConflictos = false;
    // The passes build on each other. If seat 12 is taken in both services, the first turns it red
    // on plan 2, and the second finds that red seat and turns plan 1's red too. If seat 7 is taken
    // only in service 1, the first gives it away on plan 2, and the second skips it.
    MarcarConflictosGrilla(t.grdGrillaSuperior1, 1);
    MarcarConflictosGrilla(t.grdGrillaInferior1, 1);
    MarcarConflictosGrilla(t.grdGrillaSuperior2, 2);
    MarcarConflictosGrilla(t.grdGrillaInferior2, 2);
    RecalcularConflictos();
}

// The first cell with the seat's number decides the answer; a seat that is not on the plan is not
// in conflict.
bool frmServiciosVincular::ButacaEnConflicto(int servicio, const QString& butaca) const
{
    using namespace frmServiciosVincularInterno;
    const TableroPasajeros& t = *Tablero;
    const QString s = butaca.trimmed();
    for (const vaSpread* g : {servicio == 1 ? t.grdGrillaSuperior1 : t.grdGrillaSuperior2,
                              servicio == 1 ? t.grdGrillaInferior1 : t.grdGrillaInferior2})
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c)
                if (g->GetText(c, r).trimmed() == s)
                    return Igual(Fondo(g, c, r), ColorConflicto);
    return false;
}

// ---- giving free seats to a service

void frmServiciosVincular::SeleccionarButacas(vaSpread* grilla, int servicio)
{
    using namespace frmServiciosVincularInterno;
    // Conflicts have to be solved by moving passengers first; picks made now would be laid over
    // marks that are about to be rebuilt.
    if (HayConflictos)
        return;
    if (servicio == 1 && ServicioCodigo2.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(kSegundo);
        return;
    }
    // A block may be dragged in either direction: from column 4 back to 2 gives c1 = 2 and c2 = 4.
    // The loops start at 1 at the lowest, which keeps headings out.
    const int c1 = std::min(grilla->SelBlockCol(), grilla->SelBlockCol2());
    const int c2 = std::max(grilla->SelBlockCol(), grilla->SelBlockCol2());
    const int r1 = std::min(grilla->SelBlockRow(), grilla->SelBlockRow2());
    const int r2 = std::max(grilla->SelBlockRow(), grilla->SelBlockRow2());
    grilla->SetReDraw(false);
    for (int r = std::max(r1, 1); r <= r2; ++r)
        for (int c = std::max(c1, 1); c <= c2; ++c) {
            const QColor fondo = Fondo(grilla, c, r);
            // Only picked and free seats toggle. Seats with passengers and seats given to the
            // other service keep their colour, even inside a dragged block.
            if (EsButaca(grilla->GetText(c, r)) && (Igual(fondo, ColorSeleccionada) || Igual(fondo, ColorLibre)))
                AlternarSeleccionButaca(grilla, servicio, c, r);
        }
    // The block is cleared so that the next mouse release does not toggle the same seats again.
    grilla->SetSelection(0, 0, 0, 0);
    grilla->SetReDraw(true);
}

// Switches one seat and keeps four places in step: both plans and both passenger grids. Picking
// free seat 15 on plan 1 turns it yellow there and blue on plan 2; picking it again makes both
// free and clears the tint on both rows.
void frmServiciosVincular::AlternarSeleccionButaca(vaSpread* grilla, int servicio, int col, int fila)
{
    using namespace frmServiciosVincularInterno;
    const TableroPasajeros& t = *Tablero;
    const int otro = servicio == 1 ? 2 : 1;
    const bool superior = grilla == t.grdGrillaSuperior1 || grilla == t.grdGrillaSuperior2;
    const QString s = grilla->GetText(col, fila).trimmed();
    if (Igual(Fondo(grilla, col, fila), ColorSeleccionada)) {
        grilla->Celda(col, fila).SetBackColor(ColorOcupacionButacaServicio(servicio, s));
        PintarFilaButaca(servicio, s, false, QColor());
        MarcarButacaOtroServicio(servicio, s, false, fila, col, superior);
        PintarFilaButaca(otro, s, false, QColor());
    } else {
        grilla->Celda(col, fila).SetBackColor(ColorSeleccionada);
        PintarFilaButaca(servicio, s, true, ColorSeleccionada);
        MarcarButacaOtroServicio(servicio, s, true, fila, col, superior);
        PintarFilaButaca(otro, s, true, ColorOtroServicio);
    }
}

// ---- moving passengers while conflicts remain

bool frmServiciosVincular::FiltroPuntero(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto, bool presion)
{
    using namespace frmServiciosVincularInterno;
    // Answers true for a press only when a left click lands on a passenger whose seat is in
    // conflict; with no conflict left, it answers false to everything.
    TableroPasajeros& t = *Tablero;
    if (!PermisoRevoleo) {
        // One message per click: the press says it, the release is silent.
        if (presion)
            FuncionesVarias::MostrarMensaje(kSinPermiso);
        return false;
    }
    if (!HayConflictos)
        return false;
    // A release is accepted on grid 1 with either button, but on grid 2 only with the right one.
    if (!presion)
        return g != t.grdServicio2 || boton == Qt::RightButton;
    if (boton != Qt::LeftButton)
        return false;
    int fila = -1, col = -1;
    if (!g->CeldaEn(punto, &fila, &col) || fila < 1 || col < 1)
        return false;
    // An index of zero or less means an empty cell, so there is no passenger to move.
    const int indice = g->Valor(fila, col);
    if (indice <= 0 || !t.Items.Valido(indice))
        return false;
    const ItemTablero& it = t.Items[indice];
    // Plan 2 is consulted whichever grid was pressed, because a conflicting seat is red on both
    // plans. An item without a seat number is turned down with the same message.
    if (it.Butaca <= 0 || !ButacaEnConflicto(2, QString::number(it.Butaca))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Solo puede reubicar butacas en conflicto."));
        return false;
    }
    return true;
}

// Accepts two kinds of drop: from the bin, and within one service. Either one rebuilds the marks
// if something moved, as the move may have solved a conflict or caused another.
void frmServiciosVincular::Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col)
{
    using namespace frmServiciosVincularInterno;
    Q_UNUSED(col);
    TableroPasajeros& t = *Tablero;
    const bool primera = destino == t.grdServicio1;
    if (!PermisoRevoleo) {
        FuncionesVarias::MostrarMensaje(kSinPermiso);
        return;
    }
    if (!HayConflictos)
        return;
    if (origen == t.picPapelera) {
        if (t.VaciarPapeleraEnGrilla(destino, primera ? 1 : 2))
            MarcarConflictos();
        return;
    }
    if (primera) {
        t.grdServicio1->SetPuntero(Qt::ArrowCursor);
        t.RecienSoltado = true;
    }
    GrillaPasajeros* otra = primera ? t.grdServicio2 : t.grdServicio1;
    if (origen == destino) {
        // A drop within the same grid needs a single target row, so it is ignored while a block is
        // selected or when it lands on the heading.
        if (t.HaySeleccion(primera ? 1 : 2) || fila < 1)
            return;
        if (t.ReubicarEnServicio(destino, fila))
            MarcarConflictos();
        return;
    }
    // Passengers may not change service here. On grid 2 the message needs a real row under the
    // pointer; on grid 1 it appears wherever the drop lands.
    if (origen == otra && (primera || fila >= 1))
        FuncionesVarias::MostrarMensaje(kOtroServicio);
}

// ---- the active grid and its sizes

bool frmServiciosVincular::eventFilter(QObject* objeto, QEvent* evento)
{
    const TableroPasajeros& t = *Tablero;
    if (evento->type() == QEvent::MouseButtonPress) {
        if (objeto == t.lblCodigoServicio1 || objeto == t.lblFecha1)
            MarcarServicioActivo(1);
        else if (objeto == t.lblCodigoServicio2 || objeto == t.lblFecha2)
            MarcarServicioActivo(2);
    }
    return Ventana::eventFilter(objeto, evento);
}

// Chooses which grid the sliders act on and highlights that service's labels. Moving from one
// service to the other leaves the sliders where they are, so they may not show the new grid's
// present sizes.
void frmServiciosVincular::MarcarServicioActivo(int servicio)
{
    using namespace frmServiciosVincularInterno;
    TableroPasajeros& t = *Tablero;
    ServicioActivo = servicio;
    const QColor activo(255, 224, 192);
    const QColor boton = palette().color(QPalette::Button);
    for (QLabel* l : {t.lblCodigoServicio1, t.lblFecha1, lblNroOrdenServicio1})
        PintarFondo(l, servicio == 1 ? activo : boton);
    for (QLabel* l : {t.lblCodigoServicio2, t.lblFecha2, lblNroOrdenServicio2})
        PintarFondo(l, servicio == 2 ? activo : boton);
}

// Row 0 is the heading and keeps its height; AjustarColumnas likewise leaves column 0 as it is.
void frmServiciosVincular::AjustarFilas(int alto)
{
    GrillaPasajeros* g = Tablero->Grilla(ServicioActivo);
    for (int f = 1; f < g->Rows(); ++f)
        g->SetAltoFila(f, alto);
}

void frmServiciosVincular::AjustarColumnas(int ancho)
{
    GrillaPasajeros* g = Tablero->Grilla(ServicioActivo);
    for (int c = 1; c < g->Cols(); ++c)
        g->SetAnchoColumna(c, ancho);
}

// ---- the checks and the saves

bool frmServiciosVincular::HayButacasSinSeleccionar(int servicio) const
{
    using namespace frmServiciosVincularInterno;
    // Answers true if a seat is still free, and also if the service keeps no seat for itself, as
    // when its whole plan was given to the other one. A plan without seats counts as unfinished
    // too.
    const TableroPasajeros& t = *Tablero;
    // The occupancy colours are read from the legend labels, which differ for each service, so the
    // test follows whatever those labels show.
    const QColor parcial = (servicio == 1 ? t.lblRefParcial : t.Label2)->palette().color(QPalette::Window);
    const QColor completo = (servicio == 1 ? t.lblRefCompleto : t.Label1)->palette().color(QPalette::Window);
    bool propia = false;
    for (const vaSpread* g : {servicio == 1 ? t.grdGrillaSuperior1 : t.grdGrillaSuperior2,
                              servicio == 1 ? t.grdGrillaInferior1 : t.grdGrillaInferior2})
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c) {
                if (!EsButaca(g->GetText(c, r)))
                    continue;
                const QColor fondo = Fondo(g, c, r);
                if (Igual(fondo, ColorLibre))
                    return true;
                propia = propia || Igual(fondo, parcial) || Igual(fondo, completo) || Igual(fondo, ColorSeleccionada);
            }
    return !propia;
}

bool frmServiciosVincular::HayMovimientos() const { return Tablero->HayMovimientos(); }

// Collects the seats of this plan that go to the other service, not those its own service keeps.
// Each takes three digits with no separator: seats 7 and 12 become "007012".
QString frmServiciosVincular::ListaButacasAsignadas(int servicio) const
{
    using namespace frmServiciosVincularInterno;
    const TableroPasajeros& t = *Tablero;
    const CursorEspera espera;
    QString lista;
    for (const vaSpread* g : {servicio == 1 ? t.grdGrillaSuperior1 : t.grdGrillaSuperior2,
                              servicio == 1 ? t.grdGrillaInferior1 : t.grdGrillaInferior2})
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c) {
                const QString texto = g->GetText(c, r).trimmed();
                if (EsButaca(texto) && Igual(Fondo(g, c, r), ColorOtroServicio))
                    lista += texto.rightJustified(3, QLatin1Char('0'));
            }
    return lista;
}

// Both codes go before both departures here, whereas GrabarPreVinculacion puts each departure
// right after its code.
bool frmServiciosVincular::ValidarVinculacionServidor()
{
    const TableroPasajeros& t = *Tablero;
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Vinculacion_Validar"))
                                                                              .Texto(ServicioEmpresa1)
                                                                              .Texto(ServicioCodigo1)
                                                                              .Texto(ServicioCodigo2)
                                                                              .FechaHora(t.Servicio1.Fecha)
                                                                              .FechaHora(t.Servicio2.Fecha));
    if (r.Aceptada())
        return true;
    FuncionesVarias::MostrarMensaje(r.Mensaje());
    return false;
}

// The local checks run first and the server is asked last. Conflicts come before unpicked seats
// because a red seat counts neither as free nor as kept, so HayButacasSinSeleccionar would not
// report it.
bool frmServiciosVincular::ValidarPreVinculacion()
{
    using namespace frmServiciosVincularInterno;
    const TableroPasajeros& t = *Tablero;
    if (!t.Papelera.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede realizar el traspaso debido a que han \r\n"
                                                       "quedado boletos/reservas/stock en la papelera"));
        return false;
    }
    if (t.grdServicio2->Rows() <= 1 || t.Servicio2.Vacia()) {
        FuncionesVarias::MostrarMensaje(kSegundo);
        return false;
    }
    // A coach cannot carry one seat for both services.
    if (HayConflictos) {
        FuncionesVarias::MostrarMensaje(kConflicto);
        return false;
    }
    if (HayButacasSinSeleccionar(1)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Servicio 1."));
        return false;
    }
    if (HayButacasSinSeleccionar(2)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Servicio 2."));
        return false;
    }
    return ValidarVinculacionServidor();
}

// Stores the passenger moves on their own, ahead of the pre-link; they stay stored even if the
// pre-link is then refused.
bool frmServiciosVincular::GrabarMovimientos()
{
    const RespuestaGrabacion r =
        RespuestaGrabacion::Grabar(*Aplicacion(), Tablero->LoteTraspaso(ServicioEmpresa1, Aplicacion()->Usuario, QStringLiteral("1")));
    if (!r.Informar(QStringLiteral("No se pudo grabar la reubicación de pasajeros")))
        return false;
    // What is stored now counts as loaded: a refused pre-link does not send it again.
    Tablero->TomarCargados();
    return true;
}

void frmServiciosVincular::GrabarPreVinculacion()
{
    const TableroPasajeros& t = *Tablero;
    const QString lista1 = ListaButacasAsignadas(1);
    const QString lista2 = ListaButacasAsignadas(2);
    // Each service must give at least one seat to the other, otherwise there is nothing to share
    // and no call is made.
    if (lista1.trimmed().isEmpty() || lista2.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay butacas seleccionadas en alguno de los Servicios."));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_Vinculacion_Alta"))
                                                                     .Texto(ServicioEmpresa1)
                                                                     .Texto(ServicioCodigo1)
                                                                     .FechaHora(t.Servicio1.Fecha)
                                                                     .Texto(ServicioCodigo2)
                                                                     .FechaHora(t.Servicio2.Fecha)
                                                                     .Texto(app.Agencia)
                                                                     .Texto(app.Usuario)
                                                                     .Texto(lista1)
                                                                     .Texto(lista2));
    if (!r.Aceptada()) {
        // A driver error shown already is the refusal's one message.
        if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada || !r.FalloMostrado())
            FuncionesVarias::MostrarMensaje(r.Mensaje().isEmpty() ? QStringLiteral("No se pudo grabar la Pre-Vinculación.")
                                                                  : r.Mensaje());
        return;
    }
    Plataforma::MsgBox(QStringLiteral("Pre-Vinculación Exitosa."), vb::vbInformation, QString(), this);
    m_exito = true;
    // Released before the window closes. The hide and close handlers then find the flag down and
    // make no second call.
    LiberarServicio2();
    CerrarGuardado();
}

void frmServiciosVincular::AceptarPreVinculacion()
{
    if (!ValidarPreVinculacion())
        return;
    // The moves go first because the seat lists describe the plans after them. With nothing moved
    // the save is skipped, and a failed one stops here with no pre-link sent.
    if (HayMovimientos() && !GrabarMovimientos())
        return;
    GrabarPreVinculacion();
}

ZOLM_VENTANA(frmServiciosVincular)

#include "moc_frmServiciosVincular.cpp"
